# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# The Debian packages, built as Debian builds them (the deb workflow):
# `cmake --build <dir> --target debian_packages` runs dpkg-buildpackage -us
# -uc -b in a clean clone of the last commit, <dir>/int-list, which leaves the
# .debs, the .changes and the .buildinfo in <dir> (debian/build.cmake).
# Its tests check those packages as Debian checks them.
option(INT_LIST_DEBIAN_PACKAGES "Build the Debian packages from debian/ and check them" OFF)
if(NOT INT_LIST_DEBIAN_PACKAGES)
  return()
endif()

# What the build needs, said at configure time rather than when it fails.
find_program(INT_LIST_GIT git)
find_program(INT_LIST_DPKG_BUILDPACKAGE dpkg-buildpackage)
find_program(INT_LIST_DH dh)
if(NOT INT_LIST_GIT OR NOT INT_LIST_DPKG_BUILDPACKAGE OR NOT INT_LIST_DH)
  message(FATAL_ERROR "The Debian packages need git, dpkg-dev and debhelper, and the "
    "build dependencies in debian/control: run `sudo apt-get build-dep ./` here.")
endif()

set(debian_dir ${CMAKE_CURRENT_LIST_DIR}/debian)
set(debian_options -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DGIT=${INT_LIST_GIT}
  -DDPKG_BUILDPACKAGE=${INT_LIST_DPKG_BUILDPACKAGE} -DVERSION=${PROJECT_VERSION})
add_custom_target(debian_packages
  COMMAND ${CMAKE_COMMAND} ${debian_options} -DOUTPUT_DIR=${PROJECT_BINARY_DIR}
    -P ${debian_dir}/build.cmake
  USES_TERMINAL VERBATIM)

enable_testing()
execute_process(COMMAND dpkg --print-architecture
  OUTPUT_VARIABLE architecture OUTPUT_STRIP_TRAILING_WHITESPACE)
set(changes ${PROJECT_BINARY_DIR}/int-list_${PROJECT_VERSION}_${architecture}.changes)
set(list_package ${PROJECT_BINARY_DIR}/libint-list-dev_${PROJECT_VERSION}_all.deb)
set(program_package ${PROJECT_BINARY_DIR}/int-list-demo_${PROJECT_VERSION}_${architecture}.deb)

# Debian's checker on all that the build made: no error and no warning. The
# placeholder maintainer's mail host is the one finding that a packager's
# own address in debian/control and debian/changelog mends.
find_program(INT_LIST_LINTIAN lintian)
if(INT_LIST_LINTIAN)
  file(STRINGS ${PROJECT_SOURCE_DIR}/debian/control maintainer REGEX "^Maintainer:")
  set(suppressed "")
  if(maintainer MATCHES "@localhost>")
    set(suppressed --suppress-tags=bogus-mail-host,bogus-mail-host-in-debian-changelog)
  endif()
  add_test(NAME debian.lintian
    COMMAND ${INT_LIST_LINTIAN} --fail-on error,warning --display-info --pedantic ${suppressed} ${changes})
endif()

# The program as the package ships it, checked as Debian checks hardening.
# Control-flow protection is left out: Debian 12's C start files carry no CET
# notes, so no program linked with them can have it.
find_program(INT_LIST_HARDENING_CHECK hardening-check)
if(INT_LIST_HARDENING_CHECK)
  add_test(NAME debian.hardening_check
    COMMAND sh -c "rm -rf \"$3\" && dpkg-deb -x \"$2\" \"$3\" && exec \"$1\" --nocfprotection \"$3\"/usr/bin/int_list_demo"
      hardening_check ${INT_LIST_HARDENING_CHECK} ${program_package} ${PROJECT_BINARY_DIR}/hardening-check)
endif()

# Each package installed, removed and purged in a bare Debian system, the
# list's first, which keeps that system for the program's run.
find_program(INT_LIST_PIUPARTS piuparts)
find_program(INT_LIST_DEBOOTSTRAP debootstrap)
if(INT_LIST_PIUPARTS AND INT_LIST_DEBOOTSTRAP)
  set(bare_system ${PROJECT_BINARY_DIR}/piuparts/bare-system.tgz)
  set(piuparts_runs
    libint-list-dev ${list_package} -DSAVE_BASE=${bare_system}
    int-list-demo ${program_package} -DBASE=${bare_system})
  while(piuparts_runs)
    list(POP_FRONT piuparts_runs package file base_option)
    add_test(NAME debian.piuparts.${package}
      COMMAND ${CMAKE_COMMAND} -DPIUPARTS=${INT_LIST_PIUPARTS} -DPACKAGE=${file}
        -DWORK_DIR=${PROJECT_BINARY_DIR}/piuparts/${package} ${base_option}
        -P ${debian_dir}/piuparts.cmake)
    set_tests_properties(debian.piuparts.${package} PROPERTIES SKIP_REGULAR_EXPRESSION ${INT_LIST_SKIPPED} TIMEOUT 900)
  endwhile()
  set_tests_properties(debian.piuparts.libint-list-dev PROPERTIES FIXTURES_SETUP bare_system)
  set_tests_properties(debian.piuparts.int-list-demo PROPERTIES FIXTURES_REQUIRED bare_system)
endif()

# debian/tests run against the packages installed on this machine, with
# autopkgtest's null runner; the packages are purged after.
find_program(INT_LIST_AUTOPKGTEST autopkgtest)
if(INT_LIST_AUTOPKGTEST)
  add_test(NAME debian.autopkgtest
    COMMAND ${CMAKE_COMMAND} -DAUTOPKGTEST=${INT_LIST_AUTOPKGTEST}
      "-DPACKAGES=${list_package};${program_package}" -DTREE=${PROJECT_BINARY_DIR}/int-list
      -DWORK_DIR=${PROJECT_BINARY_DIR}/autopkgtest -P ${debian_dir}/autopkgtest.cmake)
  set_tests_properties(debian.autopkgtest PROPERTIES SKIP_REGULAR_EXPRESSION ${INT_LIST_SKIPPED} TIMEOUT 900)
endif()

# The same packages, byte for byte, from a second clone elsewhere, built
# without its tests (DEB_BUILD_OPTIONS=nocheck), which must change nothing
# that ships.
add_test(NAME debian.reproducible
  COMMAND ${CMAKE_COMMAND} ${debian_options} -DREFERENCE_DIR=${PROJECT_BINARY_DIR}
    -DOUTPUT_DIR=${PROJECT_BINARY_DIR}/reproducible/elsewhere/in/another/folder
    -DNOCHECK=ON -P ${debian_dir}/build.cmake)
set_tests_properties(debian.reproducible PROPERTIES TIMEOUT 900)
