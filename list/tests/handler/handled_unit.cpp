// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Built checked with INT_LIST_BROKEN_LIMIT_HANDLER=1: each broken limit of
// the catalogue, its call made here, must reach the program's
// int_list::onBrokenLimit.
#include <int_list/int_list.hpp>

#include "../catalogue.hpp"
#include "handled_calls.hpp"

#include <cstddef>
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

std::size_t handledEveryMember(std::int32_t capacity) {
    return firstMemberMismatched(capacity, 1);
}
