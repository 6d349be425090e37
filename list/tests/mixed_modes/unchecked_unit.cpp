// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Built with NDEBUG and INT_LIST_HARDENED=0: the list checks nothing here.
#include <int_list/int_list.hpp>

#include "units.hpp"

#include <cstdint>

std::int64_t uncheckedFillAndSum(IntList& list, std::int32_t first) {
    for (std::int32_t value = first; list.getCount() < list.getCapacity(); ++value) {
        list.add(value);
    }
    const IntList& readOnly = list;
    std::int64_t sum = 0;
    for (std::int32_t position = 0; position < list.getCount(); ++position) {
        list[position] = readOnly.getElement(position);
        list.getElement(position) = readOnly[position];
        sum += list[position];
    }
    return sum;
}

bool uncheckedUnitIsUnchecked() {
    return INT_LIST_CHECKED == 0;
}
