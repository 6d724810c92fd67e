#pragma once
// Where a window's input enters Qt.

class QObject;
class QWidget;

namespace lanzhou::forms::qt {

// The top-level widget whose native window `object` is, for input that the
// platform delivers to the window before Qt hands it to a widget; nullptr for
// any other object.
QWidget* topLevelOfWindow(QObject* object);

}  // namespace lanzhou::forms::qt
