// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Runs one workload once, for counting its instructions:
//   int_list_workload <kind> [n]
// with the kinds of `usage` below. The range, try-fill and compare workloads
// work on n values made beforehand, outside the count; a compare workload
// compares two equal containers of them.
// Prints the sum, so the work can't be optimised away.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <numeric>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <int_list/int_list.hpp>

#include "kernels.hpp"

namespace {

constexpr const char* usage =
    "usage: int_list_workload list|list-range-for|list-try-add|vector|raw|raw-checked|"
    "range-list|range-raw|try-fill-list|try-fill-raw|"
    "equal-list|equal-vector|order-list|order-vector|compare-bytes|"
    "loop-list-<loop>|loop-vector-<loop> [n]\n"
    "  <loop>: read|read-get-element|write|write-get-element|add-back|fill|fill-push-back|"
    "sum-to-count|range-for|accumulate (the vector's: read, write, add-back, fill, "
    "sum-to-count, range-for, accumulate)\n";

// The loop workloads, "loop-list-<loop>" and "loop-vector-<loop>": one loop
// of kernels.hpp over a list, or over a reserved vector, of n values, made
// (and for all but the appends filled) beforehand. Empty for a loop the
// container has no workload of.
std::optional<std::int64_t> loopWorkload(std::string_view kind, std::int32_t n) {
    const bool onList = kind.starts_with("loop-list-");
    kind.remove_prefix(onList ? std::string_view("loop-list-").size()
                              : std::string_view("loop-vector-").size());
    IntList list(n);
    std::vector<std::int32_t> values;
    values.reserve(static_cast<std::size_t>(n));
    if (kind == "add-back") {
        return onList ? appendSummingBack(list, n) : appendSummingBack(values, n);
    }
    if (kind == "fill" || kind == "fill-push-back") {
        if (!onList) {
            append(values, n);
        } else if (kind == "fill") {
            append(list, n);
        } else {
            appendByPushBack(list, n);
        }
        return onList ? list.getCount() : static_cast<std::int64_t>(values.size());
    }
    if (n == 0) {
        return std::nullopt;
    }
    append(list, n);
    append(values, n);
    if (kind == "write" || (onList && kind == "write-get-element")) {
        if (!onList) {
            tripleFirst(values, n);
        } else if (kind == "write") {
            tripleFirst(list, n);
        } else {
            tripleFirstByGetElement(list, n);
        }
        return onList ? list.back() : values.back();
    }
    if (kind == "read") {
        return onList ? sumFirst(list, n) : sumFirst(values, n);
    }
    if (onList && kind == "read-get-element") {
        return sumFirstByGetElement(list, n);
    }
    if (kind == "sum-to-count") {
        return onList ? sumByIndex(list) : sumByIndex(values);
    }
    if (kind == "range-for") {
        return onList ? sumByRangeFor(list) : sumByRangeFor(values);
    }
    if (kind == "accumulate") {
        return onList ? sumByAccumulate(list) : sumByAccumulate(values);
    }
    return std::nullopt;
}

// The compare workloads: two equal containers of the values, compared once.
std::int64_t compareWorkload(std::string_view kind, const std::vector<std::int32_t>& values) {
    if (kind == "compare-bytes") {
        // A block of its own with the same values, built from them.
        const std::vector<std::int32_t> other(values.begin(), values.end());
        return compareBytes(values.data(), other.data(), values.size());
    }
    if (kind == "equal-vector" || kind == "order-vector") {
        const std::vector<std::int32_t> other(values.begin(), values.end());
        return kind == "equal-vector" ? std::int64_t{compareEqual(values, other)}
                                      : std::int64_t{compareOrder(values, other) == 0};
    }
    const auto n = static_cast<std::int32_t>(values.size());
    IntList left(n);
    IntList right(n);
    left.addRange(values);
    right.addRange(values);
    return kind == "equal-list" ? std::int64_t{compareEqual(left, right)}
                                : std::int64_t{compareOrder(left, right) == 0};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << usage;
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
    } else if (kind == "try-fill-list" || kind == "try-fill-raw") {
        std::vector<std::int32_t> values(static_cast<std::size_t>(n));
        std::iota(values.begin(), values.end(), 0);
        sum = kind == "try-fill-list" ? tryFillList(values) : tryFillRaw(values);
    } else if (kind == "equal-list" || kind == "equal-vector" || kind == "order-list" ||
               kind == "order-vector" || kind == "compare-bytes") {
        std::vector<std::int32_t> values(static_cast<std::size_t>(n));
        std::iota(values.begin(), values.end(), 0);
        sum = compareWorkload(kind, values);
    } else if (kind.starts_with("loop-list-") || kind.starts_with("loop-vector-")) {
        const std::optional<std::int64_t> loopSum = loopWorkload(kind, n);
        if (!loopSum) {
            std::cerr << "int_list_workload: no loop workload '" << kind << "' of " << n
                      << " values\n";
            return 2;
        }
        sum = *loopSum;
    } else if (kind == "raw-checked") {
        sum = fillAndSumRawChecked(n);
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
