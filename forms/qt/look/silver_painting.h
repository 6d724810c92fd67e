#pragma once
// How the silver theme paints: its colours and one painting function per
// element that it draws differently from Fusion.

#include <QColor>
#include <QRect>
#include <QRectF>

#include "forms/qt/look/silver_style.h"

class QPainter;
class QStyleOption;
class QStyleOptionMenuItem;

namespace lanzhou::forms::qt::silver {

// The rest of the theme's colours, all drawn from the frame's blue-grey.
inline constexpr QRgb buttonTop = qRgb(255, 255, 255);
inline constexpr QRgb buttonBottom = qRgb(214, 213, 226);
inline constexpr QRgb hoverBottom = qRgb(228, 227, 240);
inline constexpr QRgb hoverOutline = qRgb(108, 106, 150);
inline constexpr QRgb pressedTop = qRgb(200, 199, 215);
inline constexpr QRgb pressedBottom = qRgb(234, 233, 242);
inline constexpr QRgb editShadow = qRgb(226, 225, 234);  // inner top line of a sunken box
inline constexpr QRgb highlight = qRgb(184, 183, 210);
inline constexpr QRgb menuBase = qRgb(255, 255, 255);  // as Fusion fills menu items
inline constexpr QRgb menuBarTop = qRgb(242, 242, 247);
inline constexpr QRgb disabledText = qRgb(150, 149, 162);
inline constexpr QRgb mark = qRgb(52, 50, 82);  // radio dot

inline QColor colour(QRgb rgb) { return QColor::fromRgb(rgb); }

// A rectangle for a one-pixel pen, so that the line lies on the pixels at the
// rectangle's edge instead of straddling them.
inline QRectF penRect(const QRect& r) { return QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5); }

// Space kept clear of the frame line on each side of a group box caption,
// and the caption's distance from the frame's end.
inline constexpr int captionPadding = 2;
inline constexpr int captionIndent = 6;

// A push button: a soft vertical shade inside a rounded outline, by state.
void drawButtonPanel(const QStyleOption* option, QPainter* painter);

// The sunken edge of an edit box.
void drawSunkenFrame(const QStyleOption* option, QPainter* painter);

// The round mark of a radio box, with its dot when checked.
void drawRadioMark(const QStyleOption* option, QPainter* painter);

// The frame line of a group box.
void drawGroupFrame(const QStyleOption* option, QPainter* painter);

// The part `area` of a menu bar shaded over its `whole` height.
void drawMenuBarBackground(const QRect& area, const QRect& whole, QPainter* painter);

// A dotted line inside a button, clear of its shaded edge.
void drawButtonFocus(const QStyleOption* option, QPainter* painter);

// The frame of a menu or a window: the outline round the frame colour.
void drawWindowFrame(const QStyleOption* option, QPainter* painter);

// Fusion draws a popup's border with its panel, so this one does too.
void drawMenuPanel(const QStyleOption* option, QPainter* painter);

// An etched line: the frame colour over a white one.
void drawMenuSeparator(const QStyleOptionMenuItem& item, QPainter* painter);

// The line along the bottom of the menu bar.
void drawMenuBarBottomLine(const QRect& whole, QPainter* painter);

}  // namespace lanzhou::forms::qt::silver
