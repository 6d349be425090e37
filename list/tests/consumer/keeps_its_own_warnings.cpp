// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Code the list's own warning set rejects (an old-style cast, a narrowing
// conversion), which a consumer with its own rules may well write.
#include <int_list/int_list.hpp>

int narrowedFirst(double value) {
    IntList list(1);
    list.add((int)value);
    short narrowed = list[0];
    return narrowed;
}
