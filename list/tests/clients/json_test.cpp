// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// nlohmann::json takes the list as an array, as it takes a vector.
#include <int_list/int_list.hpp>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(NlohmannJson, TakesTheListAsAnArray) {
    IntList list(4);
    list.addRange({1, -2, 3});
    const nlohmann::json json = list;
    EXPECT_EQ(json.dump(), "[1,-2,3]");
    EXPECT_EQ(nlohmann::json(IntList()).dump(), "[]");
}

}  // namespace
