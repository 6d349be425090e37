# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Every C and C++ source is as clang-format (.clang-format) writes it.
git ls-files -z "*.cpp" "*.hpp" "*.c" | xargs -0 clang-format --dry-run --Werror
