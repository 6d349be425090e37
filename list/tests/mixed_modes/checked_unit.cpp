// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Built without NDEBUG: the list checks its limits here.
#include <int_list/int_list.hpp>

#include "units.hpp"

#include <cstdint>

static_assert(INT_LIST_CHECKED == 1, "this unit is built checked");

void checkedAdd(IntList& list, std::int32_t value) {
    list.add(value);
}

std::int32_t checkedIndex(IntList& list, std::int32_t position) {
    return list[position];
}

std::int32_t checkedGetElement(IntList& list, std::int32_t position) {
    return list.getElement(position);
}
