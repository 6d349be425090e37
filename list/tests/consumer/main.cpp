// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Uses the list as a C++ user expects of a contiguous container; exits 0 when
// every step gave what it should.
#include <int_list/int_list.hpp>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <span>

int main() {
    IntList list(4);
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
    return found && view.size() == 3 && list[0] == 11 && list[2] == 30 ? 0 : 1;
}
