# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Makes the Debian package twice, from two clones of this repository's last
# commit in folders with different paths, and fails unless the two packages
# are identical byte for byte. Nothing is set the way a packager would set it
# (no SOURCE_DATE_EPOCH): the build alone must make them so.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGIT=... -DGENERATOR=Ninja
#         -DCXX_COMPILER=... -DBUILD_TYPE=... -DOPTIONS=... -P reproducible_package.cmake
# Exits with 77 (skipped) when SOURCE_DIR is not a git checkout.

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed: ${ARGN}\n${out}")
  endif()
endfunction()

execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} rev-parse --is-inside-work-tree
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(NOT status EQUAL 0)
  message("${SOURCE_DIR} is not a git checkout: nothing to clone")
  cmake_language(EXIT 77)
endif()
unset(ENV{SOURCE_DATE_EPOCH})

file(REMOVE_RECURSE ${WORK_DIR})
set(packages "")
foreach(clone first/int_list second-clone/elsewhere/src)
  set(source ${WORK_DIR}/${clone})
  set(build ${source}-build)
  run(${GIT} clone --quiet --no-hardlinks ${SOURCE_DIR} ${source})
  string(REPLACE "|" ";" options "${OPTIONS}")
  run(${CMAKE_COMMAND} -S ${source} -B ${build} -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_BUILD_TYPE=${BUILD_TYPE}
    -DBUILD_TESTING=OFF -DINT_LIST_BENCHMARKS=OFF ${options})
  run(${CMAKE_COMMAND} --build ${build})
  run(${CMAKE_CPACK_COMMAND} -G DEB -B ${build}/package --config ${build}/CPackConfig.cmake)
  file(GLOB package ${build}/package/*.deb)
  list(APPEND packages ${package})
endforeach()

list(GET packages 0 first)
list(GET packages 1 second)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${first} ${second} RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "the two packages differ:\n  ${first}\n  ${second}")
endif()
message(STATUS "identical: ${first} and ${second}")
