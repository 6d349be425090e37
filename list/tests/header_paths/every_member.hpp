// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// A call of every member of the list, inside its limits, so that each unit of
// header_paths/ instantiates all of the header's code, templates included.
#ifndef INT_LIST_HEADER_PATHS_EVERY_MEMBER_HPP
#define INT_LIST_HEADER_PATHS_EVERY_MEMBER_HPP

#include <int_list/int_list.hpp>

#include <array>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <span>
#include <utility>

// Each unit's own call of everyMember, in its path.
std::int64_t everyMemberChecked(std::int32_t capacity);
std::int64_t everyMemberUnchecked(std::int32_t capacity);
std::int64_t everyMemberCheckedNoExceptions(std::int32_t capacity);
std::int64_t everyMemberUncheckedNoExceptions(std::int32_t capacity);

// In an unnamed namespace: each unit keeps its own copy, in its own mode,
// where one inline function would be the linker's one choice for all.
// NOLINTNEXTLINE(cert-dcl59-cpp,google-build-namespaces)
namespace {
std::int64_t everyMember(std::int32_t capacity) {
    int_list::IntList list(capacity);
    list.add(1);
    list.push_back(2);
    static_cast<void>(list.tryAdd(3));
    const std::array<std::int32_t, 2> values{4, 5};
    list.addRange(std::span<const std::int32_t>(values));
    list.addRange({6});
    list.removeLast();
    list.getElement(0) = list[1];
    list.front() = list.back();
    IntList other(std::move(list));
    list = IntList(capacity);
    swap(list, other);
    list.swap(other);
    const IntList& readOnly = other;
    std::int64_t sum = readOnly[0] + readOnly.getElement(1) + readOnly.front() + readOnly.back();
    sum = std::accumulate(readOnly.rbegin(), readOnly.rend(), sum);
    sum += static_cast<std::int64_t>(readOnly.size() + readOnly.max_size()) + readOnly.getCount() +
           readOnly.getCapacity() + (readOnly.empty() ? 1 : 0) + (readOnly.isFull() ? 1 : 0) +
           (readOnly == list ? 1 : 0) + ((readOnly <=> list) < 0 ? 1 : 0);
    other.clear();
    // The sequence members.
    IntList made(values.begin(), values.end());
    IntList roomy(capacity);
    roomy.append_range(made);
    sum += roomy.emplace_back() + roomy.emplace_back(7) + made.at(0) + std::as_const(made).at(1);
    sum += *roomy.insert(roomy.begin(), 8) + *roomy.insert(roomy.end(), 1, 9) +
           *roomy.insert(roomy.begin(), {1}) +
           *roomy.insert(roomy.begin(), values.begin(), values.end()) +
           *roomy.insert_range(roomy.end(), std::span<const std::int32_t>(values));
    static_cast<void>(roomy.erase(roomy.begin()));
    static_cast<void>(roomy.erase(roomy.begin(), std::next(roomy.begin())));
    sum += static_cast<std::int64_t>(
        erase(roomy, 9) + erase(roomy, std::int64_t{9}) + erase(roomy, 9.5) +
        erase_if(roomy, [](std::int32_t value) { return value == 8; }));
    sum += *roomy.emplace(roomy.begin(), 2);
    roomy.resize(2);
    roomy.resize(3, 1);
    // The list's own values as the source, contiguous and not.
    sum += *roomy.insert_range(roomy.begin(), std::span<const std::int32_t>(roomy.data(), 1));
    sum += *roomy.insert(roomy.begin(), roomy.rbegin(), std::next(roomy.rbegin()));
    roomy.assign(2, 3);
    roomy.assign({4});
    roomy = {5};
    roomy.assign(values.begin(), values.end());
    roomy.assign_range(std::span<const std::int32_t>(values));
    sum += roomy.back() + IntList().getCapacity();
    return sum + (readOnly.data() == readOnly.cbegin() ? 1 : 0);
}
}  // namespace

#endif  // INT_LIST_HEADER_PATHS_EVERY_MEMBER_HPP
