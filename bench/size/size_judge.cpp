// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Judges the list's flash: the code of each object that MEASURED names, one
// "<kind>_<build>=<object>" a line (kind list or bare, code_size.cpp built
// so), is the sum of its .text sections, as `size -A` gives them. Prints each
// build's list, bare block and their difference, and PROGRAM's text, data and
// bss; exits 1 where a build of `builds` has no object of a kind, where
// MEASURED names a build it doesn't have, where an object has no code, or
// where the list's code passes the bare block's by more than its build allows.
//   int_list_size_judge MEASURED [PROGRAM]
// It runs on the board, as the tests do, and reads the host's files through
// semihosting: it reads the ELF files itself, as no tool runs there.

#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "../read_file.hpp"

namespace {

// The most the list's code may pass the bare block's, in bytes, by build:
// with exceptions off, the price of the lines that say why the storage could
// not be had. A handler build (INT_LIST_BROKEN_LIMIT_HANDLER=1), whose lines
// go to the program's handler instead of standard error, is held to its twin's.
struct Build {
    std::string_view name;
    std::uint64_t allowed;
};
constexpr auto builds = std::to_array<Build>({
    {.name = "checked_exceptions_on", .allowed = 32},
    {.name = "ndebug_exceptions_on", .allowed = 16},
    {.name = "checked_exceptions_off", .allowed = 50},
    {.name = "ndebug_exceptions_off", .allowed = 50},
    {.name = "checked_exceptions_on_handler", .allowed = 32},
    {.name = "ndebug_exceptions_on_handler", .allowed = 16},
    {.name = "checked_exceptions_off_handler", .allowed = 50},
    {.name = "ndebug_exceptions_off_handler", .allowed = 50},
});
constexpr auto kinds = std::to_array<std::string_view>({"list", "bare"});

// The little-endian field of `width` bytes at `offset`; nothing past the end.
std::optional<std::uint32_t> field(std::string_view file, std::size_t offset, std::size_t width) {
    if (offset > file.size() || width > file.size() - offset) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (std::size_t byte = width; byte > 0; --byte) {
        value = (value << 8U) | static_cast<unsigned char>(file[offset + byte - 1]);
    }
    return value;
}

struct Section {
    std::string name;
    std::uint32_t type = 0;
    std::uint32_t flags = 0;
    std::uint32_t size = 0;
};

// `length` bytes of `file` from `offset`; nothing where it is shorter.
std::optional<std::string> readAt(std::ifstream& file, std::uint32_t offset, std::size_t length) {
    std::string bytes(length, '\0');
    file.seekg(offset);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(length))) {
        return std::nullopt;
    }
    return bytes;
}

// The sections of the 32-bit little-endian ELF file (the board's) at `path`,
// from its section headers, read alone (a program with its debugging
// information is larger than the board's memory); nothing where it is no
// such file, or is cut short.
std::optional<std::vector<Section>> sections(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::optional<std::string> header = readAt(file, 0, 52);
    if (!header || !header->starts_with("\x7f"
                                        "ELF\x01\x01")) {
        return std::nullopt;
    }
    const auto headers = field(*header, 0x20, 4);  // e_shoff, e_shentsize, e_shnum, e_shstrndx
    const auto entrySize = field(*header, 0x2e, 2);
    const auto count = field(*header, 0x30, 2);
    const auto namesIndex = field(*header, 0x32, 2);
    if (!headers || !entrySize || !count || !namesIndex || *entrySize < 40) {
        return std::nullopt;
    }
    const std::optional<std::string> table =
        readAt(file, *headers, std::size_t{*count} * *entrySize);
    const auto entry = [&](std::uint32_t index, std::size_t at) {
        return table ? field(*table, (std::size_t{index} * *entrySize) + at, 4) : std::nullopt;
    };
    const auto namesOffset = entry(*namesIndex, 16);  // sh_offset and sh_size
    const auto namesSize = entry(*namesIndex, 20);
    const std::optional<std::string> names =
        namesOffset && namesSize ? readAt(file, *namesOffset, *namesSize) : std::nullopt;
    if (!names) {
        return std::nullopt;
    }
    std::vector<Section> result;
    for (std::uint32_t index = 0; index < *count; ++index) {
        const auto name = entry(index, 0);
        const auto type = entry(index, 4);
        const auto flags = entry(index, 8);
        const auto size = entry(index, 20);
        if (!name || !type || !flags || !size || *name >= names->size()) {
            return std::nullopt;
        }
        result.push_back({.name = names->substr(*name, names->find('\0', *name) - *name),
                          .type = *type,
                          .flags = *flags,
                          .size = *size});
    }
    return result;
}

constexpr std::uint32_t writable = 0x1;  // SHF_WRITE
constexpr std::uint32_t loaded = 0x2;    // SHF_ALLOC
constexpr std::uint32_t noBits = 8;      // SHT_NOBITS

// The bytes of code of the object at `path`, or why there are none.
std::pair<std::uint64_t, std::string> codeSize(const std::string& path) {
    const auto found = sections(path);
    if (!found) {
        return {0, "can't read " + path + " as a 32-bit little-endian ELF file"};
    }
    std::uint64_t bytes = 0;
    for (const Section& section : *found) {
        bytes += section.name.starts_with(".text") ? section.size : 0;
    }
    // No code would pass any limit: a fault of the build, not a small list.
    return {bytes, bytes == 0 ? path + " has no .text section" : ""};
}

// The program's text (code and what is read only), data and bss, as the
// Berkeley format of `size` adds up its loaded sections.
void printProgram(const std::string& path) {
    const auto found = sections(path);
    if (!found) {
        std::cout << "can't read the program " << path << '\n';
        return;
    }
    std::uint64_t text = 0;
    std::uint64_t data = 0;
    std::uint64_t bss = 0;
    for (const Section& section : *found) {
        if ((section.flags & loaded) == 0) {
            continue;
        }
        if (section.type == noBits) {
            bss += section.size;
        } else {
            ((section.flags & writable) != 0 ? data : text) += section.size;
        }
    }
    std::cout << "the program, " << path << ": text " << text << ", data " << data << ", bss "
              << bss << '\n';
}

int judge(std::span<char*> arguments) {
    const std::optional<std::string> list = readFile(arguments[1]);
    if (!list) {
        std::cerr << "int_list_size_judge: can't read " << arguments[1] << '\n';
        return 1;
    }
    std::map<std::string, std::string, std::less<>> objects;  // by <kind>_<build>
    std::istringstream lines(*list);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equals = line.find('=');
        objects.emplace(line.substr(0, equals),
                        equals == std::string::npos ? "" : line.substr(equals + 1));
    }
    std::string faults;
    std::cout << "code of a fill-and-sum, in bytes: IntList, bare new[], difference, allowed\n";
    for (const Build& build : builds) {
        std::array<std::uint64_t, kinds.size()> bytes{};
        for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
            const std::string name = std::string(kinds.at(kind)) + "_" + std::string(build.name);
            const auto object = objects.find(name);
            std::string fault = "no object " + name + " in " + arguments[1];
            if (object != objects.end()) {
                std::tie(bytes.at(kind), fault) = codeSize(object->second);
                objects.erase(object);
            }
            faults += fault.empty() ? "" : "  " + fault + '\n';
        }
        const std::int64_t difference =
            static_cast<std::int64_t>(bytes[0]) - static_cast<std::int64_t>(bytes[1]);
        std::cout << "  " << build.name << ": " << bytes[0] << ", " << bytes[1] << ", "
                  << difference << ", " << build.allowed << '\n';
        if (difference > static_cast<std::int64_t>(build.allowed)) {
            faults += "  " + std::string(build.name) + ": the list's code is " +
                      std::to_string(difference) + " bytes over the bare block's, past " +
                      std::to_string(build.allowed) + '\n';
        }
    }
    for (const auto& [name, object] : objects) {
        faults.append("  ").append(name).append(", ").append(object);
        faults += ": a build the judge has no limit for\n";
    }
    if (arguments.size() > 2 && !std::string_view(arguments[2]).empty()) {
        printProgram(arguments[2]);
    }
    if (!faults.empty()) {
        std::cerr << "int_list_size_judge: failed:\n" << faults;
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    if (arguments.size() < 2 || arguments.size() > 3) {
        std::cerr << "usage: int_list_size_judge MEASURED [PROGRAM]\n";
        return 2;
    }
    return judge(arguments);
}
