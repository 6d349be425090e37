# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# The Meson route, as a user takes it: the consumer project beside this file
# gets the tree as its subproject subprojects/int_list (taken by
# subproject(), so that an installed package can't stand in), and is built
# with MESON in each mode: a debug build, which must stop a broken limit
# with the list's line; a release build (b_ndebug=true), which checks
# nothing; and a release build with the subproject's hardened option, which
# checks again. Each builds clean at warning_level=3 with werror and runs.
# Passed: MESON, SOURCE_DIR (the tree), WORK_DIR, CXX and CXXFLAGS (this
# build's compiler and flags), EXPECT_STOP (the script that judges a stop)
# and STOPS (the program of the catalogue's broken limits, which gives the
# list's line for an append to a full list).
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/scripts/script_helpers.cmake)
execute_process(COMMAND ${STOPS} --line add_to_full OUTPUT_VARIABLE line
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

file(REMOVE_RECURSE ${WORK_DIR})
set(consumer ${WORK_DIR}/consumer)
file(COPY ${CMAKE_CURRENT_LIST_DIR}/meson.build ${CMAKE_CURRENT_LIST_DIR}/main.cpp
  DESTINATION ${consumer})
# The subproject as a user lays it: the tree itself, by a link.
file(MAKE_DIRECTORY ${consumer}/subprojects)
file(CREATE_LINK ${SOURCE_DIR} ${consumer}/subprojects/int_list SYMBOLIC)

set(ENV{CXX} "${CXX}")
set(ENV{CXXFLAGS} "${CXXFLAGS}")
set(ENV{LDFLAGS} "${CXXFLAGS}")
foreach(mode debug release hardened)
  if(mode STREQUAL "debug")
    set(options -Dbuildtype=debug)
  elseif(mode STREQUAL "release")
    set(options -Dbuildtype=release -Db_ndebug=true)
  else()
    set(options -Dbuildtype=release -Db_ndebug=true -Dint_list:hardened=true)
  endif()
  set(build ${WORK_DIR}/${mode})
  run(${MESON} setup ${build} ${consumer} ${options})
  if(NOT output MATCHES "Subproject int_list finished")
    message(FATAL_ERROR "meson did not take the list from its subproject:\n${output}")
  endif()
  run(${MESON} compile -C ${build})
  if(output MATCHES "warning")
    message(FATAL_ERROR "the ${mode} build warned:\n${output}")
  endif()
  run(${build}/uses_int_list)
  if(NOT mode STREQUAL "release")
    execute_process(COMMAND ${CMAKE_COMMAND} "-DRUN=${build}/uses_int_list|break"
        "-DLINE=${line}" -P ${EXPECT_STOP}
      RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "the ${mode} build did not stop the broken limit:\n${out}${errors}")
    endif()
  endif()
  message(STATUS "${mode}: built clean and ran")
endforeach()
