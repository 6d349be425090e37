// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
#ifndef INT_LIST_HANDLER_HANDLED_CALLS_HPP
#define INT_LIST_HANDLER_HANDLED_CALLS_HPP

#include <cstdint>
#include <functional>
#include <vector>

// A call that breaks one limit, made in a unit built with the handler.
struct HandledCall {
    const char* member;
    const char* message;  // what the handler is given
    std::function<void()> call;
};

// Every checked member, from the unit built checked with the handler.
const std::vector<HandledCall>& handledCalls();

// From a unit built with the handler and exceptions off: makes a list of the
// capacity and lets its block escape.
void makeHandledWithoutExceptions(std::int32_t capacity);

#endif  // INT_LIST_HANDLER_HANDLED_CALLS_HPP
