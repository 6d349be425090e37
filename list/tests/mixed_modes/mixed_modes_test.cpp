// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// One list shared by a checked unit and an unchecked one, linked into one
// program: each unit keeps the mode it was built in, whichever the linker
// saw first. This file calls only members that no mode changes.
#include <int_list/int_list.hpp>

#include "../stops.hpp"
#include "units.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(IntListMixedModes, UncheckedUnitRunsInsideTheLimits) {
    ASSERT_TRUE(uncheckedUnitIsUnchecked());
    IntList list(4);
    EXPECT_EQ(uncheckedFillAndSum(list, 10), 10 + 11 + 12 + 13);
    EXPECT_EQ(list.getCount(), 4);
    EXPECT_EQ(checkedIndex(list, 3), 13) << "the checked unit reads what the unchecked one wrote";
    EXPECT_EQ(checkedGetElement(list, 0), 10);
}

#if defined(GTEST_HAS_DEATH_TEST) && GTEST_HAS_DEATH_TEST
// The list is full when the checked unit breaks its limits.
TEST(IntListMixedModesDeathTest, CheckedUnitStopsBrokenLimits) {
    IntList list(2);
    uncheckedFillAndSum(list, 1);
    EXPECT_EXIT(checkedAdd(list, 3), endedByAbort, onlyLine("IntList: add on a full list"));
    EXPECT_EXIT(static_cast<void>(checkedIndex(list, 2)), endedByAbort,
                onlyLine("IntList: position outside the storage"));
    EXPECT_EXIT(static_cast<void>(checkedGetElement(list, -1)), endedByAbort,
                onlyLine("IntList: position outside the storage"));
}
#else
TEST(IntListMixedModesDeathTest, CheckedUnitStopsBrokenLimits) {
    GTEST_SKIP() << "GoogleTest has no death tests here: this platform can't start the "
                    "child process a death test runs in";
}
#endif

}  // namespace
