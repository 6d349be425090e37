# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Cross build for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu.
# Programs built here run under qemu-user (Debian's qemu-user) when it is
# installed, so the tests run on this host:
#   cmake --workflow --preset arm64
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(INT_LIST_CROSS_TRIPLE aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${INT_LIST_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${INT_LIST_CROSS_TRIPLE}-g++)

# Libraries and headers come from the target's tree only, never the host's;
# programs that run during the build (qemu, dpkg-deb) come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${INT_LIST_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The target's dynamic loader and C library live in the cross tree; -L shows
# qemu where. The host has no binfmt handler for ARM programs, so a test that
# starts the program as a child process starts it through this command too.
find_program(INT_LIST_QEMU_AARCH64 qemu-aarch64)
if(INT_LIST_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${INT_LIST_QEMU_AARCH64} -L /usr/${INT_LIST_CROSS_TRIPLE})
endif()
