/*
 * Finds the widget behind a native window by comparing window handles.
 */
#include "forms/qt/input/window_input.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace lanzhou::forms::qt {

QWidget* topLevelOfWindow(QObject* object) {
    if (!object || !object->isWindowType()) return nullptr;
    const auto* window = static_cast<QWindow*>(object);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // A widget whose native window is not created yet has a null handle and cannot match.
        if (widget->windowHandle() == window) return widget;
    }
    return nullptr;
}

}  // namespace lanzhou::forms::qt
