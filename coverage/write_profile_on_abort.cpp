// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Linked into the test programs of coverage builds only. A death test's child
// ends by abort(), and the profiling runtime writes its counts only at a
// normal exit: without this, the code that runs just before a broken limit
// stops the program would count as never run.
#include <csignal>

// The profiling runtime's own entry point (compiler-rt).
extern "C" int __llvm_profile_write_file(void);  // NOLINT(bugprone-reserved-identifier)

namespace {

// Writes the counts, then lets the signal end the process as it would have.
// Not async-signal-safe, which a test program that is about to die accepts.
void writeProfileThenDie(int signal) {
    static_cast<void>(__llvm_profile_write_file());
    static_cast<void>(std::signal(signal, SIG_DFL));
    static_cast<void>(std::raise(signal));
}

// Installed before main(); a death test's child inherits it, forked or started anew.
const bool installed = std::signal(SIGABRT, writeProfileThenDie) != SIG_ERR;

}  // namespace
