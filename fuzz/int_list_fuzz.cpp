// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Fuzz target: two lists and their models, driven through the members of the
// catalogue (list/tests/catalogue.hpp) that the input's bytes choose, with
// the values they choose, compared after every call. A difference ends the
// program with a report.
#include <int_list/int_list.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "catalogue.hpp"

// libFuzzer's entry point, named as it requires.
// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Choices choices(std::span<const std::uint8_t>(data, size));
    std::array<Side, 2> sides;
    renew(sides[0], choices);
    renew(sides[1], choices);
    while (!choices.exhausted()) {
        const Step taken = randomStep(sides, choices);
        if (taken.found.found()) {
            const std::string report = "after " + described(taken) + "\n";
            static_cast<void>(std::fputs(report.c_str(), stderr));
            std::abort();
        }
    }
    return 0;
}
