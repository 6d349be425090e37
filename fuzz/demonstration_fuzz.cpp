// SPDX-License-Identifier: MIT
// Fuzz target: the run given the input's bytes as its standard input. Whatever
// is typed, it writes the exact transcript, reports nothing and ends with
// status 0; anything else ends the program with a report.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "demonstration.hpp"
#include "expected_transcript.hpp"

namespace {

const std::string expectedTranscript = [] {
    std::string transcript;
    for (const std::string& line : expectedLines) {
        transcript += line;
    }
    return transcript;
}();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream input(std::string(data, data + size));
    std::ostringstream output;
    std::ostringstream errors;
    const int status = runDemonstration(input, output, errors);
    if (status != 0 || output.str() != expectedTranscript || !errors.str().empty()) {
        std::fprintf(stderr, "status %d, output:\n%s\nerrors:\n%s\n", status, output.str().c_str(),
                     errors.str().c_str());
        std::abort();
    }
    return 0;
}
