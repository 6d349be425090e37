// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
#include "demonstration.hpp"

#include "program_texts.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <functional>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

std::string rest(std::istream& input) {
    input.clear();
    std::ostringstream unread;
    unread << input.rdbuf();
    return unread.str();
}

struct Outcome {
    int status;
    std::string output;
    std::string errors;
    bool inputFailed;  // the input stream's state as the run left it
    std::string unread;
};

Outcome runWith(const std::string& typed) {
    std::istringstream input(typed);
    std::ostringstream output;
    std::ostringstream errors;
    const int status = runDemonstration(input, output, errors);
    const bool inputFailed = input.fail();
    return {status, output.str(), errors.str(), inputFailed, rest(input)};
}

// Keeps every byte written and the bytes each flush made visible.
class RecordingBuffer : public std::stringbuf {
public:
    std::vector<std::string> flushed;

    [[nodiscard]] std::string pending() const { return str().substr(visible); }

protected:
    int sync() override {
        flushed.push_back(pending());
        visible = str().size();
        return 0;
    }

private:
    std::size_t visible = 0;
};

// Input that calls `onFirstRead` when the run first reads it, then gives `typed`.
class ProbingInput : public std::streambuf {
public:
    ProbingInput(std::string typedText, std::function<void()> probe)
        : typed(std::move(typedText)), onFirstRead(std::move(probe)) {}
    bool read = false;

protected:
    int_type underflow() override {
        if (!read) {
            read = true;
            onFirstRead();
            // A get area is a pointer range by its definition.
            // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic)
            setg(typed.data(), typed.data(), typed.data() + typed.size());
        }
        return gptr() == egptr() ? traits_type::eof() : traits_type::to_int_type(*gptr());
    }

private:
    std::string typed;
    std::function<void()> onFirstRead;
};

TEST(DemonstrationRun, WritesTheExactTranscript) {
    const Outcome run = runWith("42\n");
    EXPECT_EQ(run.output, expectedTranscript);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.status, 0);
}

TEST(DemonstrationRun, FlushesEveryLineBeforeWaitingForInput) {
    RecordingBuffer outputBuffer;
    std::ostream output(&outputBuffer);
    std::size_t flushesBeforeFirstRead = 0;
    ProbingInput inputBuffer("", [&] { flushesBeforeFirstRead = outputBuffer.flushed.size(); });
    std::istream input(&inputBuffer);
    std::ostringstream errors;

    EXPECT_EQ(runDemonstration(input, output, errors), 0);
    EXPECT_EQ(outputBuffer.flushed, expectedLines) << "one flush right after each line";
    EXPECT_EQ(outputBuffer.pending(), "") << "nothing left unflushed";
    EXPECT_TRUE(inputBuffer.read) << "the run waits on its input";
    EXPECT_EQ(flushesBeforeFirstRead, expectedLines.size());
}

// Whatever is typed, exactly one integer extraction happens, and it never
// changes the transcript or the status. The caller's stream is left as the
// standard extraction of a 32-bit integer leaves it: failed when no number
// was there or the number does not fit.
TEST(DemonstrationRun, ReadsOneIntegerWhateverIsTyped) {
    struct Case {
        std::string typed;
        std::string unread;
        bool failed;
    };
    const std::vector<Case> cases{
        {"42\n", "\n", false},
        {"42\n17\n", "\n17\n", false},
        {"  42\n", "\n", false},
        {"\n \n\t\n-7\nmore", "\nmore", false},
        {"+5", "", false},
        {"2147483647\n", "\n", false},
        {"-2147483648\n", "\n", false},
        {"", "", true},
        {"   \n\n", "", true},
        {"abc\n", "abc\n", true},
        {"2147483648\n", "\n", true},
        {"-2147483649\n", "\n", true},
        {"99999999999\n", "\n", true},
    };
    for (const Case& typed : cases) {
        const Outcome run = runWith(typed.typed);
        EXPECT_EQ(run.output, expectedTranscript) << "typed: " << typed.typed;
        EXPECT_EQ(run.errors, "") << "typed: " << typed.typed;
        EXPECT_EQ(run.status, 0) << "typed: " << typed.typed;
        EXPECT_EQ(run.inputFailed, typed.failed) << "typed: " << typed.typed;
        EXPECT_EQ(run.unread, typed.unread) << "typed: " << typed.typed;
    }
}

// Output that accepts `accepted` bytes and then refuses every write; or, when
// failFlush is set, takes every byte but fails each flush, as a full disk or a
// closed pipe does for a buffered stream. Each failure leaves `error` in errno,
// as a file stream's failed write does; 0 stands for a stream that is no file,
// which leaves errno as it found it.
class FailingBuffer : public std::streambuf {
public:
    FailingBuffer(std::size_t acceptedBytes, bool failEveryFlush, int errorLeft = 0)
        : accepted(acceptedBytes), failFlush(failEveryFlush), error(errorLeft) {}

protected:
    int_type overflow(int_type character) override {
        if (traits_type::eq_int_type(character, traits_type::eof())) {
            return traits_type::not_eof(character);
        }
        if (written == accepted) {
            fail();
            return traits_type::eof();
        }
        ++written;
        return character;
    }
    int sync() override {
        if (failFlush) {
            fail();
            return -1;
        }
        return 0;
    }

private:
    void fail() const {
        if (error != 0) {
            errno = error;
        }
    }

    std::size_t accepted;
    bool failFlush;
    int error;
    std::size_t written = 0;
};

const std::string errorLine =
    "int_list_demo: error: could not write the transcript to standard output";

// The error line comes after the wait, flushed, so that a caller's buffered
// error stream holds nothing back when the run returns. A stream that is no
// file gives no reason, whatever errno held before.
TEST(DemonstrationRun, ReportsOutputThatCannotBeWrittenAfterTheWait) {
    struct Case {
        const char* name;
        std::size_t accepted;
        bool failFlush;
        bool failedBefore;  // the caller hands over a stream already failed
    };
    const std::vector<Case> cases{
        {"first write refused", 0, false, false},
        {"write refused in the middle of line 3", 35, false, false},
        {"last byte refused", expectedTranscript.size() - 1, false, false},
        {"every flush fails", expectedTranscript.size(), true, false},
        {"stream failed before the run", expectedTranscript.size(), false, true},
    };
    for (const Case& failure : cases) {
        FailingBuffer outputBuffer(failure.accepted, failure.failFlush);
        std::ostream output(&outputBuffer);
        if (failure.failedBefore) {
            output.setstate(std::ios::failbit);
        }
        RecordingBuffer errorsBuffer;
        std::ostream errors(&errorsBuffer);
        std::string errorsAtRead = "(never read)";
        ProbingInput inputBuffer("42\nrest", [&] { errorsAtRead = errorsBuffer.str(); });
        std::istream input(&inputBuffer);

        errno = EACCES;  // stale: no write of the run left it
        EXPECT_EQ(runDemonstration(input, output, errors), 1) << failure.name;
        EXPECT_EQ(errorsAtRead, "") << failure.name << ": nothing reported before the wait";
        EXPECT_EQ(rest(input), "\nrest") << failure.name << ": the run still waits for its number";
        EXPECT_EQ(errorsBuffer.str(), errorLine + "\n")
            << failure.name << ": a stream that is no file gives no reason";
        EXPECT_EQ(errorsBuffer.pending(), "") << failure.name << ": the error line is flushed";
    }
}

// The reason is the one the failed write left, though the read that follows
// leaves errno changed.
TEST(DemonstrationRun, NamesTheReasonTheFailedWriteLeft) {
    for (const bool failFlush : {false, true}) {
        FailingBuffer outputBuffer(failFlush ? expectedTranscript.size() : 20, failFlush, ENOSPC);
        std::ostream output(&outputBuffer);
        std::ostringstream errors;
        ProbingInput inputBuffer("42\n", [] { errno = EINTR; });
        std::istream input(&inputBuffer);

        EXPECT_EQ(runDemonstration(input, output, errors), 1);
        EXPECT_EQ(errors.str(), errorLine + ": " + std::generic_category().message(ENOSPC) + "\n")
            << (failFlush ? "failed flush" : "refused write");
    }
}

TEST(DemonstrationRun, FullyWrittenOutputIsNotAFailure) {
    FailingBuffer outputBuffer(expectedTranscript.size(), false);
    std::ostream output(&outputBuffer);
    std::istringstream input("");
    std::ostringstream errors;
    EXPECT_EQ(runDemonstration(input, output, errors), 0);
    EXPECT_EQ(errors.str(), "");
}

}  // namespace
