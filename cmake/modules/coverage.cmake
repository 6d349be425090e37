# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Source-based coverage of the product, to lines, regions, branches and MC/DC
# conditions (clang 18 or later, with its llvm-profdata and llvm-cov): every
# target of this build is instrumented, every process the suite starts
# writes its counts to <build>/coverage/profiles, and the test
# coverage.report (label coverage, run after the suite) merges them, prints
# the figures of the product's files, writes them as HTML to
# <build>/coverage/html, and fails on anything short of 100%.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 18)
  message(FATAL_ERROR "INT_LIST_COVERAGE needs clang 18 or later (MC/DC), not "
    "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}")
endif()
# The tools of the compiler's own release: a profile's format follows it.
string(REGEX MATCH "^[0-9]+" llvm_major ${CMAKE_CXX_COMPILER_VERSION})
get_filename_component(compiler_dir ${CMAKE_CXX_COMPILER} DIRECTORY)
find_program(INT_LIST_LLVM_PROFDATA NAMES llvm-profdata-${llvm_major} llvm-profdata
  HINTS ${compiler_dir} /usr/lib/llvm-${llvm_major}/bin REQUIRED)
find_program(INT_LIST_LLVM_COV NAMES llvm-cov-${llvm_major} llvm-cov
  HINTS ${compiler_dir} /usr/lib/llvm-${llvm_major}/bin REQUIRED)

set(coverage_dir ${PROJECT_BINARY_DIR}/coverage)
set(profiles ${coverage_dir}/profiles)
# A file for each process, named by its id. (The runtime's merge pools, %m,
# are told apart by the size of a program's counters, which the list's test
# variants share: their counts would be refused as coming from another program.)
add_compile_options(-fprofile-instr-generate=${profiles}/%p.profraw
  -fcoverage-mapping -fcoverage-mcdc)
add_link_options(-fprofile-instr-generate)

# Counts of an earlier build would stand for code that may have changed:
# every build starts the profiles afresh.
add_custom_target(coverage_fresh_profiles ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${profiles}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${profiles}
  VERBATIM)

# Death tests' children write their counts too; nothing else gets this.
target_sources(int_list_gtest_main INTERFACE
  ${CMAKE_CURRENT_LIST_DIR}/coverage/write_profile_on_abort.cpp)

# The program and every test program of this project, found once all of
# its folders are read.
function(int_list_collect_programs directory result)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  set(programs "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      list(APPEND programs $<TARGET_FILE:${target}>)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${subdirectory} ours)
    if(ours)
      int_list_collect_programs(${subdirectory} more)
      list(APPEND programs ${more})
    endif()
  endforeach()
  set(${result} ${programs} PARENT_SCOPE)
endfunction()

function(int_list_add_coverage_report)
  int_list_collect_programs(${PROJECT_SOURCE_DIR} programs)
  list(JOIN programs "|" programs)
  set(product
    ${PROJECT_SOURCE_DIR}/list/include/int_list/int_list.hpp
    ${PROJECT_SOURCE_DIR}/app/demonstration.cpp
    ${PROJECT_SOURCE_DIR}/app/main.cpp)
  list(JOIN product "|" product)
  add_test(NAME coverage.report
    COMMAND ${CMAKE_COMMAND}
      -DPROFDATA=${INT_LIST_LLVM_PROFDATA} -DCOV=${INT_LIST_LLVM_COV}
      -DPROFILES=${profiles} -DOUTPUT=${coverage_dir}
      -DPROGRAMS=${programs} -DSOURCES=${product}
      -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../scripts/coverage_report.cmake)
  set_tests_properties(coverage.report PROPERTIES LABELS coverage)
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL int_list_add_coverage_report)
