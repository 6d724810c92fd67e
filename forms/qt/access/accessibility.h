#pragma once
// What a screen reader is told about the program's windows and controls,
// beyond Qt's own accessible interfaces: the form windows as frames (modal
// ones as dialogs with the modal state), the message box as an alert whose
// text is its description, radio boxes as radio buttons, and push buttons
// and radio boxes whose press or toggle action is a click (their handlers
// run). Names are one line: a caption's line breaks are not spoken.
//
// The modal hold covers these requests as it covers clicks and keys: while
// the toolkit holds a window back, its menu items, buttons, radio boxes and
// other controls report themselves disabled (not sensitive), and their
// actions, text writes and focus grabs do nothing. A press that lands after
// its window became held back is dropped. The tray's pop-up menu is no part
// of any window and keeps answering.

#include <QString>

class QWidget;

namespace lanzhou::forms::qt {

// Puts the program's interfaces ahead of Qt's; call once, after the
// application object exists and before the first window is built.
void installAccessibleInterfaces();

// Marks a form window as opened modally: it is then a dialog with the modal
// state.
void setOpenedModally(QWidget& window);

// A caption as spoken: no access-key marker, each line break a space, no
// space at either end.
QString spokenText(const QString& caption);

}  // namespace lanzhou::forms::qt
