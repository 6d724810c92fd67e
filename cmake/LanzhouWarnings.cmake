# Compiler settings shared by every target of the project.
add_library(lanzhou_options INTERFACE)
add_library(lanzhou::options ALIAS lanzhou_options)

if(MSVC)
    # The sources are UTF-8 with Chinese texts. Without /fp:contract, /fp:precise
    # makes no fused multiply-add (Visual Studio 2022).
    target_compile_options(lanzhou_options INTERFACE /W4 /utf-8 /fp:precise /permissive-)
    if(LANZHOU_WERROR)
        target_compile_options(lanzhou_options INTERFACE /WX)
    endif()
else()
    target_compile_options(lanzhou_options INTERFACE
        -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
        # The calculators' rounding must not change: no fused multiply-add, no fast-math.
        -ffp-contract=off -fno-fast-math)
    if(LANZHOU_WERROR)
        target_compile_options(lanzhou_options INTERFACE -Werror)
    endif()
endif()
if(LANZHOU_SANITIZE)
    target_compile_options(lanzhou_options INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(lanzhou_options INTERFACE -fsanitize=address,undefined)
endif()

# The distribution's usual hardening, as Debian builds its packages: position-
# independent executables, fortified libc calls (they need optimisation, so not
# in Debug), stack protector and stack-clash probes, control-flow protection
# on x86-64, and full RELRO. The sanitizer and fuzz builds bring their own
# instrumentation and are left without it; the flags are GCC's and Clang's
# for ELF systems, so Windows builds go without them too.
option(LANZHOU_HARDEN "Build with the distribution's hardening flags (not with LANZHOU_SANITIZE)" ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported(LANGUAGES C CXX)
if(LANZHOU_HARDEN AND NOT LANZHOU_SANITIZE AND NOT LANZHOU_FUZZ AND UNIX AND NOT APPLE
   AND CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
    set(lanzhou_optimised $<NOT:$<CONFIG:Debug>>)
    # A packager's own -D_FORTIFY_SOURCE level in CXXFLAGS stays in charge.
    if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
        target_compile_definitions(lanzhou_options INTERFACE $<${lanzhou_optimised}:_FORTIFY_SOURCE=2>)
    endif()
    target_compile_options(lanzhou_options INTERFACE -fstack-protector-strong -fstack-clash-protection)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
        target_compile_options(lanzhou_options INTERFACE -fcf-protection)
    endif()
    target_link_options(lanzhou_options INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()

# Release builds name sources relative to the top folder, so that no build
# path ends up in the binaries and two builds in different folders agree;
# the build folder is mapped last because it may lie inside the source folder
# and the last matching map wins. Debug builds keep full paths for debuggers.
if(CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
    target_compile_options(lanzhou_options INTERFACE
        $<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>
        $<$<NOT:$<CONFIG:Debug>>:-ffile-prefix-map=${PROJECT_BINARY_DIR}=.>)
endif()
# No include folder here: each library exposes its own headers
# (cmake/LanzhouHeaders.cmake), so a target sees only what it links.
