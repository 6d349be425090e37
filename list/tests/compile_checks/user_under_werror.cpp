// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// A user's unit, compiled to an object under -Wall -Wextra -Wpedantic
// -Werror and the project's warning set, at the levels where the optimiser
// warns of stores it takes for out of bounds, sanitizers on and off. Every
// member is used on lists of capacity 0 and 1 whose sizes the optimiser
// sees, in ordinary and in constant evaluation; no warning may come of it.
#include <int_list/int_list.hpp>

#include <array>
#include <compare>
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

static_assert(onCapacityZero() == 6);
static_assert(onCapacityOne() == 38);

}  // namespace

// The same calls in ordinary evaluation.
std::int64_t userUnderWerror() {
    return onCapacityZero() + onCapacityOne();
}
