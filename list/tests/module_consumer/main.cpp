// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Uses the list through `import int_list;` alone, never its header; exits 0
// when every step gave what it should. With the argument "break" it appends
// to a full list, where a checked build must stop.
#include <compare>
#include <cstdint>
#include <span>
#include <string_view>

import int_list;

#ifndef INT_LIST_EXPECTED_CHECKED
#error "define INT_LIST_EXPECTED_CHECKED to the mode this build asks of the module"
#endif
static_assert(int_list::checked == (INT_LIST_EXPECTED_CHECKED == 1),
              "the module was not compiled in the mode this build asks for");
// The concept addRange takes, for a consumer's own templates.
static_assert(int_list::SizedInt32Range<std::span<const std::int32_t>>);

#ifdef USES_INT_LIST_HANDLER
#include <cstdio>

// The program's handler of broken limits, for the module's list too: it
// marks the line as its own and returns, after which the list aborts.
namespace int_list {
void onBrokenLimit(const char* message) noexcept {
    static_cast<void>(std::fprintf(stderr, "handler: %s\n", message));
}
}  // namespace int_list
#endif

int main(int argc, char** argv) {
    int_list::IntList list(3);
    list.addRange({1, 2});
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    if (arguments.size() == 2 && std::string_view(arguments[1]) == "break") {
        list.add(3);
        list.add(4);  // past the capacity
        return 0;
    }
    IntList same(3);  // the same type under its 1.x name
    same.addRange(list);
    const bool appended = list == same && list.tryAdd(3) != nullptr && list.isFull();
    const bool ordered = (list <=> same) == std::strong_ordering::greater;
    swap(list, same);
    return appended && ordered && same.back() == 3 && list.size() == 2 ? 0 : 1;
}
