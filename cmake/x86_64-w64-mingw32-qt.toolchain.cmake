# Cross build of the program for 64-bit Windows: Qt for mingw-w64 as DLLs,
# built once by scripts/windows_qt.sh into a cache outside the checkout, and
# Debian's mingw-w64 through Qt's own toolchain file (a package search limited
# to the find root would not find Qt from CMAKE_PREFIX_PATH).
#   -DLANZHOU_WINDOWS_QT=<prefix>   a Qt for mingw-w64 of one's own
# Everything links the C++ runtime as DLLs, as Qt's DLLs do: one runtime in
# the process, shipped beside the programs.
if(NOT LANZHOU_WINDOWS_QT AND DEFINED ENV{LANZHOU_WINDOWS_QT})
    set(LANZHOU_WINDOWS_QT "$ENV{LANZHOU_WINDOWS_QT}")
endif()
if(NOT LANZHOU_WINDOWS_QT)
    # Ninja's progress goes to the terminal (stderr); the prefix is the last line.
    execute_process(COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/../scripts/windows_qt.sh"
        OUTPUT_VARIABLE qt_lines RESULT_VARIABLE qt_result)
    if(NOT qt_result EQUAL 0)
        message(FATAL_ERROR "scripts/windows_qt.sh could not provide Qt for Windows")
    endif()
    string(STRIP "${qt_lines}" qt_lines)
    string(REGEX REPLACE ".*\n" "" LANZHOU_WINDOWS_QT "${qt_lines}")
endif()
set(LANZHOU_WINDOWS_QT "${LANZHOU_WINDOWS_QT}" CACHE PATH "Qt for 64-bit Windows (mingw-w64)")
# Checks CMake compiles in projects of their own read this file again.
set(ENV{LANZHOU_WINDOWS_QT} "${LANZHOU_WINDOWS_QT}")

set(LANZHOU_MINGW_SHARED_RUNTIME ON)
set(QT_CHAINLOAD_TOOLCHAIN_FILE "${CMAKE_CURRENT_LIST_DIR}/x86_64-w64-mingw32.toolchain.cmake")
include("${LANZHOU_WINDOWS_QT}/lib/cmake/Qt6/qt.toolchain.cmake")

# Wine finds Qt's DLLs and the C++ runtime's where they are built; Qt finds
# its plug-ins beside its DLLs.
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh" "${CMAKE_BINARY_DIR}/wine-prefix"
    --dll-path "${LANZHOU_WINDOWS_QT}/bin" --dll-path "${LANZHOU_MINGW_RUNTIME_DIR}"
    --dll-path "/usr/x86_64-w64-mingw32/lib")
