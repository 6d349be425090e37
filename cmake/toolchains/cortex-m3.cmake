# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Bare-metal build for a Cortex-M3, the Arm MPS2 board with the AN385 image,
# the way firmware builds: Debian's arm-none-eabi g++ 12 with newlib, no
# exceptions and no RTTI, unused sections dropped at link time. Programs talk
# to the host through semihosting (newlib's librdimon and its start-up code),
# so that qemu-system-arm runs the tests here:
#   cmake --preset cortex-m && cmake --build --preset cortex-m && ctest --preset cortex-m
# The full newlib, not newlib-nano: nano's C++ runtime aborts inside operator
# new when memory runs out, silently, where the full one returns null to the
# list's non-throwing new, and the list then says why it stops.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-none-eabi-gcc)
set(CMAKE_CXX_COMPILER arm-none-eabi-g++)
set(CMAKE_C_FLAGS_INIT "-mcpu=cortex-m3 -mthumb -ffunction-sections -fdata-sections")
set(CMAKE_CXX_FLAGS_INIT "${CMAKE_C_FLAGS_INIT} -fno-exceptions -fno-rtti")

# The vector table (cortex-m/startup.c) goes into every program, the test
# programs of CMake's own checks included, so it is compiled here, for each
# build folder. ld's own layout puts the code in the 4 MiB of SSRAM1 at 0,
# the table first, and from .data on in the PSRAM, where the heap grows up
# to the stack: an allocation of more than the board has fails.
set(startup ${CMAKE_BINARY_DIR}/cortex-m-startup.o)
if(NOT EXISTS ${startup})
  execute_process(COMMAND arm-none-eabi-gcc -mcpu=cortex-m3 -mthumb -Os -std=gnu2x
    -c ${CMAKE_CURRENT_LIST_DIR}/cortex-m/startup.c -o ${startup} COMMAND_ERROR_IS_FATAL ANY)
endif()
set(CMAKE_EXE_LINKER_FLAGS_INIT "-mcpu=cortex-m3 -mthumb --specs=rdimon.specs -Wl,--gc-sections \
-Wl,--wrap=main,--undefined=vectorTable,--section-start=.vectors=0,-Tdata=0x21000000 ${startup}")

set(CMAKE_FIND_ROOT_PATH /usr/lib/arm-none-eabi)
include(${CMAKE_CURRENT_LIST_DIR}/target_tree.cmake)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/cortex-m/run.sh qemu-system-arm)
