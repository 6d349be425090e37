# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# The real program as a user meets it, on every platform: started by this
# script, through the build's emulator where there is one (qemu, wine, node),
# given input, its output, errors and status read back.
#   cmake -DRUN=<emulator and program, "|"-separated> -DTEXTS=<app/tests>
#         -DWORK_DIR=<scratch folder> [-DCRLF=<true where Windows>]
#         [-DREASONS=<full device>|<output open only for reading>|<pipe with no reader>]
#         -P demo_end_to_end.cmake
# TEXTS holds expected_transcript.txt and the table of inputs,
# program_inputs.txt. CRLF: the program ends its lines as Windows does. The
# reasons are the target C library's words for a write to each output;
# without them, glibc's, as where the installed package is tested.
cmake_minimum_required(VERSION 3.25)
if(NOT REASONS)
  set(REASONS "No space left on device|Bad file descriptor|Broken pipe")
endif()
foreach(required RUN TEXTS WORK_DIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "demo_end_to_end.cmake needs -D${required}=...")
  endif()
endforeach()
string(REPLACE "|" ";" run "${RUN}")
string(REPLACE "|" ";" reasons "${REASONS}")
include(${CMAKE_CURRENT_LIST_DIR}/program_inputs.cmake)

# What the program writes: the thirteen lines, and on a failed write one
# line on standard error; with the platform's line ends.
function(as_written text variable)
  if(CRLF)
    string(REPLACE "\n" "\r\n" text "${text}")
  endif()
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()
file(READ ${TEXTS}/expected_transcript.txt transcript)
string(REGEX MATCHALL "[^\n]*\n" lines "${transcript}")
list(LENGTH lines count)
if(NOT count EQUAL 13)
  message(FATAL_ERROR "${TEXTS}/expected_transcript.txt gave ${count} lines, not 13")
endif()
as_written("${transcript}" expected)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(failures "")
set(tried "")

# check(<case> <expected status> <expected output> <expected errors> <command...>)
# runs the command, its standard input the file ${WORK_DIR}/input. (A shell
# command given to it separates its parts by newlines: a ";" would split
# the argument.)
function(check case expected_status expected_output expected_errors)
  # Compared byte for byte, in hex: an output variable, and file(READ) of
  # text, would turn CRLF into LF.
  execute_process(COMMAND ${ARGN} INPUT_FILE ${WORK_DIR}/input
    OUTPUT_FILE ${WORK_DIR}/output ERROR_FILE ${WORK_DIR}/errors RESULT_VARIABLE status)
  file(READ ${WORK_DIR}/output output_bytes HEX)
  file(READ ${WORK_DIR}/errors errors_bytes HEX)
  string(HEX "${expected_output}" expected_output_bytes)
  string(HEX "${expected_errors}" expected_errors_bytes)
  if(NOT status STREQUAL expected_status OR NOT output_bytes STREQUAL expected_output_bytes
     OR NOT errors_bytes STREQUAL expected_errors_bytes)
    file(READ ${WORK_DIR}/output output)
    file(READ ${WORK_DIR}/errors errors)
    set(failures "${failures}${case}: status ${status}, output:\n${output}errors:\n${errors}\n"
      PARENT_SCOPE)
  endif()
endfunction()

# Every input ends the wait: the transcript exactly, nothing on standard
# error, status 0. So does a standard input that is closed.
int_list_read_inputs(${TEXTS}/program_inputs.txt inputs)
while(inputs)
  list(POP_FRONT inputs name escaped typed)
  file(WRITE ${WORK_DIR}/input "${typed}")
  check("input ${name}" 0 "${expected}" "" ${run})
  list(APPEND tried ${name})
endwhile()
file(WRITE ${WORK_DIR}/input "42\n")
check("standard input closed" 0 "${expected}" "" sh -c "exec \"$@\" <&-" closed ${run})

# The wait: with standard input open and nothing typed yet, the program has
# written its transcript and waits; the number typed 2 seconds later ends it.
check("waiting for a number" 0 "${expected}" ""
  sh -c "started=$(date +%s)
{ sleep 2 && echo 42
} | \"$@\"
status=$?
if [ $(($(date +%s) - started)) -lt 2 ]
then echo 'ended before the number was typed' >&2 && exit 9
fi
exit $status" wait ${run})

# Output that can't be written: status 1, and the cause in the system's
# words. The pipe with no reader is a FIFO opened for reading and writing,
# opened again for writing, and then closed for reading: no race with a
# reader that has yet to go.
file(REMOVE ${WORK_DIR}/pipe)
execute_process(COMMAND mkfifo ${WORK_DIR}/pipe RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "mkfifo ${WORK_DIR}/pipe: ${status}")
endif()
set(outputs "full device" "exec \"$@\" >/dev/full"
  "output open only for reading" "exec \"$@\" 1</dev/null"
  "pipe with no reader" "exec 4<>'${WORK_DIR}/pipe' 5>'${WORK_DIR}/pipe' 4<&- >&5 5>&-
exec \"$@\"")
file(WRITE ${WORK_DIR}/input "42\n")
while(outputs)
  list(POP_FRONT outputs name redirection)
  list(POP_FRONT reasons cause)
  as_written("int_list_demo: error: could not write the transcript to standard output: ${cause}\n"
    line)
  check("${name}" 1 "" "${line}" sh -c "${redirection}" demo ${run})
endwhile()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
list(JOIN tried ", " tried)
message(STATUS "the transcript for ${tried} and a closed input, the wait, and the error line "
  "for a full device, an output open for reading and a pipe with no reader; through ${RUN}")
