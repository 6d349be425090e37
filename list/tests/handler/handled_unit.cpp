// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Built checked with INT_LIST_BROKEN_LIMIT_HANDLER=1: each broken limit of
// the table, its call made here, must reach the program's
// int_list::onBrokenLimit.
#include <int_list/int_list.hpp>

#include "../header_paths/every_member.hpp"
#include "broken_limits.hpp"  // only here: its calls are made in this mode
#include "handled_calls.hpp"

#include <cstdint>

#include <functional>

static_assert(INT_LIST_CHECKED == 1, "this unit is built checked");

void forEachHandledLimit(
    const std::function<void(const char* name, const char* line, void (*call)())>& check) {
    forEachBrokenLimit(check);
}

const char* handledLine(const char* name) {
    return brokenLimitLine(name);
}

std::int64_t handledEveryMember(std::int32_t capacity) {
    return everyMember(capacity);
}
