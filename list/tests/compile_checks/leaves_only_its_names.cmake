# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Fails where the header leaves a macro of its own defined in the including
# file other than the documented ones and its include guards: the helpers
# that pick the mode and tag its code are undefined again before it ends.
# The macros the command line and the compiler define are set apart first.
# Run with -DCOMMAND=<compiler and flags, "|"-separated> -DSOURCE=<file>.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" command "${COMMAND}")

# defined_names(<result> <source>): the INT_LIST_ macros defined after <source>.
function(defined_names result source)
  execute_process(COMMAND ${command} -x c++ -E -dM ${source}
    OUTPUT_VARIABLE defined ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the preprocessor failed on ${source}:\n${errors}")
  endif()
  string(REGEX MATCHALL "#define INT_LIST_[A-Za-z0-9_]+" names "${defined}")
  list(TRANSFORM names REPLACE "^#define " "")
  list(SORT names)
  set(${result} ${names} PARENT_SCOPE)
endfunction()

defined_names(given /dev/null)
defined_names(names ${SOURCE})
set(left ${names})
if(given)
  list(REMOVE_ITEM left ${given})
endif()
set(documented INT_LIST_CHECKED INT_LIST_VERSION_MAJOR INT_LIST_VERSION_MINOR
  INT_LIST_VERSION_PATCH INT_LIST_HPP INT_LIST_MODE_HPP)
foreach(name IN LISTS documented)
  if(NOT name IN_LIST left)
    message(FATAL_ERROR "the header no longer defines ${name}; update the documented names")
  endif()
endforeach()
list(REMOVE_ITEM left ${documented})
if(left)
  message(FATAL_ERROR "the header leaves its own macros defined: ${left}")
endif()
message("the header's macros after the include: ${documented}")
