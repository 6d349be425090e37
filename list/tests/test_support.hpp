// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// What the list's suites share: values the compiler can't see, so that the
// allocations under test happen as written, and the target's address size.
#ifndef INT_LIST_TEST_SUPPORT_HPP
#define INT_LIST_TEST_SUPPORT_HPP

#include <int_list/int_list.hpp>

#include "escape.hpp"

#if __has_include(<sys/resource.h>) && !defined(__wasi__)
#include <sys/resource.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <iterator>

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

// INT32_MAX elements are past a 32-bit address space, and past a 64-bit
// process's once it is limited to 1 GiB (below), where POSIX has
// the limit. (WASI's C library has the header but refuses it: it has no
// processes. AddressSanitizer needs far more than 1 GiB for itself, and
// qemu-user does not apply the limit.)
#if defined(__SANITIZE_ADDRESS__)
#define INT_LIST_TEST_UNDER_ASAN  // NOLINT(cppcoreguidelines-macro-usage): read by #if
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define INT_LIST_TEST_UNDER_ASAN  // NOLINT(cppcoreguidelines-macro-usage): read by #if
#endif
#endif
#if defined(RLIMIT_AS) && !defined(INT_LIST_TESTS_UNDER_QEMU) && !defined(INT_LIST_TEST_UNDER_ASAN)
constexpr bool addressSpaceCanBeLimited = true;
#else
constexpr bool addressSpaceCanBeLimited = false;
#endif

// Whether a list of INT32_MAX elements can't have its storage here.
constexpr bool storageCanBeRefused = addresses32 || addressSpaceCanBeLimited;
// Why a test of that is left out where it can't.
constexpr const char* storageFits =
    "INT32_MAX elements fit this 64-bit address space, which this build can't limit";

// Makes a list of INT32_MAX elements by `make`, once the address space of a
// 64-bit process is limited: its storage can't be had. For a death test's
// child, which the limit outlives.
inline void makeWithStorageThatCantBeHad(void (*make)(std::int32_t capacity)) {
#ifdef RLIMIT_AS
    if constexpr (!addresses32) {
        constexpr rlim_t oneGiB = rlim_t{1} << 30U;
        const rlimit limit{oneGiB, oneGiB};
        if (setrlimit(RLIMIT_AS, &limit) != 0) {
            std::abort();
        }
    }
#endif
    make(INT32_MAX);
}

// The iterators of a range of values, all 0, that holds none: they count,
// with random access, so that the distance of any two is had at once.
struct CountingIterator {
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::int32_t;
    using difference_type = std::int64_t;
    using pointer = void;
    using reference = std::int32_t;

    std::int64_t counted = 0;

    std::int32_t operator*() const { return 0; }
    CountingIterator& operator++() {
        ++counted;
        return *this;
    }
    CountingIterator operator++(int) {
        const CountingIterator before = *this;
        ++counted;
        return before;
    }
    friend bool operator==(CountingIterator, CountingIterator) = default;
    friend std::int64_t operator-(CountingIterator left, CountingIterator right) {
        return left.counted - right.counted;
    }
};

#endif  // INT_LIST_TEST_SUPPORT_HPP
