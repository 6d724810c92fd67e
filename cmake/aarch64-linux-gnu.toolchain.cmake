# Cross build for 64-bit ARM Linux with Debian's cross compiler and the arm64
# multiarch libraries (dpkg --add-architecture arm64); the programs run under
# qemu-user on the build machine.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(triple aarch64-linux-gnu)
find_program(CMAKE_C_COMPILER NAMES ${triple}-gcc REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${triple}-g++ REQUIRED)

# Multiarch: headers in /usr/include, libraries and package files in
# /usr/lib/aarch64-linux-gnu, found through the library architecture.
set(CMAKE_LIBRARY_ARCHITECTURE ${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${triple}/pkgconfig:/usr/share/pkgconfig)

find_program(LANZHOU_QEMU_AARCH64 NAMES qemu-aarch64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${LANZHOU_QEMU_AARCH64} -L /usr/${triple})
