# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Every C and C++ source is as clang-format (.clang-format) writes it.
# A tree that names no source has nothing formatted: that fails too.
set -eo pipefail
git ls-files -z "*.cpp" "*.hpp" "*.c" | xargs -0 --no-run-if-empty clang-format --dry-run --Werror
test -n "$(git ls-files "*.cpp")"
