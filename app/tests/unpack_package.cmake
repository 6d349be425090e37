# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Makes this build's package with CPack and unpacks it, for the end-to-end
# test to run the program from it. Checks that there is exactly one package,
# that it holds the program, the header and the package files, and, for a
# Debian package, that its usual control fields are filled in.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DGENERATOR=DEB|ZIP -DPROGRAM=bin/int_list_demo
#         [-DCPACK=...] [-DDPKG_DEB=...] -P unpack_package.cmake
# WORK_DIR/root is the installed tree for either generator: the Debian
# package's usr/, or the zip archive's top folder.

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed: ${ARGN}\n${out}")
  endif()
  set(output "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
run(${CPACK} -G ${GENERATOR} -B ${WORK_DIR}/out --config ${BUILD_DIR}/CPackConfig.cmake)
file(GLOB packages ${WORK_DIR}/out/*.deb ${WORK_DIR}/out/*.zip)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package, found: ${packages}")
endif()
message(STATUS "package: ${packages}")

if(GENERATOR STREQUAL "DEB")
  run(${DPKG_DEB} -x ${packages} ${WORK_DIR}/unpacked)
  file(RENAME ${WORK_DIR}/unpacked/usr ${WORK_DIR}/root)
  foreach(field Package Version Architecture Maintainer Description Depends)
    run(${DPKG_DEB} -f ${packages} ${field})
    string(STRIP "${output}" value)
    if(value STREQUAL "")
      message(FATAL_ERROR "the package has no ${field} field")
    endif()
    message(STATUS "${field}: ${value}")
  endforeach()
else()
  file(ARCHIVE_EXTRACT INPUT ${packages} DESTINATION ${WORK_DIR}/unpacked)
  file(GLOB top LIST_DIRECTORIES true ${WORK_DIR}/unpacked/*)
  file(RENAME ${top} ${WORK_DIR}/root)
endif()

# Debian lays out its documentation in a folder named after the package.
if(GENERATOR STREQUAL "DEB")
  set(documents share/doc/int-list/copyright share/doc/int-list/changelog.gz
                share/man/man1/int_list_demo.1.gz)
else()
  set(documents share/doc/int_list/LICENSE)
endif()
foreach(file ${PROGRAM} include/int_list/int_list.hpp share/cmake/int_list/int_list-config.cmake
             share/cmake/int_list/int_list-config-version.cmake share/pkgconfig/int_list.pc
             ${documents})
  if(NOT EXISTS ${WORK_DIR}/root/${file})
    message(FATAL_ERROR "the package lacks ${file} in its installed tree")
  endif()
endforeach()
