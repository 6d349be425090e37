// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Breaks the one limit of the list that its argument names, for targets where
// GoogleTest has no death tests: the list must stop the program there, with
// its line. Built with the checks on; built also with
// INT_LIST_BROKEN_LIMIT_HANDLER=1, where the program's handler below writes
// the line through the board's semihosting and ends with status 3.
//   int_list_stops add_to_full | index_at_capacity | index_below_zero |
//                  get_element_at_capacity | add_range_past_capacity |
//                  remove_last_on_empty | front_of_empty | back_of_empty |
//                  negative_capacity | no_storage
#include <int_list/int_list.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

static_assert(INT_LIST_CHECKED == 1, "the stops are tested with the checks on");

namespace {

// Values the compiler can't see, and a sink it can't drop, so that every call
// below happens as written.
std::int32_t unseen(std::int32_t value) {
    const volatile std::int32_t hidden = value;
    return hidden;
}
const std::int32_t* volatile sink = nullptr;

}  // namespace

#if defined(INT_LIST_BROKEN_LIMIT_HANDLER) && INT_LIST_BROKEN_LIMIT_HANDLER == 1
void int_list::onBrokenLimit(const char* message) noexcept {
    static_cast<void>(std::fprintf(stderr, "handler: %s\n", message));
    std::exit(3);
}
#endif

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: int_list_stops <limit to break>\n", stderr);
        return 2;
    }
    const std::string_view limit = argv[1];
    if (limit == "add_to_full") {
        IntList list(unseen(1));
        list.add(1);
        list.add(2);
    } else if (limit == "index_at_capacity") {
        IntList list(unseen(2));
        sink = &list[unseen(2)];
    } else if (limit == "index_below_zero") {
        IntList list(unseen(2));
        sink = &list[unseen(-1)];
    } else if (limit == "get_element_at_capacity") {
        const IntList list(unseen(2));
        sink = &list.getElement(unseen(2));
    } else if (limit == "add_range_past_capacity") {
        IntList list(unseen(1));
        list.addRange({unseen(1), unseen(2)});
    } else if (limit == "remove_last_on_empty") {
        IntList list(unseen(1));
        list.removeLast();
    } else if (limit == "front_of_empty") {
        IntList list(unseen(1));
        sink = &list.front();
    } else if (limit == "back_of_empty") {
        const IntList list(unseen(1));
        sink = &list.back();
    } else if (limit == "negative_capacity") {
        const IntList list(unseen(-1));
        sink = list.data();
    } else if (limit == "no_storage") {
        // 64 MiB: more than the board's RAM.
        const IntList list(unseen(std::int32_t{1} << 24));
        sink = list.data();
    } else {
        std::fputs("int_list_stops: no such limit\n", stderr);
        return 2;
    }
    // The list let the program go on: its test fails on this status.
    return 0;
}
