# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Makes the Debian packages twice, from two clones of this repository's last
# commit in folders with different paths, and fails unless each package is
# the same file byte for byte both times. Nothing is set the way a packager would set it
# (no SOURCE_DATE_EPOCH): the build alone must make them so.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGIT=... -DGENERATOR=Ninja
#         -DCXX_COMPILER=... -DBUILD_TYPE=... -DOPTIONS=... -P reproducible_package.cmake
# Exits with 77 (skipped) when SOURCE_DIR is not a git checkout.

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/script_helpers.cmake)

git_checkout(in_checkout ${GIT} ${SOURCE_DIR})
if(NOT in_checkout)
  message("${SOURCE_DIR} is not a git checkout: nothing to clone")
  cmake_language(EXIT 77)
endif()
unset(ENV{SOURCE_DATE_EPOCH})

file(REMOVE_RECURSE ${WORK_DIR})
set(builds "")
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
  list(APPEND builds ${build})
endforeach()

list(GET builds 0 first_build)
list(GET builds 1 second_build)
file(GLOB first_names RELATIVE ${first_build}/package ${first_build}/package/*.deb)
file(GLOB second_names RELATIVE ${second_build}/package ${second_build}/package/*.deb)
list(SORT first_names)
list(SORT second_names)
if(NOT first_names STREQUAL second_names OR first_names STREQUAL "")
  message(FATAL_ERROR "the two builds made different packages: ${first_names} and ${second_names}")
endif()
foreach(name IN LISTS first_names)
  set(first ${first_build}/package/${name})
  set(second ${second_build}/package/${name})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${first} ${second} RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "the two packages differ:\n  ${first}\n  ${second}")
  endif()
  message(STATUS "identical: ${first} and ${second}")
endforeach()
