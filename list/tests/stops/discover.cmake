# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# int_list_discover_stops(<cmake> <emulator> <program> <handler program> <expect_stop.cmake>):
# read by CTest (TEST_INCLUDE_FILES), it asks the program, through the
# emulator ("|"-separated), for its cases (--list: "<name> <line>" a line)
# and registers two tests a case: stops_on_target.<name> must stop with the
# line, stops_on_target.handler.<name> with the handler's line and status 3.
# A program that lists no case registers a test that fails.
function(int_list_discover_stops cmake emulator program handler expect_stop)
  string(REPLACE "|" ";" run "${emulator}")
  execute_process(COMMAND ${run} ${program} --list INPUT_FILE /dev/null
    OUTPUT_VARIABLE listed ERROR_VARIABLE errors RESULT_VARIABLE status)
  string(REPLACE "\r" "" listed "${listed}")
  string(REGEX MATCHALL "[a-z0-9_]+ IntList: [^\n]+" cases "${listed}")
  if(NOT status EQUAL 0 OR NOT cases)
    add_test(stops_on_target.listed "${cmake}" -E echo
      "${program} --list gave no case: status ${status}, ${listed}${errors}")
    set_tests_properties(stops_on_target.listed PROPERTIES WILL_FAIL TRUE LABELS unit)
  endif()
  foreach(case IN LISTS cases)
    string(REGEX MATCH "^([a-z0-9_]+) (.+)$" case "${case}")
    set(name ${CMAKE_MATCH_1})
    add_test(stops_on_target.${name} "${cmake}" "-DRUN=${emulator}|${program}|${name}"
      "-DLINE=${CMAKE_MATCH_2}" -P ${expect_stop})
    add_test(stops_on_target.handler.${name} "${cmake}" "-DRUN=${emulator}|${handler}|${name}"
      "-DLINE=handler: ${CMAKE_MATCH_2}" -DSTATUS=3 -P ${expect_stop})
    set_tests_properties(stops_on_target.${name} stops_on_target.handler.${name} PROPERTIES
      LABELS unit)
  endforeach()
endfunction()
