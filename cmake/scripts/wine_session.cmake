# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Starts (ACTION=start) or stops (ACTION=stop) the wine session that a
# Windows test run uses: a persistent server for PREFIX (WINESERVER), and
# the prefix's services, started by a program that WINE runs, which creates
# the prefix the first time. Every
# standard stream is /dev/null, so that no process of the session holds
# ctest's output open. (cmake/modules/wine_prefix.cmake says why.)
cmake_minimum_required(VERSION 3.25)
set(quiet INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null)
if(ACTION STREQUAL "start")
  # A session that an interrupted run left behind goes first. The server
  # needs the prefix's folder; wineboot fills it the first time.
  execute_process(COMMAND env WINEPREFIX=${PREFIX} ${WINESERVER} --kill ${quiet})
  file(MAKE_DIRECTORY ${PREFIX})
  execute_process(COMMAND env WINEPREFIX=${PREFIX} ${WINESERVER} --persistent
    ${quiet} RESULT_VARIABLE status)
  if(status EQUAL 0)
    execute_process(COMMAND env WINEPREFIX=${PREFIX} WINEDEBUG=-all ${WINE} wineboot
      ${quiet} RESULT_VARIABLE status)
  endif()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Could not start the wine session for ${PREFIX}: ${status}")
  endif()
elseif(ACTION STREQUAL "stop")
  execute_process(COMMAND env WINEPREFIX=${PREFIX} ${WINESERVER} --kill ${quiet})
else()
  message(FATAL_ERROR "ACTION must be start or stop")
endif()
