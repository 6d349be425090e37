#include <csignal>
#include <iostream>

#include "demonstration.hpp"

// Arguments and the environment are ignored: the run is the same every time.
int main() {
    // A reader that closes its end of the pipe must show up as a write error
    // the run reports, not end the process before it can say so.
    static_cast<void>(std::signal(SIGPIPE, SIG_IGN));
    return runDemonstration(std::cin, std::cout, std::cerr);
}
