// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Lets a list's block escape through a volatile at run time, so that its
// allocation happens as written: an optimiser may drop one that nothing
// observes, and with it the failure under test. It reads only data(), which
// no mode changes, so units of every mode may share it; and it includes
// nothing of the list, so a file that imports the list can use it too.
#ifndef INT_LIST_TESTS_ESCAPE_HPP
#define INT_LIST_TESTS_ESCAPE_HPP

#include <cstdint>
#include <type_traits>

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the escape itself
inline const std::int32_t* volatile escapedBlock = nullptr;

template <class List>
constexpr void escape(const List& list) {
    if (!std::is_constant_evaluated()) {
        escapedBlock = list.data();
    }
}

#endif  // INT_LIST_TESTS_ESCAPE_HPP
