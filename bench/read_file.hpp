// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// What the bench's judges read whole: a callgrind log, a preprocessed unit,
// the list of objects to measure.
#ifndef INT_LIST_BENCH_READ_FILE_HPP
#define INT_LIST_BENCH_READ_FILE_HPP

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

// The bytes of the file at `path`, or nothing where it can't be opened.
inline std::optional<std::string> readFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

#endif  // INT_LIST_BENCH_READ_FILE_HPP
