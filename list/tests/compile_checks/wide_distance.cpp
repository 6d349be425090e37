// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Iterators whose distance is wider than std::intmax_t: those of a view of
// std::int64_t numbers, whose difference under strict C++20 is an __int128
// or a class, which std::distance and the standard's integer concepts
// refuse. The constructor and insert count and copy them themselves.
// Compiled as plain C++20, checked in constant evaluation.
#include <int_list/int_list.hpp>

#include <cstdint>
#ifdef __cpp_lib_ranges
#include <ranges>

namespace {

constexpr auto tens =
    std::views::iota(std::int64_t{0}, std::int64_t{4}) |
    std::views::transform([](std::int64_t value) { return static_cast<std::int32_t>(value) * 10; });

static_assert([] {
    const IntList made(tens.begin(), tens.end());
    IntList list(6);
    list.addRange({1, 2});
    list.insert(std::next(list.begin()), tens.begin(), tens.end());
    return made.getCapacity() == 4 && made[3] == 30 && list.getCount() == 6 && list[1] == 0 &&
           list[4] == 30 && list[5] == 2;
}());

}  // namespace
#endif
