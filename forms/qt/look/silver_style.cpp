/*
 * Restyles Qt widgets by answering some of Fusion's drawing and measuring calls itself and passing
 * the others on. Larger parts are broken down into primitives that come back through proxy() to
 * drawPrimitive, which hands the strokes to the painting functions of the silver namespace. A
 * group box without a check box takes both its geometry and its drawing from here, and the two
 * must agree, because the caption rectangle also decides where the frame line is cut.
 * applySilverStyle puts the style, its palette and the font fallback in place for the whole
 * application.
 */
#include "forms/qt/look/silver_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include "forms/qt/look/fonts.h"
#include "forms/qt/look/silver_painting.h"

namespace lanzhou::forms::qt {

using namespace silver;

QPalette silverPalette() {
    const QColor face = colour(silver::face);
    // The constructor takes window text, button, light, dark, mid, text, bright text, base and
    // window, in that order, and fills every colour group with them.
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
    // setColor without a group writes to all groups, so the overrides for single groups have to
    // come after the general colours or they would be lost.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, colour(disabledText));
    // A disabled edit box takes the window's face as its background and so no longer looks
    // writable.
    p.setColor(QPalette::Disabled, QPalette::Base, face);
    // The selection in a window that is not active is paler: 198, 197, 215 instead of 184, 183,
    // 210.
    p.setColor(QPalette::Inactive, QPalette::Highlight, colour(silver::frame));
    return p;
}

// Fusion is built into Qt Widgets, so no style plug-in is looked up.
SilverStyle::SilverStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {
    setObjectName(QStringLiteral("silver"));
}

QPalette SilverStyle::standardPalette() const { return silverPalette(); }

void SilverStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // Hover states need hover events; Fusion asks for them on only some kinds.
    if (widget->inherits("QAbstractButton") || widget->inherits("QMenuBar"))
        widget->setAttribute(Qt::WA_Hover, true);
}

// A case that paints the element itself returns; one that breaks out of the switch falls through
// to Fusion at the end. That is also the way out when the option is not of the type a case needs.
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
        // Focus frames of other widgets stay Fusion's. drawPushButtonFocus arrives here through
        // proxy() with the button as the widget.
        if (widget && widget->inherits("QAbstractButton")) {
            drawButtonFocus(option, painter);
            return;
        }
        break;
    case PE_PanelLineEdit:
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
            painter->fillRect(option->rect, option->palette.base());
            // A line width of 0 stands for an edit box without a frame, as after
            // QLineEdit::setFrame(false); it gets the background only.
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
        drawWindowFrame(option, painter);
        return;
    case PE_PanelMenu:
        drawMenuPanel(option, painter);
        return;
    case PE_PanelMenuBar:
        return;  // painted with the bar's items
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QRect SilverStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl sub, const QWidget* widget) const {
    // A group box caption sits in the frame's top edge, which runs through
    // the middle of the caption's line; checkable boxes stay Fusion's.
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    // drawComplexControl tests the same three things. If the two conditions differed, a box would
    // be drawn by one style with the geometry of the other.
    if (control != CC_GroupBox || !box || (box->subControls & SC_GroupBoxCheckBox))
        return QProxyStyle::subControlRect(control, option, sub, widget);
    const QRect r = option->rect;
    // Without a caption the line height is 0: the frame then starts at the top of the box, and
    // qMax below still keeps the contents one pixel inside it.
    const int lineHeight = box->text.isEmpty() ? 0 : option->fontMetrics.height();
    switch (sub) {
    case SC_GroupBoxFrame:
        // For a box of 200 by 100 at 0, 0 and a line height of 16, the frame starts at y 8, half
        // way down the caption, and the contents start at y 16 with a size of 198 by 83.
        return r.adjusted(0, lineHeight / 2, 0, 0);
    case SC_GroupBoxContents:
        return r.adjusted(1, qMax(1, lineHeight), -1, -1);
    case SC_GroupBoxLabel: {
        if (box->text.isEmpty()) return {};
        const int width = option->fontMetrics.size(Qt::TextShowMnemonic, box->text).width()
                          + 2 * captionPadding;
        int left = r.left() + captionIndent;
        const Qt::Alignment align = box->textAlignment & Qt::AlignHorizontal_Mask;
        // With a text width of 40 the caption is 44 wide: in a box 200 wide at x 0 it starts at 6
        // on the left, at 78 when centred and at 150 on the right. QRect::right() is the last
        // pixel, 199 here, hence the + 1 that leaves six free pixels at that end too.
        if (align & Qt::AlignHCenter) left = r.left() + (r.width() - width) / 2;
        else if (align & Qt::AlignRight) left = r.right() - captionIndent - width + 1;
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
        // Copies only the fields common to all options, such as state and palette, so the frame's
        // own fields follow by hand. The rectangle must be set after this copy, which brings the
        // rectangle of the whole box.
        frame.QStyleOption::operator=(*box);
        frame.features = box->features;
        frame.lineWidth = box->lineWidth;
        frame.midLineWidth = box->midLineWidth;
        frame.rect = subControlRect(control, option, SC_GroupBoxFrame, widget);
        // Cuts the caption out of the clip, so the line breaks off on both sides of the text
        // without any background being painted behind it.
        if (!label.isEmpty()) painter->setClipRegion(QRegion(box->rect).subtracted(label));
        proxy()->drawPrimitive(PE_FrameGroupBox, &frame, painter, widget);
        // The caption lies in the very area that was cut out, so the clip must be off before the
        // text is drawn. restore() brings back the caller's clip.
        painter->setClipping(false);
    }
    if ((box->subControls & SC_GroupBoxLabel) && !label.isEmpty()) {
        int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (!proxy()->styleHint(SH_UnderlineShortcut, option, widget)) flags |= Qt::TextHideMnemonic;
        const bool ownColour = box->textColor.isValid();
        if (ownColour) painter->setPen(box->textColor);
        // With NoRole drawItemText keeps the pen set above; with a role it would take the colour
        // from the palette and ignore the box's own.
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
    case CE_PushButton:
        // Fusion shows a push button's focus only by a tint that this theme's
        // panel paints over: a dotted frame inside the edge shows it instead.
        QProxyStyle::drawControl(element, option, painter, widget);
        if (option->state & State_HasFocus) drawPushButtonFocus(*option, painter, widget);
        return;
    case CE_MenuBarEmptyArea:
        // The shade is computed over the whole bar, not over this piece, so that the empty area
        // meets the items without a visible step.
        drawMenuBarBackground(option->rect, widget ? widget->rect() : option->rect, painter);
        drawMenuBarBottomLine(option->rect, painter);
        return;
    case CE_MenuItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            item && item->menuItemType == QStyleOptionMenuItem::Separator) {
            drawMenuSeparator(*item, painter);
            return;
        }
        break;
    case CE_MenuBarItem:
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            drawMenuBarItem(*item, painter, widget);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void SilverStyle::drawPushButtonFocus(const QStyleOption& option, QPainter* painter, const QWidget* widget) const {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    // Two pixels further in on each side: a focus rectangle of 80 by 24 becomes 76 by 20.
    focus.rect = subElementRect(SE_PushButtonFocusRect, &option, widget).adjusted(2, 2, -2, -2);
    proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
}

void SilverStyle::drawMenuBarItem(const QStyleOptionMenuItem& item, QPainter* painter,
                                  const QWidget* widget) const {
    // The widget's rectangle comes first, then the option's menuRect; if that is not valid, the
    // item's own rectangle serves as the height to shade over.
    const QRect whole = widget ? widget->rect() : item.menuRect;
    drawMenuBarBackground(item.rect, whole.isValid() ? whole : item.rect, painter);
    const bool enabled = item.state & State_Enabled;
    // A disabled entry is never highlighted, and an entry counts as open only while it is both
    // selected and sunken.
    const bool selected = enabled && (item.state & State_Selected);
    const bool open = selected && (item.state & State_Sunken);
    if (selected) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        // One more pixel is left free at the bottom than at the top, which keeps the highlight off
        // the bar's bottom line: an entry of 40 by 20 gets a highlight of 38 by 17.
        QRectF r = penRect(item.rect.adjusted(1, 1, -1, -2));
        painter->setPen(colour(open ? silver::outline : silver::frame));
        painter->setBrush(colour(open ? highlight : buttonTop));
        painter->drawRoundedRect(r, 2, 2);
        painter->restore();
    }
    drawMenuBarBottomLine(whole, painter);  // the bar's bottom line runs under its items too
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
    if (!proxy()->styleHint(SH_UnderlineShortcut, &item, widget)) flags |= Qt::TextHideMnemonic;
    proxy()->drawItemText(painter, item.rect, flags, item.palette, enabled, item.text,
                          QPalette::ButtonText);
}

void applySilverStyle(QApplication&) {
    if (qobject_cast<SilverStyle*>(QApplication::style())) return;
    auto* style = new SilverStyle;
    // Setting the style passes ownership without a copy, so the pointer can still be asked for its
    // palette in the next line.
    QApplication::setStyle(style);  // the application owns it from here
    QApplication::setPalette(style->standardPalette());
    installDefaultFontFallback();  // the titles' Han text in the face the layouts were made with
}

}  // namespace lanzhou::forms::qt
