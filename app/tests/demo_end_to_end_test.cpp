// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// The real int_list_demo as a user meets it, on every platform: started as a
// process, given input, its output and status read back.

#include "child_process.hpp"
#include "expected_transcript.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Text streams end lines with CRLF on Windows. Its C runtime leaves EINVAL for
// a write to a pipe whose reader has gone, where POSIX systems leave EPIPE.
#ifdef _WIN32
constexpr const char* newline = "\r\n";
constexpr int closedPipeError = EINVAL;
#else
constexpr const char* newline = "\n";
constexpr int closedPipeError = EPIPE;
#endif

// `text` with each LF written as this platform's line end.
std::string asWritten(const std::string& text) {
    std::string written;
    for (const char character : text) {
        if (character == '\n') {
            written += newline;
        } else {
            written += character;
        }
    }
    return written;
}

// The program under test: the one this build made, or a copy of it named by
// INT_LIST_DEMO, such as the one unpacked from a package.
const std::string demoPath = [] {
    const char* named = std::getenv("INT_LIST_DEMO");
    return std::string(named != nullptr && *named != '\0' ? named : INT_LIST_DEMO_PATH);
}();

const std::string expectedOutput = [] {
    std::string transcript;
    for (const std::string& line : expectedLines) {
        transcript += asWritten(line);
    }
    return transcript;
}();

TEST(DemoEndToEnd, WritesTheExactTranscriptAndEndsForEveryInput) {
    struct Case {
        const char* name;
        std::string typed;
    };
    const std::vector<Case> cases{
        {"a number", "42\n"},
        {"empty input", ""},
        {"text that is not a number", "abc\n"},
    };
    for (const Case& input : cases) {
        const ChildRun run = runChild(demoPath, input.typed, ChildOutput::captured);
        EXPECT_EQ(run.output, expectedOutput) << input.name;
        EXPECT_EQ(run.errors, "") << input.name;
        EXPECT_TRUE(run.exited) << input.name;
        EXPECT_EQ(run.status, 0) << input.name;
    }
}

// The error line names the cause in the system's own words: the C library's
// text for the error the failed write left.
TEST(DemoEndToEnd, UnwritableOutputEndsWithStatusOneAndItsCause) {
    struct Case {
        const char* name;
        ChildOutput output;
        int cause;
    };
    std::vector<Case> cases{
        {"pipe closed by its reader", ChildOutput::closedPipe, closedPipeError},
        {"output open only for reading", ChildOutput::readOnly, EBADF},
    };
    if (hasFullDevice()) {
        cases.push_back({"full device", ChildOutput::fullDevice, ENOSPC});
    }
    for (const Case& failure : cases) {
        const ChildRun run = runChild(demoPath, "42\n", failure.output);
        EXPECT_TRUE(run.exited) << failure.name;
        EXPECT_EQ(run.status, 1) << failure.name;
        EXPECT_EQ(run.errors,
                  asWritten("int_list_demo: error: could not write the transcript to standard "
                            "output: " +
                            std::generic_category().message(failure.cause) + "\n"))
            << failure.name;
    }
}

}  // namespace
