// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// The header as one of its four code paths compiles it, for static analysis,
// which reads each file of the build in one way only: this unit unchecked, exceptions as
// the build has them (on, but where the whole build turns them off).
// Built, never run.
#include <int_list/int_list.hpp>

#include "../catalogue.hpp"
#include "paths.hpp"

#include <cstddef>
#include <cstdint>

static_assert(INT_LIST_CHECKED == 0, "this unit reads the unchecked path");

std::size_t everyMemberUnchecked(std::int32_t capacity) {
    return firstMemberMismatched(capacity, 1);
}
