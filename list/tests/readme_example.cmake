# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Fails unless the README's first C++ example is SOURCE as it stands, less
# the comment lines it opens with: what the README shows is what the consumer
# tests build and run.
#   cmake -DREADME=README.md -DSOURCE=list/tests/consumer/main.cpp -P readme_example.cmake
cmake_minimum_required(VERSION 3.25)
file(READ ${README} readme)
string(FIND "${readme}" "```cpp\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${README} has no C++ example")
endif()
math(EXPR start "${start} + 7")
string(SUBSTRING "${readme}" ${start} -1 example)
string(FIND "${example}" "```" end)
string(SUBSTRING "${example}" 0 ${end} example)

file(READ ${SOURCE} source)
string(REGEX REPLACE "^(//[^\n]*\n)+" "" source "${source}")
if(NOT example STREQUAL source)
  message(FATAL_ERROR "The README's example differs from ${SOURCE}:\n--- README\n${example}--- source\n${source}")
endif()
message(STATUS "The README's example is ${SOURCE}")
