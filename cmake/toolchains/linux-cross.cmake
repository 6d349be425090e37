# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Cross build for Linux on another processor with Debian's cross g++, for
# the architecture that INT_LIST_CROSS_ARCHITECTURE names by its Debian name,
# as each cross preset (CMakePresets.json) does by its own. Programs
# built here run under qemu-user when it is installed, so the tests run on
# this host.
# Each architecture's row of cmake/platforms.txt gives its GNU triple, which
# names the compiler and the target's tree in /usr/<triple>, its
# CMAKE_SYSTEM_PROCESSOR and its qemu-user program.
include(${CMAKE_CURRENT_LIST_DIR}/../platforms.cmake)
int_list_platforms(cross)
set(cross_row cross_${INT_LIST_CROSS_ARCHITECTURE})
if(NOT "${${cross_row}_toolchain}" MATCHES "^linux-cross;")
  message(FATAL_ERROR "INT_LIST_CROSS_ARCHITECTURE: not a linux-cross row of cmake/platforms.txt")
endif()
list(GET ${cross_row}_toolchain 1 cross_triple)
list(GET ${cross_row}_toolchain 2 cross_processor)
list(GET ${cross_row}_emulator 0 cross_qemu)
# try_compile projects read this file again, with this setting too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES INT_LIST_CROSS_ARCHITECTURE)

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${cross_processor})
set(CMAKE_C_COMPILER ${cross_triple}-gcc)
set(CMAKE_CXX_COMPILER ${cross_triple}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${cross_triple})
include(${CMAKE_CURRENT_LIST_DIR}/target_tree.cmake)

# The target's dynamic loader and C library live in the cross tree; -L shows
# qemu where. Its library folder must also come first for the loader: a host
# may list its own libraries for the same processor (Debian's 32-bit x86 ones
# in /lib32) in the loader's cache, and a target program would pick those up.
# The host has no binfmt handler for these programs, so a test that starts
# the program as a child process starts it through this command too, by its
# full path.
find_program(INT_LIST_QEMU ${cross_qemu})
if(INT_LIST_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${INT_LIST_QEMU} -L /usr/${cross_triple}
    -E LD_LIBRARY_PATH=/usr/${cross_triple}/lib)
endif()
