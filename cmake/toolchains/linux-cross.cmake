# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Cross build for Linux on another processor with Debian's cross g++, for
# the architecture that INT_LIST_CROSS_ARCHITECTURE names by its Debian name,
# as each cross preset (cmake/presets/cross.json) does by its own. Programs
# built here run under qemu-user when it is installed, so the tests run on
# this host: the arm64 presets (or i386, armhf, ...).
# Each architecture: its GNU triple, which names the compiler and the
# target's tree in /usr/<triple>; CMAKE_SYSTEM_PROCESSOR; the qemu-user program.
set(cross_architectures
  arm64    aarch64-linux-gnu       aarch64 qemu-aarch64
  armhf    arm-linux-gnueabihf     armv7l  qemu-arm
  i386     i686-linux-gnu          i686    qemu-i386
  mips64el mips64el-linux-gnuabi64 mips64  qemu-mips64el
  ppc64el  powerpc64le-linux-gnu   ppc64le qemu-ppc64le
  riscv64  riscv64-linux-gnu       riscv64 qemu-riscv64
  s390x    s390x-linux-gnu         s390x   qemu-s390x)
list(FIND cross_architectures "${INT_LIST_CROSS_ARCHITECTURE}" cross_row)
math(EXPR cross_column "${cross_row} % 4")
if(cross_row EQUAL -1 OR NOT cross_column EQUAL 0)
  message(FATAL_ERROR "linux-cross.cmake needs INT_LIST_CROSS_ARCHITECTURE, one of its table's")
endif()
math(EXPR cross_row "${cross_row} + 1")
list(SUBLIST cross_architectures ${cross_row} 3 cross_target)
list(POP_FRONT cross_target cross_triple cross_processor cross_qemu)
# try_compile projects read this file again, with this setting too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES INT_LIST_CROSS_ARCHITECTURE)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${cross_processor})
set(CMAKE_C_COMPILER ${cross_triple}-gcc)
set(CMAKE_CXX_COMPILER ${cross_triple}-g++)

# Libraries and headers come from the target's tree only, never the host's;
# programs that run during the build (qemu) come from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${cross_triple})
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
find_program(INT_LIST_QEMU ${cross_qemu})
if(INT_LIST_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${INT_LIST_QEMU} -L /usr/${cross_triple}
    -E LD_LIBRARY_PATH=/usr/${cross_triple}/lib)
endif()
