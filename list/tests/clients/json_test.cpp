// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// nlohmann::json takes the list as an array, and gives it back from one, as
// it does a vector.
#include <int_list/int_list.hpp>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

namespace {

TEST(NlohmannJson, TakesTheListAsAnArray) {
    IntList list(4);
    list.addRange({1, -2, 3});
    const nlohmann::json json = list;
    EXPECT_EQ(json.dump(), "[1,-2,3]");
    EXPECT_EQ(nlohmann::json(IntList()).dump(), "[]");
}

// Read back, as json reads a vector: get makes a list of the array's
// values, its capacity their number; get_to fills the list where they fit,
// else gives it a block of their number.
TEST(NlohmannJson, GivesTheListOfAnArraysValues) {
    const auto json = nlohmann::json::parse("[1, -2, 3]");
    const auto made = json.get<IntList>();
    EXPECT_EQ(made.getCapacity(), 3);
    EXPECT_EQ(std::vector<std::int32_t>(made.begin(), made.end()),
              json.get<std::vector<std::int32_t>>());

    IntList roomy(8);
    roomy.addRange({9, 9, 9, 9});
    json.get_to(roomy);
    EXPECT_EQ(roomy.getCapacity(), 8);
    EXPECT_EQ(roomy, made);

    IntList small(2);
    json.get_to(small);
    EXPECT_EQ(small.getCapacity(), 3);
    EXPECT_EQ(small, made);
}

// What json refuses for a vector it refuses for the list, with its own
// type_error, and the list stays a list of the values read.
TEST(NlohmannJson, RefusesWhatItRefusesForAVector) {
    for (const char* text : {R"([1, "two", 3])", "7", R"({"a": 1})"}) {
        const auto json = nlohmann::json::parse(text);
        EXPECT_THROW(static_cast<void>(json.get<std::vector<std::int32_t>>()),
                     nlohmann::json::type_error)
            << text;
        IntList list(4);
        EXPECT_THROW(json.get_to(list), nlohmann::json::type_error) << text;
        EXPECT_LE(list.getCount(), 1) << text;
        EXPECT_TRUE(list.empty() || list[0] == 1) << text;
    }
}

}  // namespace
