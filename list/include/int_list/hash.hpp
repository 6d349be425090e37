// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// std::hash for int_list::IntList, in a header of its own so that the list's
// header does not pay for <functional>: a list is then a key of
// std::unordered_set and std::unordered_map.
#ifndef INT_LIST_HASH_HPP
#define INT_LIST_HASH_HPP

#include <int_list/int_list.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

// The hash of the values' bytes, as std::hash hashes a string: equal lists
// hold the same values, so the same bytes, and hash equal whatever their
// capacities. Linear in the count.
template <>
struct std::hash<int_list::IntList> {
    [[nodiscard]] std::size_t operator()(const int_list::IntList& list) const noexcept {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the values' bytes, read only
        const auto* const bytes = reinterpret_cast<const char*>(list.data());
        return std::hash<std::string_view>{}(
            std::string_view(bytes, list.size() * sizeof(std::int32_t)));
    }
};

#endif  // INT_LIST_HASH_HPP
