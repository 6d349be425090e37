// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// A program for gdb to print a list in: one filled, then shortened, and a
// const view of it, at a call gdb stops at (list/tests/CMakeLists.txt).
#include <int_list/int_list.hpp>

#include <cstdint>

namespace {

// Where gdb stops; out of line, so that the call stays.
[[gnu::noinline]] std::int32_t stopHere(const IntList& readOnly) {
    return readOnly.getCount();
}

}  // namespace

int main() {
    IntList list(8);
    list.addRange({1, 2, 3, 4});
    list.removeLast();
    return stopHere(list) == 3 ? 0 : 1;
}
