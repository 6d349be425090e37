// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Built with -fno-exceptions: a list that can't have its storage, and at
// outside the list, write their line and abort here, while the units built
// with exceptions throw.
#include <int_list/int_list.hpp>

#include "../escape.hpp"
#include "units.hpp"

#include <cstdint>

#ifdef __cpp_exceptions
#error "this unit is built with exceptions off"
#endif

void makeWithoutExceptions(std::int32_t capacity) {
    const IntList list(capacity);
    escape(list);
}

std::int32_t atWithoutExceptions(const IntList& list, std::int32_t position) {
    return list.at(position);
}
