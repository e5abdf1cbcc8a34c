# SPDX-FileCopyrightText: 2026 The cyclecal developers
# SPDX-License-Identifier: MIT
# What runs a test program built for another machine: empty for a native
# build, the emulator the toolchain names for a cross build. Tests that start
# a program themselves put it in front, as CTest does for a test's own target.
if(CMAKE_CROSSCOMPILING)
    set(CYCLECAL_TEST_EMULATOR ${CMAKE_CROSSCOMPILING_EMULATOR})
else()
    set(CYCLECAL_TEST_EMULATOR "")
endif()

# Qt settings that a user's or a packager's environment may hold and that
# change styles, sizes and pixels the tests pin: each Qt test runs without them.
set(CYCLECAL_QT_UNSET QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR
    QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR_ROUNDING_POLICY
    QT_FONT_DPI QT_USE_PHYSICAL_DPI)
list(TRANSFORM CYCLECAL_QT_UNSET APPEND "=unset:" OUTPUT_VARIABLE CYCLECAL_QT_ENVIRONMENT)

#   cyclecal_pin_qt_environment(test...)
function(cyclecal_pin_qt_environment)
    set_tests_properties(${ARGN} PROPERTIES ENVIRONMENT_MODIFICATION "${CYCLECAL_QT_ENVIRONMENT}")
endfunction()

# Registers each test function of a QtTest program as a CTest test of its
# own, so that CTest can run them one at a time and in any order. The
# functions are listed when CTest starts (program -functions), as
# gtest_discover_tests does for GoogleTest: a new function needs no change here.
#
#   cyclecal_add_qt_tests(TARGET target NAME prefix [ENVIRONMENT var=value...])
function(cyclecal_add_qt_tests)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET;NAME" "ENVIRONMENT")
    cyclecal_link_offscreen(${arg_TARGET})
    set(program "${CYCLECAL_TEST_EMULATOR};$<TARGET_FILE:${arg_TARGET}>")
    set(environment "${arg_ENVIRONMENT}")
    set(name "${arg_NAME}")
    set(cmake "${CMAKE_COMMAND}")
    set(pinned "${CYCLECAL_QT_ENVIRONMENT}")
    list(TRANSFORM CYCLECAL_QT_UNSET PREPEND "--unset=" OUTPUT_VARIABLE unset)
    string(CONFIGURE [[
set(program "@program@")
set(environment "@environment@")
set(pinned "@pinned@")
execute_process(COMMAND "@cmake@" -E env @unset@ ${environment} ${program} -functions
    OUTPUT_VARIABLE functions RESULT_VARIABLE status ERROR_QUIET)
if(NOT status EQUAL 0)
    # Shows up as a failing test rather than as no tests at all.
    add_test("@name@_NOT_LISTED" "@cmake@" -E false)
    return()
endif()
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" functions "${functions}")
string(REPLACE "()" "" functions "${functions}")
foreach(function IN LISTS functions)
    add_test("@name@.${function}" ${program} "${function}")
    set_tests_properties("@name@.${function}" PROPERTIES ENVIRONMENT "${environment}"
        ENVIRONMENT_MODIFICATION "${pinned}")
endforeach()
# And all of them in one process, in an order drawn anew each time CTest
# starts, so that one function's leftovers cannot hide behind a fixed order.
set(shuffled "")
list(LENGTH functions left)
while(left GREATER 0)
    string(RANDOM LENGTH 6 ALPHABET 0123456789 draw)
    math(EXPR pick "1${draw} % ${left}")
    list(GET functions ${pick} function)
    list(REMOVE_AT functions ${pick})
    list(APPEND shuffled "${function}")
    math(EXPR left "${left} - 1")
endwhile()
add_test("@name@_shuffled" ${program} ${shuffled})
set_tests_properties("@name@_shuffled" PROPERTIES ENVIRONMENT "${environment}"
    ENVIRONMENT_MODIFICATION "${pinned}")
]] script @ONLY)
    set(file "${CMAKE_CURRENT_BINARY_DIR}/${name}_tests.cmake")
    file(GENERATE OUTPUT "${file}" CONTENT "${script}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${file}")
endfunction()

# A static Qt links into a program only the platform plugin of the system it
# runs on. The tests, and a program asked for -platform offscreen as on
# Linux, need the offscreen one too, where there is one: a browser has its
# page alone.
#   cyclecal_link_offscreen(target)
function(cyclecal_link_offscreen target)
    get_target_property(type Qt6::Core TYPE)
    if(type STREQUAL "STATIC_LIBRARY" AND NOT EMSCRIPTEN)
        qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
    endif()
endfunction()
