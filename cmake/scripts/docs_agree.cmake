# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# The test docs.agree: what the README and docs/performance.md say of the
# code, held to the code at test time, so that no sentence can break a
# configure. Each disagreement names the sentence, or says it is missing,
# and what the code says:
#   - the FetchContent snippet's GIT_TAG is FETCH_TAG, what the FetchContent
#     tests fetch;
#   - the README's first C++ example is list/tests/consumer/main.cpp, less
#     that file's opening comment lines;
#   - it says what compiles the module as list/module/int_list_module.cmake
#     does: (MODULE_NEEDS), whatever the line breaks;
#   - its Meson line is the one list/tests/routes/consumer/meson.build runs;
#   - docs/performance.md's hardened fill-and-sum row gives each bench
#     preset's INT_LIST_HARDENED_RATIO (CMakePresets.json);
#   - CONTRIBUTING.md names each row of cmake/platforms.txt, and the
#     README's quick start only packages of its source row;
#   - no line of the docs (*.md, docs/*.md) is past 100 columns.
#   cmake -DSOURCE_DIR=<tree> -DFETCH_TAG=<tag> "-DMODULE_NEEDS=<words>"
#         -P docs_agree.cmake
cmake_minimum_required(VERSION 3.25)
foreach(given SOURCE_DIR FETCH_TAG MODULE_NEEDS)
  if("${${given}}" STREQUAL "")
    message(FATAL_ERROR "docs_agree.cmake needs ${given}")
  endif()
endforeach()
file(READ ${SOURCE_DIR}/README.md readme)
set(faults "")

# disagree(<file> <the sentence, or empty where there is none> <what the code says>)
macro(disagree file said says)
  if("${said}" STREQUAL "")
    string(APPEND faults "  ${file}: no such sentence\n  the code: ${says}\n")
  else()
    string(APPEND faults "  ${file}: ${said}\n  the code: ${says}\n")
  endif()
endmacro()

if(NOT readme MATCHES "\nFetchContent_Declare\\(int_list [^\n]*GIT_TAG ${FETCH_TAG}[ )]")
  string(REGEX MATCH "\nFetchContent_Declare\\(int_list [^\n]*" said "${readme}")
  string(STRIP "${said}" said)
  disagree(README.md "${said}" "the FetchContent tests fetch GIT_TAG ${FETCH_TAG}")
endif()

file(READ ${SOURCE_DIR}/list/tests/consumer/main.cpp source)
string(REGEX REPLACE "^(//[^\n]*\n)+" "" source "${source}")
string(FIND "${readme}" "```cpp\n" start)
math(EXPR start "${start} + 7")
string(SUBSTRING "${readme}" ${start} -1 example)
string(FIND "${example}" "```" end)
string(SUBSTRING "${example}" 0 ${end} example)
if(start EQUAL 6 OR NOT example STREQUAL source)
  disagree(README.md "its first C++ example" "list/tests/consumer/main.cpp, less its opening comment")
endif()

string(REGEX REPLACE "[ \n]+" " " flat "${readme}")
string(FIND "${flat}" "(${MODULE_NEEDS})" found)
if(found EQUAL -1)
  string(REGEX MATCH "\\(CMake [^)]*\\)" said "${flat}")
  disagree(README.md "${said}" "what compiles the module: (${MODULE_NEEDS})")
endif()

file(STRINGS ${SOURCE_DIR}/list/tests/routes/consumer/meson.build route REGEX "^int_list_dep = ")
string(REGEX MATCH "\nint_list_dep = [^\n]*" said "${readme}")
string(STRIP "${said}" said)
if(NOT route OR NOT said STREQUAL route)
  disagree(README.md "${said}" "the Meson route runs: ${route}")
endif()

# The hardened row's columns are the configure presets that state a ratio, in
# their order in CMakePresets.json: g++, clang 14, clang 19.
file(STRINGS ${SOURCE_DIR}/docs/performance.md row REGEX "^\\| hardened, `IntList`, read by index \\|")
string(REPLACE "|" ";" columns "${row}")
list(FILTER columns EXCLUDE REGEX "^ *$")
file(READ ${SOURCE_DIR}/CMakePresets.json presets)
string(JSON last LENGTH "${presets}" configurePresets)
math(EXPR last "${last} - 1")
set(column 0)
foreach(index RANGE ${last})
  string(JSON preset GET "${presets}" configurePresets ${index} name)
  string(JSON ratio ERROR_VARIABLE none
    GET "${presets}" configurePresets ${index} cacheVariables INT_LIST_HARDENED_RATIO)
  if(none)
    continue()
  endif()
  math(EXPR column "${column} + 1")
  list(LENGTH columns count)
  set(cell "")
  if(column LESS count)
    list(GET columns ${column} cell)
  endif()
  string(FIND "${cell}" "(${ratio})" found)
  if(found EQUAL -1)
    disagree(docs/performance.md "${row}" "the preset ${preset}, column ${column}, states (${ratio})")
  endif()
endforeach()
if(column EQUAL 0)
  disagree(docs/performance.md "${row}" "no configure preset states INT_LIST_HARDENED_RATIO")
endif()

# CONTRIBUTING.md names each row of the table of CI's builds in backticks,
# and each package the README's quick start names is one of the source row's.
include(${SOURCE_DIR}/cmake/platforms.cmake)
int_list_platforms(platform)
file(READ ${SOURCE_DIR}/CONTRIBUTING.md contributing)
foreach(name IN LISTS platform_names)
  string(FIND "${contributing}" "`${name}`" at)
  if(at EQUAL -1)
    disagree(CONTRIBUTING.md "" "cmake/platforms.txt has the row `${name}`")
  endif()
endforeach()
string(REGEX MATCH "\nOn Debian 12, install ([^;]*);" said "${readme}")
string(REGEX MATCHALL "`[^`]+`" named "${CMAKE_MATCH_1}")
foreach(package IN LISTS named)
  string(REPLACE "`" "" package ${package})
  if(NOT package IN_LIST platform_source_packages)
    string(STRIP "${said}" said)
    disagree(README.md "${said}" "the source row of cmake/platforms.txt has no ${package}")
  endif()
endforeach()
if(NOT named)
  disagree(README.md "" "its quick start says \"On Debian 12, install `<package>` ...;\"")
endif()

# No line of the docs past 100 columns, counted in characters: the bytes
# that continue a UTF-8 character don't count.
file(GLOB docs ${SOURCE_DIR}/*.md ${SOURCE_DIR}/docs/*.md)
string(REPEAT "." 101 past_100)
string(ASCII 128 first_continuation)
string(ASCII 191 last_continuation)
foreach(doc IN LISTS docs)
  file(STRINGS ${doc} long ENCODING UTF-8 REGEX "^${past_100}")
  foreach(line IN LISTS long)
    string(REGEX REPLACE "[${first_continuation}-${last_continuation}]" "" characters "${line}")
    string(LENGTH "${characters}" width)
    if(width GREATER 100)
      string(REGEX MATCH "^[^ ]*( [^ ]*)?( [^ ]*)?( [^ ]*)?" start "${line}")
      cmake_path(RELATIVE_PATH doc BASE_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE name)
      disagree(${name} "${start}..." "no line of the docs is past 100 columns")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "The docs disagree with the code:\n${faults}")
endif()
