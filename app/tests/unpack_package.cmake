# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Makes this build's packages with CPack and unpacks them, for the end-to-end
# test to run the program from them and for a consumer to build against the
# list's package alone. Checks what each package holds and, for the Debian
# packages, their control fields.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DGENERATOR=DEB|ZIP -DPROGRAM=bin/int_list_demo
#         [-DCPACK=...] [-DDPKG_DEB=...] -P unpack_package.cmake
# WORK_DIR/root is the installed tree of all the packages: the Debian
# packages' usr/, or the zip archive's top folder. For DEB, WORK_DIR/dev is
# the list's package alone, its usr/ as WORK_DIR/dev/root.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/script_helpers.cmake)

function(require_files root)
  foreach(file IN LISTS ARGN)
    if(NOT EXISTS ${root}/${file})
      message(FATAL_ERROR "${root} lacks ${file}")
    endif()
  endforeach()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
run(${CPACK} -G ${GENERATOR} -B ${WORK_DIR}/out --config ${BUILD_DIR}/CPackConfig.cmake)
set(list_files include/int_list/int_list.hpp share/cmake/int_list/int_list-config.cmake
               share/cmake/int_list/int_list-config-version.cmake share/pkgconfig/int_list.pc)

if(GENERATOR STREQUAL "ZIP")
  file(GLOB packages ${WORK_DIR}/out/*.zip)
  list(LENGTH packages count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one archive, found: ${packages}")
  endif()
  file(ARCHIVE_EXTRACT INPUT ${packages} DESTINATION ${WORK_DIR}/unpacked)
  file(GLOB top LIST_DIRECTORIES true ${WORK_DIR}/unpacked/*)
  file(RENAME ${top} ${WORK_DIR}/root)
  require_files(${WORK_DIR}/root ${PROGRAM} ${list_files} share/doc/int_list/LICENSE)
  return()
endif()

# The Debian packages: the list, for every architecture, and the program.
file(GLOB packages ${WORK_DIR}/out/*.deb)
file(GLOB dev_package ${WORK_DIR}/out/libint-list-dev_*_all.deb)
file(GLOB program_package ${WORK_DIR}/out/int-list-demo_*.deb)
list(LENGTH packages count)
list(LENGTH dev_package dev_count)
list(LENGTH program_package program_count)
if(NOT count EQUAL 2 OR NOT dev_count EQUAL 1 OR NOT program_count EQUAL 1)
  message(FATAL_ERROR "expected libint-list-dev_<version>_all.deb and "
    "int-list-demo_<version>_<arch>.deb, found: ${packages}")
endif()

# Each package's control fields: <field>=<value>, or <field> for any value.
function(check_fields package)
  foreach(expected IN LISTS ARGN)
    string(REGEX REPLACE "=.*" "" field ${expected})
    run(${DPKG_DEB} -f ${package} ${field})
    string(STRIP "${output}" value)
    message(STATUS "${field}: ${value}")
    if(value STREQUAL "" OR (expected MATCHES "=(.*)" AND NOT value STREQUAL CMAKE_MATCH_1))
      message(FATAL_ERROR "${package}: ${field} is \"${value}\", not as in ${expected}")
    endif()
  endforeach()
endfunction()
message(STATUS "package: ${dev_package}")
check_fields(${dev_package} Package=libint-list-dev Version Architecture=all
  Multi-Arch=foreign Section=libdevel Maintainer Description)
message(STATUS "package: ${program_package}")
check_fields(${program_package} Package=int-list-demo Version Architecture
  Section=devel Maintainer Description Depends)
run(${DPKG_DEB} -f ${program_package} Depends)
if(output MATCHES "int-list")
  message(FATAL_ERROR "the program's package depends on the list's: ${output}")
endif()

# Each alone, with exactly its own files, then both in one tree.
file(MAKE_DIRECTORY ${WORK_DIR}/dev)
run(${DPKG_DEB} -x ${dev_package} ${WORK_DIR}/dev/unpacked)
file(RENAME ${WORK_DIR}/dev/unpacked/usr ${WORK_DIR}/dev/root)
require_files(${WORK_DIR}/dev/root ${list_files}
  share/doc/libint-list-dev/copyright share/doc/libint-list-dev/changelog.gz)
run(${DPKG_DEB} -x ${program_package} ${WORK_DIR}/program)
require_files(${WORK_DIR}/program/usr ${PROGRAM} share/man/man1/int_list_demo.1.gz
  share/doc/int-list-demo/copyright share/doc/int-list-demo/changelog.gz)
if(EXISTS ${WORK_DIR}/dev/root/bin OR EXISTS ${WORK_DIR}/program/usr/include)
  message(FATAL_ERROR "the list's package holds a program, or the program's the header")
endif()
foreach(package IN LISTS packages)
  run(${DPKG_DEB} -x ${package} ${WORK_DIR}/unpacked)
endforeach()
file(RENAME ${WORK_DIR}/unpacked/usr ${WORK_DIR}/root)
