// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Appends past the capacity: its test passes only where the program's
// handler (handler.cpp), not the list's default, took the broken limit.
#include <int_list/int_list.hpp>

int main() {
    int_list::IntList list(1);
    list.add(1);
    list.add(2);  // past the capacity
    return 1;
}
