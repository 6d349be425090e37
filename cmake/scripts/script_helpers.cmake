# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Helpers for this project's CMake scripts (cmake -P), which include this file.

# run(<command>... [INPUT <file>] [WORKING_DIRECTORY <dir>]): runs the command
# with <file> (or nothing) as its standard input, and fails, showing all it
# wrote, unless it succeeds. Its standard output is left in `output`.
function(run)
  cmake_parse_arguments(PARSE_ARGV 0 run "" "INPUT;WORKING_DIRECTORY" "")
  if(NOT run_INPUT)
    set(run_INPUT /dev/null)
  endif()
  set(directory "")
  if(run_WORKING_DIRECTORY)
    set(directory WORKING_DIRECTORY ${run_WORKING_DIRECTORY})
  endif()
  execute_process(COMMAND ${run_UNPARSED_ARGUMENTS} ${directory} INPUT_FILE ${run_INPUT}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${run_UNPARSED_ARGUMENTS}\n${out}${errors}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()
