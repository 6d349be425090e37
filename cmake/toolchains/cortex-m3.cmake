# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Bare-metal build for a Cortex-M3, the Arm MPS2 board with the AN385 image,
# the way firmware builds: Debian's arm-none-eabi g++ 12 with newlib, no
# exceptions and no RTTI, unused sections dropped at link time. Programs start
# from the project's own start-up code and linker script (cortex-m/) and talk
# to the host through semihosting, so that qemu-system-arm runs the tests here:
#   cmake --preset cortex-m && cmake --build --preset cortex-m && ctest --preset cortex-m
# The full newlib, not newlib-nano: nano's C++ runtime aborts inside operator
# new when memory runs out, silently, where the full one returns null to the
# list's non-throwing new, and the list then says why it stops.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR arm)

set(CMAKE_C_COMPILER arm-none-eabi-gcc)
set(CMAKE_CXX_COMPILER arm-none-eabi-g++)
set(target_flags "-mcpu=cortex-m3 -mthumb")
set(CMAKE_C_FLAGS_INIT "${target_flags} -ffunction-sections -fdata-sections")
set(CMAKE_CXX_FLAGS_INIT "${target_flags} -ffunction-sections -fdata-sections -fno-exceptions -fno-rtti")

# The start-up code goes into every program, the test programs of CMake's own
# checks included, so it is compiled here, for each build folder.
set(startup ${CMAKE_BINARY_DIR}/cortex-m-startup.o)
if(NOT EXISTS ${startup})
  separate_arguments(startup_flags UNIX_COMMAND "${target_flags} -Os -std=c11")
  execute_process(
    COMMAND arm-none-eabi-gcc ${startup_flags} -c ${CMAKE_CURRENT_LIST_DIR}/cortex-m/startup.c -o ${startup}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Could not compile the Cortex-M start-up code")
  endif()
endif()
set(CMAKE_EXE_LINKER_FLAGS_INIT
  "${target_flags} -nostartfiles --specs=rdimon.specs -Wl,--gc-sections -T ${CMAKE_CURRENT_LIST_DIR}/cortex-m/cortex-m3.ld ${startup}")

set(CMAKE_FIND_ROOT_PATH /usr/lib/arm-none-eabi)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(INT_LIST_QEMU_SYSTEM_ARM qemu-system-arm)
if(INT_LIST_QEMU_SYSTEM_ARM)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/cortex-m/run.sh ${INT_LIST_QEMU_SYSTEM_ARM})
endif()
