// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
#ifndef INT_LIST_CHILD_PROCESS_HPP
#define INT_LIST_CHILD_PROCESS_HPP

#include <cstdint>
#include <string>

// Runs a program as a child process with its standard streams redirected, on
// POSIX systems and on Windows alike.

// What the child's standard output is.
enum class ChildOutput : std::uint8_t {
    captured,    // a pipe read to its end by this side
    closedPipe,  // a pipe whose reading end is already closed
    readOnly,    // the null device, opened for reading only
    fullDevice,  // a device that refuses every write for lack of space
};

// Whether this platform has a device for ChildOutput::fullDevice.
bool hasFullDevice();

struct ChildRun {
    bool exited = false;  // ended by returning or exiting, not killed
    int status = -1;      // its exit status, when it exited
    std::string output;   // standard output byte for byte, when captured
    std::string errors;   // standard error byte for byte
};

// Starts `program` with no arguments, gives it `typed` on standard input and
// then closes it, and waits until it ends. On POSIX systems the child starts
// with SIGPIPE at its default action, as a shell starts it. Adds a GoogleTest
// failure, and returns a run that did not exit, when the child can't be started.
ChildRun runChild(const std::string& program, const std::string& typed, ChildOutput output);

#ifndef _WIN32
#include <sys/types.h>
#include <unistd.h>

#include <vector>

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

// Starts `program` with `arguments` (argv[0] first) and `environment`, its
// standard input, output and error the descriptors given (input -1: closed),
// and SIGPIPE at its default action, as a shell starts it, so that only the
// program itself can keep a closed pipe from killing it. Returns its pid, or
// -1 after adding a GoogleTest failure.
pid_t spawnWithStreams(const std::string& program, std::vector<std::string> arguments,
                       char** environment, int input, int output, int errors);
#endif

#endif  // INT_LIST_CHILD_PROCESS_HPP
