// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// What the list's mode changes, built once for each way its checks are chosen
// (list/tests/CMakeLists.txt): the mode the header chose, the calls that
// stop the program in that mode, the allocation failures, and the calls
// inside the limits, which the model test drives through every member of
// the catalogue (catalogue.hpp). The rest of the suite, which no mode
// changes, is int_list_test.cpp and int_list_container_test.cpp.
#include <int_list/int_list.hpp>

#include "catalogue.hpp"
#include "constant_evaluation.hpp"
#include "stops.hpp"
#include "test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>

// Each build of this suite states, from its own settings, whether the list
// must check its limits; the mode the header chose must agree.
#ifndef INT_LIST_EXPECTED_CHECKED
#error "define INT_LIST_EXPECTED_CHECKED to the mode this build's settings ask for"
#endif
static_assert(INT_LIST_CHECKED == INT_LIST_EXPECTED_CHECKED,
              "the list's checks are not in the mode this build's settings ask for");

// Whether this build has exceptions, as its settings say; the allocation
// failures are tested by that, not by what the compiler reports.
#ifndef INT_LIST_EXPECTED_EXCEPTIONS
#error "define INT_LIST_EXPECTED_EXCEPTIONS to 1 or 0, as this build's settings ask"
#endif
#ifdef __cpp_exceptions
static_assert(INT_LIST_EXPECTED_EXCEPTIONS == 1, "this build was to have exceptions off");
#else
static_assert(INT_LIST_EXPECTED_EXCEPTIONS == 0, "this build was to have exceptions on");
#endif

// The header names the release that the project's build file states.
static_assert(INT_LIST_VERSION_MAJOR == INT_LIST_PROJECT_VERSION_MAJOR);
static_assert(INT_LIST_VERSION_MINOR == INT_LIST_PROJECT_VERSION_MINOR);
static_assert(INT_LIST_VERSION_PATCH == INT_LIST_PROJECT_VERSION_PATCH);

namespace {

#if INT_LIST_EXPECTED_EXCEPTIONS
TEST(IntList, NegativeCapacityFailsWithBadAlloc) {
    for (const std::int32_t capacity : std::array<std::int32_t, 2>{-1, INT32_MIN}) {
        EXPECT_THROW(makeAndEscape(capacity), std::bad_alloc) << "capacity " << capacity;
    }
}

TEST(IntList, CapacityPastTheAddressSpaceFailsWithBadAlloc) {
    if constexpr (!addresses32) {
        GTEST_SKIP() << "a 32-bit target's test: here INT32_MAX elements fit the address space";
    }
    EXPECT_THROW(makeAndEscape(INT32_MAX), std::bad_alloc);
}

// at checks in every mode: it throws std::out_of_range with its line.
TEST(IntList, AtOutsideTheListThrowsOutOfRange) {
    IntList list(4);
    list.addRange({5, 6});
    const IntList& constList = list;
    EXPECT_EQ(list.at(1), 6);
    EXPECT_EQ(&constList.at(0), list.data());
    for (const std::int32_t position : {-1, 2, 3, 4, INT32_MIN, INT32_MAX}) {
        try {
            static_cast<void>(position % 2 == 0 ? list.at(position) : constList.at(position));
            ADD_FAILURE() << "at(" << position << ") returned";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), brokenLimitLine("at_outside_the_list")) << position;
        }
    }
    // A position of a wider type is compared whole, never cut to 32 bits.
    for (const std::uint64_t position : {std::uint64_t{1} << 32U, (std::uint64_t{1} << 32U) + 1,
                                         std::uint64_t{UINT32_MAX} + 2, UINT64_MAX}) {
        EXPECT_THROW(static_cast<void>(list.at(position)), std::out_of_range) << position;
        EXPECT_THROW(static_cast<void>(constList.at(static_cast<std::int64_t>(position))),
                     std::out_of_range)
            << position;
    }
}
#endif

// Iterators that measure their distance: as many values as fit make a list,
// in every mode.
TEST(IntList, CountingIteratorsMakeAListOfTheirValues) {
    const IntList list(CountingIterator{}, CountingIterator{3});
    EXPECT_EQ(list.getCount(), 3);
    EXPECT_EQ(list.getCapacity(), 3);
    EXPECT_EQ(list[2], 0);
}

// More values than INT32_MAX are storage no list can have: refused before
// any is read.
#if INT_LIST_EXPECTED_EXCEPTIONS
TEST(IntList, MoreValuesThanACapacityCountsAreRefused) {
    EXPECT_THROW(IntList(CountingIterator{}, CountingIterator{std::int64_t{INT32_MAX} + 1}),
                 std::bad_array_new_length);
}

// A reversed pair is no number of values: refused as a negative capacity.
TEST(IntList, ReversedPairIsRefusedAsANegativeCapacity) {
    EXPECT_THROW(IntList(CountingIterator{3}, CountingIterator{}), std::bad_array_new_length);
    EXPECT_THROW(IntList(CountingIterator{std::int64_t{1} << 32U}, CountingIterator{}),
                 std::bad_array_new_length);
}
#endif

// The seed of the first sequence; INT_LIST_MODEL_SEED repeats a failing run.
std::uint32_t firstSeed() {
    const char* given = std::getenv("INT_LIST_MODEL_SEED");
    return given != nullptr ? static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10))
                            : 20261220U;
}

// Every member of the catalogue, in its order, each call compared with the
// model's.
TEST(IntList, EveryMemberBehavesAsItsModel) {
    for (const std::int32_t capacity : std::array<std::int32_t, 3>{0, 1, maxCapacity}) {
        const std::size_t row = firstMemberMismatched(capacity, firstSeed());
        EXPECT_EQ(row, 0U) << "capacity " << capacity << ": "
                           << (row > 0 ? members.at(row - 1).name : "");
    }
}

// The same in the constant-evaluation unit, at run time.
TEST(IntList, ConstantEvaluationUnitsMembersBehaveAsTheirModelAtRunTime) {
    EXPECT_TRUE(catalogueMembersHoldAtRunTime());
}

// Two lists and their models driven side by side through short random
// sequences of the catalogue's members, compared after every step.
TEST(IntList, BehavesAsItsModelOverRandomSequences) {
    constexpr int sequences = 3000;
    constexpr int steps = 30;
    const std::uint32_t base = firstSeed();
    for (int sequence = 0; sequence < sequences; ++sequence) {
        const std::uint32_t seed = base + static_cast<std::uint32_t>(sequence);
        SCOPED_TRACE("sequence seed " + std::to_string(seed) +
                     "; repeat it first with INT_LIST_MODEL_SEED=" + std::to_string(seed));
        Choices choices(seed);
        std::array<Side, 2> sides;
        renew(sides[0], choices);
        renew(sides[1], choices);
        for (int step = 0; step < steps; ++step) {
            const Step taken = randomStep(sides, choices);
            ASSERT_FALSE(taken.found.found()) << "after step " << step << ", " << described(taken);
        }
    }
}

// The failures that stop the program, each where the build's settings say it
// must: a broken limit where the checks are asked for, an allocation failure
// where exceptions are off. Guarded by those settings, not by the header's
// own macros, so that a mode chosen wrong can't take these tests away with it.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): read by #if
#define INT_LIST_TEST_STOPS (INT_LIST_EXPECTED_CHECKED || !INT_LIST_EXPECTED_EXCEPTIONS)
#if INT_LIST_TEST_STOPS && defined(GTEST_HAS_DEATH_TEST) && GTEST_HAS_DEATH_TEST
#if !INT_LIST_EXPECTED_EXCEPTIONS
// Without exceptions a list that can't have its storage stops the program,
// in every mode: no list may exist then.
TEST(IntListDeathTest, NegativeCapacityAbortsWithItsLine) {
    for (const std::int32_t capacity : std::array<std::int32_t, 2>{-1, INT32_MIN}) {
        EXPECT_EXIT(makeAndEscape(capacity), endedByAbort,
                    onlyLine(brokenLimitLine("negative_capacity")))
            << "capacity " << capacity;
    }
}

// at stops where exceptions are off, in every mode.
TEST(IntListDeathTest, AtOutsideTheListAbortsWithItsLine) {
    const std::string line = onlyLine(brokenLimitLine("at_outside_the_list"));
    EXPECT_EXIT(
        {
            IntList list(2);
            list.add(1);
            static_cast<void>(list.at(unseen(1)));
        },
        endedByAbort, line);
    EXPECT_EXIT(
        {
            const IntList list(2);
            static_cast<void>(list.at(unseen(-1)));
        },
        endedByAbort, line);
    EXPECT_EXIT(
        {
            IntList list(2);
            list.add(1);
            static_cast<void>(list.at(std::uint64_t{1} << 32U));
        },
        endedByAbort, line);
}

TEST(IntListDeathTest, ReversedPairAbortsAsANegativeCapacity) {
    EXPECT_EXIT(escape(IntList(CountingIterator{3}, CountingIterator{})), endedByAbort,
                onlyLine(brokenLimitLine("negative_capacity")));
}

TEST(IntListDeathTest, MoreValuesThanACapacityCountsAbortWithItsLine) {
    EXPECT_EXIT(escape(IntList(CountingIterator{}, CountingIterator{std::int64_t{INT32_MAX} + 1})),
                endedByAbort, onlyLine(brokenLimitLine("no_storage")));
}

// INT32_MAX elements: past a 32-bit address space, and past a 64-bit
// process's once its address space is limited (test_support.hpp).
TEST(IntListDeathTest, StorageThatCantBeHadAbortsWithItsLine) {
    if constexpr (!storageCanBeRefused) {
        GTEST_SKIP() << storageFits;
    }
    EXPECT_EXIT(makeWithStorageThatCantBeHad(makeAndEscape), endedByAbort,
                onlyLine(brokenLimitLine("no_storage")));
}
#endif

#if INT_LIST_EXPECTED_CHECKED
// Every broken limit of the catalogue, each accessor const
// and not, on both sides of the storage.
TEST(IntListDeathTest, BrokenLimitsAbortWithTheirLine) {
    forEachBrokenLimit([](const char* name, const char* line, void (*call)()) {
        EXPECT_EXIT(call(), endedByAbort, onlyLine(line)) << name;
    });
}
#endif
#elif INT_LIST_TEST_STOPS
TEST(IntListDeathTest, FailuresAbortWithTheirLine) {
    GTEST_SKIP() << "GoogleTest has no death tests here: this platform can't start the "
                    "child process a death test runs in";
}
#endif

}  // namespace
