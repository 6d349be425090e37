// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
#ifndef INT_LIST_HPP
#define INT_LIST_HPP

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <new>
#include <utility>

// INT_LIST_CHECKED: whether the list checks its limits. Without NDEBUG it
// always does. With NDEBUG it checks in hardened mode, which is on when
//   - INT_LIST_HARDENED is defined to 1, or, unless it is defined to 0,
//   - the standard library's own checks are on: _GLIBCXX_ASSERTIONS, a libc++
//     hardening mode other than none, or _LIBCPP_ENABLE_ASSERTIONS (libc++
//     before 18),
// so that a build hardened for its standard containers hardens this one too.
// INT_LIST_HARDENED=0 turns the checks off in such a build, for a caller who
// has measured a hot loop. The checks cost a compare and a branch never taken
// per call, and none in a loop up to getCount(): filling and summing a million
// values costs 1.05x to 1.44x the bare loop, less than std::vector hardened
// the same way (the README has the figures). A broken limit writes one line
// to standard error naming it, such as "IntList: add on a full list", and
// aborts.
// (The headers above have brought in the standard library's configuration,
// which defines _LIBCPP_HARDENING_MODE even when the user does not; libc++ 15
// to 17 likewise always define _LIBCPP_ENABLE_ASSERTIONS, so its value counts.)
// A macro, so that code can test it with #if.
// libc++ 15 to 17 define _LIBCPP_ENABLE_ASSERTIONS as their configuration's
// _LIBCPP_ENABLE_ASSERTIONS_DEFAULT, which some installations (zig's) leave
// undefined, meaning 0: reading it is no fault of the caller's -Wundef.
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wundef"
#endif
// NOLINTBEGIN(cppcoreguidelines-macro-usage)
#ifndef NDEBUG
#define INT_LIST_CHECKED 1
#elif defined(INT_LIST_HARDENED)
#define INT_LIST_CHECKED (INT_LIST_HARDENED)
#elif defined(_GLIBCXX_ASSERTIONS) || \
    (defined(_LIBCPP_ENABLE_ASSERTIONS) && _LIBCPP_ENABLE_ASSERTIONS)
#define INT_LIST_CHECKED 1
#elif defined(_LIBCPP_HARDENING_MODE) && defined(_LIBCPP_HARDENING_MODE_NONE)
#define INT_LIST_CHECKED (_LIBCPP_HARDENING_MODE != _LIBCPP_HARDENING_MODE_NONE)
#else
#define INT_LIST_CHECKED 0
#endif
// NOLINTEND(cppcoreguidelines-macro-usage)
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic pop
#endif

// A list of signed 32-bit integers held in one block of storage whose capacity
// is fixed when the list is created. Values are appended at the end; any
// element is read or overwritten through a reference obtained by its position.
//
// The list trusts its caller: appending to a full list, or naming a position
// outside the storage, is outside its contract. Builds with assertions, and
// hardened builds (see INT_LIST_CHECKED above), stop the program there; other
// release builds check nothing and pay nothing for it.
class IntList {
public:
    // Obtains storage for `initialCapacity` elements, not cleared; count is 0.
    // Throws std::bad_alloc (or a type derived from it) when the storage can't
    // be had, a negative capacity included; no list exists then.
    explicit IntList(std::int32_t initialCapacity)
        : capacity(Capacity{initialCapacity}), elements(allocate(initialCapacity)) {}

    // Copying is forbidden: the block has exactly one owner.
    IntList(const IntList&) = delete;
    // Copying is forbidden: the block has exactly one owner.
    IntList& operator=(const IntList&) = delete;

    // Takes over other's storage and values; other is left empty, capacity 0.
    IntList(IntList&& other) noexcept
        : count(std::exchange(other.count, Count{0})),
          capacity(std::exchange(other.capacity, Capacity{0})),
          elements(std::move(other.elements)) {}

    // Releases this list's storage and takes over other's; other is left
    // empty with capacity 0. Moving a list into itself changes nothing.
    IntList& operator=(IntList&& other) noexcept {
        count = std::exchange(other.count, Count{0});
        capacity = std::exchange(other.capacity, Capacity{0});
        elements = std::move(other.elements);
        return *this;
    }

    ~IntList() = default;

    // Requires: count < capacity. Writes value at position count, then raises
    // count by one. Constant time.
    void add(std::int32_t value) {
        const auto position = static_cast<std::int32_t>(count);
        std::int32_t* const block = elements.get();
        check(position < static_cast<std::int32_t>(capacity), fullList);
        at(block, position) = value;
        count = Count{position + 1};
    }

    // Requires: 0 <= position < capacity. A position that was never written
    // holds no defined value until it is written through this reference.
    [[nodiscard]] std::int32_t& getElement(std::int32_t position) {
        std::int32_t* const block = elements.get();
        check(inStorage(position), outsideStorage);
        return at(block, position);
    }

    // Requires: 0 <= position < capacity, and the position has been written.
    [[nodiscard]] const std::int32_t& getElement(std::int32_t position) const {
        const std::int32_t* const block = elements.get();
        check(inStorage(position), outsideStorage);
        return at(block, position);
    }

    // Requires: 0 <= position < capacity. The same element getElement reaches.
    [[nodiscard]] std::int32_t& operator[](std::int32_t position) { return getElement(position); }

    // Requires: 0 <= position < capacity, and the position has been written.
    [[nodiscard]] const std::int32_t& operator[](std::int32_t position) const {
        return getElement(position);
    }

    // The values appended so far, positions 0 to count - 1, as a contiguous
    // range: range-for, std::span and the ranges algorithms take the list as
    // they take an array. The block never moves, so iterators stay valid
    // across add, which moves end() on by one. A move hands the block over:
    // iterators taken before it point into the list that took it, and the
    // moved-from list is an empty range. Constant time.
    [[nodiscard]] std::int32_t* begin() noexcept { return elements.get(); }
    [[nodiscard]] const std::int32_t* begin() const noexcept { return elements.get(); }
    [[nodiscard]] std::int32_t* end() noexcept { return std::next(begin(), countAsOffset()); }
    [[nodiscard]] const std::int32_t* end() const noexcept {
        return std::next(begin(), countAsOffset());
    }

    // The start of the block, as begin() gives it; with size(), what
    // std::span and other views of contiguous storage take.
    [[nodiscard]] std::int32_t* data() noexcept { return elements.get(); }
    [[nodiscard]] const std::int32_t* data() const noexcept { return elements.get(); }

    // Number of values appended so far, as the standard containers count.
    [[nodiscard]] std::size_t size() const noexcept { return static_cast<std::size_t>(count); }

    // Number of values appended so far.
    [[nodiscard]] std::int32_t getCount() const noexcept {
        return static_cast<std::int32_t>(count);
    }

    // The capacity given at construction (0 once the list was moved from).
    [[nodiscard]] std::int32_t getCapacity() const noexcept {
        return static_cast<std::int32_t>(capacity);
    }

private:
    // The broken limits, each as the line a failed check writes.
    static constexpr const char* fullList = "IntList: add on a full list\n";
    static constexpr const char* outsideStorage = "IntList: position outside the storage\n";

    // Storage for `size` elements, left unwritten. No block has a negative
    // size, so asking for one is an allocation that can't be had.
    static std::unique_ptr<std::int32_t[]> allocate(std::int32_t size) {
        if (size < 0) {
            throw std::bad_array_new_length();
        }
        // Default-initialised on purpose: the block is not cleared. (Written as a
        // plain new[] because make_unique_for_overwrite is missing from libc++
        // before LLVM 16.)
        return std::unique_ptr<std::int32_t[]>(new std::int32_t[static_cast<std::size_t>(size)]);
    }

    // The one place each limit is checked; with the checks off it is gone.
    static void check(bool holds, const char* brokenLine) noexcept {
        if constexpr (INT_LIST_CHECKED) {
            if (!holds) [[unlikely]] {
                brokenLimit(brokenLine);
            }
        }
    }

    // Out of line and cold, so that a checked call keeps its fast path short.
    // clang-format off
#if defined(__GNUC__) || defined(__clang__)
    [[gnu::cold, gnu::noinline]]
#endif
    [[noreturn]] static void brokenLimit(const char* line) noexcept {
        // clang-format on
        static_cast<void>(std::fputs(line, stderr));
        std::abort();
    }

    // 0 <= position < capacity. Since count <= capacity, a position below the
    // count passes without the second compare; a loop that runs up to
    // getCount() has shown that already, so there the compiler drops the check.
    [[nodiscard]] bool inStorage(std::int32_t position) const noexcept {
        return 0 <= position && (position < static_cast<std::int32_t>(count) ||
                                 position < static_cast<std::int32_t>(capacity));
    }

    // The element at a checked position of the block. The block is taken
    // bare, before the check, so that a loop keeps its address in a register;
    // unique_ptr's operator[] would also add a null test of its own under
    // _GLIBCXX_ASSERTIONS.
    template <class Element>
    [[nodiscard]] static Element& at(Element* block, std::int32_t position) noexcept {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): checked by the callers
        return block[position];
    }

    [[nodiscard]] std::ptrdiff_t countAsOffset() const noexcept {
        return static_cast<std::ptrdiff_t>(count);
    }

    // count and capacity are 32-bit integers, each held in an enumeration of
    // its own. An element store writes an int32_t, which by the aliasing rules
    // can't change an object of another type, so the compiler may keep both in
    // registers across a run of appends and checks instead of reloading them
    // after every element; that also lets it vectorise the loop.
    enum class Count : std::int32_t {};
    enum class Capacity : std::int32_t {};

    Count count{0};
    Capacity capacity;
    std::unique_ptr<std::int32_t[]> elements;
};

#endif  // INT_LIST_HPP
