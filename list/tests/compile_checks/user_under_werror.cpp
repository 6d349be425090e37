// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// A user's unit, compiled to an object under -Wall -Wextra -Wpedantic
// -Werror and the project's warning set, at the levels where the optimiser
// warns of stores it takes for out of bounds, sanitizers on and off, checked
// and unchecked. Every member is used on lists of capacity 0 and 1 whose
// sizes the optimiser sees, and the loops users write by position on a
// list filled to a count it is not shown, in ordinary and in constant
// evaluation; no warning may come of it.
#include <int_list/int_list.hpp>

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <span>
#include <utility>

namespace {

// Every member that capacity 0 allows.
constexpr std::int64_t onCapacityZero() {
    int_list::IntList list(0);
    std::int64_t sum = list.tryAdd(1) == nullptr ? 1 : 0;
    list.addRange(std::span<const std::int32_t>{});
    list.addRange({});
    list.clear();
    int_list::IntList other(0);
    sum += static_cast<std::int64_t>(list.size() + list.max_size()) + list.getCount() +
           list.getCapacity() + (list.empty() ? 1 : 0) + (list.isFull() ? 1 : 0) +
           (list == other ? 1 : 0) + ((list <=> other) == 0 ? 1 : 0);
    sum += std::accumulate(list.begin(), list.end(), std::int64_t{0}) +
           std::accumulate(list.rbegin(), list.rend(), std::int64_t{0}) +
           (list.data() == list.cbegin() && list.cend() == list.crbegin().base() ? 1 : 0);
    swap(list, other);
    list.swap(other);
    int_list::IntList moved(std::move(list));
    list = std::move(moved);
    return sum;
}

// Every member on capacity 1, inside its limits.
constexpr std::int64_t onCapacityOne() {
    int_list::IntList list(1);
    list.add(1);
    std::int64_t sum = list.tryAdd(2) == nullptr ? 1 : 0;
    list.getElement(0) = list[0] + 1;
    list.front() += list.back();
    const int_list::IntList& readOnly = list;
    sum += readOnly[0] + readOnly.getElement(0) + readOnly.front() + readOnly.back() +
           *readOnly.rbegin() + *readOnly.data();
    list.removeLast();
    list.push_back(3);
    list.clear();
    const std::array<std::int32_t, 1> one{4};
    list.addRange(one);
    int_list::IntList other(1);
    other.addRange(list);
    sum += (list == other ? 1 : 0) + ((list <=> other) == 0 ? 1 : 0) + (list.isFull() ? 1 : 0);
    other.clear();
    sum += other.tryAdd(5) != nullptr ? *other.begin() : 0;
    swap(list, other);
    int_list::IntList moved(std::move(list));
    list = std::move(moved);
    return sum + list.back();
}

// Up to `number` values appended, then each doubled in place by position
// and summed, up to getCount() and up to size(). UBSan's overflow checks
// hide the range of a loop's position, so in an unchecked build only what
// the list tells the optimiser keeps it from seeing a position below 0.
constexpr std::int64_t byPosition(std::int32_t number) {
    int_list::IntList list(16);
    for (std::int32_t value = 0; value < number && !list.isFull(); ++value) {
        list.add(value);
    }
    std::int64_t sum = 0;
    for (std::int32_t position = 0; position < list.getCount(); ++position) {
        list[position] = list[position] * 2;
        sum += list[position];
    }
    for (std::size_t index = 0; index < list.size(); ++index) {
        const auto position = static_cast<std::int32_t>(index);
        list[position] = list[position] * 2;
        sum += list[position];
    }
    return sum;
}

static_assert(onCapacityZero() == 6);
static_assert(onCapacityOne() == 38);
static_assert(byPosition(10) == 90 + 180);

}  // namespace

// The same calls in ordinary evaluation, the loops to a count given at run time.
std::int64_t userUnderWerror(std::int32_t number) {
    return onCapacityZero() + onCapacityOne() + byPosition(number);
}
