# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# How the program is hardened, as distributions build theirs; link it PRIVATE
# into the program's own targets only. The list passes none of it on, so a
# consumer keeps its own flags. Each flag is used where the toolchain has it.
add_library(int_list_hardening INTERFACE)
add_library(int_list::hardening ALIAS int_list_hardening)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
# A position-independent executable, so that the loader can place it anywhere.
set_property(TARGET int_list_hardening PROPERTY INTERFACE_POSITION_INDEPENDENT_CODE ON)

if(MSVC)
  target_compile_options(int_list_hardening INTERFACE /GS /guard:cf)
  target_link_options(int_list_hardening INTERFACE /guard:cf)
else()
  # A flag the compiler takes but ignores for this target (it warns) counts
  # as missing. Each probe links a program whose stack buffer the protector
  # guards: the stack protector needs its runtime at link time (MinGW's
  # libssp, the C library's guard), which a program without one never asks for.
  foreach(flag -fstack-clash-protection -fcf-protection -fstack-protector-strong)
    string(MAKE_C_IDENTIFIER "INT_LIST_CXX_HAS${flag}" has_flag)
    set(CMAKE_REQUIRED_FLAGS "-Werror ${flag}")
    set(CMAKE_REQUIRED_LINK_OPTIONS ${flag})
    check_cxx_source_compiles([[
#include <cstring>
int main(int argc, char** argv) {
    char buffer[64];
    std::strncpy(buffer, argv[argc - 1], sizeof buffer - 1);
    buffer[sizeof buffer - 1] = 0;
    return static_cast<int>(std::strlen(buffer));
}
]] ${has_flag})
    if(${has_flag})
      target_compile_options(int_list_hardening INTERFACE ${flag})
    endif()
  endforeach()
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  target_link_options(int_list_hardening INTERFACE
    $<$<BOOL:${INT_LIST_CXX_HAS_fstack_protector_strong}>:-fstack-protector-strong>)

  # Fortified calls need optimisation. A packager's flags, or a compiler that
  # defines it by default, may have chosen a level already: keep theirs. A
  # compile answers that (zig would build an optimised libc++ for a link).
  include(CheckCXXSymbolExists)
  set(CMAKE_REQUIRED_FLAGS -O2)
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
  check_cxx_symbol_exists(_FORTIFY_SOURCE cstddef INT_LIST_CXX_HAS_FORTIFY_SOURCE_DEFINED)
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_TRY_COMPILE_TARGET_TYPE)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
  if(NOT INT_LIST_CXX_HAS_FORTIFY_SOURCE_DEFINED
      AND NOT "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}" MATCHES "_FORTIFY_SOURCE")
    target_compile_definitions(int_list_hardening INTERFACE
      $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=3>)
  endif()

  # Full RELRO (relocations read-only, every symbol bound at start-up) and a
  # stack that can't be executed, where the linker writes ELF for a system
  # with a loader. A bare board has none (its linker ignores -z relro, with a
  # warning), and its probes build no program, so none is asked there.
  if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF" AND NOT CMAKE_SYSTEM_NAME STREQUAL "Generic")
    foreach(keyword relro now noexecstack)
      check_linker_flag(CXX "LINKER:-z,${keyword}" INT_LIST_LINKER_HAS_z_${keyword})
      if(INT_LIST_LINKER_HAS_z_${keyword})
        target_link_options(int_list_hardening INTERFACE "LINKER:-z,${keyword}")
      endif()
    endforeach()
  endif()
endif()
