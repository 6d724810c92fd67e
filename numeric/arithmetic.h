#pragma once
// The calculators' arithmetic: every operation is rounded to a 64-bit
// significand (the x87 extended format), and every value a calculator keeps
// between operations is rounded again to a double. Where a formula evaluates
// two operations in one step, the value between them stays extended.
//
//   double t1 = stored(Extended(a) + b);        // one operation, stored
//   double p  = stored(Extended(r) * pi * 2);   // one step: r*pi kept extended
//
// Extended is the x87 form where long double is the extended format and the
// portable form (MPFR) elsewhere, or wherever LANZHOU_PORTABLE_ARITHMETIC is
// set at configure time; both give the same double bits.

#if LANZHOU_PORTABLE_ARITHMETIC
#include "numeric/portable_extended.h"
#else
#include "numeric/x87_extended.h"
#endif

namespace lanzhou::numeric {

#if LANZHOU_PORTABLE_ARITHMETIC
using Extended = PortableExtended;
#else
using Extended = X87Extended;
#endif

// Puts the floating-point unit into its initial state (on x87: 64-bit
// precision, to nearest, all exceptions masked; elsewhere the default
// environment, on which the portable form does not depend); the entry calls it
// once at start-up.
void resetFloatingPointUnit();

}  // namespace lanzhou::numeric
