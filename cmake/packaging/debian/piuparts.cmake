# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# piuparts on one Debian package: installed, removed and purged in a bare
# system of this machine's own Debian release, which piuparts makes with
# debootstrap from the archive this machine's apt is set up to use.
#   cmake -DPIUPARTS=... -DPACKAGE=<file.deb> -DWORK_DIR=...
#         [-DSAVE_BASE=<file.tgz> | -DBASE=<file.tgz>] -P piuparts.cmake
# SAVE_BASE keeps the bare system for later runs, BASE starts from one kept.
# Skipped, saying why, where it can't run: not as root, no Debian release or
# archive found, or the archive out of reach.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../../scripts/script_helpers.cmake)

file(GLOB package ${PACKAGE})
list(LENGTH package count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "${PACKAGE} names ${count} packages, not one")
endif()

skip_unless_root("it must run as root, to make and enter its bare system")

# This machine's release, and the archive apt takes it from: a deb822
# .sources stanza naming the release among its Suites, or a one-line entry.
set(codename "")
if(EXISTS /etc/os-release)
  file(STRINGS /etc/os-release release REGEX "^VERSION_CODENAME=")
  string(REGEX REPLACE "^VERSION_CODENAME=\"?([^\"]*)\"?$" "\\1" codename "${release}")
endif()
if(codename STREQUAL "")
  skip("this machine names no Debian release (VERSION_CODENAME in /etc/os-release)")
endif()
set(archive "")
file(GLOB sources /etc/apt/sources.list.d/*.sources)
foreach(file IN LISTS sources)
  file(READ ${file} text)
  string(REPLACE "\n\n" ";" stanzas "${text}")
  foreach(stanza IN LISTS stanzas)
    if(archive STREQUAL "" AND stanza MATCHES "(^|\n)Suites:[^\n]* ${codename}( |\n|$)"
       AND stanza MATCHES "(^|\n)Types:[^\n]*deb( |\n|$)"
       AND stanza MATCHES "(^|\n)URIs: *([^ \n]+)")
      set(archive ${CMAKE_MATCH_2})
    endif()
  endforeach()
endforeach()
if(archive STREQUAL "" AND EXISTS /etc/apt/sources.list)
  file(STRINGS /etc/apt/sources.list lines REGEX "^deb +")
  foreach(line IN LISTS lines)
    if(archive STREQUAL "" AND line MATCHES "^deb +(\\[[^]]*\\] +)?([^ ]+) +${codename} ")
      set(archive ${CMAKE_MATCH_2})
    endif()
  endforeach()
endif()
if(archive STREQUAL "")
  skip("apt names no archive for ${codename}")
endif()
string(REGEX REPLACE "/+$" "" archive "${archive}")

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(DOWNLOAD ${archive}/dists/${codename}/Release ${WORK_DIR}/Release
  TIMEOUT 60 STATUS download)
list(GET download 0 download_status)
if(NOT download_status EQUAL 0)
  skip("the archive ${archive} can't be reached: ${download}")
endif()

set(base_options "")
if(DEFINED SAVE_BASE)
  set(base_options --save=${SAVE_BASE})
elseif(DEFINED BASE)
  set(base_options --basetgz=${BASE})
endif()
execute_process(
  COMMAND ${PIUPARTS} --distribution=${codename} "--mirror=${archive} main"
    ${base_options} --log-file=${WORK_DIR}/piuparts.log ${package}
  WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
file(STRINGS ${WORK_DIR}/piuparts.log verdicts REGEX " (INFO: PASS|ERROR|FAIL)")
list(JOIN verdicts "\n" verdicts)
message("${verdicts}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "piuparts failed on ${package}; its log: ${WORK_DIR}/piuparts.log")
endif()
