# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Cross build for arm64 macOS through zig: the macos-arm64 presets.
set(CMAKE_SYSTEM_PROCESSOR arm64)
set(INT_LIST_ZIG_TARGET aarch64-macos)
include(${CMAKE_CURRENT_LIST_DIR}/zig-macos.cmake)
