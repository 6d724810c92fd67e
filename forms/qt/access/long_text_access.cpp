/*
 * Presents a LongTextEdit to assistive tools with offsets counted in the whole text, not in the
 * part on screen. Reading goes through spoken, which limits the range and masks passwords; caret
 * and selection changes go through selectWhole, and edits through replaceText. The two methods
 * that deal with screen positions convert with shownStart. The interface keeps no text or caret of
 * its own, so its answers follow the widget.
 */
#include "forms/qt/access/long_text_access.h"

#include <algorithm>

#include <QAccessibleWidget>
#include <QFontMetrics>

#include "forms/qt/realise/long_text_edit.h"

namespace lanzhou::forms::qt {

namespace {

class LongTextInterface : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit LongTextInterface(LongTextEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The casts matter because each base sits at its own address inside the object, and a void
        // pointer carries no type to correct it afterwards.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        // Only the value is answered here; the name, description and other kinds come from the
        // base class.
        if (kind != QAccessible::Value) return QAccessibleWidget::text(kind);
        return spoken(0, edit()->content().size());
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !edit()->isReadOnly();
        state.readOnly = edit()->isReadOnly();
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // Reading.
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // There is at most one selection, index 0; another index, or no selection, leaves both
        // offsets 0. The caret may stand before the anchor, so the ends are put in order below.
        if (index != 0 || !hasSelection()) return;
        *startOffset = int(std::min(edit()->wholeAnchor(), edit()->wholeCaret()));
        *endOffset = int(std::max(edit()->wholeAnchor(), edit()->wholeCaret()));
    }
    int selectionCount() const override { return hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int index) override {
        // Collapsing both ends onto the caret drops the selection without moving the caret.
        if (index == 0) edit()->selectWhole(edit()->wholeCaret(), edit()->wholeCaret());
    }
    void setSelection(int, int startOffset, int endOffset) override { edit()->selectWhole(startOffset, endOffset); }
    int cursorPosition() const override { return int(edit()->wholeCaret()); }
    void setCursorPosition(int position) override { edit()->selectWhole(position, position); }
    QString text(int startOffset, int endOffset) const override { return spoken(startOffset, endOffset); }
    int characterCount() const override { return int(edit()->content().size()); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return QString();
    }
    // The place of a character in the part of the text on screen: measured
    // from the caret, whose place QLineEdit knows.
    QRect characterRect(int offset) const override {
        LongTextEdit* box = edit();
        const QString& whole = box->content();
        const qsizetype start = box->shownStart();
        // Characters scrolled out of the shown part have no place on screen. With shownStart 100
        // and 50 characters shown, offsets 100 to 149 pass; the last test also keeps whole.at
        // below within range.
        if (offset < start || offset >= start + box->text().size() || offset >= whole.size()) return QRect();
        const QFontMetrics metrics(box->font());
        const qsizetype caret = box->wholeCaret();
        const auto between = [&](qsizetype from, qsizetype to) {
            return metrics.horizontalAdvance(whole.mid(from, to - from));
        };
        const int caretX = box->caretRect().center().x();
        // Measured outwards from the caret: with it at offset 10 and x 80, and 7 pixels a
        // character, offset 12 is at 80 + 14 = 94 and offset 8 at 80 - 14 = 66.
        const int x = offset >= caret ? caretX + between(caret, offset) : caretX - between(offset, caret);
        // A character outside the basic plane takes two UTF-16 units, which must be measured
        // together to get the width of one glyph.
        const qsizetype length = whole.at(offset).isHighSurrogate() ? 2 : 1;
        const QRect local(x, box->caretRect().top(), between(offset, offset + length), box->caretRect().height());
        return QRect(box->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        LongTextEdit* box = edit();
        const QPoint local = box->mapFromGlobal(point);
        if (!box->rect().contains(local)) return -1;
        // cursorPositionAt counts within the shown part: position 7 with shownStart 100 is offset
        // 107 of the whole text.
        return int(box->shownStart() + box->cursorPositionAt(local));
    }
    // Works by putting the caret at the end of the substring; the start is ignored.
    void scrollToSubstring(int, int endIndex) override { setCursorPosition(endIndex); }

    // Writing.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        // Deleting and inserting are replacements too, so this one test covers the three ways of
        // writing.
        if (edit()->isReadOnly()) return;
        edit()->replaceWhole(startOffset, endOffset, text);
    }

private:
    // The cast holds because the constructor accepts nothing but a LongTextEdit.
    LongTextEdit* edit() const { return static_cast<LongTextEdit*>(widget()); }
    bool hasSelection() const { return edit()->wholeAnchor() != edit()->wholeCaret(); }
    // A password is read as stars, one for each character, as QLineEdit's own interface does.
    QString spoken(qsizetype from, qsizetype to) const {
        const QString& whole = edit()->content();
        from = std::clamp<qsizetype>(from, 0, whole.size());
        // Clamped after `from`, whose value is its lower bound, so a reversed range becomes empty.
        // For 10 characters, 8 to 50 becomes 8 to 10.
        to = std::clamp<qsizetype>(to, from, whole.size());
        if (edit()->echoMode() == QLineEdit::Normal) return whole.mid(from, to - from);
        if (edit()->echoMode() == QLineEdit::NoEcho) return QString();
        return QString(to - from, QLatin1Char('*'));
    }
};

}  // namespace

// Made anew on each call and not kept here; ownership passes to the caller.
QAccessibleInterface* longTextInterface(LongTextEdit* edit) {
    return new LongTextInterface(edit);
}

}  // namespace lanzhou::forms::qt
