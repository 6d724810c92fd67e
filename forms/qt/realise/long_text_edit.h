#pragma once
// A line edit that keeps a text of any length quick to edit and to draw.
//
// QLineEdit lays out and shapes its whole text on every change and on many
// repaints (the caret's blink among them), which takes seconds for a pasted
// megabyte. While the text is longer than `shownLimit` characters this box
// keeps the whole text itself and gives QLineEdit only a window of it around
// the caret; typing, deleting, the caret and selections inside the window are
// QLineEdit's own, and each change is spliced back into the whole text. What
// acts on the whole text is done here: select all, copy, cut, paste (keys,
// context menu, middle button, drop), Home and End with and without Shift,
// and keys on a selection that reaches past the window.
//
// Known differences while the window is in use: undo reaches back only to the
// last move of the window, and accessibility tools read the window's text.

#include <algorithm>
#include <optional>

#include <QClipboard>
#include <QLineEdit>
#include <QString>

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
    // start and draws the box at once when it is on screen.
    void setContent(const QString& text);
    QString content() const;
    // Whether QLineEdit holds only a window of the text.
    bool showsWindow() const { return windowed_; }
    // The whole text's selection as anchor and caret positions.
    qsizetype wholeCaret() const { return chosen().caret; }
    qsizetype wholeAnchor() const { return chosen().anchor; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct Span {
        qsizetype anchor = 0;
        qsizetype caret = 0;
        qsizetype low() const { return std::min(anchor, caret); }
        qsizetype high() const { return std::max(anchor, caret); }
        bool operator==(const Span&) const = default;
    };
    Span shownSelection() const;
    Span chosen() const;
    bool selectionPastWindow(const Span& selection) const;
    bool handleWholeTextKey(QKeyEvent& event);
    // Replaces the selection by `text` in the whole text, as the user's edit.
    void replace(Span selection, QString text);
    // Pastes the clipboard over the selection (at the caret alone for the X
    // selection's middle-button paste) when the text is or becomes long;
    // false leaves a short paste to QLineEdit.
    bool pasteInto(QClipboard::Mode mode, bool atCaret);
    void copyWhole(bool cut);
    void show(Span selection);
    // Moves the window to the caret, or leaves the window for a text that
    // has become short, or takes one up for a text that has become long;
    // `given` is the whole text's selection when it is not the one shown.
    void settle(std::optional<Span> given = std::nullopt);
    void onShownTextChanged(const QString& shown);

    QString whole_;              // the text while windowed_
    bool windowed_ = false;
    qsizetype start_ = 0;        // whole_ position of the window's first character
    qsizetype shownLength_ = 0;  // the window's length as last spliced
    Span chosen_;                // whole_ selection, valid while QLineEdit still shows `shownChosen_`
    Span shownChosen_;
    bool chosenValid_ = false;
    bool windowStale_ = true;    // the window's text must be set again
    bool showing_ = false;       // QLineEdit is being given the window
};

}  // namespace lanzhou::forms::qt
