# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# The coverage report of the product, run as the test coverage.report after
# the suite. Passed: PROFDATA and COV (llvm-profdata, llvm-cov), PROFILES (the
# folder of raw profiles), OUTPUT (where the merged profile and the HTML go),
# PROGRAMS and SOURCES ("|"-separated: the instrumented programs, the
# product's files). Fails unless every file reaches 100% of its lines,
# regions, branches and MC/DC conditions, and whenever any counts could be
# lost on the way:
# - llvm-profdata warns of nothing as it merges the profiles;
# - every function has one form (one hash) in all the programs: the list's
#   test variants compile the header under different settings, and where
#   two programs held different forms of a function, llvm-cov would show one
#   and drop the counts of the other;
# - llvm-cov says nothing but that some functions have "mismatched data".
#   Given one form per function, those can only be the empty records a
#   program carries for the header functions it never calls (llvm-cov
#   matches them by a hash of 0, which no profile has): no counts are in them.
# llvm-cov counts every source line of a function that only constant
# evaluation instantiates as a line never run, comment lines and discarded
# `if constexpr` branches among them. So a template of the header that a
# constant-evaluation test may instantiate alone has no comment line and no
# `if constexpr` in its body, or the suite runs each of its forms.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" programs "${PROGRAMS}")
string(REPLACE "|" ";" sources "${SOURCES}")

file(GLOB raw_profiles ${PROFILES}/*.profraw)
if(NOT raw_profiles)
  message(FATAL_ERROR "No profiles in ${PROFILES}: run the suite first (ctest --preset coverage)")
endif()
set(merged ${OUTPUT}/suite.profdata)
execute_process(COMMAND ${PROFDATA} merge -sparse ${raw_profiles} -o ${merged}
  RESULT_VARIABLE status ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "llvm-profdata could not merge the profiles whole:\n${warnings}")
endif()

# Each function's forms, as "name hash" records; a name twice is a function
# in two forms. Only the product's C++ functions (mangled names) are
# compared: those with external linkage, which headers share between
# programs, and the local ones of the product's files, named after their file.
# A test file's local functions are not reported on, and the suite's variants
# may compile them differently (GoogleTest's macros without exceptions). An
# entry point such as main, which several programs define, each in a file of
# its own, llvm-cov tells apart by its file.
# Read from the text listing: llvm-profdata 19 has no JSON for instrumentation
# profiles ("JSON output is not supported for instr profiles").
execute_process(COMMAND ${PROFDATA} show --all-functions ${merged}
  RESULT_VARIABLE status OUTPUT_VARIABLE listing)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "llvm-profdata could not list the merged profile")
endif()
string(REGEX MATCHALL "\n  [^ \n][^\n]*:\n    Hash: 0x[0-9a-f]+" forms "${listing}")
list(TRANSFORM forms REPLACE "^\n  ([^\n]*):\n    Hash: (0x[0-9a-f]+)$" "\\1 \\2")
list(REMOVE_DUPLICATES forms)
set(product_files "")
foreach(source IN LISTS sources)
  get_filename_component(file_name ${source} NAME)
  string(REPLACE "." "\\." file_name ${file_name})
  list(APPEND product_files ${file_name})
endforeach()
list(JOIN product_files "|" product_files)
list(FILTER forms INCLUDE REGEX "^(([^ :]*/)?(${product_files}):)?_Z")
list(TRANSFORM forms REPLACE " 0x[0-9a-f]+$" "" OUTPUT_VARIABLE names)
set(seen "")
set(twice "")
foreach(name IN LISTS names)
  if(name IN_LIST seen)
    list(APPEND twice ${name})
  endif()
  list(APPEND seen ${name})
endforeach()
if(twice)
  list(JOIN twice "\n  " twice)
  message(FATAL_ERROR "Functions compiled in two forms, whose counts llvm-cov would not "
    "add up:\n  ${twice}")
endif()
list(LENGTH names function_count)
if(function_count EQUAL 0)
  message(FATAL_ERROR "The merged profile lists no function")
endif()

# llvm-cov takes the first program bare and the others after -object.
list(POP_FRONT programs first_program)
set(objects ${first_program})
foreach(program IN LISTS programs)
  list(APPEND objects -object ${program})
endforeach()
set(common -instr-profile ${merged} ${objects})

# Runs llvm-cov; any word on standard error but the empty records' fails the report.
function(llvm_cov)
  execute_process(COMMAND ${COV} ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE warnings)
  # Its HTML mode colours its warnings whatever it is told.
  string(ASCII 27 escape)
  string(REGEX REPLACE "${escape}\\[[0-9;]*m" "" warnings "${warnings}")
  string(STRIP "${warnings}" warnings)
  string(REGEX REPLACE "^warning: [0-9]+ functions have mismatched data$" "" warnings "${warnings}")
  if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "llvm-cov ${ARGV0} failed:\n${warnings}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

llvm_cov(report ${common} -show-region-summary -show-branch-summary -show-mcdc-summary
  ${sources})
message("${output}")
file(REMOVE_RECURSE ${OUTPUT}/html)
llvm_cov(show ${common} -format=html -output-dir=${OUTPUT}/html
  -show-line-counts-or-regions -show-branches=count -show-mcdc ${sources})
message("HTML report: ${OUTPUT}/html/index.html")

llvm_cov(export ${common} -summary-only -format=text ${sources})
set(summary "${output}")
string(JSON file_count LENGTH "${summary}" data 0 files)
set(reported "")
set(failures "")
if(file_count GREATER 0)
  math(EXPR last "${file_count} - 1")
  foreach(index RANGE ${last})
    string(JSON name GET "${summary}" data 0 files ${index} filename)
    list(APPEND reported ${name})
    foreach(kind lines regions branches mcdc)
      string(JSON count GET "${summary}" data 0 files ${index} summary ${kind} count)
      string(JSON covered GET "${summary}" data 0 files ${index} summary ${kind} covered)
      if(NOT covered EQUAL count)
        string(APPEND failures "${name}: ${kind} ${covered} of ${count}\n")
      endif()
    endforeach()
  endforeach()
endif()
foreach(source IN LISTS sources)
  if(NOT source IN_LIST reported)
    string(APPEND failures "${source}: no coverage recorded\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "Not all of the product is covered:\n${failures}")
endif()
message("Every line, region, branch and MC/DC condition of the product is covered.")
