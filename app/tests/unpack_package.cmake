# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Makes this build's zip archive with CPack and unpacks it, for the
# end-to-end test to run the program from it; checks that it holds the
# program, the list's files and the licence.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DPROGRAM=bin/int_list_demo.exe -DCPACK=...
#         -P unpack_package.cmake
# WORK_DIR/root is the archive's top folder.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/scripts/script_helpers.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
run(${CPACK} -G ZIP -B ${WORK_DIR}/out --config ${BUILD_DIR}/CPackConfig.cmake)
file(GLOB packages ${WORK_DIR}/out/*.zip)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one archive, found: ${packages}")
endif()
file(ARCHIVE_EXTRACT INPUT ${packages} DESTINATION ${WORK_DIR}/unpacked)
file(GLOB top LIST_DIRECTORIES true ${WORK_DIR}/unpacked/*)
file(RENAME ${top} ${WORK_DIR}/root)
foreach(file ${PROGRAM} include/int_list/int_list.hpp share/cmake/int_list/int_list-config.cmake
             share/cmake/int_list/int_list-config-version.cmake share/pkgconfig/int_list.pc
             share/doc/int_list/LICENSE)
  if(NOT EXISTS ${WORK_DIR}/root/${file})
    message(FATAL_ERROR "the archive lacks ${file}")
  endif()
endforeach()
