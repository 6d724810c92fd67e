#pragma once
// Fonts of the definitions on this platform.

#include <QFont>
#include <QString>

#include "forms/form_definition.h"

namespace lanzhou::forms::qt {

// Maps "宋体" (and its Latin name) to the installed Song and Ming faces and
// the CJK faces after them, so that text in it does not come out in whatever
// face fontconfig offers first. Idempotent.
void installFontSubstitutions();

// The face that "宋体" stands for here: the first of those faces that is
// installed; empty when none is. Needs the application.
QString songFace();

// Lets the default user-interface font draw Han text in songFace(), when
// there is one, as a Chinese desktop whose UI font is 宋体 does; the program
// then maps one CJK font instead of that face and fontconfig's fallback
// beside it. Needs the application; idempotent.
void installDefaultFontFallback();

// The face, the character height in pixels and the weight of a stored font.
QFont toQFont(const Font& font);

}  // namespace lanzhou::forms::qt
