// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Runs one workload once, for counting its instructions:
//   int_list_workload list|list-range-for|list-try-add|vector|raw|range-list|range-raw [n]
// The range workloads copy n values made beforehand, outside the count.
// Prints the sum, so the work can't be optimised away.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <numeric>
#include <span>
#include <string_view>
#include <vector>

#include "kernels.hpp"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: int_list_workload "
                     "list|list-range-for|list-try-add|vector|raw|range-list|range-raw [n]\n";
        return 2;
    }
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    const std::string_view kind = arguments[1];
    constexpr long defaultSize = 1'000'000;
    const long size = argc == 3 ? std::strtol(arguments[2], nullptr, 10) : defaultSize;
    if (size < 0 || size > INT32_MAX) {
        std::cerr << "int_list_workload: n must lie in 0 .. " << INT32_MAX << '\n';
        return 2;
    }
    const auto n = static_cast<std::int32_t>(size);

    std::int64_t sum = 0;
    if (kind == "list") {
        sum = fillAndSumList(n);
    } else if (kind == "list-range-for") {
        sum = fillAndSumListRangeFor(n);
    } else if (kind == "list-try-add") {
        sum = fillAndSumListTryAdd(n);
    } else if (kind == "range-list" || kind == "range-raw") {
        std::vector<std::int32_t> values(static_cast<std::size_t>(n == 0 ? 1 : n));
        std::iota(values.begin(), values.end(), 0);
        sum = kind == "range-list" ? rangeCopyList(values) : rangeCopyRaw(values);
    } else if (kind == "vector") {
        sum = fillAndSumVector(n);
    } else if (kind == "raw") {
        sum = fillAndSumRaw(n);
    } else {
        std::cerr << "int_list_workload: unknown workload '" << kind << "'\n";
        return 2;
    }
    std::cout << sum << '\n';
    return 0;
}
