#include "numeric/arithmetic.h"

#include <cfenv>
#if defined(__x86_64__) || defined(__i386__) || defined(_M_X64)
#include <xmmintrin.h>
#endif

namespace lanzhou::numeric {

// FE_DFL_ENV on x86-64 Linux loads the x87 control word 0x037F (64-bit
// precision, to nearest, every exception masked) and the SSE default; on
// other machines it is their default environment, which is harmless.
// mingw-w64's FE_DFL_ENV leaves the SSE control word alone, so it is set too.
void resetFloatingPointUnit() {
    std::fesetenv(FE_DFL_ENV);
#if defined(__x86_64__) || defined(__i386__) || defined(_M_X64)
    _mm_setcsr(0x1F80);  // to nearest, every exception masked, no flush to zero
#endif
}

}  // namespace lanzhou::numeric
