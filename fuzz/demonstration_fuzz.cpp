// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Fuzz target: the run given the input's bytes as its standard input. Whatever
// is typed, it writes the exact transcript, reports nothing and ends with
// status 0; anything else ends the program with a report.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <sstream>
#include <string>

#include "demonstration.hpp"
#include "program_texts.hpp"

// libFuzzer's entry point, named as it requires.
// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> typed(data, size);
    std::istringstream input(std::string(typed.begin(), typed.end()));
    std::ostringstream output;
    std::ostringstream errors;
    const int status = runDemonstration(input, output, errors);
    if (status != 0 || output.str() != expectedTranscript || !errors.str().empty()) {
        const std::string report = "status " + std::to_string(status) + ", output:\n" +
                                   output.str() + "\nerrors:\n" + errors.str() + "\n";
        static_cast<void>(std::fputs(report.c_str(), stderr));
        std::abort();
    }
    return 0;
}
