# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Counts instructions with callgrind and prints them as ratios to their
# yardsticks: the list and vector workloads against the raw pointer loop
# (counted inside fillAndSum* only), as this build compiles them and
# hardened, with the raw loop that tests the count by hand beside them; the
# list filled by tryAdd against the hardened add; a fill through tryAdd that
# stops at the first refusal against the same loop by hand on a bare block
# (inside tryFill* only); == and <=> of two equal lists, and of two equal
# vectors, against memcmp of their bytes (inside compare* only); addRange of
# a block against std::copy into a bare one (inside rangeCopy* only); and a
# whole run of the program, start to exit with "42" typed, against the same
# run in C stdio.
# Run through the callgrind_ratios target or the perf test, which pass
# VALGRIND, WORKLOAD, WORKLOAD_HARDENED, WORKLOAD_HARDENED_OFF, DEMO,
# STDIO_RUN and WORK_DIR. The test also passes limits, and fails past them:
#   MAX_DEFAULT_RATIO  the list's ratio to the raw loop, as this build compiles them,
#                      and in the hardened build with INT_LIST_HARDENED=0
#   HARDENED_RATIO     the hardened list's stated ratio; it may grow by 2% at most
#   MAX_RANGE_RATIO    addRange's ratio to std::copy, as this build compiles it and hardened
#   MAX_TRY_ADD_RATIO  the fill by tryAdd's ratio to the hardened fill by add
#   MAX_TRY_FILL_RATIO the tryAdd loop's ratio to the hand loop, as built and hardened
#   MAX_EQUAL_RATIO    =='s ratio to memcmp, as built and hardened
#   MAX_ORDER_RATIO    <=>'s ratio to memcmp, as built and hardened

function(count_instructions result)
  cmake_parse_arguments(PARSE_ARGV 1 run "" "INPUT" "COMMAND;OPTIONS")
  set(input_file /dev/null)
  if(DEFINED run_INPUT)
    set(input_file ${WORK_DIR}/callgrind_input.txt)
    file(WRITE ${input_file} "${run_INPUT}")
  endif()
  execute_process(
    COMMAND ${VALGRIND} --tool=callgrind --callgrind-out-file=${WORK_DIR}/callgrind.out
            ${run_OPTIONS} ${run_COMMAND}
    INPUT_FILE ${input_file}
    OUTPUT_QUIET
    ERROR_VARIABLE log
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT log MATCHES "Collected : ([0-9]+)")
    message(FATAL_ERROR "callgrind failed on ${run_COMMAND}:\n${log}")
  endif()
  set(${result} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# "numerator / denominator" with two decimals.
function(ratio result numerator denominator)
  math(EXPR hundredths "(${numerator} * 100 + ${denominator} / 2) / ${denominator}")
  math(EXPR whole "${hundredths} / 100")
  math(EXPR fraction "${hundredths} % 100")
  if(fraction LESS 10)
    set(fraction "0${fraction}")
  endif()
  set(${result} "${whole}.${fraction}" PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${WORK_DIR})
set(only_workload --toggle-collect=fillAndSum*)
foreach(kind raw list list-range-for vector)
  count_instructions(${kind} COMMAND ${WORKLOAD} ${kind} OPTIONS ${only_workload})
endforeach()
foreach(kind raw list vector)
  count_instructions(hardened-${kind} COMMAND ${WORKLOAD_HARDENED} ${kind} OPTIONS ${only_workload})
endforeach()
count_instructions(hardened-raw-checked COMMAND ${WORKLOAD_HARDENED} raw-checked
  OPTIONS ${only_workload})
count_instructions(hardened-off-list COMMAND ${WORKLOAD_HARDENED_OFF} list OPTIONS ${only_workload})
count_instructions(hardened-try-add COMMAND ${WORKLOAD_HARDENED} list-try-add OPTIONS ${only_workload})
set(only_copy --toggle-collect=rangeCopy*)
foreach(kind range-list range-raw)
  count_instructions(${kind} COMMAND ${WORKLOAD} ${kind} OPTIONS ${only_copy})
  count_instructions(hardened-${kind} COMMAND ${WORKLOAD_HARDENED} ${kind} OPTIONS ${only_copy})
endforeach()
foreach(kind try-fill-list try-fill-raw)
  count_instructions(${kind} COMMAND ${WORKLOAD} ${kind} OPTIONS --toggle-collect=tryFill*)
  count_instructions(hardened-${kind} COMMAND ${WORKLOAD_HARDENED} ${kind}
    OPTIONS --toggle-collect=tryFill*)
endforeach()
foreach(kind compare-bytes equal-list order-list equal-vector order-vector)
  count_instructions(${kind} COMMAND ${WORKLOAD} ${kind} OPTIONS --toggle-collect=compare*)
  count_instructions(hardened-${kind} COMMAND ${WORKLOAD_HARDENED} ${kind}
    OPTIONS --toggle-collect=compare*)
endforeach()
count_instructions(demo COMMAND ${DEMO} INPUT "42\n")
count_instructions(stdio COMMAND ${STDIO_RUN} INPUT "42\n")

ratio(list_ratio ${list} ${raw})
ratio(range_for_ratio ${list-range-for} ${raw})
ratio(vector_ratio ${vector} ${raw})
ratio(hardened_list_ratio ${hardened-list} ${hardened-raw})
ratio(hardened_vector_ratio ${hardened-vector} ${hardened-raw})
ratio(hardened_off_ratio ${hardened-off-list} ${hardened-raw})
ratio(demo_ratio ${demo} ${stdio})
ratio(try_add_ratio ${hardened-try-add} ${hardened-list})
ratio(hardened_checked_ratio ${hardened-raw-checked} ${hardened-raw})
foreach(build "" hardened-)
  ratio(${build}try_fill_ratio ${${build}try-fill-list} ${${build}try-fill-raw})
  foreach(kind equal-list order-list equal-vector order-vector)
    ratio(${build}${kind}_ratio ${${build}${kind}} ${${build}compare-bytes})
  endforeach()
endforeach()
ratio(range_ratio ${range-list} ${range-raw})
ratio(hardened_range_ratio ${hardened-range-list} ${hardened-range-raw})
message("fill and sum 1e6 values       instructions  ratio to raw loop")
message("  raw pointer loop            ${raw}  1.00")
message("  IntList by index            ${list}  ${list_ratio}")
message("  IntList by range-for        ${list-range-for}  ${range_for_ratio}")
message("  std::vector                 ${vector}  ${vector_ratio}")
message("hardened, standard library's checks on")
message("  raw pointer loop            ${hardened-raw}  1.00")
message("  IntList by index            ${hardened-list}  ${hardened_list_ratio}")
message("  std::vector                 ${hardened-vector}  ${hardened_vector_ratio}")
message("  IntList, INT_LIST_HARDENED=0  ${hardened-off-list}  ${hardened_off_ratio}")
message("  raw loop, count tested by hand  ${hardened-raw-checked}  ${hardened_checked_ratio}")
message("  IntList filled by tryAdd    ${hardened-try-add}  ${try_add_ratio} to the hardened add's")
foreach(build "" hardened-)
  if(build)
    set(shown "hardened: ")
  else()
    set(shown "")
  endif()
  message("${shown}fill 1e6 values, stop at a refusal  instructions  ratio to the hand loop")
  message("  by hand on a bare block     ${${build}try-fill-raw}  1.00")
  message("  IntList::tryAdd             ${${build}try-fill-list}  ${${build}try_fill_ratio}")
  message("${shown}compare two equal 1e6 values  instructions  ratio to memcmp")
  message("  memcmp                      ${${build}compare-bytes}  1.00")
  message("  IntList ==                  ${${build}equal-list}  ${${build}equal-list_ratio}")
  message("  IntList <=>                 ${${build}order-list}  ${${build}order-list_ratio}")
  message("  std::vector ==              ${${build}equal-vector}  ${${build}equal-vector_ratio}")
  message("  std::vector <=>             ${${build}order-vector}  ${${build}order-vector_ratio}")
endforeach()
message("copy 1e6 values at once       instructions  ratio to std::copy into a bare block")
message("  std::copy, bare block       ${range-raw}  1.00")
message("  IntList::addRange           ${range-list}  ${range_ratio}")
message("  hardened: std::copy         ${hardened-range-raw}  1.00")
message("  hardened: addRange          ${hardened-range-list}  ${hardened_range_ratio}")
message("whole run, \"42\" typed        instructions  ratio to C stdio")
message("  C stdio                     ${stdio}  1.00")
message("  int_list_demo               ${demo}  ${demo_ratio}")

# Limits, in whole numbers: a ratio a / b passes a limit L of two decimals
# when a * 100 - b * (L * 100) is not above 0.
set(failures "")
# ratio_past(<name> <numerator> <denominator> <limit>): appends to failures
# where numerator / denominator is past the limit.
function(ratio_past name numerator denominator limit)
  string(REPLACE "." "" limit_hundredths ${limit})
  math(EXPR excess "${numerator} * 100 - ${denominator} * ${limit_hundredths}")
  if(excess GREATER 0)
    ratio(shown ${numerator} ${denominator})
    set(failures "${failures}${name} costs ${shown}x its yardstick, past ${limit}\n" PARENT_SCOPE)
  endif()
endfunction()
if(DEFINED MAX_DEFAULT_RATIO)
  ratio_past("IntList" ${list} ${raw} ${MAX_DEFAULT_RATIO})
  # Turned off in a hardened build, the checks must cost nothing either.
  ratio_past("IntList with INT_LIST_HARDENED=0 in the hardened build" ${hardened-off-list}
    ${hardened-raw} ${MAX_DEFAULT_RATIO})
endif()
if(NOT "${HARDENED_RATIO}" STREQUAL "")
  # 2% past the stated figure: a * 10000 <= b * stated_hundredths * 102.
  string(REPLACE "." "" stated_hundredths ${HARDENED_RATIO})
  math(EXPR excess "${hardened-list} * 10000 - ${hardened-raw} * ${stated_hundredths} * 102")
  if(excess GREATER 0)
    string(APPEND failures
      "hardened IntList costs ${hardened_list_ratio}x the raw loop, more than 2% past the stated ${HARDENED_RATIO}\n")
  endif()
endif()
if(DEFINED MAX_RANGE_RATIO)
  ratio_past("addRange" ${range-list} ${range-raw} ${MAX_RANGE_RATIO})
  ratio_past("addRange, hardened," ${hardened-range-list} ${hardened-range-raw} ${MAX_RANGE_RATIO})
endif()
if(DEFINED MAX_TRY_ADD_RATIO)
  ratio_past("The fill by tryAdd" ${hardened-try-add} ${hardened-list} ${MAX_TRY_ADD_RATIO})
endif()
foreach(build "" hardened-)
  if(DEFINED MAX_TRY_FILL_RATIO)
    ratio_past("The ${build}tryAdd loop" ${${build}try-fill-list} ${${build}try-fill-raw}
      ${MAX_TRY_FILL_RATIO})
  endif()
  if(DEFINED MAX_EQUAL_RATIO)
    ratio_past("${build}IntList ==" ${${build}equal-list} ${${build}compare-bytes} ${MAX_EQUAL_RATIO})
  endif()
  if(DEFINED MAX_ORDER_RATIO)
    ratio_past("${build}IntList <=>" ${${build}order-list} ${${build}compare-bytes} ${MAX_ORDER_RATIO})
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
