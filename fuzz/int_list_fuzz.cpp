// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Fuzz target: two lists and their models, driven through operations inside
// the list's contract that the input's bytes choose (see list_model.hpp),
// compared after every operation. A difference ends the program with a report.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "list_model.hpp"

namespace {

// Choices read from the input, byte by byte; past its end every choice is 0.
class ByteChoices {
public:
    explicit ByteChoices(std::span<const std::uint8_t> input) : bytes(input) {}

    [[nodiscard]] bool exhausted() const { return next == bytes.size(); }

    std::uint32_t below(std::uint32_t bound) { return byte() % bound; }

    std::int32_t value() {
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            bits |= byte() << shift;
        }
        return static_cast<std::int32_t>(bits);
    }

private:
    std::uint32_t byte() { return exhausted() ? 0U : bytes[next++]; }

    std::span<const std::uint8_t> bytes;
    std::size_t next = 0;
};

}  // namespace

// libFuzzer's entry point, named as it requires.
// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteChoices choices({data, size});
    ModelledLists lists(choices);
    while (!choices.exhausted()) {
        const ModelledLists::Step done = lists.step(choices);
        const std::string found = lists.mismatch();
        if (!found.empty()) {
            const std::string report = "after " + done.describe() + ": " + found + "\n";
            static_cast<void>(std::fputs(report.c_str(), stderr));
            std::abort();
        }
    }
    return 0;
}
