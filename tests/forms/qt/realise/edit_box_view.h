#pragma once
// What part of its text an edit box shows.

#include <QLineEdit>

namespace lanzhou::forms::qt::fixtures {

// Whether the box shows its text from the first character: the caret is at
// the start and, once the box has painted (which fixes its scroll), drawn at
// its left edge (the caret rectangle as input methods are told it).
inline bool showsTextFromStart(QLineEdit& box) {
    (void)box.grab();
    const int leftEdge = box.contentsRect().left() + box.textMargins().left();
    const QRect caret = box.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return box.cursorPosition() == 0 && caret.left() <= leftEdge + 4;
}

}  // namespace lanzhou::forms::qt::fixtures
