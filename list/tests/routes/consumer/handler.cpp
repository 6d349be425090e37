// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// The program's handler of broken limits, declared as the list declares it,
// so that it serves the header's users and the module's alike: it writes
// what it is given to standard output and ends the program with status 0.
#include <cstdio>
#include <cstdlib>

namespace int_list {
void onBrokenLimit(const char* message) noexcept;
}  // namespace int_list

void int_list::onBrokenLimit(const char* message) noexcept {
    static_cast<void>(std::printf("handled: %s\n", message));
    static_cast<void>(std::fflush(stdout));
    std::_Exit(0);
}
