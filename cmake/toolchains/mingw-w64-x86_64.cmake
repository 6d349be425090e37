# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Cross build for 64-bit Windows with mingw-w64, POSIX threads model (Debian's
# g++-mingw-w64-x86-64-posix). Programs built here run under wine when it is
# installed, so the tests can run on this host:
#   cmake --preset windows && cmake --build --preset windows && ctest --preset windows
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(INT_LIST_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${INT_LIST_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${INT_LIST_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${INT_LIST_MINGW_TRIPLE}-windres)

# Libraries and headers come from the target's sysroot only, never the host's;
# programs that run during the build (wine, objdump) come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${INT_LIST_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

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
