// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Built with NDEBUG and INT_LIST_HARDENED=0: the list checks nothing here.
#include <int_list/int_list.hpp>

#include "units.hpp"

#include <array>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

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
    // Each member a row of the table breaks, inside its limits here, with
    // the rows' argument types (a span lvalue, a const array's iterators);
    // the values end as they were.
    const std::span<const std::int32_t> lastView(lastOnly);
    list.pop_back();
    static_cast<void>(list.emplace_back(last));
    list.pop_back();
    list.append_range(lastView);
    static_cast<void>(list.erase(std::prev(list.end())));
    static_cast<void>(list.insert(list.end(), last));
    static_cast<void>(list.erase(std::prev(list.end()), list.end()));
    static_cast<void>(list.insert(list.end(), 1, last));
    list.pop_back();
    static_cast<void>(list.insert(list.end(), {last}));
    list.pop_back();
    const std::array<std::int32_t, 1> lastArray{last};
    static_cast<void>(list.insert(list.end(), lastArray.begin(), lastArray.end()));
    list.pop_back();
    static_cast<void>(list.insert_range(list.end(), lastView));
    list.resize(list.getCount() - 1);
    list.resize(list.getCount() + 1, last);
    const std::vector<std::int32_t> kept(list.begin(), list.end());
    const std::span<const std::int32_t> keptView(kept);
    list.assign(list.getCount(), 0);
    list.assign({0});
    list.assign_range(keptView);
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

bool uncheckedUnitIsUnchecked() {
    return INT_LIST_CHECKED == 0;
}
