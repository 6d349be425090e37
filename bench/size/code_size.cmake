# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Prints the code size (every .text section) of each object of MEASURED
# ("|"-separated <kind>_<mode>_exceptions_<on|off>=<object>, kind list or
# bare), the list's cost over the bare block in each build, and PROGRAM's
# text, data and bss; fails where the list costs more over the bare block
# than LIMITS allows its build ("|"-separated <mode>_exceptions_<on|off>=<bytes>).
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" measured "${MEASURED}")
string(REPLACE "|" ";" limits "${LIMITS}")
foreach(limit IN LISTS limits)
  string(REGEX MATCH "^([a-z_]+)=([0-9]+)$" ignored "${limit}")
  set(allowed_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
endforeach()

function(code_size object result)
  execute_process(COMMAND ${SIZE} -A ${object} OUTPUT_VARIABLE sections RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SIZE} could not read ${object}")
  endif()
  string(REGEX MATCHALL "\n\\.text[^ \n]* +[0-9]+" texts "${sections}")
  set(total 0)
  foreach(text IN LISTS texts)
    string(REGEX MATCH "[0-9]+$" bytes "${text}")
    math(EXPR total "${total} + ${bytes}")
  endforeach()
  set(${result} ${total} PARENT_SCOPE)
endfunction()

foreach(entry IN LISTS measured)
  string(REGEX MATCH "^([a-z]+)_([a-z_]+)=(.*)$" ignored "${entry}")
  code_size(${CMAKE_MATCH_3} bytes)
  set(${CMAKE_MATCH_1}_${CMAKE_MATCH_2} ${bytes})
  list(APPEND builds ${CMAKE_MATCH_2})
endforeach()
list(REMOVE_DUPLICATES builds)

set(failures "")
message("code of a fill-and-sum, in bytes     IntList  bare new[]  difference  allowed")
foreach(build IN LISTS builds)
  math(EXPR difference "${list_${build}} - ${bare_${build}}")
  if(NOT DEFINED allowed_${build})
    message(FATAL_ERROR "LIMITS names no limit for ${build}")
  endif()
  set(allowed ${allowed_${build}})
  string(REPLACE "_" " " shown "${build}")
  message("  ${shown}   ${list_${build}}   ${bare_${build}}   ${difference}   ${allowed}")
  if(difference GREATER allowed)
    string(APPEND failures "${shown}: the list's code is ${difference} bytes over the bare block's, past ${allowed}\n")
  endif()
endforeach()

if(PROGRAM)
  execute_process(COMMAND ${SIZE} ${PROGRAM} OUTPUT_VARIABLE program_size)
  message("the program (text, data, bss):\n${program_size}")
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
