// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Built with INT_LIST_BROKEN_LIMIT_HANDLER=1 and exceptions off: a block that
// can't be had reaches the handler too.
#include <int_list/int_list.hpp>

#include "../escape.hpp"
#include "handled_calls.hpp"

#include <cstdint>

#ifdef __cpp_exceptions
#error "this unit is built with exceptions off"
#endif

void makeHandledWithoutExceptions(std::int32_t capacity) {
    const IntList list(capacity);
    escape(list);
}

std::int32_t handledAtWithoutExceptions(std::int32_t count, std::int32_t position) {
    IntList list(count);
    for (std::int32_t value = 0; value < count; ++value) {
        list.add(value);
    }
    const IntList& readOnly = list;
    return list.at(position) + readOnly.at(position);
}
