// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// The list in constant evaluation, checked at compile time: every case here
// is a static_assert, so a fault fails the build of each mode's suite. The
// catalogue's members run at run time too (constant_evaluation.hpp).
//
// A constant evaluation may not read an unwritten element, leave the bounds
// of an allocation, leak one or free one twice: the compiler rejects each of
// these outright, checked build or not. So each fault below is stated as a
// call that must not evaluate, beside its twin inside the limits that must.
// Built with INT_LIST_TEST_THROUGH_IMPORT, it takes the list from the module
// int_list instead of the header.
#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

#ifdef INT_LIST_TEST_THROUGH_IMPORT
import int_list;
#else
#include <int_list/int_list.hpp>
#endif

#include "catalogue.hpp"
#include "constant_evaluation.hpp"

namespace {

// Whether run() can be evaluated as a constant. A call that can't makes the
// template argument ill-formed, which the requires-expression turns into false.
template <auto run>
constexpr bool evaluates = requires {
    typename std::bool_constant<(run(), true)>;
};

// Appends first, first + 1, ... up to the capacity.
constexpr IntList filled(std::int32_t capacity, std::int32_t first) {
    IntList list(capacity);
    for (std::int32_t value = first; value < first + capacity; ++value) {
        list.add(value);
    }
    return list;
}

constexpr std::int32_t sum(const IntList& list) {
    std::int32_t total = 0;
    for (const std::int32_t value : list) {
        total += value;
    }
    return total;
}

// Construction, add, both accessors, the range and the counts.
static_assert([] {
    IntList list(3);
    list.add(10);
    list.add(20);
    list.getElement(0) += 1;
    list[1] += 2;
    const IntList& readOnly = list;
    return list.getCount() == 2 && list.getCapacity() == 3 && list.size() == 2 &&
           readOnly[0] == 11 && readOnly.getElement(1) == 22 && list.data() == list.begin() &&
           list.end() - list.begin() == 2 && sum(list) == 33;
}());

// The const list's block, its reverse range, and what generic code calls.
static_assert([] {
    const IntList list = filled(3, 1);
    const std::int32_t* const block = list.data();
    return block == list.begin() && block == list.cbegin() && *list.rbegin() == 3 &&
           *std::prev(list.crend()) == 1 && list.front() == 1 && list.back() == 3 &&
           !list.empty() && list.max_size() == 3 && list.isFull();
}());

// The sequence members: construction from values, emplace_back, every
// insert and erase, the free erase and erase_if, resize, assign and at.
constexpr bool holds(const IntList& list, std::initializer_list<std::int32_t> values) {
    return list.getCount() == static_cast<std::int32_t>(values.size()) &&
           std::equal(list.begin(), list.end(), values.begin());
}
static_assert([] {
    const std::array<std::int32_t, 3> values{1, 2, 3};
    IntList list(values.begin(), values.end());
    IntList roomy(16);
    roomy.append_range(list);
    const std::int32_t made = roomy.emplace_back() + roomy.emplace_back(4);
    const bool inserted =
        *roomy.insert(roomy.begin(), roomy[2]) == 3 && *roomy.insert(roomy.end(), 2, 5) == 5 &&
        *roomy.insert(std::next(roomy.begin()), {6}) == 6 &&
        *roomy.insert(roomy.begin(), values.begin(), std::next(values.begin())) == 1 &&
        *roomy.insert_range(roomy.end(), values) == 1;
    const bool listed = holds(roomy, {1, 3, 6, 1, 2, 3, 0, 4, 5, 5, 1, 2, 3});
    roomy.erase(roomy.begin());
    roomy.erase(roomy.begin(), std::next(roomy.begin(), 2));
    const bool erased =
        erase(roomy, 5) == 2 && erase_if(roomy, [](std::int32_t value) { return value == 0; }) == 1;
    const bool afterErase = holds(roomy, {1, 2, 3, 4, 1, 2, 3});
    roomy.resize(9, 9);
    const bool resized = holds(roomy, {1, 2, 3, 4, 1, 2, 3, 9, 9});
    roomy.assign(2, 7);
    const bool assigned = holds(roomy, {7, 7});
    roomy.assign({8});
    list.assign_range(values);
    const IntList& constList = list;
    return made == 4 && inserted && listed && erased && afterErase && resized && assigned &&
           holds(roomy, {8}) && holds(list, {1, 2, 3}) && list.getCapacity() == 3 &&
           constList.at(2) == 3 && IntList().getCapacity() == 0;
}());
// at outside the list is rejected in every mode, as the standard's at is.
constexpr auto atInside = [] { return filled(2, 1).at(1); };
constexpr auto atOutside = [] { return filled(2, 1).at(2); };
static_assert(evaluates<atInside>);
static_assert(!evaluates<atOutside>);

// Reuse, and the appends that report a full list or take a range.
static_assert([] {
    IntList list(4);
    const std::array<std::int32_t, 3> values{1, 2, 3};
    list.addRange(values);
    list.addRange({4});
    const bool refused = list.tryAdd(5) == nullptr;
    list.removeLast();
    std::int32_t* const added = list.tryAdd(6);
    const bool full = list.isFull() && added == &list[3] && list.back() == 6;
    list.clear();
    list.push_back(7);
    return refused && full && sum(list) == 7 && list.getCapacity() == 4;
}());
static_assert([] {
    IntList list = filled(2, 1);
    list.clear();
    list.addRange(filled(2, 5));
    return sum(list) == 11;
}());

// Comparison and swap.
static_assert(filled(3, 1) == filled(3, 1));
static_assert(filled(2, 1) != filled(3, 1));
static_assert((filled(2, 1) <=> filled(3, 1)) == std::strong_ordering::less);
static_assert((filled(2, 2) <=> filled(3, 1)) == std::strong_ordering::greater);
// Compared where only the last value differs, the bytes ordering it the
// other way; where one list is a prefix of the other; and when both are empty.
constexpr IntList withLast(std::int32_t capacity, std::int32_t last) {
    IntList list = filled(capacity, 1);
    list.back() = last;
    return list;
}
static_assert((withLast(3, 256) <=> withLast(3, 1)) == std::strong_ordering::greater);
static_assert((withLast(3, -1) <=> withLast(3, 1)) == std::strong_ordering::less);
static_assert(withLast(3, -1) != withLast(3, 1) && withLast(3, 5) == withLast(3, 5));
static_assert((filled(3, 1) <=> withLast(4, 0)) == std::strong_ordering::less);
static_assert(filled(3, 1) != withLast(4, 0));
static_assert(IntList(0) == IntList(2) &&
              (IntList(0) <=> IntList(2)) == std::strong_ordering::equal);
static_assert([] {
    IntList left = filled(1, 7);
    IntList right = filled(2, 1);
    swap(left, right);
    left.swap(left);
    return sum(left) == 3 && sum(right) == 7 && right.getCapacity() == 1;
}());

// The README's example.
constexpr int sumOfSquares(int n) {
    IntList list(n);
    for (int value = 1; value <= n; ++value) {
        list.add(value * value);
    }
    int sum = 0;
    for (const int value : list) {
        sum += value;
    }
    return sum;
}
static_assert(sumOfSquares(3) == 14);

// A list of capacity 0 is made and destroyed; a full list keeps its values.
static_assert(IntList(0).getCount() == 0);
static_assert(sum(filled(4, 1)) == 10);

// The moves hand the block over and empty the source; a self-move keeps the
// list. Each ends with every block freed exactly once, or it would not evaluate.
static_assert([] {
    IntList source = filled(2, 5);
    const IntList moved(std::move(source));
    // The moved-from state is under test here.
    // NOLINTBEGIN(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    return source.getCount() == 0 && source.getCapacity() == 0 && source.data() == nullptr &&
           sum(moved) == 11;
    // NOLINTEND(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
}());
static_assert([] {
    IntList target = filled(3, 1);
    IntList source = filled(2, 5);
    target = std::move(source);
    // The moved-from state is under test here.
    // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    return source.data() == nullptr && target.getCapacity() == 2 && sum(target) == 11;
}());
static_assert([] {
    IntList list = filled(2, 5);
    IntList& alias = list;
    list = std::move(alias);
    return list.getCapacity() == 2 && sum(list) == 11;
}());

// The checker itself: it accepts what is sound and rejects a leak and a
// double free, the two faults that the moves and the destructor could make.
constexpr auto freedOnce = [] { delete new IntList(1); };
constexpr auto leaked = [] { static_cast<void>(new IntList(1)); };
constexpr auto freedTwice = [] {
    IntList list(1);
    std::destroy_at(&list);  // and again when list leaves its scope
};
static_assert(evaluates<freedOnce>);
static_assert(!evaluates<leaked>, "a block never freed is rejected");
static_assert(!evaluates<freedTwice>, "a block freed twice is rejected");

// The calls inside the limits that evaluate, beside the broken limits of
// the table below, which must not.
constexpr auto appendLast = [] { IntList(1).add(1); };
constexpr auto lastPosition = [] { return filled(2, 1)[1] + filled(2, 1).getElement(1); };
constexpr auto rangeThatFits = [] { filled(1, 1).addRange(std::array<std::int32_t, 0>{}); };
constexpr auto removeLastOfOne = [] { filled(1, 1).removeLast(); };
constexpr auto popBackOfOne = [] {
    IntList list(1);
    list.add(1);
    list.pop_back();
};
static_assert(evaluates<appendLast>);
static_assert(evaluates<lastPosition>);
static_assert(evaluates<rangeThatFits>);
static_assert(evaluates<removeLastOfOne>);
static_assert(evaluates<popBackOfOne>);

// A read of a position inside the storage that was never written: no run-time
// check can see this one.
constexpr auto readWritten = [] {
    IntList list(2);
    list[1] = 7;
    return list[1];
};
constexpr auto readUnwritten = [] {
    IntList list(2);
    list.add(1);
    return list[1];
};
static_assert(evaluates<readWritten>);
static_assert(!evaluates<readUnwritten>, "a read of an unwritten position is rejected");

// Every member of the catalogue inside its limits, evaluated as a constant
// and compared with its model, in the table's order and in a few random
// sequences: the first row that differs, counted from 1, or 0.
static_assert(firstMemberMismatched(maxCapacity, 1) == 0, "a member differs from its model");
static_assert(firstMemberMismatched(1, 2) == 0, "a member differs from its model");
constexpr bool sequencesMatch(std::uint32_t seed, int sequences, int steps) {
    for (int sequence = 0; sequence < sequences; ++sequence) {
        Choices choices(seed + static_cast<std::uint32_t>(sequence));
        std::array<Side, 2> sides;
        renew(sides[0], choices);
        renew(sides[1], choices);
        for (int step = 0; step < steps; ++step) {
            if (randomStep(sides, choices).found.found()) {
                return false;
            }
        }
    }
    return true;
}
static_assert(sequencesMatch(20261220U, 8, 30), "a random sequence differs from its model");

// Every broken limit of the catalogue, rejected by constant evaluation
// in every mode, checked or not, and the failures to have storage with it (a
// negative capacity, at outside the list): the first row that evaluates all
// the same, or the number of rows.
template <std::size_t... row>
constexpr std::size_t firstRowEvaluated(std::index_sequence<row...> /*rows*/) {
    constexpr std::array<bool, sizeof...(row)> evaluated{evaluates<brokenLimits.at(row).call>...};
    for (std::size_t index = 0; index < evaluated.size(); ++index) {
        if (evaluated.at(index)) {
            return index;
        }
    }
    return evaluated.size();
}
static_assert(firstRowEvaluated(std::make_index_sequence<brokenLimits.size()>{}) ==
                  brokenLimits.size(),
              "a broken limit evaluated as a constant: the row above, counted from 0");

}  // namespace

bool catalogueMembersHoldAtRunTime() {
    return firstMemberMismatched(maxCapacity, 1) == 0 && firstMemberMismatched(1, 2) == 0 &&
           sequencesMatch(20261220U, 8, 30);
}
