# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# clang-tidy 19 over the build of the README's test command in <tree>, each
# source file once:   sh .ci/gates/tidy.sh [<tree>]
# By default <tree> is the unpacked source release that the source gate
# built, whose files are this commit's; `.` after the test command here.
set -e
cd ${1:-build/source/source-unpacked/int_list-*/}
python3 .ci/one_command_per_file.py build/dev build/tidy
run-clang-tidy-19 -clang-tidy-binary clang-tidy-19 -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" \
  -p build/tidy -quiet "$PWD/(list|app|bench|fuzz)/.*\.cpp$"
