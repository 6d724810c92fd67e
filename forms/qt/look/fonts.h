#pragma once
// Fonts of the definitions on this platform.

#include <QFont>
#include <QString>

#include "forms/form_definition.h"

namespace lanzhou::forms::qt {

// The faces built into the program: AR PL UMing CN cut to the characters of
// the program's fixed texts and printable ASCII ("宋体" stands for it), and
// the same without ASCII (the default font's Han text).
inline constexpr const char* embeddedFaceFamily = "Lanzhou UMing";
inline constexpr const char* embeddedHanFamily = "Lanzhou UMing Han";

// Registers the built-in faces with the font database; false when the
// program was built without them. Needs the application; idempotent.
bool installEmbeddedFace();

// Maps "宋体" (and its Latin name) to the built-in face, then to the
// installed Song and Ming faces and the CJK faces after them, so that text in
// it does not come out in whatever face fontconfig offers first. Needs the
// application; idempotent.
void installFontSubstitutions();

// The face that "宋体" stands for here: the first of those faces that is
// installed; empty when none is. Needs the application.
QString songFace();

// Lets the default user-interface font draw the fixed texts' Han characters
// (and full-width signs) in the built-in face, ahead of the desktop's face,
// which keeps the Latin text (unless it is a CJK face itself) and the
// characters the built-in face lacks; the layouts are then the same whichever
// CJK faces the desktop has. Without the built-in face, songFace() follows
// the desktop's face. Needs the application; idempotent.
void installDefaultFontFallback();

// The face, the character height in pixels and the weight of a stored font.
QFont toQFont(const Font& font);

}  // namespace lanzhou::forms::qt
