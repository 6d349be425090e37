# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Runs RUN ("|"-separated: the emulator, the program and its arguments) and
# fails unless the program ended with a failure status (STATUS, where given)
# and wrote LINE, a line end and nothing else to standard error.
#   cmake "-DRUN=..." "-DLINE=<the line>" [-DSTATUS=3] -P expect_stop.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" run "${RUN}")
execute_process(COMMAND ${run} INPUT_FILE /dev/null
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(DEFINED STATUS AND NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "expected status ${STATUS}; status ${status}, standard error:\n${errors}")
endif()
if(status STREQUAL "0" OR NOT errors STREQUAL "${LINE}\n")
  message(FATAL_ERROR "expected a failure status and only \"${LINE}\" on standard error; "
    "status ${status}, standard error:\n${errors}\nstandard output:\n${output}")
endif()
message(STATUS "stopped with status ${status} and \"${LINE}\"")
