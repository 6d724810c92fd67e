#pragma once
// Fonts of the definitions on this platform.

#include <QFont>

#include "forms/form_definition.h"

namespace lanzhou::forms::qt {

// Maps "宋体" (and its Latin name) to the installed Song and Ming faces and
// the CJK faces after them, so that text in it does not come out in whatever
// face fontconfig offers first. Idempotent.
void installFontSubstitutions();

// The face, the character height in pixels and the weight of a stored font.
QFont toQFont(const Font& font);

}  // namespace lanzhou::forms::qt
