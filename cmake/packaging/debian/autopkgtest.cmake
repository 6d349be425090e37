# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Runs debian/tests with autopkgtest's null runner: the packages are
# installed on this machine, tested from the source tree, and purged after.
#   cmake -DAUTOPKGTEST=... -DPACKAGES=<a.deb;b.deb> -DTREE=<source tree> -DWORK_DIR=...
#         -P autopkgtest.cmake
# Skipped, saying why, where it can't run: not as root, or a
# package of the same name installed already, which it would replace.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../../scripts/script_helpers.cmake)

skip_unless_root("the null runner installs the packages on this machine, which takes root")
set(names "")
foreach(package IN LISTS PACKAGES)
  execute_process(COMMAND dpkg-deb -f ${package} Package
    OUTPUT_VARIABLE name OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND dpkg-query -W -f=\${Status} ${name}
    OUTPUT_VARIABLE state ERROR_QUIET)
  if(state MATCHES " installed$")
    skip("${name} is installed on this machine already")
  endif()
  list(APPEND names ${name})
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(
  COMMAND ${AUTOPKGTEST} --output-dir=${WORK_DIR} ${PACKAGES} ${TREE}/ -- null
  RESULT_VARIABLE status)
execute_process(COMMAND dpkg --purge ${names} RESULT_VARIABLE purge_status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "autopkgtest failed (${status}); its results: ${WORK_DIR}")
endif()
if(NOT purge_status EQUAL 0)
  message(FATAL_ERROR "the packages could not be purged: ${names}")
endif()
