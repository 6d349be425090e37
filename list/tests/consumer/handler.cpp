// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// The program's handler of the list's broken limits: it writes what it is
// given to standard output and ends the program with status 0.
#include <int_list/int_list.hpp>

#include <cstdio>
#include <cstdlib>

void int_list::onBrokenLimit(const char* message) noexcept {
    static_cast<void>(std::printf("handled: %s\n", message));
    static_cast<void>(std::fflush(stdout));
    std::_Exit(0);
}
