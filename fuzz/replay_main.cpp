// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// A main() for a fuzz target built without libFuzzer: runs the target once on
// each file named, and on each file inside each folder named, in name order.
//   <target> corpus/<name> [more files or folders]
// A failing input ends the program from inside the target, as under the fuzzer.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <vector>

// The target's entry point, named as libFuzzer requires.
// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    std::vector<std::filesystem::path> inputs;
    for (const char* argument : arguments.subspan(1)) {
        const std::filesystem::path path(argument);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator(path)) {
                if (entry.is_regular_file()) {
                    inputs.push_back(entry.path());
                }
            }
        } else {
            inputs.push_back(path);
        }
    }
    // The classic algorithm: libc++ before LLVM 15 has no ranges algorithms.
    std::sort(inputs.begin(), inputs.end());  // NOLINT(modernize-use-ranges)
    if (inputs.empty()) {
        std::cerr << "usage: " << (arguments.empty() ? "replay" : arguments.front())
                  << " corpus-folder-or-file...\n";
        return 2;
    }
    for (const std::filesystem::path& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                      std::istreambuf_iterator<char>()};
        if (!file.eof() && file.fail()) {
            std::cerr << "could not read " << input << '\n';
            return 2;
        }
        std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
        LLVMFuzzerTestOneInput(data.data(), data.size());
    }
    std::cout << inputs.size() << " inputs replayed\n";
    return 0;
}
