/*
 * Paints and drives four form widgets on top of Qt's own classes. The button and the radio box
 * have the style draw the bevel or the mark without a caption, then both pass the caption through
 * drawCaption(), which evens out its line breaks and wraps it. The edit box checks typed keys with
 * admitsInput() before the base class sees them, and recolours its selection whenever the focus or
 * the hide setting changes. The shape box paints from one stored Look. The alignment and look
 * setters store their value and call update(), so the drawing itself happens later in
 * paintEvent().
 */
#include "forms/qt/realise/control_widgets.h"

#include <algorithm>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace lanzhou::forms::qt {

Qt::Alignment horizontalAlignment(int choice) {
    switch (choice) {
    case 1: return Qt::AlignHCenter;
    case 2: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

// Choice 1 and unlisted values share the default here, so an unknown choice is centred vertically,
// while horizontally it goes to the left.
Qt::Alignment verticalAlignment(int choice) {
    switch (choice) {
    case 0: return Qt::AlignTop;
    case 2: return Qt::AlignBottom;
    default: return Qt::AlignVCenter;
    }
}

QString displayText(const QString& stored) {
    QString text = stored;
    // The pair must go first: "a\r\nb" becomes "a\nb". Were lone CRs replaced first, the pair
    // would turn into two line breaks and leave an empty line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString captionText(const QString& stored) {
    QString text = displayText(stored);
    while (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text;
}

namespace {

// Used both for drawing a caption and for measuring it for the focus frame; the two must agree, or
// the frame would not fit the wrapped text. The mnemonic flag makes "&" underline the next
// character instead of being drawn.
constexpr int captionFlags = Qt::TextWordWrap | Qt::TextShowMnemonic;

void drawCaption(QStylePainter& painter, const QWidget& widget, const QRect& area,
                 Qt::Alignment alignment, const QString& text, QPalette::ColorRole role) {
    widget.style()->drawItemText(&painter, area, int(alignment) | captionFlags, widget.palette(),
                                 widget.isEnabled(), captionText(text), role);
}

}  // namespace

CaptionButton::CaptionButton(QWidget* parent) : QPushButton(parent) {
    // Qt makes push buttons in a QDialog auto-default, which lets a focused one take over the
    // Enter key from the dialog's default button.
    setAutoDefault(false);
}

void CaptionButton::setCaptionAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // With the text gone from the option the style draws no label of its own; otherwise the
    // caption would appear twice, once unwrapped.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);  // bevel and focus frame
    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // The style moves its own label when a button is pressed; as the caption is drawn apart from
    // it, the same shift has to be applied by hand.
    if (isDown() || isChecked()) {
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }
    drawCaption(painter, *this, area, alignment_, caption, QPalette::ButtonText);
}

RadioBoxWidget::RadioBoxWidget(QWidget* parent) : QRadioButton(parent) {
    // With Qt's auto-exclusion on, setting the mark from the program would also clear sibling
    // boxes under the same parent.
    setAutoExclusive(false);
}

void RadioBoxWidget::setCaptionAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

// Qt calls this on a click, not from setChecked(), so program writes do not reach `onUserCheck`.
// The box is checked before the callback runs, and the callback runs even if the box was checked
// already.
void RadioBoxWidget::nextCheckState() {
    setChecked(true);
    if (onUserCheck) onUserCheck();
}

// Makes the whole rectangle react to the mouse, including the empty space around a short or
// wrapped caption.
bool RadioBoxWidget::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

void RadioBoxWidget::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    // The round mark, centred vertically like the caption's default.
    QStyleOptionButton mark = option;
    QRect markRect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    markRect.moveTop((height() - markRect.height()) / 2);
    mark.rect = markRect;
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, mark);
    const int gap = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
    // right() is the last pixel inside the mark, hence the + 1: a mark 13 wide at x 0 has right()
    // 12, and with a gap of 6 the caption starts at 19.
    QRect area = rect().adjusted(markRect.right() + 1 + gap, 0, 0, 0);
    drawCaption(painter, *this, area, alignment_, caption, QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Measures the caption with the text and flags it was drawn with, so the frame follows the
        // wrapped lines; it is one pixel wider on each side but is clipped to the widget.
        focus.rect = style()->itemTextRect(fontMetrics(), area, int(alignment_) | captionFlags,
                                           isEnabled(), captionText(caption))
                         .adjusted(-1, 0, 1, 0)
                         .intersected(rect());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

EditBoxWidget::EditBoxWidget(QWidget* parent) : LongTextEdit(parent) {}

// Sets both the read-only flag and the echo mode on each call, so changing from one mode to
// another leaves nothing of the old one behind. The digits mode changes neither; it works through
// admitsInput().
void EditBoxWidget::setInputMode(int mode) {
    inputMode_ = mode;
    setReadOnly(mode == edit::InputReadOnly);
    setEchoMode(mode == edit::InputPassword ? QLineEdit::Password : QLineEdit::Normal);
}

void EditBoxWidget::setHideSelection(bool hide) {
    hideSelection_ = hide;
    updateSelectionColours();
}

// Refuses the text as a whole if one character fails: "-12" is admitted, "1.5" is not because of
// the point. Empty text and control characters are admitted, so keys that type nothing, such as
// the arrows, still work.
bool EditBoxWidget::admitsInput(const QString& text) const {
    if (inputMode_ != edit::InputDigitsAndMinus) return true;
    return std::none_of(text.begin(), text.end(), [](QChar c) {
        return c.isPrint() && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('-');
    });
}

void EditBoxWidget::keyPressEvent(QKeyEvent* event) {
    // Only typing is filtered: control characters and Ctrl/Alt combinations
    // (the clipboard's among them) go through.
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!command && !admitsInput(event->text())) {
        // An accepted event stops here; an ignored one would be offered to the parent widget.
        event->accept();
        return;
    }
    LongTextEdit::keyPressEvent(event);
}

void EditBoxWidget::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    updateSelectionColours();
}

// QLineEdit drops the selection with the focus unless the whole window loses
// it; an edit box keeps it (shown or hidden by HideSelection) for when the
// focus comes back. Told that the window went, QLineEdit keeps the selection
// and still stops drawing its cursor: a selection set again afterwards would
// bring back a steady cursor beside the focused box's.
void EditBoxWidget::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
        QLineEdit::focusOutEvent(event);  // keeps the selection as it is
    } else {
        QFocusEvent keepingSelection(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QLineEdit::focusOutEvent(&keepingSelection);
        // Qt looks at the event it sent, not at the local copy, so the outcome is carried back to
        // it.
        event->setAccepted(keepingSelection.isAccepted());
    }
    updateSelectionColours();
}

// QLineEdit draws the selection with or without the focus; hiding it means
// drawing it in the colours of unselected text.
void EditBoxWidget::updateSelectionColours() {
    QPalette colours = palette();
    if (hideSelection_ && !hasFocus()) {
        colours.setColor(QPalette::Highlight, colours.color(QPalette::Base));
        colours.setColor(QPalette::HighlightedText, colours.color(QPalette::Text));
    } else {
        // The box's own palette may still hold the hiding colours from an earlier call, so the
        // real ones are fetched from the parent, or from a default palette when there is none.
        const QPalette inherited = parentWidget() ? parentWidget()->palette() : QPalette();
        colours.setColor(QPalette::Highlight, inherited.color(QPalette::Highlight));
        colours.setColor(QPalette::HighlightedText, inherited.color(QPalette::HighlightedText));
    }
    setPalette(colours);
}

ShapeBoxWidget::ShapeBoxWidget(QWidget* parent) : QWidget(parent) {}

void ShapeBoxWidget::setLook(const Look& look) {
    look_ = look;
    update();
}

void ShapeBoxWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), look_.back.isValid() ? look_.back : palette().color(QPalette::Window));

    // A width of 0 or less is drawn as 1, which also keeps the inset below from going negative.
    const int width = std::max(1, look_.lineWidth);
    QPen pen(look_.line, width);
    // Keeps the corners of thick rectangles pointed; Qt's default join would bevel them.
    pen.setJoinStyle(Qt::MiterJoin);
    // Style 0 leaves just the fill, so the line shapes 6 and 7 then show nothing but the
    // background. Unlisted styles are solid.
    switch (look_.lineStyle) {
    case 0: pen.setStyle(Qt::NoPen); break;
    case 2: pen.setStyle(Qt::DashLine); break;
    case 3: pen.setStyle(Qt::DotLine); break;
    case 4: pen.setStyle(Qt::DashDotLine); break;
    case 5: pen.setStyle(Qt::DashDotDotLine); break;
    default: pen.setStyle(Qt::SolidLine); break;
    }
    // These two effects replace the line's own colour with a palette shade; the width and style
    // stay as set.
    if (look_.lineEffect == 1 || look_.lineEffect == 2) {
        pen.setColor(palette().color(look_.lineEffect == 1 ? QPalette::Light : QPalette::Dark));
    }
    painter.setPen(pen);
    painter.setBrush(look_.fill.isValid() ? QBrush(look_.fill) : QBrush(Qt::NoBrush));

    // The outline lies along the inside of the rectangle.
    const int inset = width / 2;
    // QPainter draws the right and bottom outline one pixel beyond the QRect, so those sides give
    // up more than the inset. In a box 100 wide with width 3 the inset is 1 and the area covers 1
    // to 97; the outline is centred on 1 and 98 and so fills 0 to 99.
    QRect area = rect().adjusted(inset, inset, -(width - inset), -(width - inset));
    const bool square = look_.shape == 1 || look_.shape == 3 || look_.shape == 5;
    if (square) {
        const int side = std::min(area.width(), area.height());
        // The square is as large as the shorter side allows and sits in the middle: an area of 97
        // by 47 from (1, 1) gives side 47 and left edge 49 - 23 = 26.
        area = QRect(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    }
    switch (look_.shape) {
    case 2:
    case 3:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(area);
        break;
    case 4:
    case 5: {
        // A quarter of the shorter side, rounded down: 47 gives 11.
        const int radius = std::min(area.width(), area.height()) / 4;
        painter.drawRoundedRect(area, radius, radius);
        break;
    }
    case 6: painter.drawLine(area.topLeft(), area.topRight()); break;
    case 7: painter.drawLine(area.topLeft(), area.bottomLeft()); break;
    default: painter.drawRect(area); break;
    }
}

}  // namespace lanzhou::forms::qt
