#pragma once
// Visual style 3, the silver theme: a light silver-grey face, control frames
// in the theme's frame colour, softly shaded buttons, sunken edit boxes.
// Drawn by a proxy over Fusion with its own palette; fonts and geometry are
// left as the widgets have them.

#include <QColor>
#include <QPalette>
#include <QProxyStyle>

class QStyleOptionMenuItem;

class QApplication;

namespace lanzhou::forms::qt {

namespace silver {
inline constexpr QRgb frame = qRgb(198, 197, 215);  // frames of the theme
inline constexpr QRgb face = qRgb(224, 223, 227);   // window and button face
inline constexpr QRgb outline = qRgb(132, 131, 158);  // edges of buttons and edit boxes
}  // namespace silver

class SilverStyle : public QProxyStyle {
    Q_OBJECT

public:
    SilverStyle();

    QPalette standardPalette() const override;
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget = nullptr) const override;

private:
    void drawPushButtonFocus(const QStyleOption& option, QPainter* painter, const QWidget* widget) const;
    void drawMenuBarItem(const QStyleOptionMenuItem& item, QPainter* painter, const QWidget* widget) const;
};

// The palette every widget gets under the silver theme.
QPalette silverPalette();

// Makes the silver theme the style and palette of the whole application. A
// second call finds it in place and does nothing.
void applySilverStyle(QApplication& app);

}  // namespace lanzhou::forms::qt
