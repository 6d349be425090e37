# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Which standard library this build compiles against, and the definition that
# turns on that library's own checks of its containers, as hardened
# distributions build: INT_LIST_STDLIB_CHECKS (empty where unknown), and
# INT_LIST_STDLIB_HARDENING, the same unless this build's flags already turn
# them on (INT_LIST_STDLIB_HARDENED_BY_FLAGS). INT_LIST_LIBCXX_HARDENED_BY_DEFAULT:
# libc++ checks even when no flag asks it to, as its vendor configured it.
# INT_LIST_BUILD_HAS_EXCEPTIONS: this build's flags leave exceptions on.
# Each probe is a question to the preprocessor, which a compile answers: no
# link, which costs seconds a probe with emscripten and a build of libc++
# with zig. libc++ 18 is the first to name its hardening modes.
include(CheckCXXSourceCompiles)
include(CheckCXXSymbolExists)
set(CMAKE_REQUIRED_QUIET ON)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
check_cxx_symbol_exists(_LIBCPP_VERSION version INT_LIST_USES_LIBCXX)
check_cxx_symbol_exists(_LIBCPP_HARDENING_MODE_FAST version INT_LIST_LIBCXX_HAS_HARDENING_MODES)
check_cxx_symbol_exists(__GLIBCXX__ version INT_LIST_USES_LIBSTDCXX)
check_cxx_symbol_exists(__cpp_exceptions version INT_LIST_BUILD_HAS_EXCEPTIONS)
# The vendor's default, read from libc++'s configuration: what the flags of
# this build choose does not enter into it.
check_cxx_source_compiles([[
#include <version>
#if !defined(_LIBCPP_VERSION)
#error not libc++
#elif defined(_LIBCPP_HARDENING_MODE_DEFAULT)
#if _LIBCPP_HARDENING_MODE_DEFAULT == _LIBCPP_HARDENING_MODE_NONE
#error no hardening by default
#endif
#elif !defined(_LIBCPP_ENABLE_ASSERTIONS_DEFAULT) || !_LIBCPP_ENABLE_ASSERTIONS_DEFAULT
#error no assertions by default
#endif
int main() {}
]] INT_LIST_LIBCXX_HARDENED_BY_DEFAULT)
unset(CMAKE_REQUIRED_QUIET)
unset(CMAKE_TRY_COMPILE_TARGET_TYPE)
if(INT_LIST_LIBCXX_HAS_HARDENING_MODES)
  set(INT_LIST_STDLIB_CHECKS _LIBCPP_HARDENING_MODE=_LIBCPP_HARDENING_MODE_FAST)
elseif(INT_LIST_USES_LIBCXX)
  set(INT_LIST_STDLIB_CHECKS _LIBCPP_ENABLE_ASSERTIONS=1)
elseif(INT_LIST_USES_LIBSTDCXX)
  set(INT_LIST_STDLIB_CHECKS _GLIBCXX_ASSERTIONS)
endif()
# A build whose flags harden the standard library already keeps its own mode:
# its hardened variants add nothing.
string(REGEX REPLACE "=.*" "" hardening_macro "${INT_LIST_STDLIB_CHECKS}")
set(INT_LIST_STDLIB_HARDENING ${INT_LIST_STDLIB_CHECKS})
set(INT_LIST_STDLIB_HARDENED_BY_FLAGS OFF)
if(hardening_macro AND CMAKE_CXX_FLAGS MATCHES "${hardening_macro}")
  set(INT_LIST_STDLIB_HARDENING "")
  set(INT_LIST_STDLIB_HARDENED_BY_FLAGS ON)
endif()
