# The calculators' arithmetic rounds every operation to a 64-bit significand.
# Where long double is the x87 extended format the hardware does it (x86-64
# with GCC or Clang); elsewhere (arm64, MSVC, Apple silicon), or when
# LANZHOU_PORTABLE_ARITHMETIC is set, GNU MPFR does it at the same precision
# and exponent range. MPFR is linked dynamically and only into the portable
# build; where it is found on an x87 build, the tests also build the portable
# form to compare the two bit for bit.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("
#include <cfloat>
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, \"\");
int main() { return 0; }" LANZHOU_HAS_X87_LONG_DOUBLE)

option(LANZHOU_PORTABLE_ARITHMETIC
       "Compute with GNU MPFR instead of the x87 unit even where long double is the x87 extended format" OFF)
if(LANZHOU_PORTABLE_ARITHMETIC OR NOT LANZHOU_HAS_X87_LONG_DOUBLE)
    set(LANZHOU_USE_PORTABLE_ARITHMETIC ON)
else()
    set(LANZHOU_USE_PORTABLE_ARITHMETIC OFF)
endif()

# MPFR as its package describes itself (mpfr.pc names GMP too). A cross build
# points pkg-config at its sysroot (PKG_CONFIG_SYSROOT_DIR, PKG_CONFIG_LIBDIR
# in the toolchain file), so the same search serves the build machine and the
# target.
find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND)
    pkg_check_modules(LANZHOU_MPFR QUIET IMPORTED_TARGET mpfr)
endif()
if(TARGET PkgConfig::LANZHOU_MPFR)
    add_library(lanzhou::mpfr ALIAS PkgConfig::LANZHOU_MPFR)
endif()

if(LANZHOU_USE_PORTABLE_ARITHMETIC)
    if(NOT TARGET lanzhou::mpfr)
        message(FATAL_ERROR
            "The portable arithmetic (long double here is not the x87 extended format, or "
            "LANZHOU_PORTABLE_ARITHMETIC is ON) needs GNU MPFR, which was not found: install it "
            "(Debian: libmpfr-dev, with pkg-config) or point PKG_CONFIG_PATH at its mpfr.pc.")
    endif()
    message(STATUS "Arithmetic: portable (GNU MPFR ${LANZHOU_MPFR_VERSION}: ${LANZHOU_MPFR_LINK_LIBRARIES})")
else()
    message(STATUS "Arithmetic: x87 extended")
endif()
