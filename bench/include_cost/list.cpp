// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// What a unit reads to make one list of three values and add one: the
// include cost perf.instruction_ratios weighs, in lines preprocessed, against
// vector.cpp and static_vector.cpp, which do the same.

#include <int_list/int_list.hpp>

int main() {
    IntList list(3);
    list.add(1);
    return list.getCount();
}
