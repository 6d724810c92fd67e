# The calculators reproduce an arithmetic with a 64-bit significand on the x87
# unit; a target whose long double is narrower cannot give the same results.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("
#include <cfloat>
static_assert(LDBL_MANT_DIG == 64, \"\");
int main() { return 0; }" LANZHOU_HAS_X87_LONG_DOUBLE)
if(NOT LANZHOU_HAS_X87_LONG_DOUBLE)
    message(FATAL_ERROR
        "This compiler's long double has no 64-bit significand (x87 extended format); "
        "the calculators' arithmetic needs it. Build on x86-64 with GCC or Clang.")
endif()
