#pragma once
// The cuboid calculator as a plain function over the three input texts.

#include <optional>

#include "numeric/numeric_text.h"
#include "numeric/outcome.h"

namespace lanzhou::figures {

enum class SolidGoal { EdgeSum, SurfaceArea, Volume };

// The inputs are checked for emptiness first (长, 宽, 高); then goal decides:
// none (no goal radio checked, or the cuboid not checked) gives Nothing.
numeric::Outcome computeSolid(std::optional<SolidGoal> goal, numeric::Text length, numeric::Text width,
                              numeric::Text height);

}  // namespace lanzhou::figures
