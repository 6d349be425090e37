// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Built with NDEBUG and INT_LIST_HARDENED=0: the list checks nothing here.
#include <int_list/int_list.hpp>

#include "../catalogue.hpp"
#include "units.hpp"

#include <cstddef>
#include <cstdint>
#include <span>

std::int64_t uncheckedFillAndSum(IntList& list, std::int32_t first) {
    for (std::int32_t value = first; list.getCount() < list.getCapacity(); ++value) {
        if (value % 2 == 0) {
            list.add(value);
        } else {
            list.push_back(value);
        }
    }
    const IntList& readOnly = list;
    // The last value again, removed and put back as a range of one: a span
    // lvalue, the range type of the checked unit's addRange, so that the two
    // units share that instantiation's name but for the mode's tag.
    const std::int32_t last = readOnly.back();
    list.removeLast();
    const std::span<const std::int32_t> lastOnly(&last, 1);
    list.addRange(lastOnly);
    list.front() = readOnly.front();
    list.back() = readOnly.back();
    std::int64_t sum = 0;
    for (std::int32_t position = 0; position < list.getCount(); ++position) {
        list[position] = readOnly.getElement(position);
        list.getElement(position) = readOnly[position];
        sum += list[position];
    }
    return sum;
}

std::size_t uncheckedEveryMember(std::int32_t capacity) {
    return firstMemberMismatched(capacity, 1);
}

bool uncheckedUnitIsUnchecked() {
    return INT_LIST_CHECKED == 0;
}
