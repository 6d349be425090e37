// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// What the death tests expect of a program that the list stops.
#ifndef INT_LIST_TESTS_STOPS_HPP
#define INT_LIST_TESTS_STOPS_HPP

#include <gtest/gtest.h>

#include <string>

#if defined(GTEST_HAS_DEATH_TEST) && GTEST_HAS_DEATH_TEST
#include <csignal>

// A stop ends the program by abort(): SIGABRT, with no exit handlers run.
// Windows has no signals; its abort() ends the process with status 3.
#ifdef _WIN32
inline const auto endedByAbort = testing::ExitedWithCode(3);
#else
inline const auto endedByAbort = testing::KilledBySignal(SIGABRT);
#endif

// Standard error holds exactly the given line and nothing else. No message
// has a character special to GoogleTest's regular expressions. (On Windows
// the child writes CRLF, which GoogleTest reads back as text: "\n" again.)
// Under qemu-user, which runs the cross builds' tests, the emulator itself
// adds one line of its own when the program it runs dies by a signal.
inline std::string onlyLine(const char* line) {
#ifdef INT_LIST_TESTS_UNDER_QEMU
    return std::string("^") + line + "\n(qemu: uncaught target signal [^\n]*\n)?$";
#else
    return std::string("^") + line + "\n$";
#endif
}
#endif

#endif  // INT_LIST_TESTS_STOPS_HPP
