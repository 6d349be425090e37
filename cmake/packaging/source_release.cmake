# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Makes the source release of the last commit:
#   <OUTPUT_DIR>/int_list-<VERSION>.tar.gz  the tracked files under int_list-<VERSION>/,
#                                           with int_list-<VERSION>.spdx, the
#                                           REUSE bill of materials of those files
#   <OUTPUT_DIR>/SHA256SUMS                 its checksum, as sha256sum -c reads it
# The same commit gives the same file from any clone, anywhere: git writes
# the archive in its own order, every entry owned by root, dated by the
# commit, with fixed modes; gzip records no name or time; the bill of
# materials names the release and the commit, and is dated by the commit.
#   cmake -DSOURCE_DIR=... -DOUTPUT_DIR=... -DVERSION=... -DGIT=... -DGZIP=... -DREUSE=...
#         -P source_release.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../scripts/script_helpers.cmake)

foreach(tool GIT GZIP REUSE)
  if(NOT ${tool})
    message(FATAL_ERROR "the source release needs ${tool}: none was found")
  endif()
endforeach()
from_last_commit(${GIT} ${SOURCE_DIR} "the source release")
run(${GIT} -C ${SOURCE_DIR} rev-parse HEAD)
string(STRIP "${output}" commit)
run(${GIT} -C ${SOURCE_DIR} log -1 --format=%ct)
string(STRIP "${output}" epoch)

set(name int_list-${VERSION})
set(work ${OUTPUT_DIR}/source-release)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
# The same umask everywhere, whatever the user's git configuration says.
set(archive ${GIT} -C ${SOURCE_DIR} -c tar.umask=0022 archive --format=tar)

# The bill of materials, of exactly the files the archive holds.
run(${archive} --prefix=${name}/ --output=${work}/files.tar HEAD)
run(${CMAKE_COMMAND} -E chdir ${work} ${CMAKE_COMMAND} -E tar xf files.tar)
run(${REUSE} --root ${work}/${name} spdx)
string(STRIP "${output}" bill)
string(APPEND bill "\n")
# reuse names a random document and dates it now: name it by the release
# and its commit, and date it by the commit. (By hand: reuse 1.1's spdx takes
# no option but --output, and honours no SOURCE_DATE_EPOCH.)
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
string(TIMESTAMP created "%Y-%m-%dT%H:%M:%SZ" UTC)
unset(ENV{SOURCE_DATE_EPOCH})
string(REGEX REPLACE "\nDocumentNamespace: [^\n]*\n"
  "\nDocumentNamespace: https://spdx.org/spdxdocs/${name}-${commit}\n" bill "${bill}")
string(REGEX REPLACE "\nCreated: [^\n]*\n" "\nCreated: ${created}\n" bill "${bill}")
if(NOT bill MATCHES "\nDocumentName: ${name}\n")
  message(FATAL_ERROR "reuse spdx did not name the document ${name}:\n${bill}")
endif()
file(WRITE ${work}/${name}.spdx "${bill}")

set(tarball ${OUTPUT_DIR}/${name}.tar.gz)
execute_process(
  COMMAND ${archive} --prefix=${name}/ --add-file=${work}/${name}.spdx HEAD
  COMMAND ${GZIP} -9n
  OUTPUT_FILE ${tarball}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not make ${tarball}")
endif()
file(SHA256 ${tarball} sum)
file(WRITE ${OUTPUT_DIR}/SHA256SUMS "${sum}  ${name}.tar.gz\n")
file(REMOVE_RECURSE ${work})
message(STATUS "source release: ${tarball} (sha256 ${sum})")
