# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# int_list_add_module(<module source>): defines int_list::module, the list as
# the C++ module int_list (`import int_list;`), compiled from <module source>
# in the calling build, in that build's mode, where the build can compile
# modules: INT_LIST_MODULE_NEEDS below says with what. Elsewhere it defines
# nothing and says nothing. Used by this tree's list/ and by the installed
# CMake package, so that the module is never compiled ahead, in another
# build's mode. Needs int_list::int_list.

# What compiles the module, in one place: CMake's first release that can,
# and each compiler's, by CMake's compiler id; and the same in words, as the
# README and an error give it.
set(INT_LIST_MODULE_CMAKE 3.28)
set(INT_LIST_MODULE_Clang 17)
set(INT_LIST_MODULE_GNU 14)
set(INT_LIST_MODULE_MSVC 19.34)
set(INT_LIST_MODULE_NEEDS "CMake ${INT_LIST_MODULE_CMAKE} or later, Ninja, and clang \
${INT_LIST_MODULE_Clang}, g++ ${INT_LIST_MODULE_GNU} or MSVC ${INT_LIST_MODULE_MSVC} or later")

function(int_list_add_module source)
  if(TARGET int_list::module OR CMAKE_VERSION VERSION_LESS INT_LIST_MODULE_CMAKE
      OR NOT CMAKE_GENERATOR MATCHES "^Ninja" OR NOT CMAKE_CXX_COMPILER_LOADED
      OR NOT DEFINED INT_LIST_MODULE_${CMAKE_CXX_COMPILER_ID}
      OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS INT_LIST_MODULE_${CMAKE_CXX_COMPILER_ID})
    return()
  endif()
  get_filename_component(directory ${source} DIRECTORY)
  add_library(int_list_module STATIC)
  target_sources(int_list_module PUBLIC
    FILE_SET CXX_MODULES BASE_DIRS ${directory} FILES ${source})
  target_link_libraries(int_list_module PUBLIC int_list::int_list)
  target_compile_features(int_list_module PUBLIC cxx_std_20)
  # Each switch, INT_LIST_HARDENED or INT_LIST_BROKEN_LIMIT_HANDLER, as it
  # asks of the header's users in such a build. The build compiles the
  # module once, in that mode, so a target that links it beside
  # int_list::int_list_hardened or int_list::int_list_with_handler, which ask
  # for another, would import a module that ignores them: each switch is also
  # a boolean property that the module and that target must agree on (unset
  # is OFF), and where they don't, CMake stops at generate time naming the
  # switch (which the README says to set before find_package or
  # add_subdirectory instead).
  set(switches INT_LIST_HARDENED INT_LIST_BROKEN_LIMIT_HANDLER)
  set(targets int_list::int_list_hardened int_list::int_list_with_handler)
  foreach(switch target IN ZIP_LISTS switches targets)
    if(${switch})
      target_compile_definitions(int_list_module PUBLIC ${switch}=1)
    endif()
    get_target_property(aliased ${target} ALIASED_TARGET)
    if(aliased)
      set(target ${aliased})
    endif()
    set_property(TARGET int_list_module PROPERTY INTERFACE_${switch} "${${switch}}")
    set_property(TARGET int_list_module APPEND PROPERTY COMPATIBLE_INTERFACE_BOOL ${switch})
    set_property(TARGET ${target} PROPERTY INTERFACE_${switch} ON)
  endforeach()
  add_library(int_list::module ALIAS int_list_module)
endfunction()
