// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// fmt formats the list as a range, as it formats a vector.
#include <int_list/int_list.hpp>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace {

TEST(Fmt, FormatsTheListAsARange) {
    IntList list(4);
    list.addRange({1, -2, 3});
    EXPECT_EQ(fmt::format("{}", list), "[1, -2, 3]");
    EXPECT_EQ(fmt::format("{}", fmt::join(list, "+")), "1+-2+3");
}

}  // namespace
