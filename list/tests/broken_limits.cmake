# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# int_list_read_broken_limits(<broken_limits.txt> <variable>): the list's
# broken limits from their one table, as a flat list of four items a row:
# the name, the line, "always" or "allocation", and the call
# ("-" for none),
# whose semicolons, which a CMake list can't hold, are each "<semicolon>".
function(int_list_read_broken_limits file variable)
  file(READ ${file} text)
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "\n" ";" rows "${text}")
  set(limits "")
  foreach(row IN LISTS rows)
    if(row STREQUAL "" OR row MATCHES "^#")
      continue()
    endif()
    if(NOT row MATCHES "^([a-z0-9_]+) \\| (IntList: [^|]+) \\| (always|allocation) \\| (.+)$")
      message(FATAL_ERROR "${file}: a row is not <name> | <line> | always|allocation | <call>: ${row}")
    endif()
    list(APPEND limits ${CMAKE_MATCH_1} "${CMAKE_MATCH_2}" ${CMAKE_MATCH_3} "${CMAKE_MATCH_4}")
  endforeach()
  if(NOT limits)
    message(FATAL_ERROR "${file} names no broken limit")
  endif()
  set(${variable} "${limits}" PARENT_SCOPE)
endfunction()

# int_list_broken_limit_line(<limits> <name> <variable>): the line the list
# stops with at the limit <name> of <limits>, as the function above read them.
function(int_list_broken_limit_line limits name variable)
  list(FIND ${limits} ${name} row)
  if(row LESS 0)
    message(FATAL_ERROR "the table of broken limits has no ${name}")
  endif()
  math(EXPR row "${row} + 1")
  list(GET ${limits} ${row} line)
  set(${variable} "${line}" PARENT_SCOPE)
endfunction()
