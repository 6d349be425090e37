# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Compiles SOURCE with COMMAND ("|"-separated: the compiler and its flags)
# and passes when the compile fails and its first error names EXPECTED.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" command "${COMMAND}")
execute_process(COMMAND ${command} ${SOURCE}
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(status EQUAL 0)
  message(FATAL_ERROR "${SOURCE} compiled; it must fail with \"${EXPECTED}\"")
endif()
string(REGEX MATCH "[^\n]*error[^\n]*" first "${errors}${output}")
string(FIND "${first}" "${EXPECTED}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the first error is not \"${EXPECTED}\":\n${first}\n\nall of it:\n${errors}")
endif()
message("first error: ${first}")
