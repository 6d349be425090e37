// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
#ifndef INT_LIST_HPP
#define INT_LIST_HPP

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <new>
#include <type_traits>
#include <utility>

// NOLINTBEGIN(cppcoreguidelines-macro-usage,cppcoreguidelines-macro-to-enum,modernize-macro-to-enum):
// the release and the mode are read by #if, so they are macros.

// This release of the list.
#define INT_LIST_VERSION_MAJOR 1
#define INT_LIST_VERSION_MINOR 3
#define INT_LIST_VERSION_PATCH 0

// INT_LIST_IS_ONE(x) and INT_LIST_IS_ZERO(x): 1 when x expands to exactly
// that digit, 0 otherwise (another value, nothing at all, or a name that is
// not a macro). Usable in #if without naming an undefined macro there, which
// a caller's -Wundef would report.
#define INT_LIST_PASTE(a, b) a##b
#define INT_LIST_EXPANDED_PASTE(a, b) INT_LIST_PASTE(a, b)
#define INT_LIST_SECOND(first, second, ...) second
#define INT_LIST_SECOND_OF(...) INT_LIST_SECOND(__VA_ARGS__)
#define INT_LIST_ONE_PROBE_1 ~, 1
#define INT_LIST_ZERO_PROBE_0 ~, 1
#define INT_LIST_IS_ONE(x) INT_LIST_SECOND_OF(INT_LIST_EXPANDED_PASTE(INT_LIST_ONE_PROBE_, x), 0, ~)
#define INT_LIST_IS_ZERO(x) \
    INT_LIST_SECOND_OF(INT_LIST_EXPANDED_PASTE(INT_LIST_ZERO_PROBE_, x), 0, ~)

#if defined(INT_LIST_HARDENED) && !INT_LIST_IS_ONE(INT_LIST_HARDENED) && \
    !INT_LIST_IS_ZERO(INT_LIST_HARDENED)
#error "INT_LIST_HARDENED must be 0 or 1 (defined with no value, it is 1)"
#endif

// INT_LIST_CHECKED is 1 where the list checks its limits and 0 where it
// trusts its caller. It is 1 without NDEBUG. With NDEBUG it is the value of
// INT_LIST_HARDENED where that is defined, and otherwise 1 exactly when the
// standard library's own checks are on: _GLIBCXX_ASSERTIONS, a libc++
// hardening mode other than none, or _LIBCPP_ENABLE_ASSERTIONS=1 (libc++
// before 18). The headers above bring in the library's configuration, which
// defines those of its macros that it sets by default. The README says what
// the checks cost.
#ifndef NDEBUG
#define INT_LIST_CHECKED 1
#elif defined(INT_LIST_HARDENED)
#define INT_LIST_CHECKED INT_LIST_IS_ONE(INT_LIST_HARDENED)
#elif defined(_GLIBCXX_ASSERTIONS) || \
    (defined(_LIBCPP_ENABLE_ASSERTIONS) && INT_LIST_IS_ONE(_LIBCPP_ENABLE_ASSERTIONS))
#define INT_LIST_CHECKED 1
#elif defined(_LIBCPP_HARDENING_MODE) && defined(_LIBCPP_HARDENING_MODE_NONE) && \
    _LIBCPP_HARDENING_MODE != _LIBCPP_HARDENING_MODE_NONE
#define INT_LIST_CHECKED 1
#else
#define INT_LIST_CHECKED 0
#endif

// The members whose code depends on the mode carry its name in their linker
// symbols, so that a program may link units built in different modes and
// each unit keeps its own: the linker keeps one definition of an inline
// function for all units that share its name. MSVC has no such tags; there a
// program that mixes modes fails to link instead (error LNK2038).
#if defined(__GNUC__) || defined(__clang__)
#if INT_LIST_CHECKED
#define INT_LIST_CHECKS_TAG [[gnu::abi_tag("int_list_checked")]]
#else
#define INT_LIST_CHECKS_TAG [[gnu::abi_tag("int_list_unchecked")]]
#endif
#ifdef __cpp_exceptions
#define INT_LIST_ALLOCATION_TAG
#else
#define INT_LIST_ALLOCATION_TAG [[gnu::abi_tag("int_list_no_exceptions")]]
#endif
#else
#define INT_LIST_CHECKS_TAG
#define INT_LIST_ALLOCATION_TAG
#ifdef _MSC_VER
#if INT_LIST_CHECKED
#pragma detect_mismatch("int_list_checked", "1")
#else
#pragma detect_mismatch("int_list_checked", "0")
#endif
#ifdef __cpp_exceptions
#pragma detect_mismatch("int_list_exceptions", "1")
#else
#pragma detect_mismatch("int_list_exceptions", "0")
#endif
#endif
#endif
// NOLINTEND(cppcoreguidelines-macro-usage,cppcoreguidelines-macro-to-enum,modernize-macro-to-enum)

// A list of signed 32-bit integers held in one block of storage whose capacity
// is fixed when the list is created. Values are appended at the end; any
// element is read or overwritten through a reference obtained by its position.
//
// The list trusts its caller: appending to a full list, or naming a position
// outside the storage, is outside its contract. Where INT_LIST_CHECKED is 1
// such a call writes one line naming the broken limit to standard error,
// "IntList: add on a full list" or "IntList: position outside the storage",
// and aborts; elsewhere nothing is checked. Calls inside the limits do the
// same in every mode. Every member can be used in constant evaluation, where
// the compiler rejects each of those calls, and a read of an unwritten
// position, outright.
class IntList {
public:
    // Obtains storage for `initialCapacity` elements, not cleared; count is 0.
    // When the storage can't be had, a negative capacity included, no list
    // exists: with exceptions on, this throws std::bad_alloc (or a type derived
    // from it); with them off, it writes "IntList: negative capacity" or
    // "IntList: no storage for the capacity" to standard error and aborts.
    INT_LIST_ALLOCATION_TAG constexpr explicit IntList(std::int32_t initialCapacity)
        : capacity(Capacity{initialCapacity}), elements(allocate(initialCapacity)) {}

    // Copying is forbidden: the block has exactly one owner.
    IntList(const IntList&) = delete;
    // Copying is forbidden: the block has exactly one owner.
    IntList& operator=(const IntList&) = delete;

    // Takes over other's storage and values; other is left empty, capacity 0.
    constexpr IntList(IntList&& other) noexcept
        : count(std::exchange(other.count, Count{0})),
          capacity(std::exchange(other.capacity, Capacity{0})),
          elements(std::exchange(other.elements, nullptr)) {}

    // Releases this list's storage and takes over other's; other is left
    // empty with capacity 0. Moving a list into itself changes nothing.
    constexpr IntList& operator=(IntList&& other) noexcept {
        // Other's block is taken before this one is let go, so that a list
        // moved into itself releases nothing.
        std::int32_t* const released =
            std::exchange(elements, std::exchange(other.elements, nullptr));
        count = std::exchange(other.count, Count{0});
        capacity = std::exchange(other.capacity, Capacity{0});
        delete[] released;
        return *this;
    }

    // Releases the storage: the only place but move assignment that does.
    constexpr ~IntList() { delete[] elements; }

    // Requires: count < capacity. Writes value at position count, then raises
    // count by one. Constant time.
    INT_LIST_CHECKS_TAG constexpr void add(std::int32_t value) {
        const auto position = static_cast<std::int32_t>(count);
        std::int32_t* const block = elements;
        check(position < static_cast<std::int32_t>(capacity), fullList);
        at(block, position) = value;
        count = Count{position + 1};
    }

    // Requires: 0 <= position < capacity. A position that was never written
    // holds no defined value until it is written through this reference.
    INT_LIST_CHECKS_TAG [[nodiscard]] constexpr std::int32_t& getElement(std::int32_t position) {
        std::int32_t* const block = elements;
        check(inStorage(position), outsideStorage);
        return at(block, position);
    }

    // Requires: 0 <= position < capacity, and the position has been written.
    INT_LIST_CHECKS_TAG [[nodiscard]] constexpr const std::int32_t& getElement(
        std::int32_t position) const {
        const std::int32_t* const block = elements;
        check(inStorage(position), outsideStorage);
        return at(block, position);
    }

    // Requires: 0 <= position < capacity. The same element getElement reaches.
    INT_LIST_CHECKS_TAG [[nodiscard]] constexpr std::int32_t& operator[](std::int32_t position) {
        return getElement(position);
    }

    // Requires: 0 <= position < capacity, and the position has been written.
    INT_LIST_CHECKS_TAG [[nodiscard]] constexpr const std::int32_t& operator[](
        std::int32_t position) const {
        return getElement(position);
    }

    // The values appended so far, positions 0 to count - 1, as a contiguous
    // range: range-for, std::span and the ranges algorithms take the list as
    // they take an array. The block never moves, so iterators stay valid
    // across add, which moves end() on by one. A move hands the block over:
    // iterators taken before it point into the list that took it, and the
    // moved-from list is an empty range. Constant time.
    [[nodiscard]] constexpr std::int32_t* begin() noexcept { return elements; }
    [[nodiscard]] constexpr const std::int32_t* begin() const noexcept { return elements; }
    [[nodiscard]] constexpr std::int32_t* end() noexcept {
        return std::next(begin(), countAsOffset());
    }
    [[nodiscard]] constexpr const std::int32_t* end() const noexcept {
        return std::next(begin(), countAsOffset());
    }

    // The start of the block, as begin() gives it; with size(), what
    // std::span and other views of contiguous storage take.
    [[nodiscard]] constexpr std::int32_t* data() noexcept { return elements; }
    [[nodiscard]] constexpr const std::int32_t* data() const noexcept { return elements; }

    // Number of values appended so far, as the standard containers count.
    [[nodiscard]] constexpr std::size_t size() const noexcept {
        return static_cast<std::size_t>(count);
    }

    // Number of values appended so far.
    [[nodiscard]] constexpr std::int32_t getCount() const noexcept {
        return static_cast<std::int32_t>(count);
    }

    // The capacity given at construction (0 once the list was moved from).
    [[nodiscard]] constexpr std::int32_t getCapacity() const noexcept {
        return static_cast<std::int32_t>(capacity);
    }

private:
    // Each failure as the line it writes before the program aborts.
    static constexpr const char* fullList = "IntList: add on a full list\n";
    static constexpr const char* outsideStorage = "IntList: position outside the storage\n";
    static constexpr const char* negativeCapacity = "IntList: negative capacity\n";
    static constexpr const char* noStorage = "IntList: no storage for the capacity\n";

    // Storage for `size` elements, left unwritten (default-initialised: the
    // block is not cleared). No block has a negative size.
    INT_LIST_ALLOCATION_TAG [[nodiscard]] static constexpr std::int32_t* allocate(
        std::int32_t size) {
#ifdef __cpp_exceptions
        if (size < 0) {
            throw std::bad_array_new_length();
        }
        return new std::int32_t[static_cast<std::size_t>(size)];
#else
        if (size < 0) {
            stop(negativeCapacity);
        }
        // Without exceptions a failing plain new ends the program in the
        // runtime's own way; the non-throwing form lets the list say why.
#if defined(__GNUC__) && !defined(__clang__)
        // g++ does not evaluate the non-throwing form as a constant.
        if (std::is_constant_evaluated()) {
            return new std::int32_t[static_cast<std::size_t>(size)];
        }
#endif
        std::int32_t* const block = new (std::nothrow) std::int32_t[static_cast<std::size_t>(size)];
        if (block == nullptr) {
            stop(noStorage);
        }
        return block;
#endif
    }

    // The one place each limit is checked; with the checks off it is gone.
    // In constant evaluation a failed check reaches stop(), which can't be
    // evaluated there, so the compiler rejects the call.
    INT_LIST_CHECKS_TAG static constexpr void check(bool holds, const char* brokenLine) noexcept {
        if constexpr (INT_LIST_CHECKED) {
            if (!holds) [[unlikely]] {
                stop(brokenLine);
            }
        }
    }

    // Writes the line and aborts. Out of line and cold, so that a checked call
    // keeps its fast path short.
    // clang-format off
#if defined(__GNUC__) || defined(__clang__)
    [[gnu::cold, gnu::noinline]]
#endif
    [[noreturn]] static void stop(const char* line) noexcept {
        // clang-format on
        static_cast<void>(std::fputs(line, stderr));
        std::abort();
    }

    // 0 <= position < capacity, written so that a loop up to getCount(),
    // which has shown position < count <= capacity, needs no compare of its own.
    [[nodiscard]] constexpr bool inStorage(std::int32_t position) const noexcept {
        return 0 <= position && (position < static_cast<std::int32_t>(count) ||
                                 position < static_cast<std::int32_t>(capacity));
    }

    // The element at a checked position of the block. Each caller loads the
    // block before its check, for speed (docs/performance.md).
    [[nodiscard]] static constexpr std::int32_t& at(std::int32_t* block,
                                                    std::int32_t position) noexcept {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): checked by the callers
        return block[position];
    }
    [[nodiscard]] static constexpr const std::int32_t& at(const std::int32_t* block,
                                                          std::int32_t position) noexcept {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): checked by the callers
        return block[position];
    }

    [[nodiscard]] constexpr std::ptrdiff_t countAsOffset() const noexcept {
        return static_cast<std::ptrdiff_t>(count);
    }

    // count and capacity each in an enumeration of its own, for speed: a store
    // of an int32_t element can't alias them (docs/performance.md).
    enum class Count : std::int32_t {};
    enum class Capacity : std::int32_t {};

    Count count{0};
    Capacity capacity;
    // The owning pointer to the block of `capacity` elements: a plain pointer,
    // so that the list works in constant evaluation in C++20, and freed only
    // by the destructor and move assignment.
    std::int32_t* elements;
};

// NOLINTBEGIN(cppcoreguidelines-macro-usage)
#undef INT_LIST_CHECKS_TAG
#undef INT_LIST_ALLOCATION_TAG
// NOLINTEND(cppcoreguidelines-macro-usage)

#endif  // INT_LIST_HPP
