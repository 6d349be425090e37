# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Source-based coverage of the product, to lines, regions, branches and MC/DC
# conditions (clang 18 or later, with its llvm-profdata and llvm-cov): every
# target of this build is instrumented, every process the suite starts
# writes its counts to <build>/coverage/profiles, and the test
# coverage.report (label coverage, run after the suite: coverage/report.cpp)
# merges them, prints the figures of the product's files, writes them as HTML
# to <build>/coverage/html, and fails on anything short of 100%.
# llvm-cov counts every source line of a function that only constant
# evaluation instantiates as a line never run, comment lines and discarded
# `if constexpr` branches among them. So a template of the header that a
# constant-evaluation test may instantiate alone has no comment line and no
# `if constexpr` in its body, or the suite runs each of its forms.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 18)
  message(FATAL_ERROR "INT_LIST_COVERAGE needs clang 18 or later (MC/DC), not "
    "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}")
endif()
# The tools of the compiler's own release: a profile's format follows it.
string(REGEX MATCH "^[0-9]+" llvm_major ${CMAKE_CXX_COMPILER_VERSION})
get_filename_component(compiler_dir ${CMAKE_CXX_COMPILER} DIRECTORY)
foreach(tool profdata cov)
  string(TOUPPER ${tool} name)
  find_program(INT_LIST_LLVM_${name} NAMES llvm-${tool}-${llvm_major} llvm-${tool}
    HINTS ${compiler_dir} /usr/lib/llvm-${llvm_major}/bin REQUIRED)
endforeach()
find_package(nlohmann_json 3 REQUIRED)

set(coverage_dir ${PROJECT_BINARY_DIR}/coverage)
# A file for each process, named by its id. (The runtime's merge pools, %m,
# are told apart by the size of a program's counters, which the list's test
# variants share: their counts would be refused as coming from another program.)
add_compile_options(-fprofile-instr-generate=${coverage_dir}/profiles/%p.profraw
  -fcoverage-mapping -fcoverage-mcdc)
add_link_options(-fprofile-instr-generate)

# Counts of an earlier build would stand for code that may have changed:
# every build starts the profiles afresh.
add_custom_target(coverage_fresh_profiles ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${coverage_dir}/profiles
  COMMAND ${CMAKE_COMMAND} -E make_directory ${coverage_dir}/profiles)

# Death tests' children write their counts too; nothing else gets this.
target_sources(int_list_gtest_main INTERFACE ${PROJECT_SOURCE_DIR}/coverage/write_profile_on_abort.cpp)

# The report is no part of what it measures: none of the options above.
add_executable(int_list_coverage_report ${PROJECT_SOURCE_DIR}/coverage/report.cpp)
target_link_libraries(int_list_coverage_report PRIVATE nlohmann_json::nlohmann_json int_list::warnings)
target_compile_features(int_list_coverage_report PRIVATE cxx_std_20)
set_target_properties(int_list_coverage_report PROPERTIES COMPILE_OPTIONS "" LINK_OPTIONS "")

# The programs that wrote the profiles, the report finds in this build tree.
add_test(NAME coverage.report COMMAND int_list_coverage_report
  ${INT_LIST_LLVM_PROFDATA} ${INT_LIST_LLVM_COV} ${coverage_dir}/profiles ${coverage_dir}
  ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/list/include/int_list/int_list.hpp
  ${PROJECT_SOURCE_DIR}/list/include/int_list/hash.hpp
  ${PROJECT_SOURCE_DIR}/app/demonstration.cpp ${PROJECT_SOURCE_DIR}/app/main.cpp)
set_tests_properties(coverage.report PROPERTIES LABELS coverage)
