/*
 * Tests for a missing text first, since dereferencing an empty optional is undefined.
 */
#include "numeric/numeric_text.h"

namespace lanzhou::numeric {

bool IsEmptyText(Text text) { return !text || text->empty(); }

}  // namespace lanzhou::numeric
