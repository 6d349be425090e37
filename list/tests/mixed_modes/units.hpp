// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
#ifndef INT_LIST_MIXED_MODES_UNITS_HPP
#define INT_LIST_MIXED_MODES_UNITS_HPP

#include <cstdint>

class IntList;

// Defined in a unit built with the list's checks on.
void checkedAdd(IntList& list, std::int32_t value);
std::int32_t checkedIndex(IntList& list, std::int32_t position);
std::int32_t checkedGetElement(IntList& list, std::int32_t position);

// Defined in a unit built with NDEBUG and INT_LIST_HARDENED=0: the checks off.
// Appends first, first + 1, ... until the list is full, then writes each
// value again through [] and getElement, and returns their sum.
std::int64_t uncheckedFillAndSum(IntList& list, std::int32_t first);
// Whether that unit was built unchecked, as its settings ask.
bool uncheckedUnitIsUnchecked();

#endif  // INT_LIST_MIXED_MODES_UNITS_HPP
