# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# wine writes a note to standard error while it creates a new prefix. Create
# the build tree's prefix here, once, so that no test run ever sees that note.
if(NOT CMAKE_CROSSCOMPILING OR NOT WIN32 OR NOT CMAKE_CROSSCOMPILING_EMULATOR
   OR EXISTS ${CMAKE_BINARY_DIR}/wine/system.reg)
  return()
endif()
message(STATUS "Creating the wine prefix ${CMAKE_BINARY_DIR}/wine")
execute_process(
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} wineboot --init
  RESULT_VARIABLE status
  OUTPUT_VARIABLE log
  ERROR_VARIABLE log)
# wineboot returns before its server has finished writing the prefix.
find_program(INT_LIST_WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine)
if(INT_LIST_WINESERVER)
  execute_process(COMMAND env WINEPREFIX=${CMAKE_BINARY_DIR}/wine ${INT_LIST_WINESERVER} -w)
endif()
if(NOT status EQUAL 0 OR NOT EXISTS ${CMAKE_BINARY_DIR}/wine/system.reg)
  message(FATAL_ERROR "Could not create the wine prefix:\n${log}")
endif()
