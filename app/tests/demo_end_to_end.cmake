# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# The real program as a user meets it, where the test programs can't start
# processes of their own (WebAssembly, run by node): started by this script
# through the build's emulator, given input, its output and status read back.
#   cmake -DRUN=<emulator and program, "|"-separated> -DTRANSCRIPT=<expected_transcript.txt>
#         -DWORK_DIR=... [-DFULL_REASON=...] [-DREAD_ONLY_REASON=...] -P demo_end_to_end.cmake
# The reasons are the target C library's words for a write to /dev/full and to
# an output open only for reading; by default glibc's.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" run "${RUN}")
if(NOT DEFINED FULL_REASON)
  set(FULL_REASON "No space left on device")
endif()
if(NOT DEFINED READ_ONLY_REASON)
  set(READ_ONLY_REASON "Bad file descriptor")
endif()

# The thirteen lines, from the file the other tests take them from.
file(READ ${TRANSCRIPT} expected)
string(REGEX MATCHALL "[^\n]*\n" lines "${expected}")
list(LENGTH lines count)
if(NOT count EQUAL 13)
  message(FATAL_ERROR "${TRANSCRIPT} gave ${count} lines, not 13")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(failures "")

# Every kind of input ends the wait: the transcript exactly, nothing on
# standard error, status 0.
set(inputs number "42\n" empty "" text "abc\n" blank_lines_then_number "\n  \n\t\n42\n")
while(inputs)
  list(POP_FRONT inputs name typed)
  file(WRITE ${WORK_DIR}/${name} "${typed}")
  execute_process(COMMAND ${run} INPUT_FILE ${WORK_DIR}/${name}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT output STREQUAL expected OR NOT errors STREQUAL "" OR NOT status STREQUAL "0")
    string(APPEND failures "input ${name}: status ${status}, output:\n${output}errors:\n${errors}\n")
  endif()
endwhile()

# The wait: with standard input open and nothing typed yet, the program has
# written its transcript and waits; the number typed 2 seconds later ends it.
execute_process(
  COMMAND sh -c "started=$(date +%s); { sleep 2; echo 42; } | \"$@\"; status=$?; \
[ $(($(date +%s) - started)) -ge 2 ] || { echo 'ended before the number was typed' >&2; exit 9; }; \
exit $status" wait ${run}
  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT output STREQUAL expected OR NOT errors STREQUAL "" OR NOT status STREQUAL "0")
  string(APPEND failures "waiting for a number: status ${status}, output:\n${output}errors:\n${errors}\n")
endif()

# Output that can't be written: status 1, and the cause in the system's words.
set(outputs "full device" "exec \"$@\" >/dev/full" "${FULL_REASON}"
            "output open only for reading" "exec \"$@\" 1</dev/null" "${READ_ONLY_REASON}")
while(outputs)
  list(POP_FRONT outputs name redirection cause)
  execute_process(COMMAND sh -c "${redirection}" demo ${run} INPUT_FILE ${WORK_DIR}/number
    ERROR_VARIABLE errors RESULT_VARIABLE status)
  set(line "int_list_demo: error: could not write the transcript to standard output: ${cause}\n")
  if(NOT errors STREQUAL line OR NOT status STREQUAL "1")
    string(APPEND failures "${name}: status ${status}, errors:\n${errors}\n")
  endif()
endwhile()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "the transcript, the wait and the error line, through ${RUN}")
