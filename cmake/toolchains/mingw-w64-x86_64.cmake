# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Cross build for 64-bit Windows with mingw-w64, POSIX threads model (Debian's
# g++-mingw-w64-x86-64-posix). Programs built here run under wine when it is
# installed, so the tests can run on this host:
#   cmake --preset windows && cmake --build --preset windows && ctest --preset windows
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/target_tree.cmake)

# Every program carries the MinGW runtime (libstdc++, libgcc, winpthread)
# inside it, so it starts on a Windows without MinGW, and under wine without a
# DLL search path.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Debian's wine64 package puts its loader outside PATH.
find_program(INT_LIST_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(INT_LIST_WINE)
  # A prefix of the build tree's own, and none of wine's debug messages, so
  # that a test sees only what the program itself writes.
  set(CMAKE_CROSSCOMPILING_EMULATOR
    env WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=-all ${INT_LIST_WINE})
endif()
