// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// The broken limits of the catalogue as programs, for targets where
// GoogleTest has no death tests: with a case's name it makes that case's
// call, where the list must stop the program with the case's line. Each
// row of the catalogue is a case (no_storage's call is this program's). Built
// with the checks on; built also with INT_LIST_BROKEN_LIMIT_HANDLER=1, where
// the program's handler below writes the line through the board's
// semihosting and ends with status 3.
//   int_list_stops --list          each case, "<name> <line>" a line
//   int_list_stops --line <name>   the line of that case
//   int_list_stops <name>          the case's call
//   int_list_stops --rows-of <int_list.hpp> <reference.md>
//                                  each stop line the header names is the
//                                  line of a row, and the reference lists it
#include <int_list/int_list.hpp>

#include "../catalogue.hpp"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

static_assert(INT_LIST_CHECKED == 1, "the stops are tested with the checks on");

#if defined(INT_LIST_BROKEN_LIMIT_HANDLER) && INT_LIST_BROKEN_LIMIT_HANDLER == 1
void int_list::onBrokenLimit(const char* message) noexcept {
    static_cast<void>(std::fprintf(stderr, "handler: %s\n", message));
    std::exit(3);
}
#endif

namespace {

// A capacity the compiler can't see, so that the allocation happens as written.
std::int32_t unseen(std::int32_t value) {
    const volatile std::int32_t hidden = value;
    return hidden;
}

// The file's bytes, or none where it can't be read. (C's streams: WASI's
// libc++ has no file streams.)
std::string textOf(const char* path) {
    std::string text;
    if (std::FILE* const file = std::fopen(path, "rb")) {
        std::array<char, 4096> chunk{};
        for (;;) {
            const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), file);
            if (got == 0) {
                break;
            }
            text.append(chunk.data(), got);
        }
        static_cast<void>(std::fclose(file));
    }
    return text;
}

// 0 when every INT_LIST_LINE("...") of the header is the line of a row and
// is in the reference; else 1, naming each that is not. A header with no
// such line has been misread: that fails too.
int rowsOf(const char* header, const char* reference) {
    const std::string code = textOf(header);
    const std::string listed = textOf(reference);
    constexpr std::string_view opening = "INT_LIST_LINE(\"";
    int lines = 0;
    int faults = 0;
    for (auto at = code.find(opening); at != std::string::npos; at = code.find(opening, at)) {
        at += opening.size();
        const std::string line = code.substr(at, code.find('"', at) - at);
        ++lines;
        bool hasRow = false;
        for (const BrokenLimit& broken : brokenLimits) {
            hasRow = hasRow || line == broken.line;
        }
        if (!hasRow || listed.find(line) == std::string::npos) {
            static_cast<void>(std::fprintf(stderr, "\"%s\": %s\n", line.c_str(),
                                           hasRow ? "not in the reference" : "no row's line"));
            ++faults;
        }
    }
    static_cast<void>(
        std::printf("%d stop lines, %d without a row or in no reference\n", lines, faults));
    return lines > 0 && faults == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    const std::string_view first = arguments.size() > 1 ? arguments[1] : "";
    if (arguments.size() == 2 && first == "--list") {
        for (const BrokenLimit& broken : brokenLimits) {
            static_cast<void>(std::printf("%s %s\n", broken.name, broken.line));
        }
        return 0;
    }
    if (arguments.size() == 3 && first == "--line" && brokenLimitLine(arguments[2]) != nullptr) {
        static_cast<void>(std::printf("%s\n", brokenLimitLine(arguments[2])));
        return 0;
    }
    if (arguments.size() == 4 && first == "--rows-of") {
        return rowsOf(arguments[2], arguments[3]);
    }
    if (arguments.size() == 2 && first == "no_storage") {
        // 64 MiB: more than the board's RAM.
        const IntList list(unseen(std::int32_t{1} << 24));
        escape(list);
        return 0;
    }
    for (const BrokenLimit& broken : brokenLimits) {
        if (arguments.size() == 2 && broken.name == first && broken.call != nullptr) {
            broken.call();
            // The list let the program go on: its test fails on this status.
            return 0;
        }
    }
    static_cast<void>(
        std::fputs("usage: int_list_stops --list | --line <case> | <case> | --rows-of <header> "
                   "<reference>\n",
                   stderr));
    return 2;
}
