#pragma once
// The edit box as a screen reader meets it: one editable text holding the
// whole of the box's text, whatever part of it QLineEdit is shown.

class QAccessibleInterface;

namespace lanzhou::forms::qt {

class LongTextEdit;

QAccessibleInterface* longTextInterface(LongTextEdit* edit);

}  // namespace lanzhou::forms::qt
