// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Built without NDEBUG: the list checks its limits here.
#include <int_list/int_list.hpp>

#include "../catalogue.hpp"
#include "../escape.hpp"
#include "units.hpp"

#include <cstdint>
#include <functional>
#include <span>

// Thin wrappers that other units call through units.hpp, so that the list member inside each is
// compiled in this unit's mode. The list comes in by reference, so a check here judges elements
// that the unchecked unit may have written.
static_assert(INT_LIST_CHECKED == 1, "this unit is built checked");

void checkedAdd(IntList& list, std::int32_t value) {
    list.add(value);
}

std::int32_t checkedIndex(IntList& list, std::int32_t position) {
    return list[position];
}

std::int32_t checkedGetElement(IntList& list, std::int32_t position) {
    return list.getElement(position);
}

void checkedPushBack(IntList& list, std::int32_t value) {
    list.push_back(value);
}

// The parameter is const so that values has the very type of lastOnly in the unchecked unit; keep
// the two alike.
void checkedAddRange(IntList& list, const std::span<const std::int32_t> values) {
    list.addRange(values);
}

void checkedRemoveLast(IntList& list) {
    list.removeLast();
}

// The const reference selects the const overload, which checkedIndex doesn't reach.
std::int32_t checkedConstIndex(const IntList& list, std::int32_t position) {
    return list[position];
}

std::int32_t checkedConstGetElement(const IntList& list, std::int32_t position) {
    return list.getElement(position);
}

std::int32_t checkedFront(IntList& list) {
    return list.front();
}

std::int32_t checkedBack(IntList& list) {
    return list.back();
}

std::int32_t checkedConstFront(const IntList& list) {
    return list.front();
}

std::int32_t checkedConstBack(const IntList& list) {
    return list.back();
}

void makeWithExceptions(std::int32_t capacity) {
    const IntList list(capacity);
    escape(list);
}

// The count is the bound, not the capacity: position 0 of an empty list with capacity 2 throws
// std::out_of_range.
std::int32_t atWithExceptions(const IntList& list, std::int32_t position) {
    return list.at(position);
}

void forEachBrokenLimitOfTheCheckedUnit(
    const std::function<void(const char* name, const char* line, void (*call)())>& check) {
    forEachBrokenLimit(check);
}

// Pass only a name the catalogue has, since onlyLine joins the result to a string and can't take
// null.
const char* lineOfTheCheckedUnit(const char* name) {
    return brokenLimitLine(name);
}
