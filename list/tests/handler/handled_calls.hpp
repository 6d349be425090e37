// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
#ifndef INT_LIST_HANDLER_HANDLED_CALLS_HPP
#define INT_LIST_HANDLER_HANDLED_CALLS_HPP

#include <cstddef>
#include <cstdint>
#include <functional>

// From the unit built checked with the handler: calls `check` with the
// name, line and call of each broken limit of the catalogue, the calls
// made in that unit.
void forEachHandledLimit(
    const std::function<void(const char* name, const char* line, void (*call)())>& check);
// The line of the limit of that name, from the catalogue.
const char* handledLine(const char* name);
// From the same unit: every member of the catalogue called inside its
// limits, so that each line of the handler's own forms of the members runs;
// 0 where each gave what its model did (firstMemberMismatched).
std::size_t handledEveryMember(std::int32_t capacity);

// From a unit built with the handler and exceptions off: makes a list of the
// capacity and lets its block escape.
void makeHandledWithoutExceptions(std::int32_t capacity);
// From the same unit: a full list of 0, 1, ... count - 1, read by at and by
// the const at at position; returns the sum of the two reads.
std::int32_t handledAtWithoutExceptions(std::int32_t count, std::int32_t position);

#endif  // INT_LIST_HANDLER_HANDLED_CALLS_HPP
