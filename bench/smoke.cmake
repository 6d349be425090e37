# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# The benchmark's smoke run: every benchmark once, briefly, read back from
# Google Benchmark's JSON report. Fails unless the run succeeds, reports as
# many benchmarks as the program lists, and each ran at least one iteration
# without an error and counted the values it processed. Times are not judged
# (instruction counts are: perf.instruction_ratios).
#   cmake -DBENCH=<int_list_bench> -P smoke.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${BENCH} --benchmark_list_tests=true
  OUTPUT_VARIABLE listed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${BENCH} could not list its benchmarks: ${status}")
endif()
string(STRIP "${listed}" listed)
string(REPLACE "\n" ";" listed "${listed}")
list(LENGTH listed expected)
if(expected EQUAL 0)
  message(FATAL_ERROR "${BENCH} lists no benchmark")
endif()

execute_process(COMMAND ${BENCH} --benchmark_min_time=0.001 --benchmark_format=json
  OUTPUT_VARIABLE report RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${BENCH} failed: ${status}")
endif()
string(JSON ran LENGTH "${report}" benchmarks)
if(NOT ran EQUAL expected)
  message(FATAL_ERROR "${ran} benchmarks reported, ${expected} listed")
endif()
math(EXPR last "${ran} - 1")
foreach(index RANGE ${last})
  string(JSON name GET "${report}" benchmarks ${index} name)
  string(JSON iterations GET "${report}" benchmarks ${index} iterations)
  string(JSON items ERROR_VARIABLE no_items GET "${report}" benchmarks ${index} items_per_second)
  string(JSON failed ERROR_VARIABLE no_error GET "${report}" benchmarks ${index} error_occurred)
  if(NOT name IN_LIST listed OR iterations LESS 1 OR no_items OR NOT items GREATER 0 OR failed)
    message(FATAL_ERROR "${name}: ${iterations} iterations, ${items} items per second, "
      "error ${failed}")
  endif()
endforeach()
message(STATUS "${ran} benchmarks ran, each at least once, each counting its values")
