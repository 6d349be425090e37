# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# One cell of routes.txt: takes the list in by WAY, asks for MODE (debug,
# release or hardened, each maybe with _handler), builds the consumer's
# report program (consumer/) and judges what it got against EXPECT
# (checked, handled, unchecked or stop). Passed by list/tests/CMakeLists.txt:
# WAY, MODE, EXPECT, SOURCE_DIR (this tree), WORK_DIR, CXX and CXXFLAGS
# (the build's compiler and flags), GENERATOR and MAKE_PROGRAM, STOPS (the
# program of the catalogue's broken limits, which gives the list's line for
# the front of an empty list), PREFIX (the list installed there), PC_DIR
# (its int_list.pc's folder), GIT_TAG (the branch fetched from SOURCE_DIR),
# MESON and PKG_CONFIG.
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/scripts/script_helpers.cmake)
execute_process(COMMAND ${STOPS} --line front_of_empty OUTPUT_VARIABLE line
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

set(consumer ${CMAKE_CURRENT_LIST_DIR}/consumer)
set(build ${WORK_DIR}/build)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
# The switches as true or false, words both CMake and Meson take.
set(hardened false)
set(handler false)
set(build_type Debug)
if(MODE MATCHES "^(release|hardened)")
  set(build_type Release)
endif()
if(MODE MATCHES "^hardened")
  set(hardened true)
endif()
if(MODE MATCHES "_handler$")
  set(handler true)
endif()
set(report ${build}/report)

# attempt(<command>...): runs a step of the build; a failure ends the steps,
# its output kept in `stopped`.
set(stopped "")
macro(attempt)
  if(stopped STREQUAL "")
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
      set(stopped "${ARGN}\n${out}${errors}")
    endif()
  endif()
endmacro()

if(WAY STREQUAL "pkg_config")
  # pkg-config can't ask for a mode: the consumer's own flags do.
  set(ENV{PKG_CONFIG_PATH} ${PC_DIR})
  run(${PKG_CONFIG} --cflags int_list)
  separate_arguments(flags UNIX_COMMAND "${output}")
  if(build_type STREQUAL "Debug")
    list(APPEND flags -O0)
  else()
    list(APPEND flags -O2 -DNDEBUG)
  endif()
  set(sources ${consumer}/report.cpp)
  if(hardened)
    list(APPEND flags -DINT_LIST_HARDENED=1)
  endif()
  if(handler)
    list(APPEND flags -DINT_LIST_BROKEN_LIMIT_HANDLER=1)
    list(APPEND sources ${consumer}/handler.cpp)
  endif()
  separate_arguments(cxx_flags UNIX_COMMAND "${CXXFLAGS}")
  file(MAKE_DIRECTORY ${build})
  attempt(${CXX} ${cxx_flags} -std=c++20 ${flags} ${sources} -o ${report})
elseif(WAY MATCHES "^meson")
  # The tree as the subproject, laid by a link as a user lays it; the other
  # way finds an installed int_list.pc too, which must not stand in for it.
  set(project ${WORK_DIR}/consumer)
  file(COPY ${consumer}/meson.build ${consumer}/meson_options.txt ${consumer}/report.cpp
    ${consumer}/handler.cpp DESTINATION ${project})
  file(MAKE_DIRECTORY ${project}/subprojects)
  file(CREATE_LINK ${SOURCE_DIR} ${project}/subprojects/int_list SYMBOLIC)
  if(WAY STREQUAL "meson_beside_an_installed_pc")
    set(ENV{PKG_CONFIG_PATH} ${PC_DIR})
  endif()
  set(ENV{CXX} "${CXX}")
  set(ENV{CXXFLAGS} "${CXXFLAGS}")
  set(ENV{LDFLAGS} "${CXXFLAGS}")
  string(TOLOWER ${build_type} buildtype)
  set(options -Dbuildtype=${buildtype} -Dint_list:hardened=${hardened}
    -Dint_list:broken_limit_handler=${handler} -Dhandler=${handler})
  if(build_type STREQUAL "Release")
    list(APPEND options -Db_ndebug=true)
  endif()
  attempt(${MESON} setup ${build} ${project} ${options})
  attempt(${MESON} compile -C ${build})
elseif(WAY STREQUAL "top_level")
  # This tree on its own, as its program is built: the report is compiled
  # as the program's own unit is, from the build's compile commands.
  set(switches -DINT_LIST_HARDENED=${hardened} -DINT_LIST_BROKEN_LIMIT_HANDLER=${handler})
  attempt(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} -G ${GENERATOR}
    -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${CXXFLAGS}"
    -DCMAKE_BUILD_TYPE=${build_type} -DBUILD_TESTING=OFF -DINT_LIST_BENCHMARKS=OFF
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON ${switches})
  attempt(${CMAKE_COMMAND} --build ${build} --target int_list_demo)
  if(stopped STREQUAL "")
    file(WRITE ${WORK_DIR}/input.txt "42\n")
    run(${build}/app/int_list_demo INPUT ${WORK_DIR}/input.txt)
    file(READ ${SOURCE_DIR}/app/tests/expected_transcript.txt transcript)
    if(NOT output STREQUAL transcript)
      message(FATAL_ERROR "int_list_demo's transcript changed:\n${output}")
    endif()
    file(READ ${build}/compile_commands.json commands)
    string(JSON last LENGTH "${commands}")
    math(EXPR last "${last} - 1")
    set(program_unit "")
    foreach(index RANGE ${last})
      string(JSON file GET "${commands}" ${index} file)
      if(file MATCHES "/app/demonstration\\.cpp$")
        string(JSON program_unit GET "${commands}" ${index} command)
      endif()
    endforeach()
    if(program_unit STREQUAL "")
      message(FATAL_ERROR "no compile command for app/demonstration.cpp")
    endif()
    # The same command, for report.cpp and its own object.
    separate_arguments(program_unit UNIX_COMMAND "${program_unit}")
    list(TRANSFORM program_unit REPLACE "^.*/demonstration\\.cpp\\.o$" "${WORK_DIR}/report.o")
    list(TRANSFORM program_unit REPLACE "^.*/app/demonstration\\.cpp$" "${consumer}/report.cpp")
    attempt(${program_unit})
    attempt(${CXX} ${WORK_DIR}/report.o -o ${report})
  endif()
else()
  set(settings -DROUTE_WAY=${WAY} -DROUTE_HARDENED=${hardened} -DROUTE_HANDLER=${handler}
    -DROUTE_SOURCE_DIR=${SOURCE_DIR} -DCMAKE_PREFIX_PATH=${PREFIX})
  if(WAY MATCHES "fetch_content$")
    list(APPEND settings -DROUTE_GIT_REPOSITORY=${SOURCE_DIR} -DROUTE_GIT_TAG=${GIT_TAG})
  endif()
  attempt(${CMAKE_COMMAND} -S ${consumer} -B ${build} -G ${GENERATOR}
    -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${CXXFLAGS}"
    -DCMAKE_BUILD_TYPE=${build_type} ${settings})
  attempt(${CMAKE_COMMAND} --build ${build})
endif()

# The judgement: a stop where one is due, naming the switch; elsewhere the
# report's own words.
set(cell "${WAY}, ${MODE}")
if(EXPECT STREQUAL "stop")
  if(stopped STREQUAL "")
    message(FATAL_ERROR "${cell}: built, where the build must stop")
  elseif(NOT stopped MATCHES "INT_LIST_(HARDENED|BROKEN_LIMIT_HANDLER)")
    message(FATAL_ERROR "${cell}: stopped without naming the switch to set:\n${stopped}")
  endif()
  message(STATUS "${cell}: stopped, naming the switch")
  return()
endif()
if(NOT stopped STREQUAL "")
  message(FATAL_ERROR "${cell}: the build failed:\n${stopped}")
endif()
execute_process(COMMAND ${report} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE errors)
# A stop by the list's line aborts; the handler and a run on end with 0.
set(expected_status 0)
if(EXPECT STREQUAL "checked")
  set(expected_out "checked 1\n")
  set(expected_errors "${line}\n")
  set(expected_status "aborted")
elseif(EXPECT STREQUAL "handled")
  set(expected_out "checked 1\nhandled: ${line}\n")
  set(expected_errors "")
else()
  set(expected_out "checked 0\nran on\n")
  set(expected_errors "")
endif()
set(ended "${status}")
if(status MATCHES "abort")
  set(ended "aborted")
endif()
if(NOT out STREQUAL expected_out OR NOT errors STREQUAL expected_errors OR
   NOT ended STREQUAL expected_status)
  message(FATAL_ERROR "${cell}: must be ${EXPECT}, but gave status ${status}, standard output:\n"
    "${out}standard error:\n${errors}")
endif()
message(STATUS "${cell}: ${EXPECT}")
