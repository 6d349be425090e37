# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# The Windows package, made by CPack from a build of the installed tree:
#   cpack -G ZIP  -> int_list-<version>-win64.zip  (the program and the list)
# Debian's packages are built from debian/ with dpkg-buildpackage (the deb
# workflow), not here.
if(NOT WIN32)
  return()
endif()

set(CPACK_PACKAGE_NAME int_list)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "fixed-capacity list of 32-bit integers, and a program that shows it")
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_GENERATOR ZIP)
set(CPACK_STRIP_FILES ON)

# What cpack_project_config.cmake reads when cpack runs it.
set(CPACK_INT_LIST_SOURCE_DIR ${PROJECT_SOURCE_DIR})
find_program(INT_LIST_GIT git)
set(CPACK_INT_LIST_GIT ${INT_LIST_GIT})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/windows_zip_config.cmake)

include(CPack)
