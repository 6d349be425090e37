// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Built with NDEBUG in a project that asked for the list's hardened mode.
#include <int_list/int_list.hpp>

static_assert(INT_LIST_CHECKED == 1, "hardened mode was asked for, yet the list does not check");
