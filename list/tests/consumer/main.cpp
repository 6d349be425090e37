// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Uses the list as a C++ user expects of a contiguous container; exits 0 when
// every step gave what it should.
#include <int_list/int_list.hpp>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <numeric>
#include <span>

// Generic code, written for any standard container of numbers.
template <class Container>
typename Container::value_type total(const Container& values) {
    return std::accumulate(values.begin(), values.end(), typename Container::value_type{});
}

int main() {
    int_list::IntList list(4);
    for (const std::int32_t value : {30, 10, 20}) {
        list.add(value);
    }
    std::sort(list.begin(), list.end());
    const std::span<std::int32_t> view{list};
    view[0] += 1;

    for (const std::int32_t value : list) {
        std::cout << value << '\n';
    }
    const bool found = std::find(list.begin(), list.end(), 20) != list.end();

    // tryAdd reports a full list instead of breaking its limit.
    const bool fourthFits = list.tryAdd(40) != nullptr;
    const bool fifthRefused = list.tryAdd(50) == nullptr;
    IntList copy(8);
    copy.addRange(list);
    copy.addRange({1, 2});
    copy.removeLast();
    const bool copied = copy > list && total(copy) == 102 && copy.back() == 1;
    list.clear();

    return found && fourthFits && fifthRefused && copied && list.empty() && view[2] == 30 ? 0 : 1;
}
