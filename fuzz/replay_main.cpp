// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// A main() for a fuzz target built without libFuzzer: runs the target once on
// each input file named, in the order named.
//   <target> corpus/<name>/<seed> [more seeds]
// The build names every seed (fuzz/CMakeLists.txt), so the replay needs no
// way to list a folder, which not every target's C library has. A failing
// input ends the program from inside the target, as under the fuzzer.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

// The target's entry point, named as libFuzzer requires.
// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The bytes of a file; false when it can't be read whole, as many bytes as
// its length says: a missing file and a folder both fail here. (Through
// semihosting a folder opens like a file, has a length, and reads as nothing.)
bool readFile(const char* path, std::vector<std::uint8_t>& bytes) {
    std::FILE* const file = std::fopen(path, "rb");
    if (file == nullptr) {
        return false;
    }
    long length = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        length = std::ftell(file);
    }
    bool whole = length >= 0 && std::fseek(file, 0, SEEK_SET) == 0;
    std::array<std::uint8_t, 4096> buffer{};
    while (whole && std::feof(file) == 0 && std::ferror(file) == 0) {
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
        bytes.insert(bytes.end(), buffer.begin(),
                     std::next(buffer.begin(), static_cast<std::ptrdiff_t>(got)));
    }
    whole = whole && std::ferror(file) == 0 && bytes.size() == static_cast<std::size_t>(length);
    return std::fclose(file) == 0 && whole;
}

}  // namespace

// A replay of no input tests nothing, so it is refused, as is an input that
// can't be read whole.
int main(int argc, char** argv) {
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    if (arguments.size() < 2) {
        std::cerr << "usage: " << (arguments.empty() ? "replay" : arguments.front())
                  << " input-file...\n";
        return 2;
    }
    const std::span inputs = arguments.subspan(1);
    for (const char* input : inputs) {
        std::vector<std::uint8_t> data;
        if (!readFile(input, data)) {
            std::cerr << "could not read \"" << input << "\"\n";
            return 2;
        }
        LLVMFuzzerTestOneInput(data.data(), data.size());
    }
    std::cout << inputs.size() << " inputs replayed\n";
    return 0;
}
