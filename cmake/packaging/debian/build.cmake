# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Builds the Debian packages as Debian builds them: `dpkg-buildpackage -us
# -uc -b` in a clean clone of the last commit, OUTPUT_DIR/int-list, which
# leaves the .debs, the .changes and the .buildinfo in OUTPUT_DIR.
#   cmake -DSOURCE_DIR=... -DOUTPUT_DIR=... -DGIT=... -DDPKG_BUILDPACKAGE=... -DVERSION=...
#         [-DNOCHECK=ON] [-DREFERENCE_DIR=<dir>] -P build.cmake
# NOCHECK builds without running the suite (DEB_BUILD_OPTIONS=nocheck).
# REFERENCE_DIR: then fails unless each package is, byte for byte, the one
# of the same name in that folder.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../../scripts/script_helpers.cmake)

from_last_commit(${GIT} ${SOURCE_DIR} "the Debian packages' build")

# The packages take their version from debian/changelog, which must name
# this release.
run(dpkg-parsechangelog -l ${SOURCE_DIR}/debian/changelog -S Version)
string(STRIP "${output}" changelog_version)
if(NOT changelog_version STREQUAL VERSION)
  message(FATAL_ERROR "debian/changelog's last entry is ${changelog_version}, the project ${VERSION}: "
    "add an entry for ${VERSION} (dch --newversion ${VERSION})")
endif()

set(tree ${OUTPUT_DIR}/int-list)
file(REMOVE_RECURSE ${tree})
file(GLOB made ${OUTPUT_DIR}/*.deb ${OUTPUT_DIR}/*.changes ${OUTPUT_DIR}/*.buildinfo)
if(made)
  file(REMOVE ${made})
endif()
run(${GIT} clone --quiet --no-hardlinks ${SOURCE_DIR} ${tree})

# The build takes its jobs from DEB_BUILD_OPTIONS; a CMake build's own job
# count stands in where that names none.
set(options "$ENV{DEB_BUILD_OPTIONS}")
if(NOCHECK)
  string(APPEND options " nocheck")
endif()
if(NOT options MATCHES "parallel=" AND "$ENV{CMAKE_BUILD_PARALLEL_LEVEL}" MATCHES "^[0-9]+$")
  string(APPEND options " parallel=$ENV{CMAKE_BUILD_PARALLEL_LEVEL}")
endif()
string(STRIP "${options}" options)
set(ENV{DEB_BUILD_OPTIONS} "${options}")
message(STATUS "DEB_BUILD_OPTIONS=${options}; in ${tree}: dpkg-buildpackage -us -uc -b")
execute_process(COMMAND ${DPKG_BUILDPACKAGE} -us -uc -b
  WORKING_DIRECTORY ${tree} INPUT_FILE /dev/null RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg-buildpackage failed (${status}) in ${tree}")
endif()

file(GLOB packages RELATIVE ${OUTPUT_DIR} ${OUTPUT_DIR}/*.deb)
list(SORT packages)
message(STATUS "made in ${OUTPUT_DIR}: ${packages}")
if(DEFINED REFERENCE_DIR)
  file(GLOB reference RELATIVE ${REFERENCE_DIR} ${REFERENCE_DIR}/*.deb)
  list(SORT reference)
  if(NOT packages STREQUAL reference OR packages STREQUAL "")
    message(FATAL_ERROR "the two builds made different packages: ${reference} and ${packages}")
  endif()
  foreach(name IN LISTS packages)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${REFERENCE_DIR}/${name} ${OUTPUT_DIR}/${name}
      RESULT_VARIABLE differ)
    if(differ)
      message(FATAL_ERROR "the two builds' ${name} differ: ${REFERENCE_DIR} and ${OUTPUT_DIR}")
    endif()
    message(STATUS "identical: ${name}")
  endforeach()
endif()
