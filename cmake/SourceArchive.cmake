# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
# Packs the source tree, as the build had it, into one archive:
#   cmake -DSOURCE=DIR -DARCHIVE=FILE.tar.gz -DTOP=NAME -P SourceArchive.cmake
# The files are git's where the tree is a git checkout, else every file but
# build output; they stand under the folder TOP in the archive.
find_package(Git QUIET)
set(files "")
if(GIT_FOUND AND EXISTS ${SOURCE}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} ls-files WORKING_DIRECTORY ${SOURCE}
        OUTPUT_VARIABLE files OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" files "${files}")
else()
    file(GLOB_RECURSE files RELATIVE ${SOURCE} ${SOURCE}/*)
    list(FILTER files EXCLUDE REGEX "^(build|\\.git)/")
endif()
get_filename_component(work ${ARCHIVE} DIRECTORY)
set(work ${work}/source-archive)
file(REMOVE_RECURSE ${work})
foreach(file IN LISTS files)
    get_filename_component(folder ${file} DIRECTORY)
    file(COPY ${SOURCE}/${file} DESTINATION ${work}/${TOP}/${folder})
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar czf ${ARCHIVE} ${TOP}
    WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${work})
