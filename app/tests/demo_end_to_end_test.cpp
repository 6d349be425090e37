// The real int_list_demo as a user meets it, on every platform: started as a
// process, given input, its output and status read back.

#include "child_process.hpp"
#include "expected_transcript.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Text streams end lines with CRLF on Windows.
#ifdef _WIN32
constexpr const char* newline = "\r\n";
#else
constexpr const char* newline = "\n";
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
        const ChildRun run = runChild(INT_LIST_DEMO_PATH, input.typed, ChildOutput::captured);
        EXPECT_EQ(run.output, expectedOutput) << input.name;
        EXPECT_EQ(run.errors, "") << input.name;
        EXPECT_TRUE(run.exited) << input.name;
        EXPECT_EQ(run.status, 0) << input.name;
    }
}

TEST(DemoEndToEnd, UnwritableOutputEndsWithStatusOneAndOneErrorLine) {
    struct Case {
        const char* name;
        ChildOutput output;
    };
    std::vector<Case> cases{
        {"pipe closed by its reader", ChildOutput::closedPipe},
        {"output open only for reading", ChildOutput::readOnly},
    };
    if (hasFullDevice()) {
        cases.push_back({"full device", ChildOutput::fullDevice});
    }
    for (const Case& failure : cases) {
        const ChildRun run = runChild(INT_LIST_DEMO_PATH, "42\n", failure.output);
        EXPECT_TRUE(run.exited) << failure.name;
        EXPECT_EQ(run.status, 1) << failure.name;
        EXPECT_NE(run.errors.find("standard output"), std::string::npos) << failure.name;
        EXPECT_EQ(run.errors.find(newline), run.errors.size() - std::string(newline).size())
            << failure.name << ": one line";
    }
}

}  // namespace
