# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Run by CPack after it has made the Debian packages (CPACK_POST_BUILD_SCRIPTS),
# to write what CPack's generator can't write for one package of several:
# - its own synopsis: CPack puts CPACK_PACKAGE_DESCRIPTION_SUMMARY above
#   every package's description, whose first line is that package's own;
# - "Multi-Arch: foreign", for the packages in CPACK_INT_LIST_MULTI_ARCH_FOREIGN.
# Each package is unpacked, its control file mended, and packed again by
# dpkg-deb, which keeps it reproducible: SOURCE_DATE_EPOCH bounds its
# timestamps, its files are sorted and owned by root.
cmake_policy(SET CMP0057 NEW)  # if(IN_LIST)
if(NOT CPACK_GENERATOR STREQUAL "DEB" OR NOT CPACK_DEB_COMPONENT_INSTALL)
  return()
endif()
if(NOT CPACK_INT_LIST_DPKG_DEB)
  message(FATAL_ERROR "dpkg-deb is needed to finish the Debian packages")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/script_helpers.cmake)

file(MAKE_DIRECTORY ${CPACK_TOPLEVEL_DIRECTORY}/control)
foreach(package_file IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name ${package_file} NAME_WE)
  set(tree ${CPACK_TOPLEVEL_DIRECTORY}/control/${name})
  file(REMOVE_RECURSE ${tree})
  run(${CPACK_INT_LIST_DPKG_DEB} --raw-extract ${package_file} ${tree})
  file(READ ${tree}/DEBIAN/control control)

  # "Description: <summary>\n <synopsis>\n ..." becomes "Description: <synopsis>\n ...".
  string(REGEX REPLACE "(^|\n)Description: [^\n]*\n ([^\n]*)\n" "\\1Description: \\2\n"
    control "${control}")
  if(NOT control MATCHES "(^|\n)Package: ([^\n]*)\n")
    message(FATAL_ERROR "${package_file} names no package")
  endif()
  if(CMAKE_MATCH_2 IN_LIST CPACK_INT_LIST_MULTI_ARCH_FOREIGN)
    string(REGEX REPLACE "(^|\n)(Architecture: [^\n]*\n)" "\\1\\2Multi-Arch: foreign\n"
      control "${control}")
  endif()

  file(WRITE ${tree}/DEBIAN/control "${control}")
  run(${CPACK_INT_LIST_DPKG_DEB} --root-owner-group -Zgzip --build ${tree} ${package_file})
  file(REMOVE_RECURSE ${tree})
endforeach()
