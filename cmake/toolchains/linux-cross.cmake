# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Cross build for Linux on another processor with Debian's cross g++; the
# cross presets (cmake/presets/cross.json) name the target:
#   INT_LIST_CROSS_TRIPLE     the GNU triple, which names the compiler and the
#                             target's tree in /usr/<triple> (aarch64-linux-gnu)
#   INT_LIST_CROSS_PROCESSOR  CMAKE_SYSTEM_PROCESSOR (aarch64)
#   INT_LIST_CROSS_QEMU       the qemu-user program that runs its code (qemu-aarch64)
# Programs built here run under qemu-user when it is installed, so the tests
# run on this host: the arm64 presets (or i386, armhf, ...).
foreach(setting INT_LIST_CROSS_TRIPLE INT_LIST_CROSS_PROCESSOR INT_LIST_CROSS_QEMU)
  if(NOT ${setting})
    message(FATAL_ERROR "linux-cross.cmake needs ${setting}, as the cross presets set it")
  endif()
endforeach()
# try_compile projects read this file again, with these settings too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES
  INT_LIST_CROSS_TRIPLE INT_LIST_CROSS_PROCESSOR INT_LIST_CROSS_QEMU)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${INT_LIST_CROSS_PROCESSOR})
set(CMAKE_C_COMPILER ${INT_LIST_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${INT_LIST_CROSS_TRIPLE}-g++)

# Libraries and headers come from the target's tree only, never the host's;
# programs that run during the build (qemu) come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${INT_LIST_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The target's dynamic loader and C library live in the cross tree; -L shows
# qemu where. Its library folder must also come first for the loader: a host
# may list its own libraries for the same processor (Debian's 32-bit x86 ones
# in /lib32) in the loader's cache, and a target program would pick those up.
# The host has no binfmt handler for these programs, so a test that starts
# the program as a child process starts it through this command too.
find_program(INT_LIST_QEMU ${INT_LIST_CROSS_QEMU})
if(INT_LIST_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${INT_LIST_QEMU} -L /usr/${INT_LIST_CROSS_TRIPLE}
    -E LD_LIBRARY_PATH=/usr/${INT_LIST_CROSS_TRIPLE}/lib)
endif()
