# Cross build for 64-bit ARM Linux with Debian's cross compiler against an
# arm64 Debian sysroot (scripts/arm64_sysroot.sh: packages unpacked into a
# cache, nothing installed on the build machine); Qt's host tools are the
# build machine's own, the programs run under qemu-user.
#   LANZHOU_ARM64_SYSROOT    the sysroot (cache variable or environment);
#                            made by scripts/arm64_sysroot.sh when unset
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(triple aarch64-linux-gnu)
find_program(CMAKE_C_COMPILER NAMES ${triple}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${triple}-g++ REQUIRED)

# The toolchain file is read again for every check CMake compiles; the
# environment carries the sysroot into those, so the script runs once. A build
# folder keeps what it found in its sysroot (Qt's and MPFR's paths): another
# sysroot needs a fresh folder.
if(DEFINED ENV{LANZHOU_ARM64_SYSROOT})
    if(LANZHOU_ARM64_SYSROOT AND NOT LANZHOU_ARM64_SYSROOT STREQUAL "$ENV{LANZHOU_ARM64_SYSROOT}")
        message(FATAL_ERROR "This build folder was configured against the sysroot ${LANZHOU_ARM64_SYSROOT}; "
                            "for $ENV{LANZHOU_ARM64_SYSROOT} start from an empty build folder")
    endif()
    set(LANZHOU_ARM64_SYSROOT "$ENV{LANZHOU_ARM64_SYSROOT}" CACHE PATH "The arm64 Debian sysroot of the cross build")
elseif(NOT LANZHOU_ARM64_SYSROOT)
    execute_process(COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/../scripts/arm64_sysroot.sh"
                    OUTPUT_VARIABLE made RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "scripts/arm64_sysroot.sh could not make the arm64 sysroot")
    endif()
    string(REGEX REPLACE ".*\n([^\n]+)\n?$" "\\1" made "\n${made}")
    set(LANZHOU_ARM64_SYSROOT "${made}" CACHE PATH "The arm64 Debian sysroot of the cross build")
endif()
if(NOT EXISTS "${LANZHOU_ARM64_SYSROOT}/.complete")
    message(FATAL_ERROR "No complete arm64 sysroot at '${LANZHOU_ARM64_SYSROOT}' (scripts/arm64_sysroot.sh makes one)")
endif()
set(ENV{LANZHOU_ARM64_SYSROOT} "${LANZHOU_ARM64_SYSROOT}")

# Headers in <sysroot>/usr/include, libraries and package files in
# <sysroot>/usr/lib/aarch64-linux-gnu, found through the library architecture;
# programs (Qt's moc, rcc, uic among them) are the build machine's.
set(CMAKE_SYSROOT "${LANZHOU_ARM64_SYSROOT}")
set(CMAKE_LIBRARY_ARCHITECTURE ${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${CMAKE_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR} "${CMAKE_SYSROOT}/usr/lib/${triple}/pkgconfig:${CMAKE_SYSROOT}/usr/share/pkgconfig")
# Libraries that the linked ones need in turn (libQt6Gui's libxkbcommon, ...)
# are looked up in the sysroot's library folders.
foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT "-Wl,-rpath-link,${CMAKE_SYSROOT}/usr/lib/${triple}")
endforeach()

set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# The sysroot's loader and libraries, and its Qt plug-ins: without the plug-in
# path Qt would look in the build machine's folder and find no platform.
find_program(LANZHOU_QEMU_AARCH64 NAMES qemu-aarch64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${LANZHOU_QEMU_AARCH64} -L ${CMAKE_SYSROOT}
    -E QT_PLUGIN_PATH=${CMAKE_SYSROOT}/usr/lib/${triple}/qt6/plugins)
