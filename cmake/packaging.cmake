# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Packages of the installed tree, made by CPack from a build:
#   Linux:   cpack -G DEB  -> libint-list-dev_<version>_all.deb    (the list)
#                             int-list-demo_<version>_<arch>.deb  (the program)
#   Windows: cpack -G ZIP  -> int_list-<version>-win64.zip         (both)

set(CPACK_PACKAGE_NAME int_list)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${INT_LIST_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "fixed-capacity list of 32-bit integers, and a program that shows it")
set(about_list [[
IntList is a header-only C++20 list of signed 32-bit integers whose capacity
is fixed when it is created. It owns one block of storage, appends at the
end, hands out writable references by position and is a standard contiguous
range.]])
set(CPACK_PACKAGE_DESCRIPTION "${about_list}
The package holds the header, its CMake and pkg-config files, and
int_list_demo, a console program that shows the list at work.")
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)

# What the scripts below read when cpack runs them.
set(CPACK_INT_LIST_SOURCE_DIR ${PROJECT_SOURCE_DIR})
find_program(INT_LIST_GIT git)
set(CPACK_INT_LIST_GIT ${INT_LIST_GIT})
find_program(INT_LIST_GZIP gzip)
set(CPACK_INT_LIST_GZIP ${INT_LIST_GZIP})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_project_config.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_package.cmake)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
endif()

# Debian ships a header-only library as an architecture-independent -dev
# package, and a program in a package of its own, so that installing the
# list on any architecture brings no program into /usr/bin. (Debian package
# names take no underscore.)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL development)
if(TARGET int_list_demo)
  list(APPEND CPACK_COMPONENTS_ALL program)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libint-list-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "fixed-capacity list of 32-bit integers for C++20
${about_list}
The package holds the header, and its CMake and pkg-config files.")
# The -dev package is the same on every architecture and may satisfy a
# dependency of a package of any of them (Multi-Arch: foreign). CPack writes
# no such field, nor a synopsis of each package's own: debian_control.cmake
# mends both once CPack is done.
set(CPACK_INT_LIST_MULTI_ARCH_FOREIGN libint-list-dev)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_control.cmake)
find_program(INT_LIST_DPKG_DEB dpkg-deb)
set(CPACK_INT_LIST_DPKG_DEB ${INT_LIST_DPKG_DEB})

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME int-list-demo)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION "console program that shows a fixed-capacity integer list at work
int_list_demo creates a list of capacity 100, appends ten values, writes a
thirteen-line transcript of its contents and of its element accessors, and
waits for one number on standard input.
${about_list}")
if(NOT CMAKE_CROSSCOMPILING)
  # Depends is computed from what the program links (dpkg-shlibdeps).
  set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  # dpkg-shlibdeps knows only this host's libraries, so a cross build names
  # its architecture and states Depends itself: the C library of the target
  # tree it was built against, and the C++ runtime unless it is linked in.
  # Debian's own tools name the architecture: dpkg-architecture from the
  # triple, or the compiler's multiarch folder; the map below only where
  # neither answers.
  set(debian_arch "")
  find_program(INT_LIST_DPKG_ARCHITECTURE dpkg-architecture)
  if(INT_LIST_DPKG_ARCHITECTURE AND INT_LIST_CROSS_TRIPLE)
    execute_process(COMMAND ${INT_LIST_DPKG_ARCHITECTURE} -t ${INT_LIST_CROSS_TRIPLE} -qDEB_HOST_ARCH
      OUTPUT_VARIABLE debian_arch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(debian_arch STREQUAL "" AND INT_LIST_DPKG_ARCHITECTURE)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-multiarch
      OUTPUT_VARIABLE multiarch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(multiarch)
      execute_process(COMMAND ${INT_LIST_DPKG_ARCHITECTURE} -t ${multiarch} -qDEB_HOST_ARCH
        OUTPUT_VARIABLE debian_arch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
  endif()
  if(debian_arch STREQUAL "")
    set(processors aarch64 x86_64 i686 armv7l s390x ppc64le riscv64 mips64)
    set(architectures arm64 amd64 i386 armhf s390x ppc64el riscv64 mips64el)
    list(FIND processors "${CMAKE_SYSTEM_PROCESSOR}" index)
    if(index GREATER_EQUAL 0)
      list(GET architectures ${index} debian_arch)
    endif()
  endif()
  if(debian_arch STREQUAL "")
    message(WARNING "No Debian architecture is known for ${CMAKE_SYSTEM_PROCESSOR}: "
      "the program's package is not labelled for it")
  else()
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${debian_arch})
  endif()
  find_file(INT_LIST_TARGET_FEATURES_H features.h)
  if(INT_LIST_TARGET_FEATURES_H)
    file(STRINGS ${INT_LIST_TARGET_FEATURES_H} glibc REGEX "^#define[ \t]+__GLIBC(_MINOR)?__[ \t]+[0-9]+")
    string(REGEX REPLACE ".*__GLIBC__[ \t]+([0-9]+).*__GLIBC_MINOR__[ \t]+([0-9]+).*" "\\1.\\2"
      glibc_version "${glibc}")
    set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "libc6 (>= ${glibc_version})")
  else()
    set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "libc6")
  endif()
  if(NOT INT_LIST_STATIC_RUNTIME)
    string(APPEND CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS ", libstdc++6, libgcc-s1")
  endif()
endif()

include(CPack)
