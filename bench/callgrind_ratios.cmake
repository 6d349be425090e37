# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Counts instructions with callgrind and prints them as ratios to their
# yardsticks, each counted inside the workload's own functions only: the list
# and vector fill-and-sum against the raw pointer loop, as this build
# compiles them and hardened; a fill through tryAdd that stops at the first
# refusal against the same loop by hand on a bare block; == and <=> of two
# equal lists and vectors against memcmp of their bytes; addRange against
# std::copy into a bare block; an insert and an erase at the front against one
# memmove of the rest, and erase_if against std::remove_if over a bare block;
# each loop a user writes over the list against
# the same loop over a reserved std::vector (the `loops` table below); and a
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
#   MAX_LOOP_RATIO     each loop's ratio to the same loop over std::vector, as built
#                      and hardened (the vector hardened as the list is)
file(MAKE_DIRECTORY ${WORK_DIR})
set(failures "")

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

# measure(<name> <label> <program> [<kind> <counted functions>] [INPUT <text>]
#         [PER <yardstick name>] [LIMIT <limit variable>]): counts one run of
# <program> <kind>, inside the functions matched alone where given, keeps
# the count as <name>, and prints it with its ratio to the yardstick's
# count; past the limit, where the test passes one, it is a failure of
# ${section}, the heading's build.
function(measure name label program)
  cmake_parse_arguments(PARSE_ARGV 3 run "" "INPUT;PER;LIMIT" "")
  set(command ${${program}})
  set(options "")
  if(run_UNPARSED_ARGUMENTS)
    list(GET run_UNPARSED_ARGUMENTS 0 kind)
    list(GET run_UNPARSED_ARGUMENTS 1 counted)
    list(APPEND command ${kind})
    set(options --toggle-collect=${counted}*)
  endif()
  set(input_file /dev/null)
  if(DEFINED run_INPUT)
    set(input_file ${WORK_DIR}/callgrind_input.txt)
    file(WRITE ${input_file} "${run_INPUT}")
  endif()
  execute_process(
    COMMAND ${VALGRIND} --tool=callgrind --callgrind-out-file=${WORK_DIR}/callgrind.out
            ${options} ${command}
    INPUT_FILE ${input_file} OUTPUT_QUIET ERROR_VARIABLE log RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT log MATCHES "Collected : ([0-9]+)")
    message(FATAL_ERROR "callgrind failed on ${command}:\n${log}")
  endif()
  set(count ${CMAKE_MATCH_1})
  # A counted function's name that matches nothing counts 0, which would
  # pass any limit: that is a fault of the table, not a fast loop.
  if(run_UNPARSED_ARGUMENTS AND count EQUAL 0)
    message(FATAL_ERROR "callgrind counted nothing in ${counted}* of ${command}")
  endif()
  set(${name} ${count} PARENT_SCOPE)
  set(shown 1.00)
  if(run_PER)
    set(yardstick ${${run_PER}})
    ratio(shown ${count} ${yardstick})
    # In whole numbers: count / yardstick passes a limit L of two decimals
    # when count * 100 - yardstick * (L * 100) is not above 0.
    if(run_LIMIT AND DEFINED ${run_LIMIT})
      string(REPLACE "." "" limit_hundredths ${${run_LIMIT}})
      math(EXPR excess "${count} * 100 - ${yardstick} * ${limit_hundredths}")
      if(excess GREATER 0)
        string(APPEND failures "${section}${label} costs ${shown}x its yardstick, past ${${run_LIMIT}}\n")
        set(failures "${failures}" PARENT_SCOPE)
      endif()
    endif()
  endif()
  string(LENGTH "${label}" width)
  string(REPEAT " " 40 spaces)
  math(EXPR pad "40 - ${width}")
  if(pad LESS 1)
    set(pad 1)
  endif()
  string(SUBSTRING "${spaces}" 0 ${pad} pad)
  message("  ${label}${pad}${count}  ${shown}")
endfunction()

# The loops a user writes, each a row: its label | the list's workload loop |
# the function counted | the vector's workload loop | the function counted
# (bench/kernels.hpp; n is a bound not read from the container).
set(loops
  "for (i < n) s += list[i]|read|sumFirst|read|sumFirst"
  "for (i < n) s += list.getElement(i)|read-get-element|sumFirstByGetElement|read|sumFirst"
  "for (i < n) list[i] *= 3|write|tripleFirst|write|tripleFirst"
  "for (i < n) list.getElement(i) *= 3|write-get-element|tripleFirstByGetElement|write|tripleFirst"
  "list.add(i), s += list.back()|add-back|appendSummingBack|add-back|appendSummingBack"
  "fill by add|fill|append|fill|append"
  "fill by push_back|fill-push-back|appendByPushBack|fill|append"
  "for (i < getCount()) s += list[i]|sum-to-count|sumByIndex|sum-to-count|sumByIndex"
  "for (value : list) s += value|range-for|sumByRangeFor|range-for|sumByRangeFor"
  "std::accumulate|accumulate|sumByAccumulate|accumulate|sumByAccumulate"
  "list.insert(list.begin(), v)|insert-front|insertAtFront|insert-front|insertAtFront"
  "list.erase(list.begin())|erase-front|eraseAtFront|erase-front|eraseAtFront"
  "erase_if(list, odd)|erase-odd|eraseOdd|erase-odd|eraseOdd")

set(section "")
message("fill and sum 1e6 values; instructions; ratio to the raw loop")
measure(raw "raw pointer loop" WORKLOAD raw fillAndSum)
measure(list "IntList by index" WORKLOAD list fillAndSum PER raw LIMIT MAX_DEFAULT_RATIO)
measure(range_for "IntList by range-for" WORKLOAD list-range-for fillAndSum PER raw)
measure(vector "std::vector" WORKLOAD vector fillAndSum PER raw)
set(section "hardened: ")
message("hardened, standard library's checks on")
measure(hardened_raw "raw pointer loop" WORKLOAD_HARDENED raw fillAndSum)
measure(hardened_list "IntList by index" WORKLOAD_HARDENED list fillAndSum PER hardened_raw)
measure(hardened_vector "std::vector" WORKLOAD_HARDENED vector fillAndSum PER hardened_raw)
# Turned off in a hardened build, the checks must cost nothing either.
measure(hardened_off "IntList, INT_LIST_HARDENED=0" WORKLOAD_HARDENED_OFF list fillAndSum
  PER hardened_raw LIMIT MAX_DEFAULT_RATIO)
measure(hand_checked "raw loop, count tested by hand" WORKLOAD_HARDENED raw-checked fillAndSum
  PER hardened_raw)
message("hardened: the fill by tryAdd; ratio to the hardened fill by add")
measure(try_add "IntList filled by tryAdd" WORKLOAD_HARDENED list-try-add fillAndSum
  PER hardened_list LIMIT MAX_TRY_ADD_RATIO)
foreach(section "" "hardened: ")
  set(build WORKLOAD)
  if(section)
    set(build WORKLOAD_HARDENED)
  endif()
  message("${section}fill 1e6 values, stop at a refusal; ratio to the hand loop")
  measure(hand "by hand on a bare block" ${build} try-fill-raw tryFill)
  measure(try_fill "IntList::tryAdd" ${build} try-fill-list tryFill PER hand LIMIT MAX_TRY_FILL_RATIO)
  message("${section}compare two equal 1e6 values; ratio to memcmp")
  measure(bytes "memcmp" ${build} compare-bytes compare)
  measure(equal "IntList ==" ${build} equal-list compare PER bytes LIMIT MAX_EQUAL_RATIO)
  measure(order "IntList <=>" ${build} order-list compare PER bytes LIMIT MAX_ORDER_RATIO)
  measure(equal_vector "std::vector ==" ${build} equal-vector compare PER bytes)
  measure(order_vector "std::vector <=>" ${build} order-vector compare PER bytes)
  message("${section}copy 1e6 values at once; ratio to std::copy into a bare block")
  measure(copy "std::copy, bare block" ${build} range-raw rangeCopy)
  measure(range "IntList::addRange" ${build} range-list rangeCopy PER copy LIMIT MAX_RANGE_RATIO)
  message("${section}insert and erase at the front of 1e6 values; ratio to one memmove of the rest")
  measure(moved "memmove, bare block" ${build} move-raw moveValues)
  measure(inserted "IntList::insert at begin" ${build} loop-list-insert-front insertAtFront
    PER moved LIMIT MAX_LOOP_RATIO)
  measure(erased "IntList::erase at begin" ${build} loop-list-erase-front eraseAtFront
    PER moved LIMIT MAX_LOOP_RATIO)
  message("${section}erase the odd of 1e6 values; ratio to std::remove_if over a bare block")
  measure(removed "std::remove_if, bare block" ${build} remove-odd-raw removeOdd)
  measure(erased_if "erase_if(IntList)" ${build} loop-list-erase-odd eraseOdd
    PER removed LIMIT MAX_LOOP_RATIO)
  message("${section}each loop over 1e6 values; ratio to the same loop over a reserved std::vector")
  foreach(loop IN LISTS loops)
    string(REPLACE "|" ";" loop "${loop}")
    list(POP_FRONT loop label list_loop list_function vector_loop vector_function)
    measure(vector_loop "  std::vector" ${build} loop-vector-${vector_loop} ${vector_function})
    measure(list_loop "${label}" ${build} loop-list-${list_loop} ${list_function}
      PER vector_loop LIMIT MAX_LOOP_RATIO)
  endforeach()
endforeach()
set(section "")
message("whole run, \"42\" typed; ratio to C stdio")
measure(stdio "C stdio" STDIO_RUN INPUT "42\n")
measure(demo "int_list_demo" DEMO INPUT "42\n" PER stdio)

# The hardened list may grow 2% past its stated figure at most:
# hardened * 10000 <= raw * stated_hundredths * 102.
if(NOT "${HARDENED_RATIO}" STREQUAL "")
  string(REPLACE "." "" stated_hundredths ${HARDENED_RATIO})
  math(EXPR excess "${hardened_list} * 10000 - ${hardened_raw} * ${stated_hundredths} * 102")
  if(excess GREATER 0)
    ratio(shown ${hardened_list} ${hardened_raw})
    string(APPEND failures
      "hardened IntList costs ${shown}x the raw loop, more than 2% past the stated ${HARDENED_RATIO}\n")
  endif()
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
