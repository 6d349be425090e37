# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Cross build for x86_64 macOS through zig: the macos-x86_64 presets.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(INT_LIST_ZIG_TARGET x86_64-macos)
include(${CMAKE_CURRENT_LIST_DIR}/zig-macos.cmake)
