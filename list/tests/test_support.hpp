// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// What the list's suites share: values the compiler can't see, so that the
// allocations under test happen as written, and the target's address size.
#ifndef INT_LIST_TEST_SUPPORT_HPP
#define INT_LIST_TEST_SUPPORT_HPP

#include <int_list/int_list.hpp>

#include "escape.hpp"

#include <cstdint>

// A capacity read through a volatile, so that no compiler can see it and
// decide the allocation at compile time.
inline std::int32_t unseen(std::int32_t value) {
    const volatile std::int32_t hidden = value;
    return hidden;
}

// Makes a list of the capacity and lets its block escape (escape.hpp).
inline void makeAndEscape(std::int32_t capacity) {
    const IntList list(unseen(capacity));
    escape(list);
}

// Capacities past what a 32-bit address space holds: on 64-bit targets
// INT32_MAX elements would fit, so that case runs on 32-bit targets only.
constexpr bool addresses32 = sizeof(void*) == 4;

#endif  // INT_LIST_TEST_SUPPORT_HPP
