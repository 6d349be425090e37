# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# The source release: `cmake --build <dir> --target source_release` (the
# source workflow) writes <dir>/int_list-<version>.tar.gz and SHA256SUMS,
# from the last commit (source_release.cmake).
option(INT_LIST_SOURCE_RELEASE_TESTS "Test the source release this build makes" OFF)
find_program(INT_LIST_GIT git)
find_program(INT_LIST_GZIP gzip)
find_program(INT_LIST_REUSE reuse)
set(source_release_options
  -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DVERSION=${PROJECT_VERSION}
  -DGIT=${INT_LIST_GIT} -DGZIP=${INT_LIST_GZIP} -DREUSE=${INT_LIST_REUSE})
# The build that makes the release (the source preset) says at configure time
# which Debian package it lacks, rather than fail when the release is made.
if(INT_LIST_SOURCE_RELEASE_TESTS)
  foreach(tool GIT:git GZIP:gzip REUSE:reuse)
    string(REPLACE ":" ";" tool ${tool})
    list(GET tool 0 variable)
    list(GET tool 1 package)
    if(NOT INT_LIST_${variable})
      message(FATAL_ERROR "The source release needs ${package}: install Debian's ${package} package.")
    endif()
  endforeach()
endif()
add_custom_target(source_release
  COMMAND ${CMAKE_COMMAND} ${source_release_options} -DOUTPUT_DIR=${PROJECT_BINARY_DIR}
    -P ${CMAKE_CURRENT_LIST_DIR}/source_release.cmake
  VERBATIM)

# Its tests (label source), for the build that makes it: the same file from
# two clones, and the release built and tested outside any git checkout by
# the README's two commands. They need the release made first.
if(BUILD_TESTING AND INT_LIST_SOURCE_RELEASE_TESTS)
  set(check ${CMAKE_CURRENT_LIST_DIR}/source_release_check.cmake)
  add_test(NAME source.reproducible
    COMMAND ${CMAKE_COMMAND} -DCHECK=reproducible ${source_release_options}
      -DSCRIPT=${CMAKE_CURRENT_LIST_DIR}/source_release.cmake
      -DWORK_DIR=${PROJECT_BINARY_DIR}/source-reproducible
      -DRELEASE=${PROJECT_BINARY_DIR}/int_list-${PROJECT_VERSION}.tar.gz -P ${check})
  add_test(NAME source.builds_and_tests_unpacked
    COMMAND ${CMAKE_COMMAND} -DCHECK=unpacked
      -DWORK_DIR=${PROJECT_BINARY_DIR}/source-unpacked -DVERSION=${PROJECT_VERSION}
      -DRELEASE=${PROJECT_BINARY_DIR}/int_list-${PROJECT_VERSION}.tar.gz -P ${check})
  set_tests_properties(source.reproducible source.builds_and_tests_unpacked PROPERTIES
    LABELS source TIMEOUT 1800 SKIP_REGULAR_EXPRESSION ${INT_LIST_SKIPPED})
endif()
