// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Each unit's call of every member of the catalogue once, in its path: 0
// where each gave what its model did.
#ifndef INT_LIST_HEADER_PATHS_PATHS_HPP
#define INT_LIST_HEADER_PATHS_PATHS_HPP

#include <cstddef>
#include <cstdint>

std::size_t everyMemberChecked(std::int32_t capacity);
std::size_t everyMemberUnchecked(std::int32_t capacity);
std::size_t everyMemberCheckedNoExceptions(std::int32_t capacity);
std::size_t everyMemberUncheckedNoExceptions(std::int32_t capacity);

#endif  // INT_LIST_HEADER_PATHS_PATHS_HPP
