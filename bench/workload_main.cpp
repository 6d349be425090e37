// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Runs one workload once, for counting its instructions:
//   int_list_workload <kind> [n]
// with the kinds of `usage` below. The range, try-fill and compare workloads
// work on n values made beforehand, outside the count; a compare workload
// compares two equal containers of them.
// Prints the sum, so the work can't be optimised away.

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <list>
#include <memory>
#include <numeric>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include <int_list/int_list.hpp>

#include "kernels.hpp"

namespace {

constexpr const char* usage =
    "usage: int_list_workload list|list-range-for|list-try-add|vector|raw|raw-checked|"
    "range-list|range-raw|move-raw|remove-odd-raw|filter-odd-raw|filter-odd-size-raw|"
    "fill-plain-raw|fill-pointer-raw|fill-unrolled-raw|try-fill-list|try-fill-raw|"
    "equal-list|equal-vector|order-list|order-vector|compare-bytes|"
    "loop-list-<loop>|loop-vector-<loop> [n]\n"
    "  <loop>: read|read-get-element|write|write-get-element|add-back|fill|fill-push-back|"
    "sum-to-count|range-for|accumulate|insert-front|erase-front|erase-odd|read-at|"
    "assign-fill|resize-fill|insert-fill|swap|move-construct|move-assign|insert-list-front "
    "(the vector's: "
    "all but read-get-element, write-get-element and fill-push-back)\n";

// The loop workloads, "loop-list-<loop>" and "loop-vector-<loop>": one loop
// of kernels.hpp over a list, or over a reserved vector, of n values, made
// (and, where `filled`, given the n values) beforehand. A loop with no
// vector function is one of the list's alone, measured against another's.
struct Loop {
    std::string_view name;
    // True for loops that read or change existing values. Such a loop is turned down for n = 0,
    // which is what lets its function call back() without a test.
    bool filled;
    // A plain function pointer, so the lambdas in the table can't capture anything; all they work
    // on comes in as arguments.
    std::int64_t (*onList)(IntList& list, std::int32_t n);
    // Null where the vector has no such loop; loopWorkload tests for that before it calls.
    std::int64_t (*onVector)(std::vector<std::int32_t>& values, std::int32_t n);
};

using Vector = std::vector<std::int32_t>;

// The values insert-list-front inserts: a thousand, or a quarter of n where
// that is fewer.
std::list<std::int32_t> listToInsert(std::int32_t n) {
    std::list<std::int32_t> values(static_cast<std::size_t>(std::min(n / 4, 1000)));
    std::iota(values.begin(), values.end(), 0);
    return values;
}
constexpr std::int32_t fillValue = 7;
// A loop written once for the list and the vector: `body` takes either, as
// generic code does, and serves as the function of each.
template <class Body>
constexpr Loop onBoth(std::string_view name, bool filled, Body body) {
    return Loop{.name = name, .filled = filled, .onList = body, .onVector = body};
}
// A loop of the list's alone, measured against another's.
template <class Body>
constexpr Loop onList(std::string_view name, bool filled, Body body) {
    return Loop{.name = name, .filled = filled, .onList = body, .onVector = nullptr};
}

// The container's count, as the sums are kept.
std::int64_t countOf(const auto& container) {
    return static_cast<std::int64_t>(container.size());
}

constexpr std::array loops{
    onBoth("read", true, [](auto& c, std::int32_t n) { return sumFirst(c, n); }),
    onList("read-get-element", true,
           [](IntList& list, std::int32_t n) { return sumFirstByGetElement(list, n); }),
    onBoth("write", true,
           [](auto& c, std::int32_t n) {
               tripleFirst(c, n);
               return std::int64_t{c.back()};
           }),
    onList("write-get-element", true,
           [](IntList& list, std::int32_t n) {
               tripleFirstByGetElement(list, n);
               return std::int64_t{list.back()};
           }),
    onBoth("add-back", false, [](auto& c, std::int32_t n) { return appendSummingBack(c, n); }),
    onBoth("fill", false,
           [](auto& c, std::int32_t n) {
               append(c, n);
               return countOf(c);
           }),
    onList("fill-push-back", false,
           [](IntList& list, std::int32_t n) {
               appendByPushBack(list, n);
               return countOf(list);
           }),
    onBoth("sum-to-count", true, [](auto& c, std::int32_t) { return sumByIndex(c); }),
    onBoth("range-for", true, [](auto& c, std::int32_t) { return sumByRangeFor(c); }),
    onBoth("accumulate", true, [](auto& c, std::int32_t) { return sumByAccumulate(c); }),
    // One insert at the front of n - 1 values, one erase at the front of n.
    onBoth("insert-front", true,
           [](auto& c, std::int32_t) {
               c.pop_back();
               return std::int64_t{insertAtFront(c, 7)};
           }),
    // A thousand values of a std::list inserted at the front, with room
    // for twice their number past the rest (made and removed beforehand).
    onBoth("insert-list-front", true,
           [](auto& c, std::int32_t n) {
               const std::list<std::int32_t> inserted = listToInsert(n);
               c.resize(c.size() - (2 * inserted.size()));
               return std::int64_t{insertListAtFront(c, inserted)};
           }),
    onBoth("erase-front", true,
           [](auto& c, std::int32_t) { return std::int64_t{eraseAtFront(c)}; }),
    onBoth("read-at", true, [](auto& c, std::int32_t n) { return sumFirstByAt(c, n); }),
    // The fills of n copies of 7 into an empty container.
    onBoth("assign-fill", false,
           [](auto& c, std::int32_t n) { return std::int64_t{assignFill(c, n, fillValue)}; }),
    onBoth("resize-fill", false,
           [](auto& c, std::int32_t n) { return std::int64_t{resizeFill(c, n, fillValue)}; }),
    onBoth("insert-fill", false,
           [](auto& c, std::int32_t n) { return std::int64_t{insertFill(c, n, fillValue)}; }),
    // One swap with an empty container, one move out, one move into an
    // empty container: a few instructions each, whatever n.
    onBoth("swap", true,
           [](auto& c, std::int32_t) {
               std::remove_cvref_t<decltype(c)> other;
               swapContainers(c, other);
               return countOf(other);
           }),
    onBoth("move-construct", true, [](auto& c, std::int32_t) { return countOf(moveConstruct(c)); }),
    onBoth("move-assign", true,
           [](auto& c, std::int32_t) {
               std::remove_cvref_t<decltype(c)> other;
               moveAssign(other, c);
               return countOf(other);
           }),
    onBoth("erase-odd", true, [](auto& c, std::int32_t) { return std::int64_t{eraseOdd(c)}; }),
};

// The sum the loop named by kind returns, or nothing where there is no such
// workload (or a filled one of no values, whose loops would read nothing).
std::optional<std::int64_t> loopWorkload(std::string_view kind, std::int32_t n) {
    // The prefix chooses the container and the rest of the name chooses the loop; a name with
    // neither prefix is left to main.
    const bool onList = kind.starts_with("loop-list-");
    if (!onList && !kind.starts_with("loop-vector-")) {
        return std::nullopt;
    }
    // Leaves the bare loop name: "loop-list-read" becomes "read". It is then compared whole, so
    // "read" and "read-get-element" don't get mixed up.
    kind.remove_prefix(onList ? std::string_view("loop-list-").size()
                              : std::string_view("loop-vector-").size());
    for (const Loop& loop : loops) {
        // Besides a different name, two things rule an entry out: the vector is asked for and has
        // no function, or the loop needs values and n is 0. The search then runs to its end and
        // main reports the name as unknown.
        if (loop.name != kind || (!onList && loop.onVector == nullptr) || (loop.filled && n == 0)) {
            continue;
        }
        // Both containers are made, and filled where needed, whichever one is asked for, so the
        // list and vector kinds of one loop share the same preparation and differ in the loop
        // alone.
        IntList list(n);
        Vector values;
        // Reserved up front because append requires it: without it push_back would reallocate, and
        // in the unfilled loops that would happen inside the measured part.
        values.reserve(static_cast<std::size_t>(n));
        if (loop.filled) {
            append(list, n);
            append(values, n);
        }
        return onList ? loop.onList(list, n) : loop.onVector(values, n);
    }
    return std::nullopt;
}

// The compare workloads: two equal containers of the values, compared once.
std::int64_t compareWorkload(std::string_view kind, const std::vector<std::int32_t>& values) {
    if (kind == "compare-bytes") {
        // A block of its own with the same values, built from them.
        const std::vector<std::int32_t> other(values.begin(), values.end());
        // Equal blocks make memcmp return 0, so this kind prints 0 where the other compare kinds
        // print 1 for equal containers.
        return compareBytes(values.data(), other.data(), values.size());
    }
    if (kind == "equal-vector" || kind == "order-vector") {
        const std::vector<std::int32_t> other(values.begin(), values.end());
        return kind == "equal-vector" ? std::int64_t{compareEqual(values, other)}
                                      : std::int64_t{compareOrder(values, other) == 0};
    }
    const auto n = static_cast<std::int32_t>(values.size());
    // Each list is made for exactly the number of values that addRange then puts in, which meets
    // the need for room.
    IntList left(n);
    IntList right(n);
    left.addRange(values);
    right.addRange(values);
    // An ordering is no number, so it is tested against 0 first; equal lists give 1 by either
    // route.
    return kind == "equal-list" ? std::int64_t{compareEqual(left, right)}
                                : std::int64_t{compareOrder(left, right) == 0};
}

// The bare-block yardsticks of the insert, the erase and erase_if,
// "move-raw" (one memmove of the n - 1 values after the first) and
// "remove-odd-raw", on a block of n values (1 for n = 0); otherwise the
// loop workloads above.
std::optional<std::int64_t> yardstickOrLoopWorkload(std::string_view kind, std::int32_t n) {
    if (kind == "fill-plain-raw" || kind == "fill-pointer-raw" || kind == "fill-unrolled-raw") {
        // Uncleared, as the list's block is.
        const std::unique_ptr<std::int32_t[]> block(
            new std::int32_t[static_cast<std::size_t>(n) + 1]);
        if (kind == "fill-plain-raw") {
            fillPlain(block.get(), n, fillValue);
        } else if (kind == "fill-pointer-raw") {
            fillByPointer(block.get(), n, fillValue);
        } else {
            fillUnrolled(block.get(), n, fillValue);
        }
        return n == 0 ? 0 : block[static_cast<std::size_t>(n) - 1];
    }
    if (kind != "move-raw" && kind != "remove-odd-raw" && kind != "filter-odd-raw" &&
        kind != "filter-odd-size-raw") {
        return loopWorkload(kind, n);
    }
    std::vector<std::int32_t> values(static_cast<std::size_t>(n == 0 ? 1 : n));
    std::iota(values.begin(), values.end(), 0);
    const auto count = static_cast<std::int32_t>(values.size());
    if (kind == "move-raw") {
        moveValues(values.data(), std::next(values.data()), count - 1);
        return values.front();
    }
    if (kind == "filter-odd-raw") {
        return filterOdd(values.data(), count);
    }
    if (kind == "filter-odd-size-raw") {
        return static_cast<std::int64_t>(filterOddBySize(values.data(), values.size()));
    }
    return removeOdd(values.data(), count);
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
    if (const std::optional<std::int64_t> loopSum = yardstickOrLoopWorkload(kind, n)) {
        sum = *loopSum;
    } else if (kind == "list") {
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
