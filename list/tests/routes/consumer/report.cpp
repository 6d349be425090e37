// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Reports the mode it was built in ("checked 1" or "checked 0"), then asks
// an empty list for its front: where the list checks, the list's line or
// the program's handler (handler.cpp) ends the program there; elsewhere
// it runs on, within the block, and says so.
#include <cstdint>
#include <cstdio>

#ifdef ROUTE_IMPORTS_THE_MODULE
import int_list;
constexpr bool checked = int_list::checked;
#else
#include <int_list/int_list.hpp>
constexpr bool checked = INT_LIST_CHECKED == 1;
#endif

int main() {
    static_cast<void>(std::printf("checked %d\n", checked ? 1 : 0));
    static_cast<void>(std::fflush(stdout));
    int_list::IntList list(1);
    [[maybe_unused]] const std::int32_t& first = list.front();
    static_cast<void>(std::printf("ran on\n"));
    return 0;
}
