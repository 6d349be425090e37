// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// An element, or the block, taken from a list that is a temporary: what
// it names is freed at the end of the statement, and clang says so
// (-Wdangling), as it does for std::vector. INT_LIST_DANGLING_DATA picks
// the block; without it, an element.
#include <int_list/int_list.hpp>

#include <cstdint>

namespace {
IntList make() {
    IntList list(3);
    list.add(1);
    return list;
}
}  // namespace

std::int32_t danglingRead() {
#ifdef INT_LIST_DANGLING_DATA
    const std::int32_t* const block = make().data();
    return *block;
#else
    const std::int32_t& first = make().front();
    return first;
#endif
}
