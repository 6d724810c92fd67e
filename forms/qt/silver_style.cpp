/*
 * Draws Qt widgets in a silver-grey theme on top of Fusion. SilverStyle overrides the drawing and
 * measuring calls it wants to change, hands the plain shapes to the helpers below, and passes
 * everything else on to QProxyStyle. Group boxes tie several overrides together: subControlRect
 * sets the geometry, drawComplexControl paints from it, and the frame comes back through
 * drawPrimitive. The colours come from the constants here and in the silver namespace, and
 * silverPalette offers them to code that reads the palette. applySilverStyle installs style,
 * palette and font fallback together, once.
 */
#include "forms/qt/silver_style.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include "forms/qt/fonts.h"

namespace lanzhou::forms::qt {

namespace {

// The rest of the theme's colours, all drawn from the frame's blue-grey.
constexpr QRgb buttonTop = qRgb(255, 255, 255);
constexpr QRgb buttonBottom = qRgb(214, 213, 226);
constexpr QRgb hoverBottom = qRgb(228, 227, 240);
constexpr QRgb hoverOutline = qRgb(108, 106, 150);
constexpr QRgb pressedTop = qRgb(200, 199, 215);
constexpr QRgb pressedBottom = qRgb(234, 233, 242);
constexpr QRgb editShadow = qRgb(226, 225, 234);  // inner top line of a sunken box
constexpr QRgb highlight = qRgb(184, 183, 210);
constexpr QRgb menuBase = qRgb(255, 255, 255);  // as Fusion fills menu items
constexpr QRgb menuBarTop = qRgb(242, 242, 247);
constexpr QRgb disabledText = qRgb(150, 149, 162);
constexpr QRgb mark = qRgb(52, 50, 82);  // radio dot

QColor colour(QRgb rgb) { return QColor::fromRgb(rgb); }

// A rectangle for a one-pixel pen, so that the line lies on the pixels at the
// rectangle's edge instead of straddling them.
QRectF penRect(const QRect& r) { return QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5); }

// Paints face and edge in one go, which is why drawPrimitive can ignore the separate bevel and
// default-button frames. The states are tested in order: disabled wins over pressed, and pressed
// over hover for the fill. A checked button (State_On) looks the same as one held down.
void drawButtonPanel(const QStyleOption* option, QPainter* painter) {
    const bool enabled = option->state & QStyle::State_Enabled;
    const bool down = option->state & (QStyle::State_Sunken | QStyle::State_On);
    const bool hover = enabled && (option->state & QStyle::State_MouseOver);
    // A 100 by 24 button at the origin gives a rectangle from (0.5, 0.5) to (99.5, 23.5), and the
    // gradient runs over that height.
    const QRectF r = penRect(option->rect);

    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    if (!enabled) {
        fill.setColorAt(0, colour(silver::face).lighter(104));
        fill.setColorAt(1, colour(silver::face));
    } else if (down) {
        fill.setColorAt(0, colour(pressedTop));
        fill.setColorAt(1, colour(pressedBottom));
    } else {
        fill.setColorAt(0, colour(buttonTop));
        // Under the mouse the upper 45 percent stays plain white and only the lower part is
        // tinted; otherwise the shading starts at the top.
        fill.setColorAt(0.45, colour(hover ? buttonTop : qRgb(246, 246, 250)));
        fill.setColorAt(1, colour(hover ? hoverBottom : buttonBottom));
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(colour(!enabled ? silver::frame : hover ? hoverOutline : silver::outline), 1));
    painter->setBrush(fill);
    painter->drawRoundedRect(r, 2.5, 2.5);
    if (enabled && !down) {
        // A bright inner line under the top edge gives the face its lift.
        painter->setPen(QPen(QColor(255, 255, 255, 200), 1));
        // With the edge at y 0.5 this line lies at 1.5, the next pixel row. The two pixels left
        // out at each end keep it clear of the rounded corners.
        painter->drawLine(QPointF(r.left() + 2, r.top() + 1), QPointF(r.right() - 2, r.top() + 1));
    }
    painter->restore();
}

void drawSunkenFrame(const QStyleOption* option, QPainter* painter) {
    const bool enabled = option->state & QStyle::State_Enabled;
    const QRect r = option->rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(colour(enabled ? silver::outline : silver::frame));
    painter->setBrush(Qt::NoBrush);
    // Without antialiasing, a one-pixel pen draws the right and bottom edges one pixel beyond the
    // rectangle's size, so the rectangle is made one smaller. A 100 by 20 box then has its edges
    // on columns 0 and 99 and rows 0 and 19.
    painter->drawRect(r.adjusted(0, 0, -1, -1));
    if (enabled) {
        painter->setPen(colour(editShadow));
        painter->drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
    }
    painter->restore();
}

void drawRadioMark(const QStyleOption* option, QPainter* painter) {
    const bool enabled = option->state & QStyle::State_Enabled;
    const bool on = option->state & QStyle::State_On;
    const bool hover = enabled && (option->state & QStyle::State_MouseOver);
    const bool down = enabled && (option->state & QStyle::State_Sunken);
    // A square of odd size keeps the circle centred on a pixel.
    int side = qMin(option->rect.width(), option->rect.height());
    // A 14-pixel indicator becomes 13. Centring puts its left edge at 0.5, and the rounding below
    // moves that to 1, so that the ring again starts on a whole pixel.
    if (side % 2 == 0) --side;
    QRectF box(0, 0, side, side);
    box.moveCenter(QRectF(option->rect).center());
    box = QRectF(qRound(box.left()), qRound(box.top()), side, side);
    const QRectF ring = box.adjusted(0.5, 0.5, -0.5, -0.5);

    QLinearGradient fill(ring.topLeft(), ring.bottomRight());
    // Shading runs from dark at the upper left to white at 60 percent of the diagonal, which makes
    // the circle look hollow. Pressing it darkens the dark end.
    fill.setColorAt(0, colour(down ? pressedTop : buttonBottom));
    fill.setColorAt(0.6, colour(buttonTop));
    if (!enabled) {
        fill.setColorAt(0, colour(silver::face));
        fill.setColorAt(1, colour(silver::face));
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(colour(!enabled ? silver::frame : hover ? hoverOutline : silver::outline), 1));
    painter->setBrush(fill);
    painter->drawEllipse(ring);
    if (on) {
        // The dot scales with the indicator: side 13 gives 2.34, drawn with a radius of 2.84. The
        // gradient's centre is shifted up and left by 0.4 of that, so the highlight sits off
        // centre as if lit from there.
        const qreal dot = side * 0.18;
        QRadialGradient shine(box.center() - QPointF(dot * 0.4, dot * 0.4), dot * 1.6);
        shine.setColorAt(0, enabled ? QColor(120, 118, 160) : colour(silver::frame));
        shine.setColorAt(1, enabled ? colour(mark) : colour(disabledText));
        painter->setPen(Qt::NoPen);
        painter->setBrush(shine);
        painter->drawEllipse(box.center(), dot + 0.5, dot + 0.5);
    }
    painter->restore();
}

void drawGroupFrame(const QStyleOption* option, QPainter* painter) {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    // An option that is not a QStyleOptionFrame counts as not flat and gets the full rounded
    // frame. A flat box gets only the line along its top.
    const bool flat = frame && (frame->features & QStyleOptionFrame::Flat);
    painter->save();
    painter->setPen(QPen(colour(silver::frame), 1));
    painter->setBrush(Qt::NoBrush);
    if (flat) {
        painter->drawLine(option->rect.topLeft(), option->rect.topRight());
    } else {
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->drawRoundedRect(penRect(option->rect), 3, 3);
    }
    painter->restore();
}

// Space kept clear of the frame line on each side of a group box caption,
// and the caption's distance from the frame's end.
constexpr int captionPadding = 2;
constexpr int captionIndent = 6;

// The gradient spans the whole bar while only the given area is filled. Items and empty space are
// painted in separate calls, and this makes their shades meet without a seam.
void drawMenuBarBackground(const QRect& area, const QRect& whole, QPainter* painter) {
    QLinearGradient fill(whole.topLeft(), whole.bottomLeft());
    fill.setColorAt(0, colour(menuBarTop));
    fill.setColorAt(1, colour(silver::face));
    painter->fillRect(area, fill);
}

}  // namespace

QPalette silverPalette() {
    const QColor face = colour(silver::face);
    // The arguments are, in order, window text, button, light, dark, mid, text, bright text, base
    // and window.
    QPalette p(colour(qRgb(0, 0, 0)), face, colour(buttonTop), colour(silver::outline),
               colour(silver::frame), colour(qRgb(0, 0, 0)), colour(qRgb(255, 255, 255)),
               colour(qRgb(255, 255, 255)), face);
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Highlight, colour(highlight));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::AlternateBase, colour(menuBase));
    p.setColor(QPalette::ToolTipBase, colour(qRgb(255, 255, 238)));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::PlaceholderText, colour(disabledText));
    p.setColor(QPalette::Link, colour(qRgb(0, 0, 204)));
    p.setColor(QPalette::LinkVisited, colour(qRgb(102, 0, 153)));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, colour(disabledText));
    // PE_PanelLineEdit fills with the palette's base, so a disabled edit box takes on the colour
    // of the window around it.
    p.setColor(QPalette::Disabled, QPalette::Base, face);
    // A selection in a window that is not active fades to the frame colour.
    p.setColor(QPalette::Inactive, QPalette::Highlight, colour(silver::frame));
    return p;
}

// Fusion is built into Qt Widgets, so no style plug-in is looked up.
SilverStyle::SilverStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {
    setObjectName(QStringLiteral("silver"));
}

QPalette SilverStyle::standardPalette() const { return silverPalette(); }

// inherits() goes by class name and also matches subclasses, so push buttons and radio buttons are
// both covered by QAbstractButton.
void SilverStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // Hover states need hover events; Fusion asks for them on only some kinds.
    if (widget->inherits("QAbstractButton") || widget->inherits("QMenuBar"))
        widget->setAttribute(Qt::WA_Hover, true);
}

// A case that returns has painted the element completely. One that breaks, such as a focus
// rectangle on something other than a button, or a line edit panel with an option of another type,
// falls through to Fusion at the end.
void SilverStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
    switch (element) {
    case PE_PanelButtonCommand:
    case PE_PanelButtonBevel:
        drawButtonPanel(option, painter);
        return;
    case PE_FrameButtonBevel:
    case PE_FrameDefaultButton:
        return;  // the panel draws its own edge
    case PE_FrameFocusRect:
        if (widget && widget->inherits("QAbstractButton")) {
            // A dotted line inside the button, clear of its shaded edge.
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing, false);
            QPen pen(colour(qRgb(70, 70, 96)), 1, Qt::DotLine);
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            painter->restore();
            return;
        }
        break;
    case PE_PanelLineEdit:
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
            painter->fillRect(option->rect, option->palette.base());
            // A line width of 0 means a box without a border: it gets its background but no sunken
            // frame.
            if (frame->lineWidth > 0) drawSunkenFrame(option, painter);
            return;
        }
        break;
    case PE_FrameLineEdit:
        drawSunkenFrame(option, painter);
        return;
    case PE_IndicatorRadioButton:
        drawRadioMark(option, painter);
        return;
    case PE_FrameGroupBox:
        drawGroupFrame(option, painter);
        return;
    case PE_FrameMenu:
    case PE_FrameWindow:
        painter->save();
        painter->setPen(colour(silver::outline));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->setPen(colour(silver::frame));
        // The second rectangle lies one pixel inside the first. In a frame 100 pixels wide the
        // darker line is on columns 0 and 99, and the lighter one on 1 and 98.
        painter->drawRect(option->rect.adjusted(1, 1, -2, -2));
        painter->restore();
        return;
    case PE_PanelMenu:
        // Fusion draws a popup's border with its panel, so this one does too.
        painter->save();
        painter->setPen(colour(silver::outline));
        painter->setBrush(colour(menuBase));
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    case PE_PanelMenuBar:
        return;  // painted with the bar's items
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// For a 200 by 100 box with a 16-pixel text line, the frame starts at y 8, the caption fills rows
// 0 to 15 and the contents begin at y 16. drawComplexControl asks for these same rectangles, so
// layout and painting agree.
QRect SilverStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl sub, const QWidget* widget) const {
    // A group box caption sits in the frame's top edge, which runs through
    // the middle of the caption's line; checkable boxes stay Fusion's.
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box || (box->subControls & SC_GroupBoxCheckBox))
        return QProxyStyle::subControlRect(control, option, sub, widget);
    const QRect r = option->rect;
    // Without a caption the line height is 0: the frame takes the full rectangle and the contents
    // start one pixel inside it.
    const int lineHeight = box->text.isEmpty() ? 0 : option->fontMetrics.height();
    switch (sub) {
    case SC_GroupBoxFrame:
        return r.adjusted(0, lineHeight / 2, 0, 0);
    case SC_GroupBoxContents:
        return r.adjusted(1, qMax(1, lineHeight), -1, -1);
    case SC_GroupBoxLabel: {
        if (box->text.isEmpty()) return {};
        // TextShowMnemonic leaves the ampersand of a shortcut out of the measured width.
        const int width = option->fontMetrics.size(Qt::TextShowMnemonic, box->text).width()
                          + 2 * captionPadding;
        int left = r.left() + captionIndent;
        const Qt::Alignment align = box->textAlignment & Qt::AlignHorizontal_Mask;
        if (align & Qt::AlignHCenter) left = r.left() + (r.width() - width) / 2;
        else if (align & Qt::AlignRight) left = r.right() - captionIndent - width + 1;
        // In that 200-pixel box a caption of 40 pixels is 44 wide with its padding. It starts at 6
        // when left aligned, at 78 when centred and at 150 when right aligned, where the + 1 makes
        // up for right() being the last pixel, 199.
        return QRect(left, r.top(), width, lineHeight);
    }
    default:
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }
}

void SilverStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box || (box->subControls & SC_GroupBoxCheckBox)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);
    painter->save();
    if (box->subControls & SC_GroupBoxFrame) {
        QStyleOptionFrame frame;
        // Copies the part common to all style options, such as state and palette. It also brings
        // the box's own rectangle, so frame.rect has to be set afterwards.
        frame.QStyleOption::operator=(*box);
        frame.features = box->features;
        frame.lineWidth = box->lineWidth;
        frame.midLineWidth = box->midLineWidth;
        frame.rect = subControlRect(control, option, SC_GroupBoxFrame, widget);
        // Cutting the caption out of the clip leaves a gap in the frame line, and whatever lies
        // behind the box shows there. Clipping must be off again before the text is drawn, or the
        // caption itself would be cut away.
        if (!label.isEmpty()) painter->setClipRegion(QRegion(box->rect).subtracted(label));
        proxy()->drawPrimitive(PE_FrameGroupBox, &frame, painter, widget);
        painter->setClipping(false);
    }
    if ((box->subControls & SC_GroupBoxLabel) && !label.isEmpty()) {
        int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (!proxy()->styleHint(SH_UnderlineShortcut, option, widget)) flags |= Qt::TextHideMnemonic;
        // A colour set on the box is put into the pen, and NoRole tells drawItemText to leave that
        // pen alone. Otherwise the text takes the palette's WindowText.
        const bool ownColour = box->textColor.isValid();
        if (ownColour) painter->setPen(box->textColor);
        proxy()->drawItemText(painter, label, flags, box->palette, box->state & State_Enabled, box->text,
                              ownColour ? QPalette::NoRole : QPalette::WindowText);
    }
    painter->restore();
}

QSize SilverStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                    const QWidget* widget) const {
    QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    // Menu-bar entries as tight as the classic bar: two pixels above and
    // below the text instead of Fusion's five in all, so that a 20-pixel bar
    // holds a line of CJK text.
    if (type == CT_MenuBarItem) size.setHeight(contents.height() + 4);
    return size;
}

void SilverStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    switch (element) {
    case CE_MenuBarEmptyArea:
        // The widget's rectangle gives the gradient its extent; without a widget the painted area
        // has to serve.
        drawMenuBarBackground(option->rect, widget ? widget->rect() : option->rect, painter);
        painter->save();
        painter->setPen(colour(silver::frame));
        painter->drawLine(option->rect.bottomLeft(), option->rect.bottomRight());
        painter->restore();
        return;
    case CE_MenuItem:
        // Only separators are drawn here. Ordinary menu entries go on to Fusion.
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            item && item->menuItemType == QStyleOptionMenuItem::Separator) {
            // An etched line: the frame colour over a white one.
            const QRect r = item->rect;
            // In a separator 10 pixels high that starts at y 0, center() rounds down to 4, so the
            // two lines fall on rows 4 and 5.
            const int y = r.center().y();
            painter->save();
            painter->fillRect(r, colour(menuBase));
            painter->setPen(colour(silver::frame));
            painter->drawLine(r.left() + 4, y, r.right() - 4, y);
            painter->setPen(colour(buttonTop));
            painter->drawLine(r.left() + 4, y + 1, r.right() - 4, y + 1);
            painter->restore();
            return;
        }
        break;
    case CE_MenuBarItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            const QRect whole = widget ? widget->rect() : item->menuRect;
            // The background comes first, then the highlight, the bar's bottom line and the text,
            // each painted over the one before.
            drawMenuBarBackground(item->rect, whole.isValid() ? whole : item->rect, painter);
            const bool enabled = item->state & State_Enabled;
            const bool selected = enabled && (item->state & State_Selected);
            // An entry counts as open only when it is enabled, selected and sunken at once. It is
            // then filled with the highlight colour, while one merely pointed at stays white with
            // a lighter outline.
            const bool open = selected && (item->state & State_Sunken);
            if (selected) {
                painter->save();
                painter->setRenderHint(QPainter::Antialiasing, true);
                // Leaves one pixel free at the top and sides and two at the bottom, so that in an
                // entry as high as the bar the highlight stays off the bottom line.
                QRectF r = penRect(item->rect.adjusted(1, 1, -1, -2));
                painter->setPen(colour(open ? silver::outline : silver::frame));
                painter->setBrush(colour(open ? highlight : buttonTop));
                painter->drawRoundedRect(r, 2, 2);
                painter->restore();
            }
            // The bar's bottom line runs under its items too.
            painter->save();
            painter->setPen(colour(silver::frame));
            painter->drawLine(whole.left(), whole.bottom(), whole.right(), whole.bottom());
            painter->restore();
            int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
            // With the hide flag the ampersand is still removed from the text, but no underline is
            // drawn.
            if (!proxy()->styleHint(SH_UnderlineShortcut, item, widget)) flags |= Qt::TextHideMnemonic;
            proxy()->drawItemText(painter, item->rect, flags, item->palette, enabled, item->text,
                                  QPalette::ButtonText);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void applySilverStyle(QApplication&) {
    // A repeated call finds the style in place and returns, leaving alone a palette that was
    // changed since.
    if (qobject_cast<SilverStyle*>(QApplication::style())) return;
    auto* style = new SilverStyle;
    QApplication::setStyle(style);  // the application owns it from here
    QApplication::setPalette(style->standardPalette());
    installDefaultFontFallback();  // the titles' Han text in the face the layouts were made with
}

}  // namespace lanzhou::forms::qt
