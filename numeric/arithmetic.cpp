#include "numeric/arithmetic.h"

#include <cfenv>

namespace lanzhou::numeric {

// FE_DFL_ENV on x86-64 Linux loads the x87 control word 0x037F (64-bit
// precision, to nearest, every exception masked) and the SSE default; on
// other machines it is their default environment, which is harmless.
void resetFloatingPointUnit() { std::fesetenv(FE_DFL_ENV); }

}  // namespace lanzhou::numeric
