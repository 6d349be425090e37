// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
#ifndef INT_LIST_MIXED_MODES_UNITS_HPP
#define INT_LIST_MIXED_MODES_UNITS_HPP

#include <int_list/int_list.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>

#include <span>

// Defined in a unit built with the list's checks on: each calls one member
// whose code depends on the mode.
void checkedAdd(IntList& list, std::int32_t value);
void checkedPushBack(IntList& list, std::int32_t value);
void checkedAddRange(IntList& list, std::span<const std::int32_t> values);
void checkedRemoveLast(IntList& list);
std::int32_t checkedIndex(IntList& list, std::int32_t position);
std::int32_t checkedGetElement(IntList& list, std::int32_t position);
std::int32_t checkedConstIndex(const IntList& list, std::int32_t position);
std::int32_t checkedConstGetElement(const IntList& list, std::int32_t position);
std::int32_t checkedFront(IntList& list);
std::int32_t checkedBack(IntList& list);
std::int32_t checkedConstFront(const IntList& list);
std::int32_t checkedConstBack(const IntList& list);

// The broken limits of the catalogue, each call made in the checked unit:
// calls `check` with each one's name, line and call.
void forEachBrokenLimitOfTheCheckedUnit(
    const std::function<void(const char* name, const char* line, void (*call)())>& check);
// The line of the limit of that name, from the catalogue.
const char* lineOfTheCheckedUnit(const char* name);

// Each makes a list of the capacity and lets its block escape, so that the
// allocation happens as written: in the checked unit, built with exceptions,
// and in a unit built with -fno-exceptions.
void makeWithExceptions(std::int32_t capacity);
void makeWithoutExceptions(std::int32_t capacity);
// list.at(position), in the checked unit and in the unit without exceptions.
std::int32_t atWithExceptions(const IntList& list, std::int32_t position);
std::int32_t atWithoutExceptions(const IntList& list, std::int32_t position);

// Defined in a unit built with NDEBUG and INT_LIST_HARDENED=0: the checks off.
// Appends first, first + 1, ... until the list is full, then writes each
// value again through [] and getElement, and returns their sum. On the way
// it calls, inside the limits, every member the checked unit calls.
std::int64_t uncheckedFillAndSum(IntList& list, std::int32_t first);
// Every member of the catalogue, inside its limits, with the argument types
// of the broken limits the checked unit calls: 0 where each gave what its
// model did (firstMemberMismatched).
std::size_t uncheckedEveryMember(std::int32_t capacity);
// Whether that unit was built unchecked, as its settings ask.
bool uncheckedUnitIsUnchecked();

#endif  // INT_LIST_MIXED_MODES_UNITS_HPP
