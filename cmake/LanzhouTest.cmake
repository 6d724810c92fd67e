# lanzhou_add_test(NAME SOURCES ... LIBS ... [GUI] [STRESS] [TIMEOUT s])
# One GoogleTest executable registered with CTest. GUI tests run the real Qt
# toolkit on the offscreen platform through tests/support's main (label gui);
# STRESS marks the long runs of many windows or inputs (label stress instead).
function(lanzhou_add_test name)
    cmake_parse_arguments(T "GUI;STRESS" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
    # One label each: gtest_discover_tests passes no list on to its tests.
    set(labels)
    if(T_STRESS)
        set(labels stress)
    elseif(T_GUI)
        set(labels gui)
    endif()
    if(T_STRESS AND WIN32)
        # They read Linux's process memory (/proc), and Wine would stretch
        # their thousands of windows many times over.
        return()
    endif()
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 120)
    endif()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE lanzhou::options ${T_LIBS})
    if(T_GUI)
        target_link_libraries(${name} PRIVATE lanzhou_test_qt_main)
        set(env "QT_QPA_PLATFORM=offscreen")
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main GTest::gmock)
        set(env "LANZHOU_TEST=1")
    endif()
    if(CMAKE_CROSSCOMPILING_EMULATOR)
        # Under Wine or qemu each start costs a good part of a second: one
        # test per executable, which runs all of its cases in one process.
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${env}" LABELS "${labels}")
    else()
        gtest_discover_tests(${name}
            DISCOVERY_MODE PRE_TEST
            PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${env}" LABELS "${labels}")
    endif()
endfunction()
