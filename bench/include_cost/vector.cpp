// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// list.cpp's work with std::vector: a yardstick of the list's include cost.

#include <cstdint>
#include <vector>

int main() {
    std::vector<std::int32_t> values;
    values.reserve(3);
    values.push_back(1);
    return static_cast<int>(values.size());
}
