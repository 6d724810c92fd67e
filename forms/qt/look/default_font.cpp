#include "forms/qt/look/default_font.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

namespace lanzhou::forms::qt {

// Only the properties a font marks as set shadow the parent's; marking all of
// them cuts the inheritance.
void useDefaultFont(QWidget& control) {
    QFont font = QApplication::font();
    font.setResolveMask(QFont::AllPropertiesResolved);
    control.setFont(font);
}

}  // namespace lanzhou::forms::qt
