#include "child_process.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <string>
#include <utility>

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

// A pipe whose `childEnd` the child inherits and whose other end it does not.
struct Pipe {
    Handle read;
    Handle write;
};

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

std::string readToEnd(const Handle& from) {
    std::string text;
    char buffer[4096];
    DWORD size = 0;
    while (ReadFile(from.get(), buffer, static_cast<DWORD>(sizeof buffer), &size, nullptr) != 0 &&
           size > 0) {
        text.append(buffer, size);
    }
    return text;
}

}  // namespace

bool hasFullDevice() {
    return false;
}

ChildRun runChild(const std::string& program, const std::string& typed, ChildOutput output) {
    ChildRun run;
    Pipe input = makePipe(true);
    Pipe captured = makePipe(false);
    Pipe errors = makePipe(false);
    Handle outputTarget;
    switch (output) {
        case ChildOutput::captured:
            outputTarget = std::move(captured.write);
            break;
        case ChildOutput::closedPipe:
            outputTarget = std::move(captured.write);
            captured.read.reset();
            break;
        case ChildOutput::readOnly: {
            SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
            outputTarget =
                Handle(CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   &inheritable, OPEN_EXISTING, 0, nullptr));
            break;
        }
        case ChildOutput::fullDevice:
            ADD_FAILURE() << "Windows has no full device";
            return run;
    }

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.read.get();
    startup.hStdOutput = outputTarget.get();
    startup.hStdError = errors.write.get();
    PROCESS_INFORMATION process{};
    std::string commandLine = "\"" + program + "\"";
    if (CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                       nullptr, &startup, &process) == 0) {
        ADD_FAILURE() << "could not start " << program << ": error " << GetLastError();
        return run;
    }
    const Handle processHandle(process.hProcess);
    const Handle threadHandle(process.hThread);
    // Only the child holds these ends now, so the pipes end when it does.
    input.read.reset();
    outputTarget.reset();
    captured.write.reset();
    errors.write.reset();

    DWORD written = 0;
    WriteFile(input.write.get(), typed.data(), static_cast<DWORD>(typed.size()), &written, nullptr);
    input.write.reset();
    // Both texts are far smaller than a pipe's buffer, so reading one to its
    // end before the other can't stall the child.
    if (output == ChildOutput::captured) {
        run.output = readToEnd(captured.read);
    }
    run.errors = readToEnd(errors.read);

    DWORD status = 0;
    WaitForSingleObject(processHandle.get(), INFINITE);
    GetExitCodeProcess(processHandle.get(), &status);
    run.exited = true;
    run.status = static_cast<int>(status);
    return run;
}

#else  // POSIX

struct Pipe {
    Fd read;
    Fd write;
};

// Both ends close on exec; the child gets its end through dup2, which clears that.
Pipe makePipe() {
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

std::string readToEnd(const Fd& from) {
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

constexpr const char* fullDevicePath = "/dev/full";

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

    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    pid_t pid = -1;
    const int failed =
        posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environment);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) {
        ADD_FAILURE() << "could not start " << program << ": errno " << failed;
        return -1;
    }
    return pid;
}

ChildRun runChild(const std::string& program, const std::string& typed, ChildOutput output) {
    // A child that ends before reading all its input must fail this side's
    // write, not kill the test.
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));

    ChildRun run;
    Pipe input = makePipe();
    Pipe captured = makePipe();
    Pipe errors = makePipe();
    Fd outputTarget;
    switch (output) {
        case ChildOutput::captured:
            outputTarget = std::move(captured.write);
            break;
        case ChildOutput::closedPipe:
            outputTarget = std::move(captured.write);
            captured.read.reset();
            break;
        case ChildOutput::readOnly:
            outputTarget = Fd(::open("/dev/null", O_RDONLY | O_CLOEXEC));
            break;
        case ChildOutput::fullDevice:
            outputTarget = Fd(::open(fullDevicePath, O_WRONLY | O_CLOEXEC));
            break;
    }

    const pid_t pid = spawnWithStreams(program, {program}, environ, input.read.get(),
                                       outputTarget.get(), errors.write.get());
    if (pid < 0) {
        return run;
    }
    // Only the child holds these ends now, so the pipes end when it does.
    input.read.reset();
    outputTarget.reset();
    captured.write.reset();
    errors.write.reset();

    if (!typed.empty() && ::write(input.write.get(), typed.data(), typed.size()) < 0) {
        ADD_FAILURE() << "could not give the child its input: errno " << errno;
    }
    input.write.reset();
    // Both texts are far smaller than a pipe's buffer, so reading one to its
    // end before the other can't stall the child.
    if (output == ChildOutput::captured) {
        run.output = readToEnd(captured.read);
    }
    run.errors = readToEnd(errors.read);

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.exited = WIFEXITED(status);
    run.status = run.exited ? WEXITSTATUS(status) : -1;
    if (WIFSIGNALED(status)) {
        ADD_FAILURE() << program << " was killed by signal " << WTERMSIG(status);
    }
    return run;
}

#endif
