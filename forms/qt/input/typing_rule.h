#pragma once
// The per-character rule of an edit box's input mode for what is typed: keys
// and the text an input method or compose sequence commits alike. Mode 3
// ("digits and minus") drops every printable character other than "0" to "9"
// and "-", with no conversion (a full-width digit is dropped too); control
// characters and every other mode pass everything.

#include <QString>

class QInputMethodEvent;

namespace lanzhou::forms::qt {

// Whether one typed character (a code point) may enter a box of this mode.
bool typedCharacterPasses(char32_t character, int inputMode);

// Whether every character of a key's text may enter: a key whose text holds
// one that may not is dropped whole.
bool typedTextPasses(const QString& typed, int inputMode);

// The characters of committed text that may enter, in their order, each
// judged as if typed alone.
QString passingText(const QString& committed, int inputMode);

// Cuts the commit string of an input method's event to what passes; the
// pre-edit, its attributes and any replacement of the surrounding text stay
// as they came. An edit box hands every QInputMethodEvent through this
// before QLineEdit sees it.
void filterCommit(QInputMethodEvent& event, int inputMode);

}  // namespace lanzhou::forms::qt
