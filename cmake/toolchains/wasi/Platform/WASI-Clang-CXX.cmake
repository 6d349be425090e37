# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# A WASI program is one wasm module, never a position-independent executable:
# clang ignores -pie there, with a warning, so CMake passes none.
set(CMAKE_CXX_LINK_OPTIONS_PIE "")
