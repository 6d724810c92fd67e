#include "forms/qt/look/default_font.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

namespace lanzhou::forms::qt {

// A theme's point size turns into pixels by the logical DPI, which grows the
// text but not the fixed window sizes (11 points under GNOME is 15 pixels,
// 12 points under qt6ct 16). Setting the application font without a class
// name also drops the theme's per-class fonts, so menus use this one too.
void installDefaultFontSize() {
    QFont font = QApplication::font();
    if (font.pixelSize() == defaultFontPixels) return;
    font.setPixelSize(defaultFontPixels);
    QApplication::setFont(font);
}

// Only the properties a font marks as set shadow the parent's; marking all of
// them cuts the inheritance.
void useDefaultFont(QWidget& control) {
    QFont font = QApplication::font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    control.setFont(font);
}

}  // namespace lanzhou::forms::qt
