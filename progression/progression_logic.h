#pragma once
// The three progression calculators as plain functions: three input texts in,
// a prompt or a whole-number result text out.

#include "numeric/numeric_text.h"
#include "numeric/outcome.h"

namespace lanzhou::progression {

enum class Variant {
    Sum,        // inputs: first term, last term, number of terms
    FirstTerm,  // inputs: last term, number of terms, common difference
    LastTerm,   // inputs: first term, number of terms, common difference
};

// Inputs a, b, c in the window's left-to-right order. The first empty input
// is reported by its prompt; later ones are not checked.
numeric::Outcome compute(Variant variant, numeric::Text a, numeric::Text b, numeric::Text c);

}  // namespace lanzhou::progression
