// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Makes the call of the one row of broken_limits.txt that its argument
// names, for targets where GoogleTest has no death tests: the list must stop
// the program there, with the row's line. Built with the checks on; built
// also with INT_LIST_BROKEN_LIMIT_HANDLER=1, where the program's handler
// below writes the line through the board's semihosting and ends with
// status 3.
//   int_list_stops <name of a row>
#include <int_list/int_list.hpp>

#include "broken_limits.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

static_assert(INT_LIST_CHECKED == 1, "the stops are tested with the checks on");

#if defined(INT_LIST_BROKEN_LIMIT_HANDLER) && INT_LIST_BROKEN_LIMIT_HANDLER == 1
void int_list::onBrokenLimit(const char* message) noexcept {
    static_cast<void>(std::fprintf(stderr, "handler: %s\n", message));
    std::exit(3);
}
#endif

namespace {

// A capacity the compiler can't see, so that the allocation happens as written.
std::int32_t unseen(std::int32_t value) {
    const volatile std::int32_t hidden = value;
    return hidden;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: int_list_stops <name of a row of broken_limits.txt>\n", stderr);
        return 2;
    }
    const std::string_view name = argv[1];
    if (name == "no_storage") {
        // 64 MiB: more than the board's RAM.
        const IntList list(unseen(std::int32_t{1} << 24));
        escape(list);
        return 0;
    }
    for (const BrokenLimit& broken : brokenLimits) {
        if (broken.name == name && broken.call != nullptr) {
            broken.call();
            // The list let the program go on: its test fails on this status.
            return 0;
        }
    }
    std::fputs("int_list_stops: no such row\n", stderr);
    return 2;
}
