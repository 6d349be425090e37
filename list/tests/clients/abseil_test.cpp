// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// abseil hashes the list through its AbslHashValue hook, which the list's
// header declares without including abseil: a list is then a key of
// absl::flat_hash_set, and equal lists hash equal whatever their capacities.
#include <int_list/int_list.hpp>

#include <absl/container/flat_hash_set.h>
#include <absl/hash/hash.h>
#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(Abseil, HashesTheListByItsValues) {
    IntList small(2);
    small.addRange({4, 5});
    IntList large(50);
    large.addRange({4, 5});
    IntList other(2);
    other.addRange({5, 4});
    EXPECT_EQ(absl::HashOf(small), absl::HashOf(large));
    EXPECT_NE(absl::HashOf(small), absl::HashOf(other));

    absl::flat_hash_set<IntList> set;
    set.insert(std::move(small));
    EXPECT_TRUE(set.contains(large));
    EXPECT_FALSE(set.contains(other));
}

}  // namespace
