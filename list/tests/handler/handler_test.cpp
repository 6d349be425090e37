// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// A program that decides what a broken limit does: it defines
// int_list::onBrokenLimit, which its units built with
// INT_LIST_BROKEN_LIMIT_HANDLER=1 call instead of writing their line. This
// file is built without the switch, so its own broken limits keep the
// default: the line, then abort.
#include <int_list/int_list.hpp>

#include "../catalogue.hpp"
#include "../stops.hpp"
#include "../test_support.hpp"
#include "handled_calls.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
// Whether the handler ends the program itself, with status 7, or returns.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the handler's setting
bool handlerExits = false;
constexpr int handlerStatus = 7;
}  // namespace

// Writes what it is given, marked as its own, then exits or returns.
void int_list::onBrokenLimit(const char* message) noexcept {
    static_cast<void>(std::fprintf(stderr, "handler: %s\n", message));
    if (handlerExits) {
        std::_Exit(handlerStatus);
    }
}

namespace {

// Inside the limits the handler's forms do what the others do, and reach
// no handler.
TEST(IntListHandler, CallsInsideTheLimitsReachNoHandler) {
    EXPECT_EQ(handledEveryMember(maxCapacity), 0U);
    EXPECT_EQ(firstMemberMismatched(maxCapacity, 1), 0U);
}

#if defined(GTEST_HAS_DEATH_TEST) && GTEST_HAS_DEATH_TEST
std::string handled(const char* message) {
    return onlyLine(("handler: " + std::string(message)).c_str());
}

// A handler that returns is followed by abort: the broken call never goes on.
TEST(IntListHandlerDeathTest, EveryBrokenLimitReachesTheHandlerThenAborts) {
    forEachHandledLimit([](const char* name, const char* line, void (*call)()) {
        EXPECT_EXIT(call(), endedByAbort, handled(line)) << name;
    });
}

TEST(IntListHandlerDeathTest, HandlerMayEndTheProgramItself) {
    forEachHandledLimit([](const char* name, const char* line, void (*call)()) {
        EXPECT_EXIT(
            {
                handlerExits = true;
                call();
            },
            testing::ExitedWithCode(handlerStatus), handled(line))
            << name;
    });
}

TEST(IntListHandlerDeathTest, UnitWithoutTheSwitchWritesItsLine) {
    EXPECT_EXIT(IntList(0).add(1), endedByAbort, onlyLine(handledLine("add_to_empty")));
}

#ifdef INT_LIST_HANDLER_TEST_NO_EXCEPTIONS
TEST(IntListHandlerDeathTest, WithoutExceptionsANegativeCapacityReachesTheHandler) {
    EXPECT_EXIT(makeHandledWithoutExceptions(-1), endedByAbort,
                handled(handledLine("negative_capacity")));
}

// at's check is the handler's too where exceptions are off, in every mode.
TEST(IntListHandlerDeathTest, WithoutExceptionsAtOutsideTheListReachesTheHandler) {
    EXPECT_EQ(handledAtWithoutExceptions(3, 2), 4);
    EXPECT_EXIT(static_cast<void>(handledAtWithoutExceptions(3, 3)), endedByAbort,
                handled(handledLine("at_outside_the_list")));
}

TEST(IntListHandlerDeathTest, WithoutExceptionsStorageThatCantBeHadReachesTheHandler) {
    if constexpr (!storageCanBeRefused) {
        GTEST_SKIP() << storageFits;
    }
    EXPECT_EXIT(makeWithStorageThatCantBeHad(makeHandledWithoutExceptions), endedByAbort,
                handled(handledLine("no_storage")));
}
#endif
#else
TEST(IntListHandlerDeathTest, EveryBrokenLimitReachesTheHandlerThenAborts) {
    GTEST_SKIP() << "GoogleTest has no death tests here: this platform can't start the "
                    "child process a death test runs in";
}
#endif

}  // namespace
