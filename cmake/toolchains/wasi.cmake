# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Cross build for WebAssembly with WASI (wasm32-wasi): Debian's clang 19,
# wasi-libc, libc++ and lld for wasm32. Exceptions are off, as Debian's
# libc++abi for wasm32 has no exception runtime. The programs run under node's
# own WASI (cmake/toolchains/wasi/run.mjs), so the tests run on this host:
#   cmake --preset wasi && cmake --build --preset wasi && ctest --preset wasi
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/wasi)

set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_FLAGS_INIT -fno-exceptions)

# node 20 warns that its WASI is experimental, on standard error, where the
# tests read only what the program writes. Its concurrent marking makes node
# itself crash (SIGSEGV) after the program has ended: nearly always once the
# program's memory has grown past about 32 MiB, and about once in 40 runs of a
# program that touches 64 MiB without growing; marking on the main thread
# never did in 600 runs of each.
find_program(INT_LIST_NODE node)
if(INT_LIST_NODE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${INT_LIST_NODE} --no-warnings --no-concurrent-marking
      ${CMAKE_CURRENT_LIST_DIR}/wasi/run.mjs)
endif()
