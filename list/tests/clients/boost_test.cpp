// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Boost.Range's container algorithms take the list as they take a vector:
// push_back appends through insert at the end, remove_erase erases the
// values std::remove leaves behind.
#include <int_list/int_list.hpp>

#include <gtest/gtest.h>
#include <boost/range/algorithm_ext/erase.hpp>
#include <boost/range/algorithm_ext/push_back.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace {

TEST(BoostRange, PushBackAndRemoveEraseTakeTheList) {
    IntList list(8);
    const std::array<std::int32_t, 4> values{1, 2, 1, 3};
    boost::push_back(list, values);
    boost::remove_erase(list, 1);
    EXPECT_EQ(std::vector<std::int32_t>(list.begin(), list.end()),
              (std::vector<std::int32_t>{2, 3}));
    boost::remove_erase_if(list, [](std::int32_t value) { return value == 3; });
    EXPECT_EQ(list.getCount(), 1);
    EXPECT_EQ(list.getCapacity(), 8);
}

}  // namespace
