// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Compiled with a mode's settings and the INT_LIST_CHECKED they must give.
#include <int_list/int_list.hpp>

static_assert(INT_LIST_CHECKED == INT_LIST_EXPECTED_CHECKED);
