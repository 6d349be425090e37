// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// One list shared by a checked unit and an unchecked one, linked into one
// program: each unit keeps the mode it was built in, whichever the linker
// saw first. This file calls only members that no mode changes: every call
// whose code depends on the mode is made in one of the two units.
#include <int_list/int_list.hpp>

#include "../stops.hpp"
#include "units.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <new>
#include <stdexcept>

namespace {

TEST(IntListMixedModes, UncheckedUnitRunsInsideTheLimits) {
    ASSERT_TRUE(uncheckedUnitIsUnchecked());
    IntList list(4);
    EXPECT_EQ(uncheckedFillAndSum(list, 10), 10 + 11 + 12 + 13);
    EXPECT_EQ(list.getCount(), 4);
    EXPECT_EQ(checkedIndex(list, 3), 13) << "the checked unit reads what the unchecked one wrote";
    EXPECT_EQ(checkedGetElement(list, 0), 10);
    EXPECT_EQ(checkedConstIndex(list, 1), 11);
    EXPECT_EQ(checkedConstGetElement(list, 2), 12);
    EXPECT_EQ(checkedFront(list), 10);
    EXPECT_EQ(checkedConstBack(list), 13);
    checkedRemoveLast(list);
    checkedPushBack(list, 20);
    EXPECT_EQ(checkedConstFront(list) + checkedBack(list), 30);
    checkedRemoveLast(list);
    const std::array<std::int32_t, 1> last{21};
    checkedAddRange(list, last);
    EXPECT_EQ(checkedIndex(list, 3), 21);
    // The model's largest capacity (list_model.hpp).
    EXPECT_EQ(uncheckedEveryMember(8), 0U) << "the catalogue's member of that row, counted from 1";
}

#ifdef INT_LIST_MIXED_MODES_NO_EXCEPTIONS_UNIT
TEST(IntListMixedModes, UnitWithExceptionsThrowsOnANegativeCapacity) {
    EXPECT_THROW(makeWithExceptions(-1), std::bad_alloc);
}

TEST(IntListMixedModes, UnitWithExceptionsThrowsOnAtOutsideTheList) {
    const IntList list(2);
    EXPECT_THROW(static_cast<void>(atWithExceptions(list, 0)), std::out_of_range);
}
#endif

#if defined(GTEST_HAS_DEATH_TEST) && GTEST_HAS_DEATH_TEST
#ifdef INT_LIST_MIXED_MODES_NO_EXCEPTIONS_UNIT
TEST(IntListMixedModesDeathTest, UnitWithoutExceptionsAbortsOnANegativeCapacity) {
    EXPECT_EXIT(makeWithoutExceptions(-1), endedByAbort,
                onlyLine(lineOfTheCheckedUnit("negative_capacity")));
}

TEST(IntListMixedModesDeathTest, UnitWithoutExceptionsAbortsOnAtOutsideTheList) {
    const IntList list(2);
    EXPECT_EXIT(static_cast<void>(atWithoutExceptions(list, 0)), endedByAbort,
                onlyLine(lineOfTheCheckedUnit("at_outside_the_list")));
}
#endif

// Every broken limit of the table, each call made in the checked unit.
TEST(IntListMixedModesDeathTest, CheckedUnitStopsBrokenLimits) {
    forEachBrokenLimitOfTheCheckedUnit([](const char* name, const char* line, void (*call)()) {
        EXPECT_EXIT(call(), endedByAbort, onlyLine(line)) << name;
    });
}
#else
TEST(IntListMixedModesDeathTest, CheckedUnitStopsBrokenLimits) {
    GTEST_SKIP() << "GoogleTest has no death tests here: this platform can't start the "
                    "child process a death test runs in";
}
#endif

}  // namespace
