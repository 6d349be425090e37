# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Install rules: the program, the header, a CMake package exporting
# int_list::int_list, int_list::int_list_hardened and
# int_list::int_list_with_handler (and int_list::module
# where the consumer's build compiles modules), and a pkg-config file. The
# list is header-only and the same on every architecture, so its package
# files go under the data directory (share/), where both CMake and
# pkg-config look.
# Two components, which the Debian packages follow: development (the list:
# header, CMake package, .pc file) and program (int_list_demo and its manual
# page). Each carries the licence.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR}
  COMPONENT development)

install(TARGETS int_list int_list_hardened int_list_with_handler
  EXPORT int_list-targets
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT development)
if(TARGET int_list_demo)
  install(TARGETS int_list_demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR}
    COMPONENT program)
  if(NOT WIN32)
    install(FILES ${PROJECT_BINARY_DIR}/app/int_list_demo.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
      COMPONENT program)
  endif()
endif()

set(INT_LIST_CMAKE_DIR ${CMAKE_INSTALL_DATADIR}/cmake/int_list)
# The module's source, beside the header, and the function that compiles it
# in the build of whoever imports it: the installed tree stays the same on
# every architecture.
set(INT_LIST_MODULE_SOURCE ${CMAKE_INSTALL_INCLUDEDIR}/int_list/int_list.cppm)
install(FILES ${PROJECT_SOURCE_DIR}/list/module/int_list.cppm
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/int_list COMPONENT development)
install(FILES ${PROJECT_SOURCE_DIR}/list/module/int_list_module.cmake
  DESTINATION ${INT_LIST_CMAKE_DIR} COMPONENT development)
install(EXPORT int_list-targets
  NAMESPACE int_list::
  DESTINATION ${INT_LIST_CMAKE_DIR}
  COMPONENT development)
configure_package_config_file(
  ${PROJECT_SOURCE_DIR}/cmake/templates/int_list-config.cmake.in
  ${PROJECT_BINARY_DIR}/int_list-config.cmake
  INSTALL_DESTINATION ${INT_LIST_CMAKE_DIR}
  PATH_VARS INT_LIST_MODULE_SOURCE)
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/int_list-config-version.cmake
  COMPATIBILITY SameMajorVersion
  ARCH_INDEPENDENT)
install(FILES
  ${PROJECT_BINARY_DIR}/int_list-config.cmake
  ${PROJECT_BINARY_DIR}/int_list-config-version.cmake
  DESTINATION ${INT_LIST_CMAKE_DIR}
  COMPONENT development)

# The .pc file finds the prefix from where it lies, so the installed tree
# still works after `cmake --install --prefix` elsewhere or being moved. An
# install into /usr, as Debian's packages are, names it plainly instead:
# pkg-config then knows /usr/include for the system's and passes no -I for
# it. Which of the two goes in is decided as it is installed, by the prefix
# then in force.
set(INT_LIST_PKGCONFIG_DIR ${CMAKE_INSTALL_DATADIR}/pkgconfig)
if(IS_ABSOLUTE ${CMAKE_INSTALL_INCLUDEDIR})
  set(INT_LIST_PC_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR})
else()
  set(INT_LIST_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
file(RELATIVE_PATH to_prefix /prefix/${INT_LIST_PKGCONFIG_DIR} /prefix)
string(REGEX REPLACE "/$" "" to_prefix ${to_prefix})
set(INT_LIST_PC_PREFIX "\${pcfiledir}/${to_prefix}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/templates/int_list.pc.in ${PROJECT_BINARY_DIR}/int_list.pc @ONLY)
set(INT_LIST_PC_PREFIX /usr)
configure_file(${PROJECT_SOURCE_DIR}/cmake/templates/int_list.pc.in ${PROJECT_BINARY_DIR}/usr/int_list.pc @ONLY)
install(CODE "
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    set(int_list_pc \"${PROJECT_BINARY_DIR}/usr/int_list.pc\")
  else()
    set(int_list_pc \"${PROJECT_BINARY_DIR}/int_list.pc\")
  endif()
  file(INSTALL \${int_list_pc} DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${INT_LIST_PKGCONFIG_DIR}\")
" COMPONENT development)
