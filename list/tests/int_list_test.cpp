// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// The list inside its limits, as no mode changes it: built once per
// toolchain and platform, with its checks on.
#include <int_list/int_list.hpp>

#include "test_support.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <new>
#include <random>
#include <ranges>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Pins down IntList first at compile time, through assertions on its traits and on what its
// accessors and iterators return, then at run time, through GoogleTest cases that each build their
// own lists. The assertions cover ownership, explicit construction and the constness of access, so
// a break there stops the build before a test can run. The run-time cases cover construction,
// appending, element access, moves and use as a range. Several of them read a list back through
// contents(), which goes by index and count, so that their result doesn't rest on the iterators,
// which have cases of their own.
static_assert(!std::is_copy_constructible_v<IntList>, "one owner per block");
static_assert(!std::is_copy_assignable_v<IntList>, "one owner per block");
// std::vector keeps its strong guarantee while growing over move-only elements only when their
// move can't throw.
static_assert(std::is_nothrow_move_constructible_v<IntList>);
static_assert(std::is_nothrow_move_assignable_v<IntList>);
static_assert(!std::is_polymorphic_v<IntList>, "no virtual operations");
static_assert(!std::is_convertible_v<std::int32_t, IntList>, "construction is explicit");
// The exact type matters: an accessor returning a plain std::int32_t would still serve every read,
// but a write through it could not reach the list.
static_assert(std::is_same_v<decltype(std::declval<IntList&>().getElement(0)), std::int32_t&>);
static_assert(std::is_same_v<decltype(std::declval<IntList&>()[0]), std::int32_t&>);
static_assert(std::is_same_v<decltype(std::declval<const IntList&>()[0]), const std::int32_t&>);

// A standard contiguous range of the values appended so far. (libc++ before
// LLVM 15 ships no complete <ranges>; there the classic algorithms and
// std::span still take the list.)
// Pointers: contiguous iterators by definition.
static_assert(std::is_same_v<decltype(std::declval<IntList&>().begin()), std::int32_t*>);
static_assert(std::is_same_v<decltype(std::declval<const IntList&>().end()), const std::int32_t*>);
static_assert(std::is_constructible_v<std::span<std::int32_t>, IntList&>);
static_assert(std::is_constructible_v<std::span<const std::int32_t>, const IntList&>);
static_assert(!std::is_constructible_v<std::span<std::int32_t>, const IntList&>,
              "a const list gives read-only views only");
#ifdef __cpp_lib_ranges
// Beyond the iterator type, this concept asks that std::ranges::data give a pointer to the range's
// reference type, for the const list as well.
static_assert(std::ranges::contiguous_range<IntList>);
static_assert(std::ranges::contiguous_range<const IntList>);
static_assert(std::ranges::sized_range<IntList>);
static_assert(std::ranges::sized_range<const IntList>);
static_assert(std::is_same_v<std::ranges::range_reference_t<IntList>, std::int32_t&>);
static_assert(std::is_same_v<std::ranges::range_reference_t<const IntList>, const std::int32_t&>);
#endif

namespace {

// Copies positions 0 to count - 1 through the const index operator. A position past the count is
// left out even if something was written there, because only appends make it part of the list's
// values.
std::vector<std::int32_t> contents(const IntList& list) {
    std::vector<std::int32_t> values;
    values.reserve(static_cast<std::size_t>(list.getCount()));
    for (std::int32_t position = 0; position < list.getCount(); ++position) {
        values.push_back(list[position]);
    }
    return values;
}

TEST(IntList, NewListIsEmptyWithItsCapacity) {
    // Capacity 0 is valid and gives a list that is empty and full at once: count and capacity are
    // both 0.
    for (const std::int32_t capacity : {0, 1, 100}) {
        const IntList list(capacity);
        EXPECT_EQ(list.getCount(), 0) << "capacity " << capacity;
        EXPECT_EQ(list.getCapacity(), capacity);
    }
}

TEST(IntList, AppendWritesAtCount) {
    IntList list(5);
    list.add(10);
    list.add(20);
    list.add(-30);
    EXPECT_EQ(list.getCount(), 3);
    EXPECT_EQ(contents(list), (std::vector<std::int32_t>{10, 20, -30}));
}

TEST(IntList, AppendFillsEveryPositionUpToCapacity) {
    IntList list(4);
    // The two extremes must come back unchanged, and -1 and 0 must be stored like other values,
    // not taken as a mark for an empty position.
    for (const std::int32_t value : std::array<std::int32_t, 4>{INT32_MIN, -1, 0, INT32_MAX}) {
        list.add(value);
    }
    EXPECT_EQ(list.getCount(), list.getCapacity());
    EXPECT_EQ(list[3], INT32_MAX) << "the last append lands at capacity - 1";
    EXPECT_EQ(contents(list), (std::vector<std::int32_t>{INT32_MIN, -1, 0, INT32_MAX}));
}

TEST(IntList, AccessorsReachTheSameElementInPlace) {
    IntList list(3);
    list.add(1);
    list.add(2);

    list.getElement(0) = 7;
    EXPECT_EQ(list[0], 7);
    list[1] = 8;
    EXPECT_EQ(list.getElement(1), 8);
    // Equal values could come from two copies; equal addresses show that both accessors name one
    // element.
    EXPECT_EQ(&list[1], &list.getElement(1));

    // Position 0 holds 7 by now, so adding 5 through the reference must leave 12 in the list; a
    // copy would leave 7 there.
    std::int32_t& held = list[0];
    held += 5;
    EXPECT_EQ(list.getElement(0), 12) << "a held reference writes the stored value";
    EXPECT_EQ(list.getCount(), 2) << "writing through an accessor appends nothing";
}

TEST(IntList, PositionPastCountInsideCapacityIsWritable) {
    IntList list(10);
    // Position 9 is the last of ten and lies past the count of 0. Only positions already written
    // are read back here: 9, then 0 once the append has filled it.
    list[9] = 42;
    EXPECT_EQ(list.getElement(9), 42);
    EXPECT_EQ(list.getCount(), 0);
    list.add(5);
    EXPECT_EQ(list[0], 5) << "append still writes at count";
    EXPECT_EQ(list[9], 42);
}

TEST(IntList, LargeListThatFitsIsConsistent) {
    // GTEST_SKIP returns from the test body, so where the condition doesn't hold the large
    // allocation below is not made.
    if constexpr (!addresses32) {
        GTEST_SKIP() << "a 32-bit target's test of sizes near its address space";
    }
    // As many elements as the build says the target holds with room to spare.
    const std::int32_t capacity = unseen(INT_LIST_LARGE_LIST_ELEMENTS);
    IntList list(capacity);
    // Each position stores its own index, so the expected value anywhere is known without a second
    // array of this size.
    for (std::int32_t value = 0; value < capacity; ++value) {
        list.add(value);
    }
    EXPECT_EQ(list.size(), static_cast<std::size_t>(capacity));
    EXPECT_EQ(list.end() - list.begin(), capacity);
    list[capacity - 1] = -7;
    EXPECT_EQ(list.getElement(capacity - 1), -7);
    EXPECT_EQ(*std::prev(list.end()), -7);
    // The neighbour must still hold its index, which shows that the write to the last position
    // touched no other element there.
    EXPECT_EQ(list[capacity - 2], capacity - 2);
}

TEST(IntList, MoveHandsOverStorageAndEmptiesTheSource) {
    IntList source(4);
    source.add(3);
    source.add(4);
    // Taken before the move, as the source gives a null pointer afterwards. The same address is
    // expected again after the second move, from `moved` to `assigned`.
    const std::int32_t* storage = source.data();

    IntList moved(std::move(source));
    EXPECT_EQ(moved.data(), storage) << "the block is handed over, not copied";
    EXPECT_EQ(moved.getCount(), 2);
    EXPECT_EQ(moved.getCapacity(), 4);
    EXPECT_EQ(contents(moved), (std::vector<std::int32_t>{3, 4}));
    // The moved-from state is under test here.
    // NOLINTBEGIN(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_EQ(source.getCount(), 0);
    EXPECT_EQ(source.getCapacity(), 0);
    EXPECT_EQ(source.data(), nullptr) << "the source keeps no block";

    // The target starts with a block of its own, so the assignment has to replace everything:
    // count 1 becomes 2, capacity 1 becomes 4, and the 9 is gone.
    IntList assigned(1);
    assigned.add(9);
    assigned = std::move(moved);
    EXPECT_EQ(assigned.data(), storage);
    EXPECT_EQ(assigned.getCount(), 2);
    EXPECT_EQ(assigned.getCapacity(), 4);
    EXPECT_EQ(contents(assigned), (std::vector<std::int32_t>{3, 4}));
    EXPECT_EQ(moved.getCount(), 0) << "assignment empties its source as construction does";
    EXPECT_EQ(moved.getCapacity(), 0);
    EXPECT_EQ(moved.data(), nullptr)
        << "the target's old block is released, not handed to the source";
    // NOLINTEND(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
}

TEST(IntList, IsARangeOfTheAppendedValues) {
    const IntList none(0);
    EXPECT_EQ(none.begin(), none.end());
    const IntList unwritten(3);
    EXPECT_EQ(unwritten.begin(), unwritten.end()) << "capacity alone is no value";
    // std::span and ranges::data take data(), range-for takes begin(): an
    // empty list must give both the same start.
    EXPECT_EQ(none.data(), none.begin());
    EXPECT_EQ(unwritten.data(), unwritten.begin());

    IntList list(5);
    for (const std::int32_t value : {30, -10, 20}) {
        list.add(value);
    }
    // Kept to the end of the test: sorting, a further append and a move must all leave the
    // elements at this address.
    std::int32_t* const first = list.begin();
    EXPECT_EQ(first, &list.getElement(0));
    EXPECT_EQ(list.data(), first);
    EXPECT_EQ(list.size(), 3U);
    EXPECT_EQ(list.end() - list.begin(), 3);

    std::vector<std::int32_t> seen;
    for (const std::int32_t value : list) {
        seen.push_back(value);
    }
    EXPECT_EQ(seen, (std::vector<std::int32_t>{30, -10, 20}));

    *std::find(list.begin(), list.end(), -10) = 10;
    EXPECT_EQ(list[1], 10) << "a write through an iterator changes the stored value";
    // The values are 30, 10, 20 at this point, since the write above turned -10 into 10.
    std::sort(list.begin(), list.end());
    EXPECT_EQ(contents(list), (std::vector<std::int32_t>{10, 20, 30}));

    // The span keeps the start and the length 3 it is given here. The later append doesn't
    // lengthen it, so the new size is asked of the list.
    const std::span<std::int32_t> view{list};
    view[2] = 31;
    EXPECT_EQ(list[2], 31);
    const IntList& readOnly = list;
    const std::span<const std::int32_t> constView{readOnly};
    EXPECT_EQ(constView.data(), first);
    EXPECT_EQ(constView.size(), 3U);

    // Three of five positions are taken, so this append is inside the capacity.
    list.add(40);
    EXPECT_EQ(list.begin(), first) << "add moves no element";
    EXPECT_EQ(list.size(), 4U);
    EXPECT_EQ(*std::prev(list.end()), 40);

    const IntList taken(std::move(list));
    EXPECT_EQ(taken.begin(), first) << "iterators follow the block to its new owner";
    // The moved-from state is under test here.
    // NOLINTBEGIN(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_EQ(list.begin(), list.end());
    EXPECT_EQ(list.data(), list.begin());
    // NOLINTEND(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
}

// std::span and ranges::data take data(), range-for takes begin(): on every
// list with storage, const or not, empty or not, both name the block.
TEST(IntList, DataIsTheBlockOnEveryListWithStorage) {
    IntList none(0);
    IntList unwritten(3);
    IntList written(3);
    written.add(1);
    IntList full(1);
    full.add(2);
    // Pointers, because the elements of an initializer list are const and copied into it, and
    // IntList has no copy.
    for (IntList* list : {&none, &unwritten, &written, &full}) {
        SCOPED_TRACE("capacity " + std::to_string(list->getCapacity()) + ", count " +
                     std::to_string(list->getCount()));
        // Holds for capacity 0 too. A moved-from list also has count 0 and capacity 0, but its
        // data() is null, so data() tells the two apart.
        EXPECT_NE(list->data(), nullptr);
        EXPECT_EQ(list->data(), list->begin());
        const IntList& readOnly = *list;
        EXPECT_EQ(readOnly.data(), list->data());
        EXPECT_EQ(readOnly.begin(), list->data());
    }
    EXPECT_EQ(written.data(), &written.getElement(0));
}

#ifdef __cpp_lib_ranges
TEST(IntList, TakesTheRangesAlgorithms) {
    IntList list(4);
    for (const std::int32_t value : {30, -10, 20}) {
        list.add(value);
    }
    *std::ranges::find(list, -10) = 10;
    std::ranges::sort(list);
    EXPECT_TRUE(std::ranges::equal(list, std::vector<std::int32_t>{10, 20, 30}));
    EXPECT_EQ(std::ranges::size(list), 3U);
    EXPECT_EQ(std::ranges::data(list), list.begin());
    // Two positions of capacity with nothing appended still make an empty range.
    EXPECT_TRUE(std::ranges::empty(IntList(2)));
}
#endif

TEST(IntList, SelfMoveAssignmentKeepsTheList) {
    IntList list(2);
    list.add(6);
    // The second name puts the same object on both sides without the plain self-move that
    // compilers warn about. An assignment that released the target's block before taking the
    // source's would lose the 6.
    IntList& alias = list;
    list = std::move(alias);
    EXPECT_EQ(list.getCount(), 1);
    EXPECT_EQ(list.getCapacity(), 2);
    EXPECT_EQ(list[0], 6);
}

}  // namespace
