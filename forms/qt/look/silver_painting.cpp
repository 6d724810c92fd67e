/*
 * Paints the silver look's buttons, fields, radio marks, frames and menu parts straight from the
 * rectangle and state flags handed in, keeping nothing between calls. Functions that change the
 * pen, brush or render hints wrap this in save() and restore(), so the caller's painter comes back
 * as it was. The menu bar takes two steps: the background first, then the bottom line, which the
 * fill would otherwise cover.
 */
#include "forms/qt/look/silver_painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

namespace lanzhou::forms::qt::silver {

void drawButtonPanel(const QStyleOption* option, QPainter* painter) {
    const bool enabled = option->state & QStyle::State_Enabled;
    const bool down = option->state & (QStyle::State_Sunken | QStyle::State_On);
    const bool hover = enabled && (option->state & QStyle::State_MouseOver);
    const QRectF r = penRect(option->rect);

    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    // Disabled is tested first, so a button that is both disabled and checked gets the face fill,
    // not the pressed one.
    if (!enabled) {
        fill.setColorAt(0, colour(silver::face).lighter(104));
        fill.setColorAt(1, colour(silver::face));
    } else if (down) {
        fill.setColorAt(0, colour(pressedTop));
        fill.setColorAt(1, colour(pressedBottom));
    } else {
        fill.setColorAt(0, colour(buttonTop));
        // With hover the first two stops are the same colour, so the upper 45 % stays even and the
        // change to hoverBottom happens below it.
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
    // A one-pixel outline covers one column and row more than the rectangle it is given. For a 20
    // x 10 field the 19 x 9 rectangle therefore fills columns 0 to 19 and rows 0 to 9, with
    // nothing drawn outside.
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
    if (side % 2 == 0) --side;
    QRectF box(0, 0, side, side);
    box.moveCenter(QRectF(option->rect).center());
    // Centring can leave a half-pixel position: side 13 in a 14 x 14 area starts at 0.5, which
    // rounds to 1. From a whole-pixel box, the half-pixel inset below puts the pen on pixel
    // centres, so the ring stays sharp at its extremes.
    box = QRectF(qRound(box.left()), qRound(box.top()), side, side);
    const QRectF ring = box.adjusted(0.5, 0.5, -0.5, -0.5);

    QLinearGradient fill(ring.topLeft(), ring.bottomRight());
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
        // The dot scales with the mark: side 13 gives 2.34, drawn with a radius of 2.84. The
        // gradient's centre is shifted up and left, so the light seems to fall from there.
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
    const auto* frameOption = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const bool flat = frameOption && (frameOption->features & QStyleOptionFrame::Flat);
    painter->save();
    painter->setPen(QPen(colour(silver::frame), 1));
    painter->setBrush(Qt::NoBrush);
    // A flat group box keeps just its top line.
    if (flat) {
        painter->drawLine(option->rect.topLeft(), option->rect.topRight());
    } else {
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->drawRoundedRect(penRect(option->rect), 3, 3);
    }
    painter->restore();
}


void drawMenuBarBackground(const QRect& area, const QRect& whole, QPainter* painter) {
    // The gradient spans the whole bar even when a part of it is filled, so pieces painted one by
    // one join without a visible step.
    QLinearGradient fill(whole.topLeft(), whole.bottomLeft());
    fill.setColorAt(0, colour(menuBarTop));
    fill.setColorAt(1, colour(silver::face));
    painter->fillRect(area, fill);
}

void drawButtonFocus(const QStyleOption* option, QPainter* painter) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(colour(qRgb(70, 70, 96)), 1, Qt::DotLine);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void drawWindowFrame(const QStyleOption* option, QPainter* painter) {
    painter->save();
    painter->setPen(colour(silver::outline));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->setPen(colour(silver::frame));
    // The second ring lies directly inside the first: in a frame 100 wide the outer one covers
    // columns 0 to 99, the inner one 1 to 98.
    painter->drawRect(option->rect.adjusted(1, 1, -2, -2));
    painter->restore();
}

void drawMenuPanel(const QStyleOption* option, QPainter* painter) {
    painter->save();
    painter->setPen(colour(silver::outline));
    painter->setBrush(colour(menuBase));
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void drawMenuSeparator(const QStyleOptionMenuItem& item, QPainter* painter) {
    const QRect r = item.rect;
    // The dark line at y and the light one below it read as a groove. In a separator 6 high
    // starting at row 0, they fall on rows 2 and 3.
    const int y = r.center().y();
    painter->save();
    painter->fillRect(r, colour(menuBase));
    painter->setPen(colour(silver::frame));
    painter->drawLine(r.left() + 4, y, r.right() - 4, y);
    painter->setPen(colour(buttonTop));
    painter->drawLine(r.left() + 4, y + 1, r.right() - 4, y + 1);
    painter->restore();
}

void drawMenuBarBottomLine(const QRect& whole, QPainter* painter) {
    painter->save();
    painter->setPen(colour(silver::frame));
    // QRect::bottom() is the last row inside the rectangle, so a bar 20 high from row 0 gets its
    // line on row 19.
    painter->drawLine(whole.left(), whole.bottom(), whole.right(), whole.bottom());
    painter->restore();
}

}  // namespace lanzhou::forms::qt::silver
