# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Reads the table of CI's builds, platforms.txt beside this file (its head
# says what each column holds), for CI's gates, the Linux cross toolchain
# and the check that holds the presets to it.

# int_list_platforms(<prefix> [<table>]): <prefix>_names, the rows' presets
# in the table's order, and for each <name>: <prefix>_<name>_runs, _seconds,
# _toolchain, _emulator and _packages as lists of their words (none for
# "-"), and <prefix>_<name>_what as its text. Stops at a row without seven
# fields.
function(int_list_platforms prefix)
  set(table ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/platforms.txt)
  if(ARGC GREATER 1)
    set(table ${ARGV1})
  endif()
  file(STRINGS ${table} rows REGEX "^[^#]")
  set(names "")
  foreach(row IN LISTS rows)
    string(REPLACE "|" ";" fields "${row}")
    list(TRANSFORM fields STRIP)
    list(LENGTH fields count)
    if(NOT count EQUAL 7)
      message(FATAL_ERROR "${table}: a row has ${count} fields, not 7: ${row}")
    endif()
    list(POP_FRONT fields name)
    list(APPEND names ${name})
    foreach(column runs seconds toolchain emulator packages)
      list(POP_FRONT fields value)
      if(value STREQUAL "-")
        set(value "")
      endif()
      separate_arguments(value UNIX_COMMAND "${value}")
      set(${prefix}_${name}_${column} "${value}" PARENT_SCOPE)
    endforeach()
    set(${prefix}_${name}_what "${fields}" PARENT_SCOPE)
  endforeach()
  set(${prefix}_names ${names} PARENT_SCOPE)
endfunction()

# Run as a script, `cmake -P platforms.cmake` prints what the rows need,
# each once, in the table's order: their Debian packages, and their npm tools
# as "npm:<tool>". .ci/run installs them.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  int_list_platforms(platform)
  set(needs "")
  foreach(name IN LISTS platform_names)
    list(APPEND needs ${platform_${name}_packages})
  endforeach()
  list(REMOVE_DUPLICATES needs)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${needs})
endif()
