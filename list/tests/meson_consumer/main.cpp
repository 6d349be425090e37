// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Uses the list from a Meson subproject; exits 0 when every step gave what
// it should. With the argument "break" it appends to a full list, where a
// checked build must stop. USES_INT_LIST_EXPECTED_CHECKED, where defined,
// is the mode the consumer's build asks for.
#include <int_list/int_list.hpp>

#include <cstdint>
#include <span>
#include <string_view>

int main(int argc, char** argv) {
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    // Read through a volatile, so that no compiler sees the break below as
    // certain (a release build would rightly warn of it).
    const volatile std::int32_t capacity = 3;
    int_list::IntList list(capacity);
    list.addRange({1, 2});
    if (arguments.size() == 2 && std::string_view(arguments[1]) == "break") {
        list.add(3);
        list.add(4);  // past the capacity
        return 0;
    }
    const bool added = list.tryAdd(3) != nullptr && list.isFull() && list.back() == 3;
    return added && list.getCount() == 3 ? 0 : 1;
}
