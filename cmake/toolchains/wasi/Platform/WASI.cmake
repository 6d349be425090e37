# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# WASI, a system CMake 3.25 does not know: its programs are .wasm modules.
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
