# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# The source release's tests, run by ctest (cmake/packaging/source.cmake):
#   CHECK=reproducible  makes the release again from two clones of the last
#                       commit, in folders of different paths, and requires
#                       both, and RELEASE, to be the same file; skipped
#                       outside a git checkout
#   CHECK=unpacked      unpacks RELEASE and runs the README's two commands
#                       in it, read from its README, as a new user would,
#                       with git kept from finding any checkout around it
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../scripts/script_helpers.cmake)

if(NOT EXISTS ${RELEASE})
  message(FATAL_ERROR "${RELEASE} is missing: build the source_release target first")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

if(CHECK STREQUAL "reproducible")
  git_checkout(in_checkout ${GIT} ${SOURCE_DIR})
  if(NOT in_checkout)
    skip("${SOURCE_DIR} is not a git checkout: nothing to clone")
  endif()
  get_filename_component(name ${RELEASE} NAME)
  get_filename_component(release_dir ${RELEASE} DIRECTORY)
  foreach(clone first/int_list second-clone/elsewhere/src)
    run(${GIT} clone --quiet --no-hardlinks ${SOURCE_DIR} ${WORK_DIR}/${clone})
    run(${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR}/${clone} -DOUTPUT_DIR=${WORK_DIR}/${clone}-release
      -DVERSION=${VERSION} -DGIT=${GIT} -DGZIP=${GZIP} -DREUSE=${REUSE} -P ${SCRIPT})
    foreach(file ${name} SHA256SUMS)
      execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
        ${WORK_DIR}/${clone}-release/${file} ${release_dir}/${file} RESULT_VARIABLE differ)
      if(differ)
        message(FATAL_ERROR "${WORK_DIR}/${clone}-release/${file} differs from the release's")
      endif()
    endforeach()
  endforeach()
  message(STATUS "the same release from both clones: ${RELEASE}")
elseif(CHECK STREQUAL "unpacked")
  file(ARCHIVE_EXTRACT INPUT ${RELEASE} DESTINATION ${WORK_DIR})
  set(tree ${WORK_DIR}/int_list-${VERSION})
  if(EXISTS ${tree}/.git OR NOT EXISTS ${tree}/int_list-${VERSION}.spdx)
    message(FATAL_ERROR "the release holds a .git folder, or no bill of materials")
  endif()
  # git must not take the checkout this build may lie in for the release's.
  set(ENV{GIT_CEILING_DIRECTORIES} ${WORK_DIR})
  unset(ENV{CMAKE_GENERATOR})
  # The README's two commands as its Quick start writes them: each line of
  # its sh block, the comment dropped, split at "&&", a number typed to all.
  file(READ ${tree}/README.md readme)
  string(FIND "${readme}" "\n## Quick start\n" start)
  if(start LESS 0)
    message(FATAL_ERROR "the release's README.md has no Quick start")
  endif()
  string(SUBSTRING "${readme}" ${start} -1 readme)
  if(NOT readme MATCHES "```sh\n([^`]*)```")
    message(FATAL_ERROR "the release's README.md has no sh block under its Quick start")
  endif()
  string(REGEX REPLACE " *#[^\n]*" "" block "${CMAKE_MATCH_1}")
  string(STRIP "${block}" block)
  string(REPLACE "\n" ";" lines "${block}")
  list(LENGTH lines line_count)
  if(NOT line_count EQUAL 2)
    message(FATAL_ERROR "the README's Quick start has ${line_count} command lines, not its two")
  endif()
  file(WRITE ${WORK_DIR}/typed "42\n")
  set(said "")
  foreach(line IN LISTS lines)
    string(REPLACE "&&" ";" commands "${line}")
    foreach(command IN LISTS commands)
      separate_arguments(words UNIX_COMMAND "${command}")
      list(POP_FRONT words program)
      if(NOT program STREQUAL "cmake")
        message(FATAL_ERROR "the README's Quick start runs ${program}, not cmake: ${line}")
      endif()
      list(JOIN words " " shown)
      message(STATUS "the README's command: cmake ${shown}")
      run(${CMAKE_COMMAND} ${words} WORKING_DIRECTORY ${tree} INPUT ${WORK_DIR}/typed)
      string(APPEND said "${output}")
    endforeach()
  endforeach()
  if(NOT said MATCHES "tal 0 value 10\n.*med getElement 90\nmed index 90\nmed index 27\n")
    message(FATAL_ERROR "the demo did not write its transcript:\n${said}")
  endif()
  string(REGEX MATCH "[0-9]+% tests passed[^\n]*" summary "${said}")
  if(summary STREQUAL "")
    message(FATAL_ERROR "the README's commands ran no test:\n${said}")
  endif()
  message(STATUS "unpacked release: the demo ran; ${summary}")
else()
  message(FATAL_ERROR "CHECK must be reproducible or unpacked, not \"${CHECK}\"")
endif()
