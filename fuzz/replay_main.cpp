// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// A main() for a fuzz target built without libFuzzer: runs the target once on
// each file named, and on each file inside each folder named, in name order.
//   <target> corpus/<name> [more files or folders]
// A failing input ends the program from inside the target, as under the fuzzer.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <span>
#include <string>
#include <vector>
#include <version>

#if defined(__cpp_lib_filesystem) && !defined(INT_LIST_REPLAY_WITHOUT_FILESYSTEM)
#include <filesystem>
#include <system_error>
#else
#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#ifndef INT_LIST_REPLAY_WITHOUT_FILESYSTEM
#include <dirent.h>
#endif
#endif

// The target's entry point, named as libFuzzer requires.
// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

enum class Kind : std::uint8_t { file, folder, other };

// What a path names, and the folder's regular files; why holds the reason for
// a failure. With std::filesystem where the standard library has it, through
// POSIX elsewhere (libc++ for WASI is built without it). Where the build says
// the target has no file system to speak of (INT_LIST_REPLAY_WITHOUT_FILESYSTEM:
// a bare board, reading the host's files through semihosting), inputs are
// named one by one.
#if defined(__cpp_lib_filesystem) && !defined(INT_LIST_REPLAY_WITHOUT_FILESYSTEM)
Kind kindOf(const std::string& path, std::string& why) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    why = error ? error.message() : "";
    if (std::filesystem::is_regular_file(status)) {
        return Kind::file;
    }
    return std::filesystem::is_directory(status) ? Kind::folder : Kind::other;
}

bool listFolder(const std::string& folder, std::vector<std::string>& files, std::string& why) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        if (entries->is_regular_file(error)) {
            files.push_back(entries->path().string());
        }
    }
    why = error.message();
    return !error;
}
#else
// A bare board's C library, through semihosting, may tell a file from a folder
// by nothing but whether it opens.
Kind kindOf(const std::string& path, std::string& why) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        return Kind::folder;
    }
    if (std::FILE* const file = std::fopen(path.c_str(), "rb")) {
        static_cast<void>(std::fclose(file));
        return Kind::file;
    }
    why = std::strerror(errno);
    return Kind::other;
}

#ifdef INT_LIST_REPLAY_WITHOUT_FILESYSTEM
bool listFolder(const std::string& /*folder*/, std::vector<std::string>& /*files*/,
                std::string& why) {
    why = "this target's C library can't list a folder: name each input";
    return false;
}
#else
bool listFolder(const std::string& folder, std::vector<std::string>& files, std::string& why) {
    DIR* const entries = opendir(folder.c_str());
    if (entries == nullptr) {
        why = std::strerror(errno);
        return false;
    }
    while (const dirent* const entry = readdir(entries)) {
        const std::string path = folder + "/" + entry->d_name;
        if (std::string ignored; kindOf(path, ignored) == Kind::file) {
            files.push_back(path);
        }
    }
    closedir(entries);
    return true;
}
#endif
#endif

// The inputs an argument names: the file itself, or the regular files inside
// the folder. A folder that can't be listed, or holds no input, and anything
// that is neither a file nor a folder, is an error: a replay that tested
// nothing must not pass.
bool collect(const std::string& path, std::vector<std::string>& inputs) {
    std::string why;
    const Kind kind = kindOf(path, why);
    if (kind == Kind::file) {
        inputs.push_back(path);
        return true;
    }
    if (kind != Kind::folder) {
        std::cerr << "not a file or folder: \"" << path << "\""
                  << (why.empty() ? "" : " (" + why + ")") << '\n';
        return false;
    }
    const std::size_t before = inputs.size();
    if (!listFolder(path, inputs, why)) {
        std::cerr << "could not list \"" << path << "\": " << why << '\n';
        return false;
    }
    if (inputs.size() == before) {
        std::cerr << "no inputs in \"" << path << "\"\n";
        return false;
    }
    return true;
}

// The bytes of a file; false when it can't be read whole, as many bytes as
// its length says. (Through semihosting a folder opens like a file, has a
// length, and reads as nothing.)
bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    std::FILE* const file = std::fopen(path.c_str(), "rb");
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

int main(int argc, char** argv) {
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    if (arguments.size() < 2) {
        std::cerr << "usage: " << (arguments.empty() ? "replay" : arguments.front())
                  << " corpus-folder-or-file...\n";
        return 2;
    }
    std::vector<std::string> inputs;
    for (const char* argument : arguments.subspan(1)) {
        if (!collect(argument, inputs)) {
            return 2;
        }
    }
    // The classic algorithm: libc++ before LLVM 15 has no ranges algorithms.
    std::sort(inputs.begin(), inputs.end());  // NOLINT(modernize-use-ranges)
    for (const std::string& input : inputs) {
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
