# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# The Windows tests run under wine, in a prefix of the build tree's own, in
# one wine session for a whole test run. A wine program starts its server on
# demand, and that server exits as soon as no program of its prefix runs; with
# tests starting and ending side by side, a test that starts just as the
# server exits fails at once, with "recvmsg: Connection reset by peer" (which
# WINEDEBUG=-all hides). So ctest starts a persistent server first, and the
# prefix's services with it (creating the prefix, whose note on standard
# error no test then sees), their standard streams on /dev/null (started by
# a test, they would hold its output open for as long as the server lives),
# and stops both after the last test (cmake/scripts/wine_session.cmake).
if(NOT CMAKE_CROSSCOMPILING OR NOT WIN32 OR NOT INT_LIST_WINE)
  return()
endif()
find_program(INT_LIST_WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine REQUIRED)
set(session "\"${CMAKE_COMMAND}\" \"-DPREFIX=${CMAKE_BINARY_DIR}/wine\"")
string(APPEND session " \"-DWINESERVER=${INT_LIST_WINESERVER}\" \"-DWINE=${INT_LIST_WINE}\"")
set(script "\"${PROJECT_SOURCE_DIR}/cmake/scripts/wine_session.cmake\"")
file(WRITE ${CMAKE_BINARY_DIR}/CTestCustom.cmake
  "set(CTEST_CUSTOM_PRE_TEST [==[${session} -DACTION=start -P ${script}]==])\n"
  "set(CTEST_CUSTOM_POST_TEST [==[${session} -DACTION=stop -P ${script}]==])\n")
# Listing a suite's tests starts it under wine too: at build time that is
# outside the session, with builds side by side, and meets the same race.
# So the tests are listed as ctest starts, once the session runs.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
