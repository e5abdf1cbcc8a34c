# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
# Run by `cmake --install` for the Debian package, once a program is built,
# as dh_strip does it: the debug information goes to
# lib/debug/.build-id/XX/REST.debug (part "debug", the cyclecal-dbgsym
# package), and the installed program (part "program") is stripped of its
# symbols and its compiler identification and linked to that file by name and
# checksum.
#
#   BUILT: the program as linked, with its debug information
#   INSTALLED: where `install(TARGETS)` put it (relative to the prefix, or
#              absolute)
#   PART: debug or program
#   OBJCOPY, READELF: the tools
foreach(variable IN ITEMS BUILT INSTALLED PART OBJCOPY READELF)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "split-debug.cmake: ${variable} is not set")
    endif()
endforeach()

execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C "${READELF}" -n "${BUILT}"
    OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "${BUILT} has no build id")
endif()
set(debug_name "${CMAKE_MATCH_2}.debug")
set(debug_folder "lib/debug/.build-id/${CMAKE_MATCH_1}")

# The debug file, made beside the built program, where both parts find it.
set(debug_file "${BUILT}.build-id/${debug_name}")
if(NOT EXISTS "${debug_file}" OR "${BUILT}" IS_NEWER_THAN "${debug_file}")
    file(REMOVE_RECURSE "${BUILT}.build-id")
    file(MAKE_DIRECTORY "${BUILT}.build-id")
    execute_process(COMMAND "${OBJCOPY}" --only-keep-debug "${BUILT}" "${debug_file}"
        COMMAND_ERROR_IS_FATAL ANY)
endif()

if(PART STREQUAL "debug")
    # file(INSTALL) adds DESTDIR itself.
    file(INSTALL "${debug_file}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${debug_folder}"
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
elseif(PART STREQUAL "program")
    if(NOT IS_ABSOLUTE "${INSTALLED}")
        set(INSTALLED "${CMAKE_INSTALL_PREFIX}/${INSTALLED}")
    endif()
    execute_process(COMMAND "${OBJCOPY}" --strip-all --remove-section=.comment
        "$ENV{DESTDIR}${INSTALLED}" COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND "${OBJCOPY}" "--add-gnu-debuglink=${debug_file}"
        "$ENV{DESTDIR}${INSTALLED}" COMMAND_ERROR_IS_FATAL ANY)
else()
    message(FATAL_ERROR "split-debug.cmake: PART is debug or program, not ${PART}")
endif()
