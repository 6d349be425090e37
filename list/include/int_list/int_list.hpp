// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
#ifndef INT_LIST_HPP
#define INT_LIST_HPP

// The list is C++20 (concepts, constexpr new and delete): an older standard
// gets this line before anything else fails.
#ifdef _MSVC_LANG
#if _MSVC_LANG < 202002L
#error "int_list needs C++20 or later: compile with /std:c++20"
#endif
#elif __cplusplus < 202002L
#error "int_list needs C++20 or later: compile with -std=c++20"
#endif

#include <int_list/mode.hpp>  // INT_LIST_CHECKED, and the tags of each mode's code

// The standard headers, but with libstdc++ its own parts of three of them,
// which would cost a unit that includes the list twice the lines <vector>
// does (docs/performance.md): <algorithm> less its parallel and ranges
// algorithms, <iterator> less the stream iterators (which bring <string>,
// <string_view>, the ranges access and the locales), and in place of
// <stdexcept> (<string> again) the function that throws std::out_of_range,
// as libstdc++'s own containers throw it. A caller includes what it names
// of those headers itself, as for std::vector. The parts are libstdc++
// 12's; a library without one of them gets the standard headers.
#if defined(__GLIBCXX__) && __has_include(<bits/functexcept.h>) &&                  \
    __has_include(<bits/range_access.h>) && __has_include(<bits/stl_algo.h>) &&     \
    __has_include(<bits/stl_algobase.h>) && __has_include(<bits/stl_iterator.h>) && \
    __has_include(<bits/stl_iterator_base_funcs.h>)
#define INT_LIST_LIBSTDCXX_PARTS 1         // NOLINT(cppcoreguidelines-macro-usage): read by #if
#include <bits/functexcept.h>              // std::__throw_out_of_range
#include <bits/range_access.h>             // std::begin, std::end, std::size
#include <bits/stl_algo.h>                 // std::rotate, std::reverse
#include <bits/stl_algobase.h>             // std::copy, std::fill, std::equal
#include <bits/stl_iterator.h>             // std::reverse_iterator, the iterator concepts
#include <bits/stl_iterator_base_funcs.h>  // std::next, std::prev
#else
#define INT_LIST_LIBSTDCXX_PARTS 0  // NOLINT(cppcoreguidelines-macro-usage): read by #if
#include <algorithm>
#include <iterator>
#ifdef __cpp_exceptions
#include <stdexcept>  // at's std::out_of_range
#endif
#endif
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <new>
#include <type_traits>
#include <utility>

// This release of the list, read by #if.
// NOLINTBEGIN(cppcoreguidelines-macro-usage,cppcoreguidelines-macro-to-enum,modernize-macro-to-enum)
#define INT_LIST_VERSION_MAJOR 1
#define INT_LIST_VERSION_MINOR 6
#define INT_LIST_VERSION_PATCH 0
// NOLINTEND(cppcoreguidelines-macro-usage,cppcoreguidelines-macro-to-enum,modernize-macro-to-enum)

namespace int_list {

// Defined once by a program whose units that use the list are built with
// INT_LIST_BROKEN_LIMIT_HANDLER=1: those units call it at a broken limit,
// and with exceptions off when a block can't be had, with the list's line
// without its line end ("IntList: add on a full list"). It may end the
// program itself (exit, abort, a reset); when it returns, the list aborts,
// so the broken call never goes on. Not [[noreturn]]: a handler that
// returned would then be undefined behaviour.
void onBrokenLimit(const char* message) noexcept;

// The values a source may hold: std::int32_t, and the narrower integer
// types whose every value fits, as std::vector<std::int32_t> takes them;
// not bool or the character types, and nothing wider or floating, which a
// list of std::int32_t can't hold whole.
template <class Value>
concept Int32Value = std::same_as<Value, std::int32_t> || std::same_as<Value, std::int16_t> ||
    std::same_as<Value, std::uint16_t> || std::same_as<Value, std::int8_t> ||
    std::same_as<Value, std::uint8_t>;

// What addRange takes: a range of such values that knows its size before it
// is read (a span, an array, a vector, an initializer list, another list).
template <class Range>
concept SizedInt32Range = requires(Range& range) {
    { std::size(range) } -> std::integral;
    { std::end(range) } -> std::same_as<decltype(std::begin(range))>;
    requires Int32Value<std::iter_value_t<decltype(std::begin(range))>>;
};

// Any integer type but bool: what generic code passes as a position.
template <class Type>
concept Integer = std::integral<Type> && !std::same_as<Type, bool>;

// What the members that take an iterator pair take: forward iterators over
// such values, so that the values can be counted before any is written.
template <class Iterator>
concept Int32ForwardIterator =
    std::forward_iterator<Iterator> && Int32Value<std::iter_value_t<Iterator>>;

// What the members that insert, append or assign take of a source read
// once (a stream's values): input iterators over such values, and ranges
// of them, their end an iterator or a sentinel, whose size is not known
// before they are read; each value is checked against the room as it
// arrives.
template <class Iterator>
concept Int32InputIterator =
    std::input_iterator<Iterator> && Int32Value<std::iter_value_t<Iterator>>;
template <class Range>
concept Int32InputRange = requires(Range& range) {
    { std::begin(range) } -> Int32InputIterator;
    { std::end(range) } -> std::sentinel_for<decltype(std::begin(range))>;
};
// Such a range that is not sized: what the members read value by value.
template <class Range>
concept UnsizedInt32InputRange = Int32InputRange<Range> && !SizedInt32Range<Range>;

// What the range constructor takes: such a range read by forward
// iterators, so that its values can be counted before any is written.
template <class Range>
concept Int32ForwardRange = Int32InputRange<Range> && requires(Range& range) {
    { std::begin(range) } -> std::forward_iterator;
};

class IntList;

// A forward range of std::int32_t that is not a list: what the range
// constructor takes.
template <class Range>
concept OtherInt32ForwardRange =
    Int32ForwardRange<Range> && !std::same_as<std::remove_cvref_t<Range>, IntList>;

// A list of signed 32-bit integers held in one block of storage whose capacity
// is fixed when the list is created. Values are appended at the end; any
// element is read or overwritten through a reference obtained by its position.
//
// The list trusts its caller: a call that breaks a limit named in its
// contract ("Requires:") is outside it. Where INT_LIST_CHECKED is 1 such a
// call writes one line naming the broken limit to standard error, such as
// "IntList: add on a full list", and aborts (or calls onBrokenLimit, above);
// elsewhere nothing is checked.
// Calls inside the limits do the same in every mode. Every member checks the
// numbers it then writes, not only those it is told (a distance as a count
// that can't be negative, the values a range yields against the size it
// reported), so that no call writes outside the block or leaves a
// never-written value inside the count where the list checks. Every member
// can be used in constant evaluation, where the compiler rejects each of
// those calls in every mode, and a read of an unwritten position, outright.
class IntList {
public:
    // The standard container's member types. Iterators are pointers into the
    // block: contiguous, and valid for as long as the block lives, which a
    // move hands to another list.
    using value_type = std::int32_t;
    using reference = std::int32_t&;
    using const_reference = const std::int32_t&;
    using pointer = std::int32_t*;
    using const_pointer = const std::int32_t*;
    using iterator = std::int32_t*;
    using const_iterator = const std::int32_t*;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;

    // Obtains storage for `initialCapacity` elements, not cleared; count is 0.
    // When the storage can't be had, a negative capacity included, no list
    // exists: with exceptions on, this throws std::bad_alloc (for a negative
    // capacity std::bad_array_new_length, before any allocation function is
    // called); with them off, it stops as a broken limit does, with
    // "IntList: negative capacity" or "IntList: no storage for the capacity".
    INT_LIST_EXCEPTIONS_TAG constexpr explicit IntList(std::int32_t initialCapacity)
        : IntList(allocate(initialCapacity), initialCapacity) {}

    // An empty list of capacity 0 with no block, as a moved-from list is: what
    // arrays and maps of lists are made of. (No initializer-list constructor:
    // IntList{5} keeps meaning capacity 5.)
    constexpr IntList() noexcept : IntList(nullptr, 0) {}

    // A list whose capacity is the number of values in [first, last), all of
    // them appended, in order. More values than INT32_MAX are storage that
    // can't be had, refused as a negative capacity is. Linear.
    template <Int32ForwardIterator Iterator>
    INT_LIST_EXCEPTIONS_TAG constexpr IntList(Iterator first, Iterator last)
        : IntList(capacityFor(distanceOf(first, last))) {
        copyValues(first, last, getCapacity(), elements);
        // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): counted once copied
        count = Count{getCapacity()};
    }

    // A list whose capacity is the number of the range's values, all of them
    // appended, in order, as the pair above makes it: what std::ranges::to
    // builds, for a range whose end is a sentinel too. Never another list:
    // copying stays deleted. Linear.
    // NOLINTBEGIN(cppcoreguidelines-missing-std-forward)
    template <OtherInt32ForwardRange Range>
    INT_LIST_EXCEPTIONS_TAG constexpr explicit IntList(Range&& values)
        : IntList(capacityFor(distanceOf(std::begin(values), std::end(values)))) {
        copyValues(std::begin(values), std::end(values), getCapacity(), elements);
        // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer): counted once copied
        count = Count{getCapacity()};
    }
    // NOLINTEND(cppcoreguidelines-missing-std-forward)

    // Copying is forbidden, by construction and by assignment: the block has
    // exactly one owner.
    IntList(const IntList&) = delete;
    IntList& operator=(const IntList&) = delete;

    // Takes over other's storage and values; other is left empty, capacity 0.
    // Every field of other is read before any is written, so that no load
    // waits on a store the compiler can't tell apart from it.
    constexpr IntList(IntList&& other) noexcept
        : IntList(other.count, other.capacity, other.elements) {
        other.count = Count{0};
        other.capacity = Capacity{0};
        other.elements = nullptr;
    }

    // Releases this list's storage and takes over other's; other is left
    // empty with capacity 0. Other's block is taken into a list of its own,
    // then exchanged with this one's, which that list releases: a list moved
    // into itself changes nothing.
    constexpr IntList& operator=(IntList&& other) noexcept {
        IntList taken(std::move(other));
        swap(taken);
        return *this;
    }

    // Releases the storage: the only place but move assignment that does.
    constexpr ~IntList() { delete[] elements; }

    // Requires: count < capacity. Writes value at position count, then raises
    // count by one. Constant time.
    INT_LIST_CHECKS_TAG constexpr void add(std::int32_t value) {
        const std::int32_t position = getCount();
        // The count is never negative, as every member keeps it. Told so, the
        // optimiser knows the list is not empty after the add, and drops the
        // check of a back() that follows (docs/performance.md).
        INT_LIST_ASSUME(position >= 0);
        std::int32_t* const block = elements;  // before the check: see element()
        check(position < getCapacity(), fullList);
        element(block, position) = value;
        count = Count{position + 1};
    }

    // Requires: count < capacity. The same as add, for generic code such as
    // std::back_inserter.
    INT_LIST_CHECKS_TAG constexpr void push_back(std::int32_t value) { add(value); }

    // Requires: count < capacity. Appends value (0 where none is given) as
    // add does, and returns the new element: for generic code such as
    // std::stack::emplace.
    INT_LIST_CHECKS_TAG constexpr std::int32_t& emplace_back(std::int32_t value = 0) {
        const std::int32_t position = getCount();
        add(value);
        return element(elements, position);
    }

    // Appends value where there is room and returns the new element's
    // address; on a full list returns nullptr and changes nothing. Never
    // stops the program, in any mode. Constant time.
    [[nodiscard]] constexpr std::int32_t* tryAdd(std::int32_t value) noexcept {
        const std::int32_t position = getCount();
        std::int32_t* const block = elements;  // before the test, as add loads it
        if (position >= getCapacity()) {
            return nullptr;
        }
        // The position, now known not negative, widened as unsigned: so
        // clang vectorises a loop of tryAdd calls (docs/performance.md).
        std::int32_t* const added =
            std::next(block, static_cast<std::ptrdiff_t>(static_cast<std::uint32_t>(position)));
        *added = value;
        count = Count{position + 1};
        return added;
    }

    // Requires: room for every value, 0 <= std::size(values) <= capacity -
    // count, checked once before anything is written, for any size the range
    // reports: seen as an unsigned number at least as wide as intmax_t, a
    // negative size is past any capacity, so one compare refuses both; and
    // as many values as the size says, no more and no fewer (see
    // copyValues). Appends the values in order, one memcpy from a contiguous
    // range. Linear in their number. The values are written past the count
    // before it grows, so a source that throws leaves the list as it was,
    // and one that reads this list (the list itself) reads its values as
    // they were. The range is read where it is, never moved from, so it is
    // taken by reference however it comes.
    // NOLINTBEGIN(cppcoreguidelines-missing-std-forward)
    template <class Range = std::initializer_list<std::int32_t>>
    requires SizedInt32Range<Range> INT_LIST_CHECKS_TAG constexpr void addRange(Range&& values) {
        const std::int32_t position = getCount();
        const auto added = sizeOf(values);
        check(std::cmp_less_equal(added, getCapacity() - position), rangePastCapacity);
        const auto number = static_cast<std::int32_t>(added);
        copyValues(std::begin(values), std::end(values), number, std::next(elements, position));
        count = Count{position + number};
    }
    // NOLINTEND(cppcoreguidelines-missing-std-forward)

    // Requires: room for every value, each checked as it arrives. Appends
    // the values of a range whose size is not known before it is read (a
    // stream's), in order; a source that throws leaves the list as it was.
    // NOLINTBEGIN(cppcoreguidelines-missing-std-forward)
    template <UnsizedInt32InputRange Range>
    INT_LIST_CHECKS_TAG constexpr void addRange(Range&& values) {
        count = Count{getCount() + writeEach(std::begin(values), std::end(values), end(), room(),
                                             rangePastCapacity)};
    }
    // NOLINTEND(cppcoreguidelines-missing-std-forward)

    // Requires: room for every value, as addRange. The same as addRange, by
    // the standard containers' name for generic code.
    template <class Range>
    requires SizedInt32Range<Range> || Int32InputRange<Range> INT_LIST_CHECKS_TAG constexpr void
    append_range(Range&& values) {
        addRange(std::forward<Range>(values));
    }

    // Requires: 0 <= newCount <= capacity, newCount of any integer type
    // but bool, compared whole. Values from newCount on are dropped; new
    // ones, up to newCount, are `value` (0 where none is given). Linear in
    // the values written.
    template <Integer Number>
    INT_LIST_CHECKS_TAG constexpr void resize(Number newCount, std::int32_t value = 0) {
        check(whole(newCount) <= whole(getCapacity()), resizePastCapacity);
        const auto number = static_cast<std::int32_t>(newCount);
        if (number > getCount()) {
            fillValues(end(), number - getCount(), value);
        }
        count = Count{number};
    }

    // Requires: std::size(values) <= capacity, and as many values as the
    // size says, judged as addRange judges them. The list becomes the
    // values, written from position 0 on (see assignValues for a source that
    // reads this list); a source that throws leaves a list whose every value
    // is written, the old count kept.
    // NOLINTBEGIN(cppcoreguidelines-missing-std-forward)
    template <class Range>
    requires SizedInt32Range<Range> INT_LIST_CHECKS_TAG constexpr void assign_range(
        Range&& values) {
        const auto assigned = sizeOf(values);
        check(std::cmp_less_equal(assigned, getCapacity()), assignPastCapacity);
        assignValues(std::begin(values), std::end(values), static_cast<std::int32_t>(assigned));
    }

    // Requires: no more values than the capacity, each checked as it
    // arrives. The list becomes the values of a range whose size is not
    // known before it is read, written from position 0 on; a source that
    // throws leaves the old count, every value inside it written.
    template <UnsizedInt32InputRange Range>
    INT_LIST_CHECKS_TAG constexpr void assign_range(Range&& values) {
        count = Count{writeEach(std::begin(values), std::end(values), begin(), getCapacity(),
                                assignPastCapacity)};
    }
    // NOLINTEND(cppcoreguidelines-missing-std-forward)

    // Requires: 0 <= newCount <= capacity, newCount of any integer type but
    // bool, compared whole. The list becomes newCount copies of value. Linear.
    template <Integer Number>
    INT_LIST_CHECKS_TAG constexpr void assign(Number newCount, std::int32_t value) {
        check(whole(newCount) <= whole(getCapacity()), assignPastCapacity);
        const auto number = static_cast<std::int32_t>(newCount);
        fillValues(begin(), number, value);
        count = Count{number};
    }

    // Requires: first <= last, and their distance <= capacity. The list
    // becomes the values of [first, last), as assign_range makes it.
    // (Iterators are taken by value, as the standard's members take them.)
    // NOLINTBEGIN(performance-unnecessary-value-param)
    template <Int32ForwardIterator Iterator>
    INT_LIST_CHECKS_TAG constexpr void assign(Iterator first, Iterator last) {
        const auto assigned = distanceOf(first, last);
        check(within(assigned, getCapacity()), assignPastCapacity);
        assignValues(first, last, static_cast<std::int32_t>(assigned));
    }

    // Requires: no more values than the capacity, each checked as it
    // arrives. As assign_range of a range read once.
    template <Int32InputIterator Iterator>
    requires(!std::forward_iterator<Iterator>) INT_LIST_CHECKS_TAG
        constexpr void assign(Iterator first, Iterator last) {
        count =
            Count{writeEach(std::move(first), last, begin(), getCapacity(), assignPastCapacity)};
    }
    // NOLINTEND(performance-unnecessary-value-param)

    // Requires: values.size() <= capacity. The list becomes the values.
    // (Written out, as the braced insert is: clang can't evaluate as a
    // constant a call from here to a member template defined later.)
    INT_LIST_CHECKS_TAG constexpr void assign(std::initializer_list<std::int32_t> values) {
        check(std::cmp_less_equal(values.size(), getCapacity()), assignPastCapacity);
        // NOLINTNEXTLINE(modernize-use-ranges): libc++ before 15 has no ranges algorithms
        std::copy(values.begin(), values.end(), begin());
        count = Count{static_cast<std::int32_t>(values.size())};
    }

    // Requires: values.size() <= capacity. As assign({values}): the list
    // keeps its block, so `list = {}` empties it.
    INT_LIST_CHECKS_TAG constexpr IntList& operator=(std::initializer_list<std::int32_t> values) {
        assign(values);
        return *this;
    }

    // Requires: begin() <= position <= end(), room for every value, and as
    // many values as the size says, judged as addRange judges them. Inserts
    // the values before position, in order, as a copy of them would be
    // inserted, whatever they are read from (this list too); returns the
    // first inserted, or position where there is none. Iterators before
    // position stay valid; those after name other values. A source that
    // throws leaves the list as it was. A contiguous range from another
    // block costs one memmove and one memcpy; any other source is written
    // past the count first, then moved into place (insertValues).
    // NOLINTBEGIN(cppcoreguidelines-missing-std-forward)
    template <class Range>
    requires SizedInt32Range<Range> INT_LIST_CHECKS_TAG constexpr iterator insert_range(
        const_iterator position, Range&& values) {
        const auto inserted = sizeOf(values);
        checkInsert(position, std::cmp_less_equal(inserted, room()));
        return insertValues(position, std::begin(values), std::end(values),
                            static_cast<std::int32_t>(inserted));
    }

    // Requires: begin() <= position <= end(), and room for every value, each
    // checked as it arrives. Inserts the values of a range whose size is not
    // known before it is read, as insert_range: written past the count, then
    // moved before position.
    template <UnsizedInt32InputRange Range>
    INT_LIST_CHECKS_TAG constexpr iterator insert_range(const_iterator position, Range&& values) {
        checkInsert(position, true);
        return moveIn(position, writeEach(std::begin(values), std::end(values), end(), room(),
                                          insertPastCapacity));
    }
    // NOLINTEND(cppcoreguidelines-missing-std-forward)

    // Requires: begin() <= position <= end(), first <= last (a distance
    // that is not negative), and room for every value. As insert_range.
    // (Iterators are taken by value, as the standard's members take them.)
    // NOLINTBEGIN(performance-unnecessary-value-param)
    template <Int32ForwardIterator Iterator>
    INT_LIST_CHECKS_TAG constexpr iterator insert(const_iterator position, Iterator first,
                                                  Iterator last) {
        const auto inserted = distanceOf(first, last);
        checkInsert(position, within(inserted, room()));
        return insertValues(position, first, last, static_cast<std::int32_t>(inserted));
    }

    // Requires: begin() <= position <= end(), and room for every value, each
    // checked as it arrives. As insert_range of a range read once.
    template <Int32InputIterator Iterator>
    requires(!std::forward_iterator<Iterator>) INT_LIST_CHECKS_TAG constexpr iterator
        insert(const_iterator position, Iterator first, Iterator last) {
        checkInsert(position, true);
        return moveIn(position,
                      writeEach(std::move(first), last, end(), room(), insertPastCapacity));
    }
    // NOLINTEND(performance-unnecessary-value-param)

    // Requires: begin() <= position <= end(), and room for every value. As
    // insert_range; the braced values are a block of their own.
    INT_LIST_CHECKS_TAG constexpr iterator insert(const_iterator position,
                                                  std::initializer_list<std::int32_t> values) {
        const auto inserted = static_cast<std::int32_t>(values.size());
        checkInsert(position, std::cmp_less_equal(values.size(), room()));
        std::int32_t* const gap = openGap(position, inserted);
        // NOLINTNEXTLINE(modernize-use-ranges): libc++ before 15 has no ranges algorithms
        std::copy(values.begin(), values.end(), gap);
        return gap;
    }

    // Requires: begin() <= position <= end(), and 0 <= number <= capacity -
    // count, number of any integer type but bool, compared whole. Inserts
    // number copies of value before position, as insert_range.
    template <Integer Number>
    INT_LIST_CHECKS_TAG constexpr iterator insert(const_iterator position, Number number,
                                                  std::int32_t value) {
        checkInsert(position, whole(number) <= whole(room()));
        const auto inserted = static_cast<std::int32_t>(number);
        std::int32_t* const gap = openGap(position, inserted);
        fillValues(gap, inserted, value);
        return gap;
    }

    // Requires: begin() <= position <= end(), and count < capacity. Inserts
    // value before position, as insert_range, and returns the new element.
    INT_LIST_CHECKS_TAG constexpr iterator insert(const_iterator position, std::int32_t value) {
        return insert(position, 1, value);
    }

    // Requires: begin() <= position <= end(), and count < capacity. The same
    // as insert(position, value), by the standard containers' name.
    INT_LIST_CHECKS_TAG constexpr iterator emplace(const_iterator position,
                                                   std::int32_t value = 0) {
        return insert(position, 1, value);
    }

    // A position is an iterator: an integer in its place (the literal 0,
    // which would convert to a null pointer) is refused when compiled.
    template <std::integral Position, class... Values>
    iterator insert(Position position, Values&&... values) = delete;
    template <std::integral Position>
    iterator insert(Position position, std::initializer_list<std::int32_t> values) = delete;
    template <std::integral Position, class Range>
    iterator insert_range(Position position, Range&& values) = delete;
    template <std::integral Position>
    iterator erase(Position position) = delete;
    template <std::integral Position>
    iterator erase(Position first, Position last) = delete;
    template <std::integral Position>
    iterator erase(Position first, const_iterator last) = delete;
    template <std::integral Position>
    iterator erase(const_iterator first, Position last) = delete;

    // Requires: begin() <= position < end(). Removes the value at position,
    // moving the rest one place down (one memmove); returns the iterator
    // after it, at the same place.
    INT_LIST_CHECKS_TAG constexpr iterator erase(const_iterator position) {
        check(cbegin() <= position && position < cend(), eraseOutsideList);
        return closeGap(position, std::next(position));
    }

    // Requires: begin() <= first <= last <= end(). Removes [first, last),
    // moving the rest down (one memmove); returns the iterator after the
    // values removed, at first's place.
    INT_LIST_CHECKS_TAG constexpr iterator erase(const_iterator first, const_iterator last) {
        check(cbegin() <= first && first <= last && last <= cend(), eraseOutsideList);
        return closeGap(first, last);
    }

    // Requires: count > 0. The same as removeLast, for generic code such as
    // std::stack.
    INT_LIST_CHECKS_TAG constexpr void pop_back() { removeLast(); }

    // Requires: count > 0. Lowers count by one; the value stays in the block.
    // Constant time.
    INT_LIST_CHECKS_TAG constexpr void removeLast() {
        const std::int32_t position = getCount() - 1;
        // The value removed is read (and the read dropped as unused), so that
        // constant evaluation rejects an empty list's position -1, checked or not.
        const std::int32_t* const block = elements;  // before the check: see element()
        check(position >= 0, removeLastOnEmpty);
        [[maybe_unused]] const std::int32_t removed = element(block, position);
        count = Count{position};
    }

    // Count becomes 0; the block and the capacity are kept, so the list can
    // be filled again. Constant time.
    constexpr void clear() noexcept { count = Count{0}; }

    // Requires: 0 <= position < capacity. A position that was never written
    // holds no defined value until it is written through this reference.
    INT_LIST_CHECKS_TAG [[nodiscard]] constexpr std::int32_t& getElement(std::int32_t position)
        INT_LIST_LIFETIMEBOUND {
        std::int32_t* const block = elements;  // before the check: see element()
        check(inStorage(position), outsideStorage);
        // Unchecked, the optimiser is told what the contract requires, as the
        // check shows it elsewhere: under UBSan, which hides the range of a
        // loop's position, g++ 12 otherwise sees one below 0 (-Warray-bounds).
        if constexpr (!INT_LIST_CHECKED) {
            INT_LIST_ASSUME(position >= 0);
        }
        return element(block, position);
    }

    // Requires: 0 <= position < capacity, and the position has been written.
    INT_LIST_CHECKS_TAG [[nodiscard]] constexpr const std::int32_t& getElement(
        std::int32_t position) const INT_LIST_LIFETIMEBOUND {
        const std::int32_t* const block = elements;  // before the check: see element()
        check(inStorage(position), outsideStorage);
        if constexpr (!INT_LIST_CHECKED) {
            INT_LIST_ASSUME(position >= 0);  // as in getElement above
        }
        return element(block, position);
    }

    // Requires: 0 <= position < capacity. The same element getElement reaches.
    INT_LIST_CHECKS_TAG [[nodiscard]] constexpr std::int32_t& operator[](std::int32_t position)
        INT_LIST_LIFETIMEBOUND {
        return getElement(position);
    }

    // Requires: 0 <= position < capacity, and the position has been written.
    INT_LIST_CHECKS_TAG [[nodiscard]] constexpr const std::int32_t& operator[](
        std::int32_t position) const INT_LIST_LIFETIMEBOUND {
        return getElement(position);
    }

    // The value at position, checked in every mode, as the standard
    // containers' at is: where position < 0 or >= count, this throws
    // std::out_of_range, or with exceptions off stops as a broken limit does,
    // with "IntList: at outside the list". The position is of any integer
    // type but bool, as generic code passes it, and compared whole: never
    // cut to 32 bits, so that 2^32 is past the list, not position 0.
    template <Integer Position>
    INT_LIST_EXCEPTIONS_TAG [[nodiscard]] constexpr std::int32_t& at(Position position)
        INT_LIST_LIFETIMEBOUND {
        std::int32_t* const block = elements;  // before the check, as in getElement
        checkInList(whole(position) < whole(getCount()));
        return element(block, static_cast<std::int32_t>(position));
    }
    // As at above, on a const list.
    template <Integer Position>
    INT_LIST_EXCEPTIONS_TAG [[nodiscard]] constexpr const std::int32_t& at(Position position) const
        INT_LIST_LIFETIMEBOUND {
        const std::int32_t* const block = elements;  // before the check, as in getElement
        checkInList(whole(position) < whole(getCount()));
        return element(block, static_cast<std::int32_t>(position));
    }

    // Requires: count > 0. The first value.
    INT_LIST_CHECKS_TAG [[nodiscard]] constexpr std::int32_t& front() INT_LIST_LIFETIMEBOUND {
        check(!empty(), frontOfEmpty);
        return *begin();
    }
    // Requires: count > 0. The first value.
    INT_LIST_CHECKS_TAG [[nodiscard]] constexpr const std::int32_t& front() const
        INT_LIST_LIFETIMEBOUND {
        check(!empty(), frontOfEmpty);
        return *begin();
    }

    // Requires: count > 0. The last value appended.
    INT_LIST_CHECKS_TAG [[nodiscard]] constexpr std::int32_t& back() INT_LIST_LIFETIMEBOUND {
        check(!empty(), backOfEmpty);
        return *std::prev(end());
    }
    // Requires: count > 0. The last value appended.
    INT_LIST_CHECKS_TAG [[nodiscard]] constexpr const std::int32_t& back() const
        INT_LIST_LIFETIMEBOUND {
        check(!empty(), backOfEmpty);
        return *std::prev(end());
    }

    // The values appended so far, positions 0 to count - 1, as a contiguous
    // range. The block never moves, so iterators stay valid across add; a
    // move hands them over with the block. Like every accessor that reaches
    // into the block, each is marked as bound to the list's lifetime, so that
    // clang warns of one taken from a temporary list (-Wdangling).
    [[nodiscard]] constexpr iterator begin() noexcept INT_LIST_LIFETIMEBOUND { return elements; }
    [[nodiscard]] constexpr const_iterator begin() const noexcept INT_LIST_LIFETIMEBOUND {
        return elements;
    }
    [[nodiscard]] constexpr iterator end() noexcept INT_LIST_LIFETIMEBOUND {
        return std::next(begin(), std::ptrdiff_t{getCount()});
    }
    [[nodiscard]] constexpr const_iterator end() const noexcept INT_LIST_LIFETIMEBOUND {
        return std::next(begin(), std::ptrdiff_t{getCount()});
    }
    [[nodiscard]] constexpr const_iterator cbegin() const noexcept { return begin(); }
    [[nodiscard]] constexpr const_iterator cend() const noexcept { return end(); }

    // The same values from the last appended to the first.
    [[nodiscard]] constexpr reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
    [[nodiscard]] constexpr const_reverse_iterator rbegin() const noexcept {
        return const_reverse_iterator(end());
    }
    [[nodiscard]] constexpr reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
    [[nodiscard]] constexpr const_reverse_iterator rend() const noexcept {
        return const_reverse_iterator(begin());
    }
    [[nodiscard]] constexpr const_reverse_iterator crbegin() const noexcept { return rbegin(); }
    [[nodiscard]] constexpr const_reverse_iterator crend() const noexcept { return rend(); }

    // The start of the block, as begin() gives it; with size(), what
    // std::span and other views of contiguous storage take.
    [[nodiscard]] constexpr std::int32_t* data() noexcept INT_LIST_LIFETIMEBOUND {
        return elements;
    }
    [[nodiscard]] constexpr const std::int32_t* data() const noexcept INT_LIST_LIFETIMEBOUND {
        return elements;
    }

    // Number of values appended so far, as the standard containers count.
    [[nodiscard]] constexpr size_type size() const noexcept {
        return static_cast<size_type>(getCount());
    }

    // Whether no value is appended (count == 0).
    [[nodiscard]] constexpr bool empty() const noexcept { return getCount() == 0; }

    // Whether count == capacity: an add would break its limit, a tryAdd fails.
    [[nodiscard]] constexpr bool isFull() const noexcept { return getCount() == getCapacity(); }

    // The most values the list can hold: its capacity, as the standard
    // containers count.
    [[nodiscard]] constexpr size_type max_size() const noexcept {
        return static_cast<size_type>(getCapacity());
    }

    // Number of values appended so far.
    [[nodiscard]] constexpr std::int32_t getCount() const noexcept {
        return static_cast<std::int32_t>(count);
    }

    // The capacity given at construction (0 once the list was moved from).
    [[nodiscard]] constexpr std::int32_t getCapacity() const noexcept {
        return static_cast<std::int32_t>(capacity);
    }

    // Exchanges the two lists' blocks, counts and capacities; no value is
    // copied, and iterators follow their block. Constant time.
    constexpr void swap(IntList& other) noexcept {
        // Every field read before any is written, as in the move constructor.
        const Count ownCount = count;
        const Capacity ownCapacity = capacity;
        std::int32_t* const ownElements = elements;
        const Count otherCount = other.count;
        const Capacity otherCapacity = other.capacity;
        std::int32_t* const otherElements = other.elements;
        count = otherCount;
        capacity = otherCapacity;
        elements = otherElements;
        other.count = ownCount;
        other.capacity = ownCapacity;
        other.elements = ownElements;
    }
    // As left.swap(right), for generic code that calls swap unqualified.
    friend constexpr void swap(IntList& left, IntList& right) noexcept { left.swap(right); }

private:
    // Keeps, in order, the values for which predicate returns false, each
    // tested once in order, as std::remove_if tests them; returns how many
    // were dropped. A value is moved only where it is kept, by std::size_t
    // positions: the form of the loop that both compilers make the fewest
    // instructions of (docs/performance.md). Defined before the free erase
    // functions that call it: clang can't evaluate as a constant a call
    // from a friend to a member template defined after it.
    template <class Predicate>
    constexpr size_type keepUnless(Predicate predicate) {
        std::int32_t* const block = elements;
        const auto number = static_cast<std::size_t>(getCount());
        std::size_t kept = 0;
        for (std::size_t position = 0; position < number; ++position) {
            std::int32_t* const tested = std::next(block, static_cast<std::ptrdiff_t>(position));
            if (!predicate(*tested)) {
                *std::next(block, static_cast<std::ptrdiff_t>(kept)) = *tested;
                ++kept;
            }
        }
        count = Count{static_cast<std::int32_t>(kept)};
        return number - kept;
    }

public:
    // Removes every value equal to value, in one pass, keeping the order of
    // the rest; returns how many were removed, as std::erase does. For the
    // C++20 free functions' callers, found by argument-dependent lookup.
    // The value is taken by value, so that one of the list's own is kept.
    // Linear.
    friend constexpr size_type erase(IntList& list, std::int32_t value) noexcept {
        return list.keepUnless([value](std::int32_t got) { return got == value; });
    }
    // The same for a value of another integer type, compared whole (2^32 + 1
    // is no 1), ...
    template <Integer Value>
    friend constexpr size_type erase(IntList& list, Value value) noexcept {
        return erase_if(list, [value](std::int32_t got) { return std::cmp_equal(got, +value); });
    }
    // ... and of any other type, compared as std::erase compares (1.5 is no 1).
    template <class Value>
    requires(!Integer<Value>) friend constexpr size_type erase(IntList& list, Value value) {
        return erase_if(list, [&value](std::int32_t got) { return got == value; });
    }

    // Removes every value for which predicate returns true, in one pass,
    // keeping the order of the rest; returns how many were removed. Linear.
    template <class Predicate>
    friend constexpr size_type erase_if(IntList& list, Predicate predicate) {
        return list.keepUnless(std::move(predicate));
    }

    // Equal when both hold the same values in the same order, as the
    // standard containers compare; the capacities play no part. Linear, at
    // the cost of one memcmp of the values.
    friend constexpr bool operator==(const IntList& left, const IntList& right) noexcept {
        return left.getCount() == right.getCount() &&
               sameValues(left.elements, right.elements, left.getCount());
    }

    // The appended values compared lexicographically, as the standard
    // containers compare: the first difference decides, and a list that is
    // a prefix of the other comes first. Linear, at about the cost of one
    // memcmp of the common prefix.
    friend constexpr std::strong_ordering operator<=>(const IntList& left,
                                                      const IntList& right) noexcept {
        const std::int32_t common = std::min(left.getCount(), right.getCount());
        const std::int32_t position = firstDifference(left.elements, right.elements, common);
        if (position < common) {
            return element(left.elements, position) <=> element(right.elements, position);
        }
        return left.getCount() <=> right.getCount();
    }

    // abseil's hash hook, found by argument-dependent lookup without the list
    // including abseil: the values, then their number, as abseil hashes a
    // std::vector, so that equal lists hash equal whatever their capacities.
    template <class HashState>
    friend HashState AbslHashValue(HashState state, const IntList& list) {
        return HashState::combine(
            HashState::combine_contiguous(std::move(state), list.data(), list.size()), list.size());
    }

    // nlohmann::json's hook, found by argument-dependent lookup without the
    // list including json: the list becomes the array's values, each
    // converted as json converts it for a std::vector<std::int32_t> (a
    // string raises json's type_error), in its own block where they fit,
    // else in a new block of their number; a value that is no array raises
    // json's type_error too. After a throw, the values read so far.
    template <class Json>
    requires requires(const Json& json) {
        { json.is_array() } -> std::same_as<bool>;
        json.at(0).template get<std::int32_t>();
    }
    // NOLINTNEXTLINE(readability-identifier-naming): json's name
    friend void from_json(const Json& json, IntList& list) {
        if (!json.is_array()) {
            static_cast<void>(json.at(0));  // json's own error for a value that is no array
        }
        if (std::cmp_greater(json.size(), list.getCapacity())) {
            list = IntList(capacityFor(json.size()));
        }
        list.clear();
        for (const auto& element : json) {
            list.add(element.template get<std::int32_t>());
        }
    }

private:
    // count and capacity each in an enumeration of its own, for speed: a store
    // of an int32_t element can't alias them (docs/performance.md).
    enum class Count : std::int32_t {};
    enum class Capacity : std::int32_t {};

    // Each failure as the line it writes before the program aborts; a
    // handler is given it without the line end. A macro, since only the
    // preprocessor joins the literals.
    // NOLINTBEGIN(cppcoreguidelines-macro-usage)
#if INT_LIST_HANDLES_BROKEN_LIMITS
#define INT_LIST_LINE(text) text
#else
#define INT_LIST_LINE(text) text "\n"
#endif
    static constexpr const char* fullList = INT_LIST_LINE("IntList: add on a full list");
    static constexpr const char* rangePastCapacity =
        INT_LIST_LINE("IntList: addRange past the capacity");
    static constexpr const char* removeLastOnEmpty =
        INT_LIST_LINE("IntList: removeLast on an empty list");
    static constexpr const char* frontOfEmpty = INT_LIST_LINE("IntList: front of an empty list");
    static constexpr const char* backOfEmpty = INT_LIST_LINE("IntList: back of an empty list");
    static constexpr const char* outsideStorage =
        INT_LIST_LINE("IntList: position outside the storage");
    static constexpr const char* negativeCapacity = INT_LIST_LINE("IntList: negative capacity");
    static constexpr const char* noStorage = INT_LIST_LINE("IntList: no storage for the capacity");
    static constexpr const char* insertOutsideList =
        INT_LIST_LINE("IntList: insert outside the list");
    static constexpr const char* insertPastCapacity =
        INT_LIST_LINE("IntList: insert past the capacity");
    static constexpr const char* eraseOutsideList =
        INT_LIST_LINE("IntList: erase outside the list");
    static constexpr const char* resizePastCapacity =
        INT_LIST_LINE("IntList: resize past the capacity");
    static constexpr const char* assignPastCapacity =
        INT_LIST_LINE("IntList: assign past the capacity");
    static constexpr const char* atOutsideList = INT_LIST_LINE("IntList: at outside the list");
    static constexpr const char* sizeNotLength =
        INT_LIST_LINE("IntList: range size differs from its length");
#undef INT_LIST_LINE
    // NOLINTEND(cppcoreguidelines-macro-usage)

    // Takes over a block just obtained for `blockCapacity` elements. The
    // fields are stored only once the block is had, so that an optimiser
    // still knows them where the list is used next, even where the
    // allocation's call could have written a list whose address escaped (g++
    // under AddressSanitizer otherwise warns of a store past a block of 0).
    constexpr IntList(std::int32_t* block, std::int32_t blockCapacity) noexcept
        : capacity(Capacity{blockCapacity}), elements(block) {}

    // A list of the fields given: what the move constructor takes over.
    constexpr IntList(Count fromCount, Capacity fromCapacity, std::int32_t* block) noexcept
        : count(fromCount), capacity(fromCapacity), elements(block) {}

    // Storage for `size` elements, left unwritten (default-initialised: the
    // block is not cleared). No block has a negative size.
    INT_LIST_EXCEPTIONS_TAG [[nodiscard]] static constexpr std::int32_t* allocate(
        std::int32_t size) {
#ifdef __cpp_exceptions
        // A negative size, converted, is a byte count that size_t can't hold,
        // which a new-expression must refuse by std::bad_array_new_length
        // before any allocation function is called. g++ does; clang instead
        // asks operator new[] for SIZE_MAX bytes, a call an optimiser may drop
        // with a block never read, so there the list refuses first.
#if !defined(__GNUC__) || defined(__clang__)
        if (size < 0) [[unlikely]] {
            throw std::bad_array_new_length();
        }
#endif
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
        auto* const block = new (std::nothrow) std::int32_t[static_cast<std::size_t>(size)];
        if (block == nullptr) {
            stop(noStorage);
        }
        return block;
#endif
    }

    // The capacity for `number` values, an iterator pair's distance: more
    // than INT32_MAX can't be had, refused as allocate refuses a negative
    // capacity. A distance may be wider than intmax_t (__int128) or a class,
    // which std::cmp_greater doesn't take; one no wider than int32_t can't
    // pass INT32_MAX, and isn't compared, which g++ would call always false.
    template <class Distance>
    INT_LIST_EXCEPTIONS_TAG [[nodiscard]] static constexpr std::int32_t capacityFor(
        Distance number) {
        if (number < Distance{0}) {
            return -1;  // a reversed pair: refused by allocate, as a negative capacity
        }
        if constexpr (sizeof(Distance) > sizeof(std::int32_t)) {
            if (number > static_cast<Distance>(INT32_MAX)) {
#ifdef __cpp_exceptions
                throw std::bad_array_new_length();
#else
                stop(noStorage);
#endif
            }
        }
        return static_cast<std::int32_t>(number);
    }

    // A number of any integer type as an unsigned number at least as wide
    // as intmax_t, the character types promoted: a negative one is then past
    // any capacity or count, so one compare refuses both.
    template <class Number>
    using Whole = std::common_type_t<decltype(+std::declval<Number>()), std::intmax_t>;
    template <class Number>
    [[nodiscard]] static constexpr std::make_unsigned_t<Whole<Number>> whole(
        Number number) noexcept {
        return static_cast<std::make_unsigned_t<Whole<Number>>>(
            static_cast<Whole<Number>>(+number));
    }

    // The number of values a sized range reports, whole.
    template <class Range>
    [[nodiscard]] static constexpr auto sizeOf(Range& values) noexcept {
        return whole(std::size(values));
    }

    // An insert's limits: the position, then `fits`, whether the values do.
    INT_LIST_CHECKS_TAG constexpr void checkInsert(const_iterator position, bool fits) const {
        check(cbegin() <= position && position <= cend(), insertOutsideList);
        check(fits, insertPastCapacity);
    }

    // Moves the values from position on `number` places up, with one
    // memmove, and counts the inserted values; returns the gap, for the
    // caller to fill. Both are checked (checkInsert). Nothing is moved where
    // nothing is inserted or nothing follows, so a moved-from list's null
    // block is never passed on.
    [[nodiscard]] constexpr iterator openGap(const_iterator position,
                                             std::int32_t number) noexcept {
        std::int32_t* const gap = std::next(begin(), position - cbegin());
        if (number > 0 && gap != end()) {
            std::copy_backward(gap, end(), std::next(end(), number));
        }
        count = Count{getCount() + number};
        return gap;
    }

    // The helpers that read a source take its iterators by value, as the
    // standard algorithms do.
    // NOLINTBEGIN(performance-unnecessary-value-param)

    // Inserts the `number` values from first before position, both checked
    // (checkInsert): what inserting a copy of them does, whatever they are
    // read from. A contiguous source goes to insertBlock. Any other is
    // written past the count, where no value is read, then moved before
    // position (moveIn): a throw leaves the count and every value as they
    // were, and a source that reads this list reads its values as they were.
    template <class Iterator, class Sentinel>
    INT_LIST_CHECKS_TAG constexpr iterator insertValues(const_iterator position, Iterator first,
                                                        Sentinel last, std::int32_t number) {
        if constexpr (std::contiguous_iterator<Iterator>) {
            checkLength(first, last, number);
            if constexpr (std::same_as<std::iter_value_t<Iterator>, std::int32_t>) {
                return insertBlock(position, std::to_address(first), number);
            } else {
                // Values of a narrower type are never this list's own.
                std::int32_t* const gap = openGap(position, number);
                std::copy_n(std::to_address(first), number, gap);
                return gap;
            }
        } else {
            copyValues(first, last, number, end());
            return moveIn(position, number);
        }
    }

    // Inserts the `number` values at source before position, both checked.
    // A source outside this block opens the gap and is copied into it (one
    // memmove, one memcpy); one inside it (the list itself), or one whose
    // block constant evaluation can't compare, is copied past the count and
    // moved into place, so that it is read as it was.
    INT_LIST_CHECKS_TAG constexpr iterator insertBlock(const_iterator position,
                                                       const std::int32_t* source,
                                                       std::int32_t number) {
        if (!std::is_constant_evaluated() && !inBlock(source)) {
            std::int32_t* const gap = openGap(position, number);
            std::copy_n(source, number, gap);
            return gap;
        }
        std::copy_n(source, number, end());
        return moveIn(position, number);
    }

    // Moves the `number` values just written past the count before
    // position, and counts them; returns their place. Where the block has
    // room for a second copy of them past the first, they wait there while
    // the values from position on move up (one memmove), then go into the
    // gap: a few copies of the values inserted, where a rotate moves every
    // value after position about twice, a cycle at a time. (Nothing is
    // copied where nothing is inserted: a moved-from list's null block is
    // never passed on.)
    constexpr iterator moveIn(const_iterator position, std::int32_t number) noexcept {
        std::int32_t* const gap = std::next(begin(), position - cbegin());
        if (number > 0 && number <= room() - number) {
            std::int32_t* const waiting = std::next(end(), number);
            std::copy_n(end(), number, waiting);
            static_cast<void>(openGap(position, number));
            std::copy_n(waiting, number, gap);
            return gap;
        }
        std::rotate(gap, end(), std::next(end(), number));
        count = Count{getCount() + number};
        return gap;
    }

    // Whether address lies in this list's block. A contiguous range lies in
    // one block, so one that starts outside this one has no value in it.
    // Addresses, not pointers, are compared: two blocks' pointers have no
    // order of their own, their addresses a total one.
    [[nodiscard]] bool inBlock(const std::int32_t* address) const noexcept {
        // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast)
        const auto offset =
            reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(elements);
        // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast)
        return offset < sizeof(std::int32_t) * static_cast<std::uint32_t>(getCapacity());
    }

    // Makes the list the `number` values from first, checked against the
    // capacity by the caller. Each is written at its position in order, so a
    // source that throws leaves the old count, every value inside it written.
    // A source that reads this list through its pointers, or through reverse
    // or move iterators over them, is read as a copy would be: a forward
    // source never writes a position before it is read; a reversed one is
    // copied forward, then reversed in place.
    template <class Iterator, class Sentinel>
    INT_LIST_CHECKS_TAG constexpr void assignValues(Iterator first, Sentinel last,
                                                    std::int32_t number) {
        if constexpr (isReverse<Iterator> && std::same_as<Iterator, Sentinel>) {
            assignValues(last.base(), first.base(), number);
            // NOLINTNEXTLINE(modernize-use-ranges): libc++ before 15 has no ranges algorithms
            std::reverse(begin(), end());
        } else {
            copyValues(first, last, number, begin());
            count = Count{number};
        }
    }

    // Writes the values of a source read once, from first on, to `to` on,
    // each checked as it arrives against `most`, the room there (`line`
    // where it is past it); returns how many. The count is the caller's to
    // set, so that a throw leaves it as it was: past the count (an insert,
    // an append) nothing is changed then, and from position 0 on (an
    // assign) every value inside it is written.
    template <class Iterator, class Sentinel>
    INT_LIST_CHECKS_TAG static constexpr std::int32_t writeEach(Iterator first, Sentinel last,
                                                                std::int32_t* to, std::int32_t most,
                                                                const char* line) {
        std::int32_t written = 0;
        for (; !(first == last); ++first) {
            check(written < most, line);
            *std::next(to, written) = *first;
            ++written;
        }
        return written;
    }

    // Whether Iterator is a std::reverse_iterator.
    template <class Iterator>
    static constexpr bool isReverse = requires {
        typename Iterator::iterator_type;
        requires std::same_as<Iterator, std::reverse_iterator<typename Iterator::iterator_type>>;
    };

    // Writes exactly `number` values from first to `to`, the number the caller
    // checked: a size or a distance. Where a checked build can tell that the
    // source's length differs (a sentinel that measures it, or a sized range
    // read to its end), it stops with "IntList: range size differs from its
    // length" rather than write past the room checked or leave a position
    // unwritten: before any write where the length is had in constant time,
    // else as the values run out or outlast the number. One memcpy from a
    // contiguous source.
    template <class Iterator, class Sentinel>
    INT_LIST_CHECKS_TAG static constexpr void copyValues(Iterator first, Sentinel last,
                                                         std::int32_t number, std::int32_t* to) {
        checkLength(first, last, number);
        if constexpr (std::contiguous_iterator<Iterator>) {
            std::copy_n(std::to_address(first), number, to);
        } else {
            for (std::int32_t written = 0; written < number; ++written) {
                if constexpr (!std::sized_sentinel_for<Sentinel, Iterator>) {
                    check(!(first == last), sizeNotLength);
                }
                *std::next(to, written) = *first;
                ++first;
            }
            if constexpr (!std::sized_sentinel_for<Sentinel, Iterator>) {
                check(first == last, sizeNotLength);
            }
        }
    }

    // Where the iterators measure the source's length at once: that it is
    // `number`, the size or distance the caller checked. Elsewhere
    // copyValues finds it as it reads.
    template <class Iterator, class Sentinel>
    INT_LIST_CHECKS_TAG static constexpr void checkLength(const Iterator& first,
                                                          const Sentinel& last,
                                                          std::int32_t number) {
        if constexpr (std::sized_sentinel_for<Sentinel, Iterator>) {
            check(last - first == static_cast<decltype(last - first)>(number), sizeNotLength);
        }
    }

    // The number of values from first to last: at once where the iterators
    // measure it, else by walking. Of the iterators' own difference type,
    // which may be wider than intmax_t (__int128) or a class, compared
    // whole by within() and capacityFor().
    template <class Iterator, class Sentinel>
    [[nodiscard]] static constexpr auto distanceOf(Iterator first, Sentinel last) {
        if constexpr (std::sized_sentinel_for<Sentinel, Iterator>) {
            return last - first;
        } else {
            std::iter_difference_t<Iterator> number{0};
            for (; !(first == last); ++first) {
                ++number;
            }
            return number;
        }
    }

    // NOLINTEND(performance-unnecessary-value-param)

    // Whether 0 <= number <= most, for a number of any integer-like type.
    template <class Number>
    [[nodiscard]] static constexpr bool within(Number number, std::int32_t most) noexcept {
        return !(number < Number{0}) && !(static_cast<Number>(most) < number);
    }

    // How many more values fit.
    [[nodiscard]] constexpr std::int32_t room() const noexcept {
        return getCapacity() - getCount();
    }

    // Removes [first, last), checked by the caller: the values after it move
    // down with one memmove, none where nothing is removed or nothing follows.
    // Returns first's place.
    constexpr iterator closeGap(const_iterator first, const_iterator last) noexcept {
        std::int32_t* const to = std::next(begin(), first - cbegin());
        std::int32_t* const from = std::next(begin(), last - cbegin());
        if (to != from && from != end()) {
            std::copy(from, end(), to);
        }
        count = Count{getCount() - static_cast<std::int32_t>(from - to)};
        return to;
    }

    // at's check, made in every mode: whether the position, compared whole,
    // is inside the list; outside, at's throw or stop.
    INT_LIST_EXCEPTIONS_TAG static constexpr void checkInList(bool insideList) {
        if (!insideList) [[unlikely]] {
#if defined(__cpp_exceptions) && INT_LIST_LIBSTDCXX_PARTS
            std::__throw_out_of_range("IntList: at outside the list");
#elif defined(__cpp_exceptions)
            throw std::out_of_range("IntList: at outside the list");
#else
            stop(atOutsideList);
#endif
        }
    }

    // The one place each limit is checked; with the checks off it is gone
    // from the program. Constant evaluation checks in every mode, so that
    // the compiler rejects a broken limit there, checked build or not: a
    // failed check reaches stop(), which can't be evaluated there, and
    // without the checks it divides by zero. At run time that divisor is
    // never 0, and the division, unused, is dropped; it has no branch, so
    // nothing in the program is left that only constant evaluation runs.
    INT_LIST_CHECKS_TAG static constexpr void check(bool holds, const char* brokenLine) noexcept {
        if constexpr (INT_LIST_CHECKED) {
            if (!holds) [[unlikely]] {
                stop(brokenLine);
            }
        } else {
            static_cast<void>(brokenLine);
            static_cast<void>(
                1 / (static_cast<int>(holds) | static_cast<int>(!std::is_constant_evaluated())));
        }
    }

    // Writes the line, or hands it to the program's handler, and aborts. Out
    // of line and cold, so that a checked call keeps its fast path short.
    // clang-format off
#if defined(__GNUC__) || defined(__clang__)
    [[gnu::cold, gnu::noinline]]
#endif
    INT_LIST_STOP_TAG [[noreturn]] static void stop(const char* line) noexcept {
        // clang-format on
#if INT_LIST_HANDLES_BROKEN_LIMITS
        onBrokenLimit(line);
#else
        static_cast<void>(std::fputs(line, stderr));
#endif
        std::abort();
    }

    // 0 <= position < capacity, in the form each compiler folds in the loops
    // users write (docs/performance.md). clang 19 vectorises a loop of writes
    // under one unsigned compare with the capacity; g++ and older clang drop
    // the check from a loop up to getCount(), which has shown position <
    // count <= capacity, only where the position is compared with the count.
    [[nodiscard]] constexpr bool inStorage(std::int32_t position) const noexcept {
#if defined(__clang__) && __clang_major__ >= 19
        return static_cast<std::uint32_t>(position) < static_cast<std::uint32_t>(getCapacity());
#else
        return 0 <= position && (position < getCount() || position < getCapacity());
#endif
    }

    // The element at a position the caller has checked: the one way the
    // members reach an element by its position. Each caller loads the block
    // before its check, so that a loop keeps it in a register across the
    // check's cold call (docs/performance.md).
    [[nodiscard]] static constexpr std::int32_t& element(std::int32_t* block,
                                                         std::int32_t position) noexcept {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): checked by the callers
        return block[position];
    }
    [[nodiscard]] static constexpr const std::int32_t& element(const std::int32_t* block,
                                                               std::int32_t position) noexcept {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): checked by the callers
        return block[position];
    }

    // Writes value to the `number` positions from `to` on: eight a turn, then
    // one a turn. g++ 12 at -O2 keeps std::fill's loop one scalar store a
    // value, and makes the eight one pair of 16-byte stores; clang
    // vectorises std::fill itself (docs/performance.md). A build for size
    // (-Os) keeps std::fill's shorter loop. Both write the same values, so
    // a program that links units of both keeps either.
    static constexpr void fillValues(std::int32_t* to, std::int32_t number,
                                     std::int32_t value) noexcept {
#if defined(__clang__) || defined(__OPTIMIZE_SIZE__)
        std::fill(to, std::next(to, number), value);
#else
        constexpr std::int32_t turn = 8;
        std::int32_t position = 0;
        for (; number - position >= turn; position += turn) {
            std::int32_t* const written = std::next(to, position);
            for (std::int32_t offset = 0; offset < turn; ++offset) {
                *std::next(written, offset) = value;
            }
        }
        for (; position < number; ++position) {
            *std::next(to, position) = value;
        }
#endif
    }

    // Whether the first `length` values of the two blocks are equal: one
    // memcmp, which std::equal makes of a block of integers (and a loop in
    // constant evaluation). The null block of a moved-from list is never
    // passed on, even with nothing to compare.
    [[nodiscard]] static constexpr bool sameValues(const std::int32_t* left,
                                                   const std::int32_t* right,
                                                   std::int32_t length) noexcept {
        return length == 0 || std::equal(left, std::next(left, length), right);
    }

    // The first position below `length` where the two blocks differ, or
    // `length`. Byte order can't tell which signed value is the smaller, so
    // the blocks are compared a chunk at a time, and only the chunk that
    // differs is searched value by value: an equal prefix costs what memcmp
    // costs, and a difference is found within a chunk's loop of where it lies.
    [[nodiscard]] static constexpr std::int32_t firstDifference(const std::int32_t* left,
                                                                const std::int32_t* right,
                                                                std::int32_t length) noexcept {
        constexpr std::int32_t chunk = 4096;  // 16 KiB, against which a call costs little
        std::int32_t position = 0;
        while (position < length) {
            const std::int32_t compared = std::min(chunk, length - position);
            if (!sameValues(std::next(left, position), std::next(right, position), compared)) {
                while (element(left, position) == element(right, position)) {
                    ++position;
                }
                return position;
            }
            position += compared;
        }
        return length;
    }

    Count count{0};
    Capacity capacity;
    // The owning pointer to the block of `capacity` elements: a plain pointer,
    // so that the list works in constant evaluation in C++20, and freed only
    // by the destructor and move assignment.
    std::int32_t* elements;
};

}  // namespace int_list

// gdb's printer of a list, which gdb loads by itself from a program built
// with -g, as it loads every script such a section holds, where the program
// lies on its auto-load safe-path: `print list` then shows "IntList of 3
// (capacity 8) = {1, 2, 3}". The section is not loaded into memory, so it
// costs a program nothing, and the linker keeps one copy of it. ELF only.
#if defined(__ELF__) && (defined(__GNUC__) || defined(__clang__))
// clang-format off
asm(".pushsection \".debug_gdb_scripts\", \"MS\", %progbits, 1\n"
    ".byte 4\n"
    ".ascii \"int_list/printer.py\\n\"\n"
    ".ascii \"import gdb\\n\"\n"
    ".ascii \"# An int_list::IntList as its count, its capacity and its values.\\n\"\n"
    ".ascii \"class IntListPrinter:\\n\"\n"
    ".ascii \"    def __init__(self, value):\\n\"\n"
    ".ascii \"        self.value = value\\n\"\n"
    ".ascii \"    def to_string(self):\\n\"\n"
    ".ascii \"        count = int(self.value['count'])\\n\"\n"
    ".ascii \"        capacity = int(self.value['capacity'])\\n\"\n"
    ".ascii \"        return 'IntList of %d (capacity %d)' % (count, capacity)\\n\"\n"
    ".ascii \"    def children(self):\\n\"\n"
    ".ascii \"        elements = self.value['elements']\\n\"\n"
    ".ascii \"        for position in range(int(self.value['count'])):\\n\"\n"
    ".ascii \"            yield '[%d]' % position, (elements + position).dereference()\\n\"\n"
    ".ascii \"    def display_hint(self):\\n\"\n"
    ".ascii \"        return 'array'\\n\"\n"
    ".ascii \"def int_list_printer(value):\\n\"\n"
    ".ascii \"    kind = value.type.strip_typedefs()\\n\"\n"
    ".ascii \"    if kind.code == gdb.TYPE_CODE_REF:\\n\"\n"
    ".ascii \"        kind = kind.target().strip_typedefs()\\n\"\n"
    ".ascii \"    if kind.unqualified().tag == 'int_list::IntList':\\n\"\n"
    ".ascii \"        return IntListPrinter(value)\\n\"\n"
    ".ascii \"    return None\\n\"\n"
    ".ascii \"gdb.pretty_printers.append(int_list_printer)\\n\"\n"
    ".byte 0\n"
    ".popsection\n");
// clang-format on
#endif

// The list by its own name outside the namespace too: the same type.
using int_list::IntList;

// NOLINTBEGIN(cppcoreguidelines-macro-usage)
#undef INT_LIST_CHECKS_TAG
#undef INT_LIST_EXCEPTIONS_TAG
#undef INT_LIST_STOP_TAG
#undef INT_LIST_HANDLER_TAG
#undef INT_LIST_HANDLES_BROKEN_LIMITS
#undef INT_LIST_ASSUME
#undef INT_LIST_LIFETIMEBOUND
#undef INT_LIST_LIBSTDCXX_PARTS
// NOLINTEND(cppcoreguidelines-macro-usage)

#endif  // INT_LIST_HPP
