# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Install rules: the program and its manual page, the header, the licence, a CMake package
# exporting int_list::int_list, int_list::int_list_hardened and int_list::int_list_with_handler
# (and int_list::module where the consumer's build compiles modules), and a pkg-config file.
# The list is header-only and the same on every architecture, so its package files go under
# the data directory (share/), where both CMake and pkg-config look.
include(CMakePackageConfigHelpers)

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(TARGETS int_list int_list_hardened int_list_with_handler EXPORT int_list-targets
  FILE_SET HEADERS)
if(TARGET int_list_demo)
  install(TARGETS int_list_demo)
  if(NOT WIN32)
    install(FILES ${PROJECT_BINARY_DIR}/app/int_list_demo.1
      DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endif()

# The module's source, beside the header, and the function that compiles it in the build of
# whoever imports it: the installed tree stays the same on every architecture.
set(INT_LIST_CMAKE_DIR ${CMAKE_INSTALL_DATADIR}/cmake/int_list)
set(INT_LIST_MODULE_SOURCE ${CMAKE_INSTALL_INCLUDEDIR}/int_list/int_list.cppm)
install(FILES ${PROJECT_SOURCE_DIR}/list/module/int_list.cppm
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/int_list)
install(EXPORT int_list-targets NAMESPACE int_list:: DESTINATION ${INT_LIST_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/templates/int_list-config.cmake.in
  ${PROJECT_BINARY_DIR}/int_list-config.cmake
  INSTALL_DESTINATION ${INT_LIST_CMAKE_DIR} PATH_VARS INT_LIST_MODULE_SOURCE)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/int_list-config-version.cmake
  COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
install(FILES ${PROJECT_BINARY_DIR}/int_list-config.cmake
  ${PROJECT_BINARY_DIR}/int_list-config-version.cmake
  ${PROJECT_SOURCE_DIR}/list/module/int_list_module.cmake DESTINATION ${INT_LIST_CMAKE_DIR})

# The .pc file finds the prefix from where it lies, so the installed tree still works after
# `cmake --install --prefix` elsewhere or being moved. An install into /usr, as Debian's
# packages are, names it plainly instead: pkg-config then knows /usr/include for the system's
# and passes no -I for it. The prefix in force as it is installed decides which goes in.
set(pc_dir ${CMAKE_INSTALL_DATADIR}/pkgconfig)
cmake_path(RELATIVE_PATH PROJECT_BINARY_DIR BASE_DIRECTORY ${PROJECT_BINARY_DIR}/${pc_dir}
  OUTPUT_VARIABLE to_prefix)
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_INCLUDEDIR BASE_DIRECTORY "\${prefix}"
  OUTPUT_VARIABLE INT_LIST_PC_INCLUDEDIR)
set(pc_template ${PROJECT_SOURCE_DIR}/cmake/templates/int_list.pc.in)
set(INT_LIST_PC_PREFIX "\${pcfiledir}/${to_prefix}")
configure_file(${pc_template} ${PROJECT_BINARY_DIR}/int_list.pc @ONLY)
set(INT_LIST_PC_PREFIX /usr)
configure_file(${pc_template} ${PROJECT_BINARY_DIR}/usr/int_list.pc @ONLY)
install(CODE "set(pc \"${PROJECT_BINARY_DIR}/int_list.pc\")
  if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
    set(pc \"${PROJECT_BINARY_DIR}/usr/int_list.pc\")
  endif()
  file(INSTALL \${pc} DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${pc_dir}\")")
