# The Windows program as it is shipped: lanzhou-math.exe and lanzhou-math-cli.exe
# with Qt's DLLs and plug-ins and the C++ runtime's DLLs beside them (Qt is
# LGPL-3.0: the user can put other builds of its DLLs in their place), the
# licence texts of everything shipped, and CPack's NSIS installer
# lanzhou-math-<version>-win64.exe and a portable .zip of the same files.

set(bin ${CMAKE_INSTALL_BINDIR})
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin "${qt_core_dll}" DIRECTORY)
get_filename_component(qt_prefix "${qt_bin}" DIRECTORY)
install(FILES ${qt_bin}/Qt6Core.dll ${qt_bin}/Qt6Gui.dll ${qt_bin}/Qt6Widgets.dll DESTINATION ${bin})
# Qt looks for its plug-ins in folders beside the program: the Windows
# platform and its native style.
install(FILES ${qt_prefix}/plugins/platforms/qwindows.dll DESTINATION ${bin}/platforms)
install(FILES ${qt_prefix}/plugins/styles/qwindowsvistastyle.dll DESTINATION ${bin}/styles)

# The runtime of mingw-w64's GCC, which Qt's DLLs and the programs share:
# in the compiler's library folder on Debian, beside g++.exe in Qt's MinGW kit.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
    OUTPUT_VARIABLE gcc_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(gcc_runtime_dir "${gcc_runtime}" DIRECTORY)
get_filename_component(compiler_dir "${CMAKE_CXX_COMPILER}" DIRECTORY)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    string(MAKE_C_IDENTIFIER "LANZHOU_RUNTIME_${dll}" found)
    find_file(${found} ${dll} PATHS "${gcc_runtime_dir}" /usr/x86_64-w64-mingw32/lib "${compiler_dir}"
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT ${found})
        message(FATAL_ERROR "${dll}, which the programs need beside them, is not found")
    endif()
    install(FILES ${${found}} DESTINATION ${bin})
endforeach()
# Debian's runtime and Qt's build come with their debugging sections (two
# thirds of libstdc++-6.dll); CPack strips only what the project builds.
install(CODE "
    foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll
                platforms/qwindows.dll styles/qwindowsvistastyle.dll)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${bin}/\${dll}\")
    endforeach()")

# Licences: the program's, Qt's with those of the libraries Qt builds in
# (scripts/windows_qt.sh keeps them with the build), and the runtime's
# (GPL-3.0 with the GCC Runtime Library Exception; winpthreads: MIT).
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION licenses RENAME lanzhou-math.txt)
install(DIRECTORY ${qt_prefix}/LICENSES/ DESTINATION licenses/Qt)
foreach(copyright gcc-mingw-w64-base mingw-w64-common)
    if(EXISTS /usr/share/doc/${copyright}/copyright)
        install(FILES /usr/share/doc/${copyright}/copyright DESTINATION licenses RENAME ${copyright}.txt)
    endif()
endforeach()

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME lanzhou-math)
set(CPACK_PACKAGE_VENDOR "远帆")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "岚舟数学工具集: arithmetic progressions and simple figures")
set(CPACK_PACKAGE_FILE_NAME lanzhou-math-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "岚舟数学工具集")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY lanzhou-math)  # the uninstaller's key in Apps and Features
set(CPACK_PACKAGE_EXECUTABLES lanzhou-math "岚舟数学工具集")  # the Start-menu shortcut
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_NSIS_PACKAGE_NAME "岚舟数学工具集V1.0")
set(CPACK_NSIS_DISPLAY_NAME "岚舟数学工具集V1.0")  # in Apps and Features
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/data/lanzhou-math.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/data/lanzhou-math.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME "${bin}\\\\lanzhou-math.exe")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# CMake's installer script (UTF-8, it starts with a byte-order mark) made a
# 64-bit Unicode installer: Chinese names are not cut to an ANSI code page,
# and it runs where only 64-bit programs do (Wine without its 32-bit half).
# "Target amd64-unicode" goes right after the script's first line, a comment.
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in nsis_template)
string(FIND "${nsis_template}" "\n" first_line_end)
string(SUBSTRING "${nsis_template}" 0 ${first_line_end} nsis_first_line)
math(EXPR first_line_end "${first_line_end} + 1")
string(SUBSTRING "${nsis_template}" ${first_line_end} -1 nsis_rest)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/nsis/NSIS.template.in "${nsis_first_line}\nTarget amd64-unicode\n${nsis_rest}")
file(COPY ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.InstallOptions.ini.in DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/nsis)
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_BINARY_DIR}/nsis)
include(CPack)
