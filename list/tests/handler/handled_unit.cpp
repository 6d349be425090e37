// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Built checked with INT_LIST_BROKEN_LIMIT_HANDLER=1: each call breaks one
// limit, which must reach the program's int_list::onBrokenLimit.
#include <int_list/int_list.hpp>

#include "handled_calls.hpp"

#include <array>
#include <cstdint>
#include <span>

static_assert(INT_LIST_CHECKED == 1, "this unit is built checked");

namespace {
// The const view of a list, to reach the const accessors.
const IntList& readOnly(const IntList& list) {
    return list;  // NOLINT(bugprone-return-const-ref-from-parameter)
}
}  // namespace

const std::vector<HandledCall>& handledCalls() {
    static const std::vector<HandledCall> calls{
        {"add", "IntList: add on a full list", [] { IntList(0).add(1); }},
        {"push_back", "IntList: add on a full list", [] { IntList(0).push_back(1); }},
        {"addRange", "IntList: addRange past the capacity",
         [] {
             const std::array<std::int32_t, 2> values{1, 2};
             IntList(1).addRange(std::span<const std::int32_t>(values));
         }},
        {"removeLast", "IntList: removeLast on an empty list", [] { IntList(1).removeLast(); }},
        {"pop_back", "IntList: removeLast on an empty list", [] { IntList(1).pop_back(); }},
        {"front", "IntList: front of an empty list", [] { (void)IntList(1).front(); }},
        {"const front", "IntList: front of an empty list",
         [] { (void)readOnly(IntList(1)).front(); }},
        {"back", "IntList: back of an empty list", [] { (void)IntList(1).back(); }},
        {"const back", "IntList: back of an empty list", [] { (void)readOnly(IntList(1)).back(); }},
        {"getElement", "IntList: position outside the storage",
         [] { (void)IntList(1).getElement(1); }},
        {"const getElement", "IntList: position outside the storage",
         [] { (void)readOnly(IntList(1)).getElement(-1); }},
        {"[]", "IntList: position outside the storage", [] { (void)IntList(1)[1]; }},
        {"const []", "IntList: position outside the storage",
         [] { (void)readOnly(IntList(1))[-1]; }},
    };
    return calls;
}
