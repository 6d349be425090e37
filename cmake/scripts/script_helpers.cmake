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

# git_checkout(<result> <git> <dir>): whether <dir> lies in a git checkout.
function(git_checkout result git directory)
  execute_process(COMMAND ${git} -C ${directory} rev-parse --is-inside-work-tree
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    set(${result} ON PARENT_SCOPE)
  else()
    set(${result} OFF PARENT_SCOPE)
  endif()
endfunction()

# from_last_commit(<git> <dir> <what>): <what> (such as "the source release")
# is made from the last commit of the checkout <dir>: fails unless <dir> is
# one, and warns of changes that were not committed, which <what> leaves out.
function(from_last_commit git directory what)
  git_checkout(in_checkout ${git} ${directory})
  if(NOT in_checkout)
    message(FATAL_ERROR "${directory} is not a git checkout: ${what} is made from the last commit of one")
  endif()
  run(${git} -C ${directory} status --porcelain --untracked-files=no)
  string(STRIP "${output}" changes)
  if(NOT changes STREQUAL "")
    message(WARNING "Uncommitted changes are not in ${what}, which is made from the last commit:\n${changes}")
  endif()
endfunction()

# skip(<reason>): ends a test script, called where the script itself runs
# (not inside a function), with the line that the test's
# SKIP_REGULAR_EXPRESSION, INT_LIST_SKIPPED, marks skipped. (CMake 3.25's
# scripts can't choose their exit status.)
macro(skip reason)
  message("skipped, as it can't run here: ${reason}")
  return()
endmacro()

# skip_unless_root(<reason>): the same, unless this runs as root.
macro(skip_unless_root reason)
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT uid STREQUAL "0")
    skip("${reason}")
  endif()
endmacro()
