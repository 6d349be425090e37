# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Run by CPack after it has installed the trees to be packaged and before it
# packs them (CPACK_PRE_BUILD_SCRIPTS). For each Debian package, one a
# component, it lays out the documentation as Debian Policy asks:
#   usr/share/doc/<package>/copyright     the licence, in Debian's copyright format
#   usr/share/doc/<package>/changelog.gz  made from CHANGELOG.md, in Debian's format
#   manual pages                          compressed with gzip -9n
# Other generators are left alone. Everything written depends only on the
# sources, so that the package is the same from build to build.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

function(gzip_best file)
  execute_process(COMMAND ${CPACK_INT_LIST_GZIP} -9nf ${file} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${file}")
  endif()
endfunction()

# changelog.gz: each release of CHANGELOG.md ("## <version> - <YYYY-MM-DD> <HH:MM>",
# then "- " items whose lines go on indented) as one Debian entry.
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(weekdays Sun Mon Tue Wed Thu Fri Sat)
set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)  # Sakamoto's day-of-week method
function(debian_date result year month day time)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${year} - 1")
  endif()
  math(EXPR m "${month} - 1")
  list(GET month_offsets ${m} offset)
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  list(GET weekdays ${weekday} weekday_name)
  list(GET months ${m} month_name)
  set(${result} "${weekday_name}, ${day} ${month_name} ${year} ${time}:00 +0000" PARENT_SCOPE)
endfunction()

# Ends the entry of the release being read (its changelog, in_release, date).
macro(close_release)
  if(in_release)
    string(APPEND changelog "\n -- ${CPACK_PACKAGE_CONTACT}  ${date}\n\n")
  endif()
endmacro()

# The documents of one package: <root> is its tree below the prefix.
function(lay_out_documents root package)
  set(doc ${root}/share/doc/${package})
  if(EXISTS ${root}/share/doc/${CPACK_PACKAGE_NAME} AND NOT package STREQUAL CPACK_PACKAGE_NAME)
    file(RENAME ${root}/share/doc/${CPACK_PACKAGE_NAME} ${doc})
  endif()
  file(MAKE_DIRECTORY ${doc})

  # copyright: the licence text, which the copyright file carries in its stead.
  file(READ ${CPACK_INT_LIST_SOURCE_DIR}/LICENSE licence)
  if(NOT licence MATCHES "Copyright \\(c\\) ([^\n]+)\n\n(.*)$")
    message(FATAL_ERROR "LICENSE has no copyright line followed by the licence text")
  endif()
  set(holder "${CMAKE_MATCH_1}")
  string(STRIP "${CMAKE_MATCH_2}" terms)
  string(REGEX REPLACE "\n\n" "\n.\n" terms "${terms}")
  string(REGEX REPLACE "\n" "\n " terms "${terms}")
  file(WRITE ${doc}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${CPACK_PACKAGE_NAME}

Files: *
Copyright: ${holder}
License: Expat
 ${terms}
")
  file(REMOVE ${doc}/LICENSE)

  # changelog.gz, in the package's own name.
  file(STRINGS ${CPACK_INT_LIST_SOURCE_DIR}/CHANGELOG.md lines)
  set(changelog "")
  set(in_release OFF)
  foreach(line IN LISTS lines)
    if(line MATCHES "^## ([^ ]+) - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9]) ([0-9][0-9]:[0-9][0-9])$")
      close_release()
      set(version ${CMAKE_MATCH_1})
      math(EXPR month "${CMAKE_MATCH_3}")
      math(EXPR day "${CMAKE_MATCH_4}")
      debian_date(date ${CMAKE_MATCH_2} ${month} ${day} ${CMAKE_MATCH_5})
      string(APPEND changelog "${package} (${version}) unstable; urgency=medium\n\n")
      set(in_release ON)
    elseif(in_release AND line MATCHES "^- (.*)$")
      string(APPEND changelog "  * ${CMAKE_MATCH_1}\n")
    elseif(in_release AND line MATCHES "^  +(.*)$")
      string(APPEND changelog "    ${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
  close_release()
  string(REGEX REPLACE "\n\n$" "\n" changelog "${changelog}")
  if(changelog STREQUAL "")
    message(FATAL_ERROR "CHANGELOG.md holds no release heading")
  endif()
  file(WRITE ${doc}/changelog "${changelog}")
  gzip_best(${doc}/changelog)

  file(GLOB_RECURSE pages ${root}/share/man/*.[1-9])
  foreach(page IN LISTS pages)
    gzip_best(${page})
  endforeach()
endfunction()

# One tree a component (CPACK_DEB_COMPONENT_INSTALL), or one in all.
if(CPACK_DEB_COMPONENT_INSTALL)
  foreach(component IN LISTS CPACK_COMPONENTS_ALL)
    string(TOUPPER ${component} upper)
    lay_out_documents(${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${component}${CPACK_PACKAGING_INSTALL_PREFIX}
      ${CPACK_DEBIAN_${upper}_PACKAGE_NAME})
  endforeach()
else()
  lay_out_documents(${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}
    ${CPACK_DEBIAN_PACKAGE_NAME})
endif()
