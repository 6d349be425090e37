// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
#include <iostream>
// WASI has no signals: its C library refuses <signal.h> unless they are emulated.
#ifndef __wasi__
#include <csignal>
#endif

#include "demonstration.hpp"

// Arguments and the environment are ignored: the run is the same every time.
int main() {
    // A reader that closes its end of the pipe must show up as a write error
    // the run reports, not end the process before it can say so.
    // Windows has no SIGPIPE: there the write simply fails.
#ifdef SIGPIPE
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
#endif
    return runDemonstration(std::cin, std::cout, std::cerr);
}
