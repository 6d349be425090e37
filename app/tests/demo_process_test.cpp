// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// The real int_list_demo on Linux, its standard output a packet pipe so that
// each of its writes arrives on its own, watched while the program runs. What
// holds on every platform (the transcript, the wait, the status and the error
// lines) demo_end_to_end.cmake checks.

#include <gtest/gtest.h>

#include "program_texts.hpp"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A descriptor closed when it goes out of scope.
class Fd {
public:
    Fd() = default;
    explicit Fd(int owned) : fd(owned) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd(Fd&& other) noexcept : fd(other.fd) { other.fd = -1; }
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            reset();
            fd = other.fd;
            other.fd = -1;
        }
        return *this;
    }
    ~Fd() { reset(); }

    [[nodiscard]] int get() const { return fd; }
    void reset() {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }

private:
    int fd = -1;
};

// The emulator command of a cross build whose programs this host can't start
// by itself (INT_LIST_EMULATOR, its words joined by '|'), or none.
std::vector<std::string> emulatorCommand() {
    std::vector<std::string> words;
#ifdef INT_LIST_EMULATOR
    const std::string joined = INT_LIST_EMULATOR;
    std::size_t start = 0;
    while (!joined.empty()) {
        const std::size_t end = joined.find('|', start);
        words.push_back(joined.substr(start, end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
#endif
    return words;
}

// Starts `program` with `arguments` (argv[0] first) and `environment`, its
// standard input, output and error the descriptors given, and SIGPIPE at its default action, as a
// shell starts it, so that only the program itself can keep a closed pipe from killing it. Returns
// its pid, or -1 after adding a GoogleTest failure.
pid_t spawnWithStreams(const std::string& program, std::vector<std::string> arguments,
                       char** environment, int input, int output, int errors) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, 0);
    posix_spawn_file_actions_adddup2(&actions, output, 1);
    posix_spawn_file_actions_adddup2(&actions, errors, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaulted;
    sigemptyset(&defaulted);
    sigaddset(&defaulted, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaulted);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    // A program built for another machine starts through the build's
    // emulator, which runs `program` with the remaining arguments.
    std::string started = program;
    const std::vector<std::string> emulator = emulatorCommand();
    if (!emulator.empty()) {
        started = emulator.front();
        arguments.front() = program;
        arguments.insert(arguments.begin(), emulator.begin(), emulator.end());
    }

    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    pid_t pid = -1;
    const int failed =
        posix_spawn(&pid, started.c_str(), &actions, &attributes, argv.data(), environment);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) {
        ADD_FAILURE() << "could not start " << program << ": errno " << failed;
        return -1;
    }
    return pid;
}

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
    Fd input;   // write end of the child's standard input
    Fd output;  // read end of the child's standard output
    Fd errors;  // read end of the child's standard error
};

// Starts the program as a shell would (see spawnWithStreams), its standard
// output a packet pipe.
Demo startDemo(std::vector<std::string> arguments = {"int_list_demo"},
               char** environment = environ) {
    Demo demo;
    Pipe input = makePipe();
    Pipe output = makePipe(true);
    Pipe errors = makePipe();
    demo.pid = spawnWithStreams(INT_LIST_DEMO_PATH, std::move(arguments), environment,
                                input.read.get(), output.write.get(), errors.write.get());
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
    for (const ProgramInput& input : programInputs) {
        Demo demo = startDemo();
        writeAll(demo.input.get(), input.typed);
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
    Demo demo = startDemo({"int_list_demo", "--help", "-n", "5"}, environment.data());
    writeAll(demo.input.get(), "1\n");
    demo.input.reset();

    EXPECT_EQ(readAllPackets(demo.output.get()), expectedLines);
    const int status = waitFor(demo);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
