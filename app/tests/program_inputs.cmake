# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# int_list_read_inputs(<program_inputs.txt> <variable>): the inputs every
# test of the program gives it, read from their one table, for the configure
# step and the scripts alike. Each row of the file is
#   <name> "<typed>"
# with the typed text in C's escapes, of which it may use \n and \t only, so
# that the same text is a C string literal and an argument of printf. The
# variable gets a flat list: per row its name, the text as written, and the
# bytes typed.
function(int_list_read_inputs file variable)
  file(STRINGS ${file} rows)
  set(inputs "")
  foreach(row IN LISTS rows)
    if(NOT row MATCHES "^([a-z_]+) \"(([^\"\\\\;]|\\\\[nt])*)\"$")
      message(FATAL_ERROR "${file}: a row is not <name> \"<typed>\": ${row}")
    endif()
    set(name ${CMAKE_MATCH_1})
    set(escaped "${CMAKE_MATCH_2}")
    string(REPLACE "\\n" "\n" bytes "${escaped}")
    string(REPLACE "\\t" "\t" bytes "${bytes}")
    list(APPEND inputs ${name} "${escaped}" "${bytes}")
  endforeach()
  if(NOT inputs)
    message(FATAL_ERROR "${file} names no input")
  endif()
  set(${variable} "${inputs}" PARENT_SCOPE)
endfunction()
