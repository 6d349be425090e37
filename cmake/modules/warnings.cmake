# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# The warning set every target of this project compiles with; link it PRIVATE.
# It is never part of a target that other projects link, so a consumer keeps
# its own warnings.
add_library(int_list_warnings INTERFACE)
add_library(int_list::warnings ALIAS int_list_warnings)

# Only this project's own targets use the set: a project that adds this tree
# for the list alone is offered no switch for it.
if(PROJECT_IS_TOP_LEVEL OR INT_LIST_BUILD_DEMO)
  option(INT_LIST_WARNINGS_AS_ERRORS "Treat compiler warnings as errors (CI turns this on)" OFF)
endif()

# The set for g++ and clang, also given to the compile checks of list/tests.
set(INT_LIST_WARNING_FLAGS
  -Wall -Wextra -Wpedantic
  -Wconversion -Wsign-conversion -Wdouble-promotion
  -Wshadow -Wold-style-cast -Wnon-virtual-dtor -Wcast-align
  -Wnull-dereference -Wformat=2 -Wundef)
target_compile_options(int_list_warnings INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:
    ${INT_LIST_WARNING_FLAGS}
    $<$<BOOL:${INT_LIST_WARNINGS_AS_ERRORS}>:-Werror>>
  $<$<CXX_COMPILER_ID:MSVC>:
    /W4 /permissive-
    $<$<BOOL:${INT_LIST_WARNINGS_AS_ERRORS}>:/WX>>)
