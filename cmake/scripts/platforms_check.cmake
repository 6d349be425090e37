# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Holds the presets, which CMake reads as JSON, and CONTRIBUTING.md, the
# page for people, to the table of CI's builds (cmake/platforms.txt):
#   cmake -DSOURCE_DIR=<tree> [-DADD_ROW=<row> -DWORK_DIR=<dir>] -P platforms_check.cmake
# ADD_ROW checks the table with that row more, written to WORK_DIR: a row
# that no preset answers must fail.
# Each row's preset must be there as it runs: configure, build and test
# presets for "suite", configure and build for "build", a workflow for
# "workflow", and the script .ci/gates/<name>.sh for "script"; its
# configure preset must use the toolchain file the row names ("host": none),
# and CONTRIBUTING.md must name it in backticks. Each preset that builds the
# suite through a toolchain file must have a row: a platform whose suite CI
# does not run is not one. The packages the README's quick start names must
# be the source row's.
cmake_minimum_required(VERSION 3.25)

include(${SOURCE_DIR}/cmake/platforms.cmake)
set(table ${SOURCE_DIR}/cmake/platforms.txt)
if(DEFINED ADD_ROW)
  file(READ ${table} rows)
  set(table ${WORK_DIR}/platforms.txt)
  file(WRITE ${table} "${rows}${ADD_ROW}\n")
endif()
int_list_platforms(platform ${table})

# Every preset of the tree by kind, as CMake itself lists them.
execute_process(COMMAND ${CMAKE_COMMAND} --list-presets=all WORKING_DIRECTORY ${SOURCE_DIR}
  OUTPUT_VARIABLE listed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --list-presets=all failed in ${SOURCE_DIR}")
endif()
string(REPLACE "\n" ";" listed "${listed}")
foreach(line IN LISTS listed)
  if(line MATCHES "^Available ([a-z]+) presets:")
    set(kind ${CMAKE_MATCH_1})
  elseif(line MATCHES "^  \"([^\"]+)\"")
    list(APPEND ${kind} ${CMAKE_MATCH_1})
  endif()
endforeach()

# Each configure preset as CMake resolves its parents, asked once: the stem
# of the toolchain file it uses, or "host", in toolchain_of_<preset>, and
# whether it builds the suite, in tests_of_<preset>.
foreach(preset IN LISTS configure)
  execute_process(COMMAND ${CMAKE_COMMAND} --preset ${preset} -N -B ${CMAKE_CURRENT_BINARY_DIR}/none
    WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE settings ERROR_QUIET)
  set(toolchain_of_${preset} host)
  if(settings MATCHES "CMAKE_TOOLCHAIN_FILE[^=]*=\"([^\"]*)\"")
    get_filename_component(toolchain_of_${preset} "${CMAKE_MATCH_1}" NAME_WE)
  endif()
  set(tests_of_${preset} OFF)
  if(settings MATCHES "BUILD_TESTING=\"ON\"")
    set(tests_of_${preset} ON)
  endif()
endforeach()

file(READ ${SOURCE_DIR}/CONTRIBUTING.md contributing)
set(faults "")
foreach(name IN LISTS platform_names)
  set(runs ${platform_${name}_runs})
  list(GET runs 0 kind)
  set(needs "")
  if(kind STREQUAL "suite")
    set(needs configure build test)
  elseif(kind STREQUAL "build")
    set(needs configure build)
  elseif(kind STREQUAL "workflow")
    set(needs workflow)
  elseif(NOT kind STREQUAL "script")
    list(APPEND faults "${name}: it runs as \"${kind}\", none of suite, build, workflow, script")
  elseif(NOT EXISTS ${SOURCE_DIR}/.ci/gates/${name}.sh)
    list(APPEND faults "${name}: it runs as a script, but there is no .ci/gates/${name}.sh")
  endif()
  foreach(kind IN LISTS needs)
    if(NOT name IN_LIST ${kind})
      list(APPEND faults "${name}: it runs as \"${runs}\", but there is no ${kind} preset of that name")
    endif()
  endforeach()
  if(name IN_LIST configure)
    list(GET platform_${name}_toolchain 0 expected)
    if(NOT toolchain_of_${name} STREQUAL expected)
      list(APPEND faults "${name}: the table names the toolchain \"${expected}\", the preset \"${toolchain_of_${name}}\"")
    endif()
  endif()
  string(FIND "${contributing}" "`${name}`" at)
  if(at EQUAL -1)
    list(APPEND faults "${name}: CONTRIBUTING.md does not name it (`${name}`)")
  endif()
endforeach()
# The README's quick start names the test command's packages for a new
# user: each must be one of the source row's.
file(READ ${SOURCE_DIR}/README.md readme)
if(NOT readme MATCHES "\nOn Debian 12, install ([^;]*);")
  list(APPEND faults "README.md: no \"On Debian 12, install ...;\" in its quick start")
endif()
string(REGEX MATCHALL "`[^`]+`" named "${CMAKE_MATCH_1}")
foreach(package IN LISTS named)
  string(REPLACE "`" "" package ${package})
  if(NOT package IN_LIST platform_source_packages)
    list(APPEND faults "README.md: its quick start names ${package}, which the source row does not")
  endif()
endforeach()
foreach(name IN LISTS configure)
  if(tests_of_${name} AND NOT toolchain_of_${name} STREQUAL "host" AND NOT name IN_LIST platform_names)
    list(APPEND faults "${name}: a preset that builds the suite for another platform, with no row in the table")
  endif()
endforeach()

if(faults)
  list(JOIN faults "\n  " faults)
  message(FATAL_ERROR "The presets, CONTRIBUTING.md and README.md disagree with ${table}:\n  ${faults}")
endif()
list(LENGTH platform_names rows)
message(STATUS "${rows} rows, each in the presets as it runs and in CONTRIBUTING.md; the README's packages the source row's")
