# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# int_list_prebuilt_links(<result> <imported target> <source>): sets the cache
# variable <result> to whether a program of <source> links with <imported
# target>, one of Debian's prebuilt libraries (GoogleTest, Google Benchmark).
# They are built for the host with libstdc++, so another standard library
# (libc++) or a cross build can't link them; <source> passes a std::string
# across the library's boundary, which is where such a mismatch shows.
include(CheckCXXSourceCompiles)

function(int_list_prebuilt_links result target source)
  set(CMAKE_REQUIRED_LIBRARIES ${target})
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles("${source}" ${result})
endfunction()
