# SPDX-License-Identifier: MIT
# Counts instructions with callgrind and prints them as ratios to their
# yardsticks: the list and vector workloads against the raw pointer loop
# (counted inside fillAndSum* only), and a whole run of the program, start to
# exit with "42" typed, against the same run in C stdio.
# Run through the callgrind_ratios target, which passes VALGRIND, WORKLOAD,
# DEMO, STDIO_RUN and WORK_DIR.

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

set(only_workload --toggle-collect=fillAndSum*)
foreach(kind raw list list-range-for vector)
  count_instructions(${kind} COMMAND ${WORKLOAD} ${kind} OPTIONS ${only_workload})
endforeach()
count_instructions(demo COMMAND ${DEMO} INPUT "42\n")
count_instructions(stdio COMMAND ${STDIO_RUN} INPUT "42\n")

ratio(list_ratio ${list} ${raw})
ratio(range_for_ratio ${list-range-for} ${raw})
ratio(vector_ratio ${vector} ${raw})
ratio(demo_ratio ${demo} ${stdio})
message("fill and sum 1e6 values  instructions  ratio to raw loop")
message("  raw pointer loop       ${raw}  1.00")
message("  IntList by index       ${list}  ${list_ratio}")
message("  IntList by range-for   ${list-range-for}  ${range_for_ratio}")
message("  std::vector            ${vector}  ${vector_ratio}")
message("whole run, \"42\" typed   instructions  ratio to C stdio")
message("  C stdio                ${stdio}  1.00")
message("  int_list_demo          ${demo}  ${demo_ratio}")
