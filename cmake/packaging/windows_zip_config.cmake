# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Read by cpack for each generator before it makes the package
# (CPACK_PROJECT_CONFIG_FILE). The packages' timestamps come from
# SOURCE_DATE_EPOCH; where the packager has not set it, the time of the last
# commit stands in, so that two builds of one commit give the same package.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND CPACK_INT_LIST_GIT)
  execute_process(
    COMMAND ${CPACK_INT_LIST_GIT} -C ${CPACK_INT_LIST_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE epoch
    RESULT_VARIABLE status
    ERROR_QUIET
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(status EQUAL 0 AND epoch MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  endif()
endif()
