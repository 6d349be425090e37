// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// The header as one of its four code paths compiles it, for static analysis,
// which reads each file of the build in one way only: this unit unchecked, exceptions as
// the build has them (on, but where the whole build turns them off).
// Built, never run.
#include "every_member.hpp"

#include <cstdint>

static_assert(INT_LIST_CHECKED == 0, "this unit reads the unchecked path");

std::int64_t everyMemberUnchecked(std::int32_t capacity) {
    return everyMember(capacity);
}
