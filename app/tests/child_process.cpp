// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
#include "child_process.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

// POSIX defines it, but only some C libraries declare it (macOS's does not).
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables,readability-redundant-declaration)
extern char** environ;
#endif

// Each platform gives the same few steps: pipes and devices for the child's
// streams, starting it, feeding and reading them, and waiting for its end.
// runChild below is written once over them.
namespace {

#ifdef _WIN32

// A handle closed when it goes out of scope.
class Handle {
public:
    Handle() = default;
    explicit Handle(HANDLE owned) : handle(owned == INVALID_HANDLE_VALUE ? nullptr : owned) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    Handle(Handle&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            reset();
            handle = other.handle;
            other.handle = nullptr;
        }
        return *this;
    }
    ~Handle() { reset(); }

    [[nodiscard]] HANDLE get() const { return handle; }
    void reset() {
        if (handle != nullptr) {
            CloseHandle(handle);
            handle = nullptr;
        }
    }

private:
    HANDLE handle = nullptr;
};

using Stream = Handle;

struct Pipe {
    Handle read;
    Handle write;
};

// Only the child's end is inheritable.
Pipe makePipe(bool childReads) {
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    if (CreatePipe(&read, &write, &inheritable, 0) == 0) {
        ADD_FAILURE() << "CreatePipe failed: error " << GetLastError();
        return {};
    }
    Pipe pipe{Handle(read), Handle(write)};
    SetHandleInformation(childReads ? pipe.write.get() : pipe.read.get(), HANDLE_FLAG_INHERIT, 0);
    return pipe;
}

// The null device opened for reading only; Windows has no full device.
Stream openDevice(ChildOutput kind) {
    if (kind != ChildOutput::readOnly) {
        return {};
    }
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return Handle(CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                              OPEN_EXISTING, 0, nullptr));
}

struct Child {
    Handle process;
    Handle thread;
    [[nodiscard]] bool started() const { return process.get() != nullptr; }
};

Child start(const std::string& program, const Stream& input, const Stream& output,
            const Stream& errors) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.get();
    startup.hStdOutput = output.get();
    startup.hStdError = errors.get();
    PROCESS_INFORMATION process{};
    std::string commandLine = "\"" + program + "\"";
    if (CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                       nullptr, &startup, &process) == 0) {
        ADD_FAILURE() << "could not start " << program << ": error " << GetLastError();
        return {};
    }
    return {Handle(process.hProcess), Handle(process.hThread)};
}

void writeAll(const Stream& to, const std::string& text) {
    DWORD written = 0;
    WriteFile(to.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

std::string readToEnd(const Stream& from) {
    std::string text;
    char buffer[4096];
    DWORD size = 0;
    while (ReadFile(from.get(), buffer, static_cast<DWORD>(sizeof buffer), &size, nullptr) != 0 &&
           size > 0) {
        text.append(buffer, size);
    }
    return text;
}

void waitFor(const Child& child, ChildRun& run) {
    DWORD status = 0;
    WaitForSingleObject(child.process.get(), INFINITE);
    GetExitCodeProcess(child.process.get(), &status);
    run.exited = true;
    run.status = static_cast<int>(status);
}

}  // namespace

bool hasFullDevice() {
    return false;
}

#else  // POSIX

using Stream = Fd;

struct Pipe {
    Fd read;
    Fd write;
};

// Both ends close on exec; the child gets its end through dup2, which clears
// that, so which end it reads makes no difference here.
Pipe makePipe(bool /*childReads*/) {
    int fds[2];
    if (::pipe(fds) != 0) {
        ADD_FAILURE() << "pipe failed: errno " << errno;
        return {};
    }
    Pipe pipe{Fd(fds[0]), Fd(fds[1])};
    ::fcntl(pipe.read.get(), F_SETFD, FD_CLOEXEC);
    ::fcntl(pipe.write.get(), F_SETFD, FD_CLOEXEC);
    return pipe;
}

constexpr const char* fullDevicePath = "/dev/full";

// The null device opened for reading only, or the full device for writing.
Stream openDevice(ChildOutput kind) {
    return kind == ChildOutput::readOnly ? Fd(::open("/dev/null", O_RDONLY | O_CLOEXEC))
                                         : Fd(::open(fullDevicePath, O_WRONLY | O_CLOEXEC));
}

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

struct Child {
    pid_t pid = -1;
    [[nodiscard]] bool started() const { return pid >= 0; }
};

Child start(const std::string& program, const Stream& input, const Stream& output,
            const Stream& errors) {
    return {spawnWithStreams(program, {program}, environ, input.get(), output.get(), errors.get())};
}

void writeAll(const Stream& to, const std::string& text) {
    // A child that ends before reading all its input must fail this write,
    // not kill the test.
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    if (!text.empty() && ::write(to.get(), text.data(), text.size()) < 0) {
        ADD_FAILURE() << "could not give the child its input: errno " << errno;
    }
}

std::string readToEnd(const Stream& from) {
    std::string text;
    char buffer[4096];
    ssize_t size = 0;
    while ((size = ::read(from.get(), buffer, sizeof buffer)) != 0) {
        if (size < 0 && errno == EINTR) {
            continue;
        }
        if (size < 0) {
            ADD_FAILURE() << "read failed: errno " << errno;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(size));
    }
    return text;
}

void waitFor(const Child& child, ChildRun& run) {
    int status = 0;
    while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.exited = WIFEXITED(status);
    run.status = run.exited ? WEXITSTATUS(status) : -1;
    if (WIFSIGNALED(status)) {
        ADD_FAILURE() << "the child was killed by signal " << WTERMSIG(status);
    }
}

}  // namespace

bool hasFullDevice() {
    return ::access(fullDevicePath, W_OK) == 0;
}

pid_t spawnWithStreams(const std::string& program, std::vector<std::string> arguments,
                       char** environment, int input, int output, int errors) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input < 0) {
        posix_spawn_file_actions_addclose(&actions, 0);
    } else {
        posix_spawn_file_actions_adddup2(&actions, input, 0);
    }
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

#endif

ChildRun runChild(const std::string& program, const std::string& typed, ChildOutput output) {
    ChildRun run;
    if (output == ChildOutput::fullDevice && !hasFullDevice()) {
        ADD_FAILURE() << "this platform has no full device";
        return run;
    }
    Pipe input = makePipe(true);
    Pipe captured = makePipe(false);
    Pipe errors = makePipe(false);
    Stream outputTarget;
    switch (output) {
        case ChildOutput::captured:
            outputTarget = std::move(captured.write);
            break;
        case ChildOutput::closedPipe:
            outputTarget = std::move(captured.write);
            captured.read.reset();
            break;
        case ChildOutput::readOnly:
        case ChildOutput::fullDevice:
            outputTarget = openDevice(output);
            break;
    }

    const Child child = start(program, input.read, outputTarget, errors.write);
    if (!child.started()) {
        return run;
    }
    // Only the child holds these ends now, so the pipes end when it does.
    input.read.reset();
    outputTarget.reset();
    captured.write.reset();
    errors.write.reset();

    writeAll(input.write, typed);
    input.write.reset();
    // Both texts are far smaller than a pipe's buffer, so reading one to its
    // end before the other can't stall the child.
    if (output == ChildOutput::captured) {
        run.output = readToEnd(captured.read);
    }
    run.errors = readToEnd(errors.read);
    waitFor(child, run);
    return run;
}
