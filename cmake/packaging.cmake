# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Packages of the installed tree, made by CPack from a build:
#   Linux:   cpack -G DEB  -> int-list_<version>_<arch>.deb
#   Windows: cpack -G ZIP  -> int_list-<version>-win64.zip

set(CPACK_PACKAGE_NAME int_list)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${INT_LIST_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "fixed-capacity list of 32-bit integers, and a program that shows it")
set(CPACK_PACKAGE_DESCRIPTION [[
IntList is a header-only C++20 list of signed 32-bit integers whose capacity
is fixed when it is created. It owns one block of storage, appends at the
end, hands out writable references by position and is a standard contiguous
range. The package holds the header, its CMake and pkg-config files, and
int_list_demo, a console program that shows the list at work.]])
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

# Debian package names take no underscore.
set(CPACK_DEBIAN_PACKAGE_NAME int-list)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
if(NOT CMAKE_CROSSCOMPILING)
  # Depends is computed from what the program links (dpkg-shlibdeps).
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  # dpkg-shlibdeps knows only this host's libraries, so a cross build names
  # its architecture and states Depends itself: the C library of the target
  # tree it was built against, and the C++ runtime unless it is linked in.
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
  elseif(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
  endif()
  find_file(INT_LIST_TARGET_FEATURES_H features.h)
  if(INT_LIST_TARGET_FEATURES_H)
    file(STRINGS ${INT_LIST_TARGET_FEATURES_H} glibc REGEX "^#define[ \t]+__GLIBC(_MINOR)?__[ \t]+[0-9]+")
    string(REGEX REPLACE ".*__GLIBC__[ \t]+([0-9]+).*__GLIBC_MINOR__[ \t]+([0-9]+).*" "\\1.\\2"
      glibc_version "${glibc}")
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= ${glibc_version})")
  else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6")
  endif()
  if(NOT INT_LIST_STATIC_RUNTIME)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libstdc++6, libgcc-s1")
  endif()
endif()

include(CPack)
