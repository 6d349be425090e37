// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// What the list's own code costs in flash: the same fill-and-sum, once over
// an IntList (INT_LIST_CODE_SIZE_LIST) and once over a bare new[] block with
// its count in a local. Each is an object file of its own; their code sizes
// are compared (size_judge.cpp), never run.
#include <cstddef>
#include <cstdint>

#ifdef INT_LIST_CODE_SIZE_LIST
#include <int_list/int_list.hpp>
#endif

std::int64_t fillAndSum(std::int32_t n) {
#ifdef INT_LIST_CODE_SIZE_LIST
    IntList list(n);
    for (std::int32_t value = 0; value < n; ++value) {
        list.add(value);
    }
    std::int64_t sum = 0;
    for (std::int32_t position = 0; position < list.getCount(); ++position) {
        sum += list[position];
    }
    return sum;
#else
    auto* const block = new std::int32_t[static_cast<std::size_t>(n)];
    std::int32_t count = 0;
    for (std::int32_t value = 0; value < n; ++value) {
        block[count++] = value;  // NOLINT(*-pointer-arithmetic): the bare block is the yardstick
    }
    std::int64_t sum = 0;
    for (std::int32_t position = 0; position < count; ++position) {
        sum += block[position];  // NOLINT(*-pointer-arithmetic): the bare block is the yardstick
    }
    delete[] block;
    return sum;
#endif
}
