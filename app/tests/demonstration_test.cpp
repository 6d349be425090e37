#include "demonstration.hpp"

#include "expected_transcript.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

const std::string expectedTranscript = [] {
    std::string transcript;
    for (const std::string& line : expectedLines) {
        transcript += line;
    }
    return transcript;
}();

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
    std::string unread;
};

Outcome runWith(const std::string& typed) {
    std::istringstream input(typed);
    std::ostringstream output;
    std::ostringstream errors;
    const int status = runDemonstration(input, output, errors);
    return {status, output.str(), errors.str(), rest(input)};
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

// Input that notes how many flushes the output had seen when it was first read.
class WatchingInput : public std::streambuf {
public:
    explicit WatchingInput(const RecordingBuffer& output) : watched(output) {}
    std::size_t flushesBeforeFirstRead = 0;
    bool read = false;

protected:
    int_type underflow() override {
        if (!read) {
            read = true;
            flushesBeforeFirstRead = watched.flushed.size();
        }
        return traits_type::eof();
    }

private:
    const RecordingBuffer& watched;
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
    WatchingInput inputBuffer(outputBuffer);
    std::istream input(&inputBuffer);
    std::ostringstream errors;

    EXPECT_EQ(runDemonstration(input, output, errors), 0);
    EXPECT_EQ(outputBuffer.flushed, expectedLines) << "one flush right after each line";
    EXPECT_EQ(outputBuffer.pending(), "") << "nothing left unflushed";
    EXPECT_TRUE(inputBuffer.read) << "the run waits on its input";
    EXPECT_EQ(inputBuffer.flushesBeforeFirstRead, expectedLines.size());
}

// Whatever is typed, exactly one integer extraction happens, and it never
// changes the transcript or the status.
TEST(DemonstrationRun, ReadsOneIntegerWhateverIsTyped) {
    struct Case {
        std::string typed;
        std::string unread;
    };
    const std::vector<Case> cases{
        {"42\n", "\n"},
        {"42\n17\n", "\n17\n"},
        {"  42\n", "\n"},
        {"\n \n\t\n-7\nmore", "\nmore"},
        {"+5", ""},
        {"", ""},
        {"   \n\n", ""},
        {"abc\n", "abc\n"},
        {"99999999999\n", "\n"},
    };
    for (const Case& typed : cases) {
        const Outcome run = runWith(typed.typed);
        EXPECT_EQ(run.output, expectedTranscript) << "typed: " << typed.typed;
        EXPECT_EQ(run.errors, "") << "typed: " << typed.typed;
        EXPECT_EQ(run.status, 0) << "typed: " << typed.typed;
        EXPECT_EQ(run.unread, typed.unread) << "typed: " << typed.typed;
    }
}

// Output that accepts `accepted` bytes and then refuses every write; or, when
// failFlush is set, takes every byte but fails each flush, as a full disk or a
// closed pipe does for a buffered stream.
class FailingBuffer : public std::streambuf {
public:
    FailingBuffer(std::size_t acceptedBytes, bool failEveryFlush)
        : accepted(acceptedBytes), failFlush(failEveryFlush) {}

protected:
    int_type overflow(int_type character) override {
        if (traits_type::eq_int_type(character, traits_type::eof())) {
            return traits_type::not_eof(character);
        }
        if (written == accepted) {
            return traits_type::eof();
        }
        ++written;
        return character;
    }
    int sync() override { return failFlush ? -1 : 0; }

private:
    std::size_t accepted;
    bool failFlush;
    std::size_t written = 0;
};

TEST(DemonstrationRun, ReportsOutputThatCannotBeWrittenAfterTheWait) {
    struct Case {
        const char* name;
        std::size_t accepted;
        bool failFlush;
    };
    const std::vector<Case> cases{
        {"first write refused", 0, false},
        {"write refused in the middle of line 3", 35, false},
        {"last byte refused", expectedTranscript.size() - 1, false},
        {"every flush fails", expectedTranscript.size(), true},
    };
    for (const Case& failure : cases) {
        FailingBuffer outputBuffer(failure.accepted, failure.failFlush);
        std::ostream output(&outputBuffer);
        std::istringstream input("42\nrest");
        std::ostringstream errors;

        EXPECT_EQ(runDemonstration(input, output, errors), 1) << failure.name;
        EXPECT_EQ(rest(input), "\nrest") << failure.name << ": the run still waits for its number";
        const std::string message = errors.str();
        EXPECT_NE(message.find("standard output"), std::string::npos) << failure.name;
        EXPECT_EQ(message.find('\n'), message.size() - 1) << failure.name << ": one line";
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
