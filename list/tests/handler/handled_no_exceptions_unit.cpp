// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Built with INT_LIST_BROKEN_LIMIT_HANDLER=1 and exceptions off: a block that
// can't be had reaches the handler too.
#include <int_list/int_list.hpp>

#include "handled_calls.hpp"

#include <cstdint>

#ifdef __cpp_exceptions
#error "this unit is built with exceptions off"
#endif

namespace {
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the escape itself
const std::int32_t* volatile escapedBlock = nullptr;
}  // namespace

void makeHandledWithoutExceptions(std::int32_t capacity) {
    const IntList list(capacity);
    escapedBlock = list.data();
}
