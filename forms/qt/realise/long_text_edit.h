#pragma once
// A line edit that keeps a text of any length quick to edit and to draw.
//
// QLineEdit lays out and shapes its whole text on every change and on many
// repaints (the caret's blink among them), which takes seconds for a pasted
// megabyte. So the text, caret, selection and undo history live in a
// LineModel that edits as QLineEdit does, and QLineEdit is given only what
// it draws: the whole text while it is short, a window of `shownLimit`
// characters around the caret once it is longer. Every key, click, drag,
// menu entry, drop and input-method event is applied to the model and the
// window shown afresh, so no edit depends on how much of the text is shown.

#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPoint>
#include <QString>

#include "forms/qt/realise/line_model.h"

class QContextMenuEvent;
class QDropEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;

namespace lanzhou::forms::qt {

// The first character of a window of `span` characters onto a text of
// `length` for a caret at `caret`: `current` while the caret stays `margin`
// characters inside it (or the window already touches that end of the text),
// else the window centred on the caret. 0 when the text fits.
qsizetype windowStart(qsizetype length, qsizetype caret, qsizetype current, qsizetype span, qsizetype margin);

class LongTextEdit : public QLineEdit {
public:
    // Longer texts are shown through a window of this many characters, far
    // more than the widest box shows even of the narrowest glyphs.
    static constexpr qsizetype shownLimit = 1024;
    static constexpr qsizetype windowMargin = 256;

    explicit LongTextEdit(QWidget* parent);

    // The whole text, whatever its length; setting it puts the caret at the
    // start, forgets the undo history and draws the box at once when it is
    // on screen.
    void setContent(const QString& text);
    const QString& content() const { return model_.text(); }
    // Whether QLineEdit holds only a window of the text.
    bool showsWindow() const { return model_.text().size() > shownLimit; }
    // The whole text's selection as anchor and caret positions.
    qsizetype wholeCaret() const { return model_.cursor(); }
    qsizetype wholeAnchor() const { return model_.anchor(); }
    // Where the window shown starts in the whole text.
    qsizetype shownStart() const { return start_; }
    void selectWhole(qsizetype anchor, qsizetype caret);
    // Replaces [from, to) of the whole text by `text` as one undo step.
    void replaceWhole(qsizetype from, qsizetype to, const QString& text);
    // QLineEdit's limit, applied to the whole text as QLineEdit applies it
    // (the text set again: cut to the limit, the caret at its end, the
    // history forgotten). Hides QLineEdit's own, which sees only the window.
    void setMaxLength(int length);
    // The caret's rectangle in the box, for the character places read aloud.
    QRect caretRect() const { return cursorRect(); }

protected:
    // Whether typed or input-method text may go in; the one place a box of
    // a narrower kind filters what is entered.
    virtual bool admitsInput(const QString& text) const;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Applies a key as QLineEdit would; false for a key it does not take.
    bool editKey(const QKeyEvent& event);
    void copySelection(QClipboard::Mode mode) const;
    void undo();
    // Runs an edit of the model and shows its result, telling ContentChanged
    // when the text changed.
    template <typename Edit>
    void edit(Edit&& change);
    // Gives QLineEdit the window around the model's caret and its selection.
    void showModel();
    // Takes in what QLineEdit did by itself (a program's caret move, say).
    void adoptShownSelection();
    void adoptShownText(const QString& shown);
    qsizetype wholeAt(const QPoint& point) { return start_ + cursorPositionAt(point); }

    LineModel model_;
    qsizetype start_ = 0;        // model position of the window's first character
    qsizetype shownLength_ = 0;  // the window's length
    bool stale_ = true;          // the window's text must be set again
    bool showing_ = false;       // QLineEdit is being given the window
    QString preedit_;            // the input method's text being composed
    QElapsedTimer tripleClick_;  // since the last double click
    QPoint tripleClickAt_;
};

}  // namespace lanzhou::forms::qt
