# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Provides int_list::gtest_main, GoogleTest with its main(), for the suites.
#
# Debian's installed GoogleTest binaries are built for the host with libstdc++,
# so they can't be linked by another standard library (libc++) or by a cross
# build. Where a probe shows they don't link, GoogleTest is compiled from the
# source tree that Debian's googletest package installs, with this build's own
# compiler and flags. Nothing is downloaded.

# A cross build with no emulator (macOS here) can build its test programs but
# not run them, so their tests are listed when ctest runs, not after the build.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()

set(INT_LIST_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH
  "GoogleTest source tree, built where the installed binaries can't be linked")

find_package(GTest QUIET)
if(GTest_FOUND)
  include(prebuilt_links)
  # A test registration takes a std::string.
  int_list_prebuilt_links(INT_LIST_INSTALLED_GTEST_LINKS GTest::gtest_main [[
#include <gtest/gtest.h>
#include <string>
TEST(Probe, Links) { EXPECT_EQ(std::string("probe"), "probe"); }
]])
endif()

add_library(int_list_gtest_main INTERFACE)
add_library(int_list::gtest_main ALIAS int_list_gtest_main)
if(INT_LIST_INSTALLED_GTEST_LINKS)
  target_link_libraries(int_list_gtest_main INTERFACE GTest::gtest_main)
  return()
endif()

if(NOT EXISTS ${INT_LIST_GOOGLETEST_SOURCE_DIR}/CMakeLists.txt)
  message(FATAL_ERROR "No usable GoogleTest: the installed binaries don't link here, nor is "
    "INT_LIST_GOOGLETEST_SOURCE_DIR (${INT_LIST_GOOGLETEST_SOURCE_DIR}) a source tree. "
    "Install Debian's googletest package, or configure with -DBUILD_TESTING=OFF.")
endif()
message(STATUS "GoogleTest: building it from ${INT_LIST_GOOGLETEST_SOURCE_DIR}")

# GoogleTest's options honour these plain variables only under policy CMP0077.
set(CMAKE_POLICY_DEFAULT_CMP0077 NEW)
set(BUILD_GMOCK OFF)
set(INSTALL_GTEST OFF)
# MSVC: link the same runtime library as the tests do.
set(gtest_force_shared_crt ON)
add_subdirectory(${INT_LIST_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
target_link_libraries(int_list_gtest_main INTERFACE gtest_main)
# WASI and a bare-metal board have neither dup() nor threads: GoogleTest's
# capture of the standard streams is left out there, and it runs
# single-threaded. Both build without exceptions, yet GoogleTest's build asks
# for them (-fexceptions in its targets' own flags, which a later flag
# overrides). newlib on a bare board has no POSIX regular expressions, nor a
# PATH_MAX limit of its own.
if(CMAKE_SYSTEM_NAME MATCHES "^(WASI|Generic)$")
  target_compile_definitions(gtest PUBLIC GTEST_HAS_STREAM_REDIRECTION=0 GTEST_HAS_PTHREAD=0)
  set_property(TARGET gtest gtest_main APPEND_STRING PROPERTY COMPILE_FLAGS " -fno-exceptions")
endif()
if(CMAKE_SYSTEM_NAME STREQUAL "Generic")
  target_compile_definitions(gtest PUBLIC GTEST_HAS_POSIX_RE=0 _POSIX_PATH_MAX=256)
endif()
