// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// list.cpp's work with boost's static_vector, a container of fixed capacity
// as the list is: a yardstick of the list's include cost.

#include <cstdint>

#include <boost/container/static_vector.hpp>

int main() {
    boost::container::static_vector<std::int32_t, 3> values;
    values.push_back(1);
    return static_cast<int>(values.size());
}
