// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Includes the list and nothing else: what the preprocessor holds after it
// is what the header leaves defined in the file that includes it.
#include <int_list/int_list.hpp>
