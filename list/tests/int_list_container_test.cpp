// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// The list as a standard container: its member types and the members generic
// code calls, reuse (clear, removeLast), appends that report a full list
// (tryAdd) or take many values at once (addRange), comparison and swap.
// Calls inside the limits only: the broken limits are in int_list_modes_test.cpp.
#include <int_list/int_list.hpp>

#include "list_model.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <span>
#include <stack>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// The names: the list lives in its namespace, and 1.x code that says IntList
// names the same type.
static_assert(std::is_same_v<IntList, int_list::IntList>);

// The member types of the named requirements Container and ReversibleContainer.
static_assert(std::is_same_v<IntList::value_type, std::int32_t>);
static_assert(std::is_same_v<IntList::reference, std::int32_t&>);
static_assert(std::is_same_v<IntList::const_reference, const std::int32_t&>);
static_assert(std::is_same_v<IntList::pointer, std::int32_t*>);
static_assert(std::is_same_v<IntList::const_pointer, const std::int32_t*>);
// The iterator types are taken from what begin() returns, so a list that can be written gives
// iterator and, in the next assertion, a const one gives const_iterator.
static_assert(std::is_same_v<IntList::iterator, decltype(std::declval<IntList&>().begin())>);
static_assert(
    std::is_same_v<IntList::const_iterator, decltype(std::declval<const IntList&>().begin())>);
// cend() gives the const iterator even on a list that can be written.
static_assert(std::is_same_v<IntList::const_iterator, decltype(std::declval<IntList&>().cend())>);
static_assert(std::is_same_v<IntList::reverse_iterator, std::reverse_iterator<IntList::iterator>>);
static_assert(std::is_same_v<IntList::const_reverse_iterator,
                             std::reverse_iterator<IntList::const_iterator>>);
static_assert(std::is_same_v<IntList::size_type, std::size_t>);
static_assert(std::is_same_v<IntList::difference_type, std::ptrdiff_t>);
// Generic code subtracts and advances iterators with the type iterator_traits names, so the list's
// own difference_type has to be that same type.
static_assert(std::is_same_v<IntList::difference_type,
                             std::iterator_traits<IntList::iterator>::difference_type>);
#ifdef __cpp_lib_ranges
// Contiguous iterators let generic code treat the values as one array, for example to view them
// through a std::span.
static_assert(std::contiguous_iterator<IntList::iterator>);
static_assert(std::contiguous_iterator<IntList::const_iterator>);
#endif

// Swaps exchange blocks and can't fail; tryAdd never stops the program.
static_assert(std::is_nothrow_swappable_v<IntList>);
// noexcept doesn't evaluate its operand, so std::declval can stand for a list here and none is
// built. This covers the member swap, beside the swappable trait above.
static_assert(noexcept(std::declval<IntList&>().swap(std::declval<IntList&>())));
static_assert(noexcept(std::declval<IntList&>().tryAdd(0)));
static_assert(noexcept(std::declval<IntList&>().clear()));
// The result is a pointer and not a bool: null reports a refusal, and otherwise the caller gets
// the new element's address.
static_assert(std::is_same_v<decltype(std::declval<IntList&>().tryAdd(0)), std::int32_t*>);
static_assert(
    std::is_same_v<decltype(std::declval<const IntList&>() <=> std::declval<const IntList&>()),
                   std::strong_ordering>);

// What addRange takes, and what it refuses to convert silently.
static_assert(int_list::SizedInt32Range<std::vector<std::int32_t>&>);
static_assert(int_list::SizedInt32Range<const std::array<std::int32_t, 3>&>);
static_assert(int_list::SizedInt32Range<std::span<const std::int32_t>>);
// A std::list knows its size but isn't contiguous, so the concept must not demand a single block
// of memory.
static_assert(int_list::SizedInt32Range<std::list<std::int32_t>&>);
static_assert(int_list::SizedInt32Range<const IntList&>);
// The array is named by reference, which keeps its length in the type. Decayed to a pointer it
// would have no size.
static_assert(int_list::SizedInt32Range<std::int32_t (&)[2]>);
static_assert(!int_list::SizedInt32Range<std::vector<std::int64_t>&>, "no narrowing");
static_assert(!int_list::SizedInt32Range<std::vector<double>&>, "no conversion");
static_assert(!int_list::SizedInt32Range<std::int32_t>, "a value is not a range");

namespace {

// A list holding the values, with room for `spare` more.
IntList listOf(std::initializer_list<std::int32_t> values, std::int32_t spare = 0) {
    // The capacity is fixed here as the number of values plus spare. listOf({1, 2, 3}) therefore
    // comes back full, while listOf({1, 2}, 1) holds 2 values in a capacity of 3.
    IntList list(static_cast<std::int32_t>(values.size()) + spare);
    for (const std::int32_t value : values) {
        list.add(value);
    }
    return list;
}

std::vector<std::int32_t> contents(const IntList& list) {
    // The iterators don't convert to std::int32_t, so these braces choose the vector's
    // iterator-pair constructor. Only the appended values are copied, not the rest of the
    // capacity.
    return {list.begin(), list.end()};
}

// Ordinary generic code over a standard container.
template <class Container>
typename Container::value_type sumOf(const Container& container) {
    typename Container::value_type sum{};
    // Counting in size_type and stepping in difference_type uses the container's own names for
    // both, which is what this template is meant to exercise.
    for (typename Container::size_type index = 0; index < container.size(); ++index) {
        sum +=
            *std::next(container.cbegin(), static_cast<typename Container::difference_type>(index));
    }
    // An empty container already leaves sum at zero. The test of empty() matters when there are
    // values: if it wrongly said true for 4, -1, 7, the result would be 0 instead of 10.
    return container.empty() ? typename Container::value_type{} : sum;
}

TEST(IntList, ServesGenericContainerCode) {
    IntList list(5);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.max_size(), 5U) << "the capacity, as the standard containers count";

    const std::vector<std::int32_t> source{4, -1, 7};
    // std::back_inserter calls push_back for each value. The list doesn't grow, so the destination
    // needs the room beforehand: 3 values go into a capacity of 5.
    std::copy(source.begin(), source.end(), std::back_inserter(list));
    EXPECT_FALSE(list.empty());
    EXPECT_EQ(contents(list), source);
    EXPECT_EQ(sumOf(list), sumOf(source));

    // The expected vector stands in parentheses because the preprocessor would otherwise split the
    // macro's arguments at the commas inside the braces.
    EXPECT_EQ(std::vector<std::int32_t>(list.rbegin(), list.rend()),
              (std::vector<std::int32_t>{7, -1, 4}));
    const IntList& readOnly = list;
    EXPECT_EQ(std::vector<std::int32_t>(readOnly.crbegin(), readOnly.crend()),
              (std::vector<std::int32_t>{7, -1, 4}));
    // A reverse iterator refers to the element before its base, so the reverse range has to start
    // from end().
    EXPECT_EQ(readOnly.rbegin().base(), readOnly.end());
    EXPECT_EQ(readOnly.cbegin(), readOnly.begin());
    EXPECT_EQ(readOnly.cend(), readOnly.end());
    *list.rbegin() = 8;
    EXPECT_EQ(list[2], 8) << "a reverse iterator writes the stored value";
}

TEST(IntList, FrontAndBackAreTheEndsOfTheValues) {
    IntList list(4);
    list.add(3);
    // Addresses are compared, not values, so two equal copies would not pass.
    EXPECT_EQ(&list.front(), &list.back()) << "one value is both ends";
    list.add(5);
    list.add(9);
    EXPECT_EQ(&list.front(), list.data());
    // Three values in a capacity of 4 put the last one at index 2; index 3 is still unwritten.
    EXPECT_EQ(&list.back(), &list[2]) << "the last appended, not the last of the capacity";
    list.front() = -3;
    list.back() = -9;
    const IntList& readOnly = list;
    EXPECT_EQ(readOnly.front(), -3);
    EXPECT_EQ(readOnly.back(), -9);
}

TEST(IntList, ClearEmptiesTheListAndKeepsItsBlock) {
    IntList list = listOf({1, 2, 3});
    // The address is kept from before the clear, so that a list which freed its block and took
    // another could be told from one that kept it.
    const std::int32_t* const block = list.data();
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.getCount(), 0);
    EXPECT_EQ(list.begin(), list.end());
    EXPECT_EQ(list.getCapacity(), 3);
    EXPECT_EQ(list.data(), block) << "clear keeps the block";
    for (const std::int32_t value : {7, 8, 9}) {
        list.add(value);
    }
    EXPECT_EQ(contents(list), (std::vector<std::int32_t>{7, 8, 9})) << "a cleared list fills again";
    EXPECT_TRUE(list.isFull());
}

TEST(IntList, RemoveLastDropsOneValueFromTheEnd) {
    IntList list = listOf({1, 2, 3});
    list.removeLast();
    EXPECT_EQ(contents(list), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(list.back(), 2);
    EXPECT_FALSE(list.isFull());
    list.add(9);
    EXPECT_EQ(contents(list), (std::vector<std::int32_t>{1, 2, 9}))
        << "the next add takes its place";
    // Three removals match the three values held. A fourth would break removeLast's limit, which
    // this suite stays inside.
    list.removeLast();
    list.removeLast();
    list.removeLast();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.getCapacity(), 3);
}

TEST(IntList, TryAddAppendsUntilFullThenRefuses) {
    IntList list(2);
    EXPECT_FALSE(list.isFull());
    std::int32_t* const first = list.tryAdd(5);
    EXPECT_EQ(first, list.data()) << "the new element's address";
    std::int32_t* const second = list.tryAdd(-6);
    // ASSERT ends the test on a null pointer, where EXPECT would carry on with a list that lacks
    // its second value.
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second, &list[1]);
    EXPECT_TRUE(list.isFull());

    EXPECT_EQ(list.tryAdd(7), nullptr) << "a full list refuses";
    EXPECT_EQ(list.getCount(), 2) << "and changes nothing";
    EXPECT_EQ(contents(list), (std::vector<std::int32_t>{5, -6}));

    IntList none(0);
    // With capacity 0 the count already equals the capacity, so such a list is empty and full at
    // once.
    EXPECT_TRUE(none.isFull());
    EXPECT_EQ(none.tryAdd(1), nullptr);
    IntList moved(std::move(list));
    // The moved-from list is under test here: capacity 0, full.
    // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_EQ(list.tryAdd(1), nullptr);
    // moved took over the block with 5 and -6 at capacity 2. Dropping -6 leaves a count of 1, so
    // the next value must land at index 1.
    moved.removeLast();
    EXPECT_EQ(moved.tryAdd(8), &moved[1]) << "room made by removeLast is taken again";
}

TEST(IntList, AddRangeAppendsEverySizedRangeInOrder) {
    const std::vector<std::int32_t> vector{1, 2, 3};
    const std::array<std::int32_t, 2> array{-4, 5};
    const std::list<std::int32_t> linked{6, 7};
    const IntList other = listOf({8, 9});
    const std::int32_t cArray[] = {10};

    // The capacity is the exact total of the ranges below: 3 + 2 + 2 + 0 + 2 + 1 = 10. Adding a
    // source means raising it too, or the last append breaks the limit.
    IntList list(10);
    list.addRange(vector);
    list.addRange(std::span<const std::int32_t>(array));
    list.addRange(linked);
    list.addRange({});
    list.addRange(other);
    list.addRange(cArray);
    EXPECT_EQ(contents(list), (std::vector<std::int32_t>{1, 2, 3, -4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(list.isFull()) << "a range may fill the list exactly";
    EXPECT_EQ(contents(other), (std::vector<std::int32_t>{8, 9})) << "the source is copied";

    IntList braced(3);
    // Both ends of the 32-bit range must come through unchanged.
    braced.addRange({INT32_MIN, 0, INT32_MAX});
    EXPECT_EQ(contents(braced), (std::vector<std::int32_t>{INT32_MIN, 0, INT32_MAX}));

    IntList doubled = listOf({1, 2}, 2);
    // Source and destination are the same list, so the number of values to copy must be settled
    // before the count grows. Two values in a capacity of 4 become 1, 2, 1, 2; an end read afresh
    // after each append would keep moving away.
    doubled.addRange(doubled);
    EXPECT_EQ(contents(doubled), (std::vector<std::int32_t>{1, 2, 1, 2})) << "a list into itself";

    IntList empty(0);
    empty.addRange(std::vector<std::int32_t>{});
    // A default span has a null data pointer as well as size 0, so appending nothing must work
    // without a source block.
    empty.addRange(std::span<const std::int32_t>{});
    EXPECT_TRUE(empty.empty()) << "no values go into capacity 0";
}

// Lists compare by their values, as std::vector does (valueOrder), whatever their
// capacities: the first difference decides, then the shorter comes first.
TEST(IntList, ComparesItsValuesAsTheStandardContainersDo) {
    struct Case {
        std::vector<std::int32_t> left;
        std::vector<std::int32_t> right;
    };
    // The pairs separate the two rules. 1, 2, 3 comes before 1, 3 because 2 < 3 at index 1, though
    // it is longer; 1, 2 comes before 1, 2, 3 only by length. INT32_MIN against INT32_MAX would
    // catch a comparison by subtraction, which overflows.
    const std::vector<Case> cases{
        {{}, {}},
        {{1}, {1}},
        {{1, 2, 3}, {1, 2, 3}},
        {{}, {1}},
        {{1, 2}, {1, 2, 3}},
        {{1, 2, 3}, {1, 3}},
        {{INT32_MIN}, {INT32_MAX}},
        {{-1}, {0}},
        {{5, 0}, {4, 9, 9}},
    };
    for (const Case& given : cases) {
        // Each pair runs in both directions, so a pair that gives less must also give greater.
        for (const bool swapped : {false, true}) {
            const std::vector<std::int32_t>& leftValues = swapped ? given.right : given.left;
            const std::vector<std::int32_t>& rightValues = swapped ? given.left : given.right;
            // The left list gets 2 spare places and the right one none. Equal values therefore
            // always meet in different capacities: 1 against 1 compares capacity 3 with capacity
            // 1.
            IntList left(static_cast<std::int32_t>(leftValues.size()) + 2);
            left.addRange(leftValues);
            IntList right(static_cast<std::int32_t>(rightValues.size()));
            right.addRange(rightValues);
            SCOPED_TRACE(::testing::PrintToString(leftValues) + " against " +
                         ::testing::PrintToString(rightValues));
            // The expected order is worked out from the vectors, so the list isn't checked against
            // its own comparison.
            const std::strong_ordering expected = valueOrder(leftValues, rightValues);
            EXPECT_EQ(left <=> right, expected);
            EXPECT_EQ(left == right, leftValues == rightValues);
            EXPECT_EQ(left != right, leftValues != rightValues);
            EXPECT_EQ(left < right, leftValues < rightValues);
            EXPECT_EQ(left >= right, leftValues >= rightValues);
        }
    }

    // Unwritten storage past the count plays no part.
    IntList written(3);
    // Writing through the brackets is bounded by the capacity and leaves the count at 0, so this
    // value must not make the list differ from an untouched one.
    written[2] = 1;
    const IntList unwritten(3);
    EXPECT_EQ(written, unwritten);
    EXPECT_EQ(IntList(0), IntList(5)) << "empty lists are equal, whatever their capacities";
}

// Long lists, compared in blocks of bytes: a single difference decides by
// the signed values wherever it lies, at either side of a block's edge, even
// where the bytes order the other way (256 against 1 on a little-endian
// machine, -1 against 1 on any).
TEST(IntList, ComparesLongListsByTheirFirstDifference) {
    struct Case {
        std::int32_t length;
        std::int32_t position;
    };
    // The positions gather around multiples of 4096: 4095 is the last before the first multiple,
    // 4096 is on it, 4097 just past it, 8192 on the second, and 12287 = 3 * 4096 - 1. Position 0
    // and the very last element cover the ends.
    const std::vector<Case> cases{{1, 0},        {4096, 4095},  {4097, 4095},
                                  {4097, 4096},  {8193, 8192},  {10000, 0},
                                  {10000, 4097}, {10000, 9999}, {20000, 12287}};
    for (const Case& given : cases) {
        // On a little-endian machine 1 is stored as 01 00 00 00 and 256 as 00 01 00 00, so byte
        // order would put 256 first. -1 is FF in all four bytes, which as bytes comes after 1.
        for (const auto& [smaller, larger] :
             std::array<std::array<std::int32_t, 2>, 2>{{{1, 256}, {-1, 1}}}) {
            std::vector<std::int32_t> leftValues(static_cast<std::size_t>(given.length), 7);
            // Copied before either side is changed, so the two vectors differ at the one position
            // only.
            std::vector<std::int32_t> rightValues = leftValues;
            leftValues[static_cast<std::size_t>(given.position)] = smaller;
            rightValues[static_cast<std::size_t>(given.position)] = larger;
            IntList left(given.length);
            left.addRange(leftValues);
            IntList right(given.length);
            right.addRange(rightValues);
            SCOPED_TRACE("length " + std::to_string(given.length) + ", difference at " +
                         std::to_string(given.position) + ", " + std::to_string(smaller) +
                         " against " + std::to_string(larger));
            EXPECT_EQ(left <=> right, std::strong_ordering::less);
            EXPECT_EQ(right <=> left, std::strong_ordering::greater);
            EXPECT_NE(left, right);

            // Without the difference, the shorter list is a prefix of the other.
            IntList prefix(given.position);
            // At position 0 this is an empty range into a list of capacity 0, which must still
            // come before any list with values.
            prefix.addRange(std::span<const std::int32_t>(leftValues)
                                .first(static_cast<std::size_t>(given.position)));
            EXPECT_EQ(prefix <=> left, std::strong_ordering::less);
            EXPECT_EQ(right <=> prefix, std::strong_ordering::greater);
            // Undoing the one difference must make the lists equal, which shows that nothing else
            // had decided the order.
            right[given.position] = smaller;
            EXPECT_EQ(left <=> right, std::strong_ordering::equal);
            EXPECT_EQ(left, right);
        }
    }
}

// std::stack over the list, given its list since the list has no default
// constructor: push_back, back, pop_back, size and empty by their standard names.
TEST(IntList, WorksAsTheContainerOfAStdStack) {
    // The stack keeps this list as its container, so its depth is bounded by the capacity of 3,
    // which the three pushes below use up.
    std::stack<std::int32_t, IntList> stack{IntList(3)};
    EXPECT_TRUE(stack.empty());
    stack.push(1);
    stack.push(2);
    stack.push(3);
    EXPECT_EQ(stack.size(), 3U);
    EXPECT_EQ(stack.top(), 3);
    stack.pop();
    EXPECT_EQ(stack.top(), 2);
    // top() returns a reference from back(), so this writes into the list. The pop that follows
    // must remove that 5 and uncover the 1 beneath it.
    stack.top() = 5;
    stack.pop();
    EXPECT_EQ(stack.top(), 1);
    stack.pop();
    EXPECT_TRUE(stack.empty());
}

TEST(IntList, SwapExchangesBlocksWithoutCopying) {
    // Counts of 2 and 1 and capacities of 3 and 1 differ on purpose: a swap that forgot the block,
    // the count or the capacity would show.
    IntList left = listOf({1, 2}, 1);
    IntList right = listOf({7});
    const std::int32_t* const leftBlock = left.data();
    const std::int32_t* const rightBlock = right.data();

    left.swap(right);
    EXPECT_EQ(left.data(), rightBlock);
    EXPECT_EQ(right.data(), leftBlock);
    EXPECT_EQ(contents(left), (std::vector<std::int32_t>{7}));
    EXPECT_EQ(left.getCapacity(), 1);
    EXPECT_EQ(contents(right), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(right.getCapacity(), 3);

    using std::swap;
    swap(left, right);  // the free swap, found by its argument
    EXPECT_EQ(left.data(), leftBlock);
    EXPECT_EQ(contents(left), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(right.getCapacity(), 1);

    // Qualified, this is the standard library's generic swap, which goes through a temporary: left
    // is moved out, the emptied left is move-assigned to itself, and the temporary is moved back.
    // The self-move in the middle must do no harm.
    std::swap(left, left);
    EXPECT_EQ(contents(left), (std::vector<std::int32_t>{1, 2})) << "a list swapped with itself";
    // The member swap gets the same list on both sides, and must leave its capacity of 3 as it
    // was.
    left.swap(left);
    EXPECT_EQ(left.getCapacity(), 3);
}

}  // namespace
