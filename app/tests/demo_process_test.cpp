// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// The real int_list_demo on Linux, its standard output a packet pipe so that
// each of its writes arrives on its own, watched while the program runs. The
// tests that run everywhere are in demo_end_to_end_test.cpp.

#include <gtest/gtest.h>

#include "child_process.hpp"
#include "expected_transcript.hpp"

#include <cerrno>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Long enough for a slow sanitizer or valgrind run; a hang fails, never waits forever.
constexpr int patienceMs = 20000;

struct Pipe {
    Fd read;
    Fd write;
};

// Packet mode (O_DIRECT) keeps the boundary of every write, so one read()
// returns what one write() of the program wrote.
Pipe makePipe(bool packets = false) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | (packets ? O_DIRECT : 0)) != 0) {
        ADD_FAILURE() << "pipe2 failed: errno " << errno;
        return {};
    }
    return {Fd(fds[0]), Fd(fds[1])};
}

// Reads one write's worth from a packet pipe; nullopt at end of file or when
// nothing arrives in time.
std::optional<std::string> readPacket(int fd, int timeoutMs = patienceMs) {
    pollfd waiting{fd, POLLIN, 0};
    if (::poll(&waiting, 1, timeoutMs) != 1) {
        return std::nullopt;
    }
    char buffer[65536];
    const ssize_t size = ::read(fd, buffer, sizeof buffer);
    if (size <= 0) {
        return std::nullopt;
    }
    return std::string(buffer, static_cast<std::size_t>(size));
}

std::vector<std::string> readAllPackets(int fd) {
    std::vector<std::string> packets;
    while (std::optional<std::string> packet = readPacket(fd)) {
        packets.push_back(*packet);
    }
    return packets;
}

void writeAll(int fd, const std::string& text) {
    ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

struct Demo {
    pid_t pid = -1;
    Fd input;   // write end of the child's standard input, unless it was closed
    Fd output;  // read end of the child's standard output
    Fd errors;  // read end of the child's standard error
};

// Starts the program as a shell would (see spawnWithStreams), its standard
// output a packet pipe.
Demo startDemo(bool closeInput = false, std::vector<std::string> arguments = {"int_list_demo"},
               char** environment = environ) {
    Demo demo;
    Pipe input = makePipe();
    Pipe output = makePipe(true);
    Pipe errors = makePipe();
    demo.pid = spawnWithStreams(INT_LIST_DEMO_PATH, std::move(arguments), environment,
                                closeInput ? -1 : input.read.get(), output.write.get(),
                                errors.write.get());
    demo.input = std::move(input.write);
    demo.output = std::move(output.read);
    demo.errors = std::move(errors.read);
    return demo;
}

// Waits for the child; the raw wait status, or -1 when there is no child.
int waitFor(Demo& demo) {
    if (demo.pid < 0) {
        return -1;
    }
    int status = 0;
    while (::waitpid(demo.pid, &status, 0) < 0 && errno == EINTR) {
    }
    demo.pid = -1;
    return status;
}

std::string readAll(int fd) {
    std::string text;
    for (const std::string& chunk : readAllPackets(fd)) {
        text += chunk;
    }
    return text;
}

class DemoProcess : public ::testing::Test {
protected:
    // The test writes to pipes the child may have left; that must fail, not kill it.
    void SetUp() override { previous = std::signal(SIGPIPE, SIG_IGN); }
    void TearDown() override { static_cast<void>(std::signal(SIGPIPE, previous)); }

private:
    void (*previous)(int) = SIG_DFL;
};

TEST_F(DemoProcess, WritesEachLineInOneWriteAndEndsForEveryInput) {
    struct Case {
        const char* name;
        std::string typed;
        bool closeInput;
    };
    const std::vector<Case> cases{
        {"a number", "42\n", false},
        {"empty input", "", false},
        {"closed input", "", true},
        {"text that is not a number", "abc\n", false},
        {"blank lines, then a number", "\n   \n\t\n42\n", false},
        {"a number after two blanks", "  42\n", false},
    };
    for (const Case& input : cases) {
        Demo demo = startDemo(input.closeInput);
        if (!input.closeInput) {
            writeAll(demo.input.get(), input.typed);
        }
        demo.input.reset();

        EXPECT_EQ(readAllPackets(demo.output.get()), expectedLines) << input.name;
        EXPECT_EQ(readAll(demo.errors.get()), "") << input.name;
        const int status = waitFor(demo);
        EXPECT_TRUE(WIFEXITED(status)) << input.name;
        EXPECT_EQ(WEXITSTATUS(status), 0) << input.name;
    }
}

TEST_F(DemoProcess, ShowsTheWholeTranscriptWhileWaitingForANumber) {
    Demo demo = startDemo();
    for (const std::string& line : expectedLines) {
        EXPECT_EQ(readPacket(demo.output.get()), line);
    }

    // Blank lines do not end the wait: no more output and no hang-up from an exit.
    writeAll(demo.input.get(), "\n   \n\n");
    pollfd stillOpen{demo.output.get(), POLLIN, 0};
    EXPECT_EQ(::poll(&stillOpen, 1, 300), 0) << "the program went on before a number came";

    writeAll(demo.input.get(), "  42\n");
    EXPECT_EQ(readPacket(demo.output.get()), std::nullopt) << "nothing after the number";
    const int status = waitFor(demo);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readAll(demo.errors.get()), "");
}

TEST_F(DemoProcess, IgnoresArgumentsAndEnvironment) {
    std::string locale = "LC_ALL=de_DE.UTF-8";
    std::string language = "LANG=fr_FR.UTF-8";
    std::vector<char*> environment{locale.data(), language.data(), nullptr};
    Demo demo = startDemo(false, {"int_list_demo", "--help", "-n", "5"}, environment.data());
    writeAll(demo.input.get(), "1\n");
    demo.input.reset();

    EXPECT_EQ(readAllPackets(demo.output.get()), expectedLines);
    const int status = waitFor(demo);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
