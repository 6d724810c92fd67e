/*
 * Holds the whole text in a LineModel and mirrors a slice of it into the QLineEdit base. Input
 * handlers change the model inside edit(), which then calls showModel() to choose the slice with
 * windowStart(), hand it over with caret and selection, and emits textEdited if the model's
 * revision moved. The other way round, the base's change signals run adoptShownText() and
 * adoptShownSelection(), which carry into the model what the base did by itself. The showing_ flag
 * keeps the two directions apart: while it is set, both adopt methods return at once.
 */
#include "forms/qt/realise/long_text_edit.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace lanzhou::forms::qt {

// With length 5000, span 1024 and margin 256 the last start is 3976. From start 0 a caret at 768
// leaves the window alone; at 769 it is centred, 769 - 512 = 257. A caret at 5000 would give 4488
// and is held to 3976, where the end margin no longer counts.
qsizetype windowStart(qsizetype length, qsizetype caret, qsizetype current, qsizetype span, qsizetype margin) {
    if (length <= span) return 0;
    const qsizetype last = length - span;
    // The text may have shrunk since this start was chosen, so it is brought into range before the
    // margins are measured from it.
    current = std::clamp<qsizetype>(current, 0, last);
    const bool clearOfStart = current == 0 || caret >= current + margin;
    const bool clearOfEnd = current == last || caret <= current + span - margin;
    if (caret >= current && caret <= current + span && clearOfStart && clearOfEnd) return current;
    return std::clamp<qsizetype>(caret - span / 2, 0, last);
}

namespace {

// What QLineEdit takes as typing (QInputControl's rule).
bool typesText(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty()) return false;
    // The first character decides for the whole text of the event. Format characters pass before
    // the modifiers are looked at, so they count as typing even with Ctrl held.
    const QChar c = text.at(0);
    if (c.category() == QChar::Other_Format) return true;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Exactly Ctrl or Ctrl+Shift means a shortcut. Ctrl+Alt gets through to the printable test,
    // since AltGr arrives that way on some keyboards.
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier)) return false;
    if (c.isPrint() || c.category() == QChar::Other_PrivateUse) return true;
    // Half of a surrogate pair is not printable by itself, so a character beyond U+FFFF is
    // recognised by its two halves.
    return c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate();
}

// Left and Right collapse a selection except under the Windows key scheme,
// the one scheme that binds nothing to deleting to the end of the line.
bool arrowsCollapseSelection() {
    return !QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine).isEmpty();
}

}  // namespace

LongTextEdit::LongTextEdit(QWidget* parent) : QLineEdit(parent) {
    model_.setMaxLength(maxLength());
    connect(this, &QLineEdit::textChanged, this, [this](const QString& shown) { adoptShownText(shown); });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { adoptShownSelection(); });
    connect(this, &QLineEdit::selectionChanged, this, [this] { adoptShownSelection(); });
}

void LongTextEdit::setContent(const QString& text) {
    model_.setMaxLength(maxLength());
    model_.setText(text, 0);
    // Without this, a new text shown from the same start would look unchanged to showModel() and
    // the old slice would stay on screen.
    stale_ = true;
    showModel();
    // A result is on screen as soon as the handler has written it, not after
    // whatever else the event loop has queued.
    if (isVisible()) repaint();
}

void LongTextEdit::setMaxLength(int length) {
    // The base sets its own text again under a new limit; showing_ keeps adoptShownText() from
    // taking that for an edit.
    showing_ = true;
    QLineEdit::setMaxLength(length);
    showing_ = false;
    // The limit has to be in the model before its text is set again, as that second step applies
    // it.
    model_.setMaxLength(length);
    model_.setText(model_.text(), -1);
    stale_ = true;
    showModel();
}

// Only the selection moves, so this goes straight to showModel() and emits no textEdited.
void LongTextEdit::selectWhole(qsizetype anchor, qsizetype caret) {
    model_.setSelection(anchor, caret);
    showModel();
}

// Selecting the range first makes the paste replace it; with from equal to to it is an insertion.
// Because it runs through edit(), a change made by the program emits textEdited just as typing
// does.
void LongTextEdit::replaceWhole(qsizetype from, qsizetype to, const QString& text) {
    edit([&] {
        model_.setSelection(from, to);
        model_.paste(text);
    });
}

void LongTextEdit::showModel() {
    const QString& text = model_.text();
    const qsizetype caret = std::clamp<qsizetype>(model_.cursor(), 0, text.size());
    qsizetype start = windowStart(text.size(), caret, start_, shownLimit, windowMargin);
    // A start above 0 means the text is longer than the window, so the index is in range. If 257
    // fell on the second half of a pair, the window would begin at 256.
    if (start > 0 && text.at(start).isLowSurrogate()) --start;  // never half a character at either edge
    showing_ = true;
    // A caret move well inside the window meets none of these conditions, so the base keeps its
    // text and only caret and selection are set. The last condition catches a text that now ends
    // before the old window does.
    if (start != start_ || stale_ || shownLength_ > text.size() - start) {
        start_ = start;
        stale_ = false;
        qsizetype length = std::min(shownLimit, text.size() - start_);
        // The window may thus be one longer than shownLimit, 1025 characters, to finish a pair at
        // its right edge.
        if (start_ + length < text.size() && text.at(start_ + length).isLowSurrogate()) ++length;
        shownLength_ = length;
        const QString shown = text.mid(start_, length);
        // This comes before the caret is placed because setText() moves the base's caret to the
        // end and drops its selection.
        if (shown != QLineEdit::text()) setText(shown);
    }
    // Positions outside the window stick to its edges. With the window at 2488, a selection from
    // 100 to 3000 is shown from 0 to 512, so its visible part is still marked.
    const auto inWindow = [this](qsizetype position) {
        return int(std::clamp<qsizetype>(position - start_, 0, shownLength_));
    };
    const int anchor = inWindow(model_.anchor());
    const int shownCaret = inWindow(caret);
    if (anchor == shownCaret || !model_.hasSelectedText()) {
        deselect();
        setCursorPosition(shownCaret);
    } else {
        setSelection(anchor, shownCaret - anchor);  // the caret ends at the selection's moving end
    }
    showing_ = false;
}

template <typename Edit>
void LongTextEdit::edit(Edit&& change) {
    // QLineEdit::setMaxLength() is not virtual, so a call through a base pointer bypasses this
    // class's method. The limit is therefore read from the base again before each edit.
    model_.setMaxLength(maxLength());
    // Comparing revisions tells whether the text changed without comparing two long strings.
    const quint64 before = model_.revision();
    std::forward<Edit>(change)();
    const bool changed = model_.revision() != before;
    if (changed) stale_ = true;
    showModel();
    // Emitted last, when base and model agree again, and with the whole text rather than the
    // window's.
    if (changed) emit textEdited(model_.text());
}

void LongTextEdit::adoptShownSelection() {
    if (showing_) return;
    // QLineEdit selects all of what it holds by itself on a Tab into the box.
    if (selectionLength() == shownLength_ && shownLength_ > 0 && cursorPosition() == shownLength_) {
        // With 5000 characters and 1024 shown, a selection of the entire window with the caret at
        // its end becomes a selection of all 5000. showModel() then follows the model's caret.
        model_.selectAll();
        showModel();
        return;
    }
    const qsizetype caret = start_ + cursorPosition();
    qsizetype anchor = caret;
    if (hasSelectedText()) {
        const qsizetype first = start_ + selectionStart();
        const qsizetype end = first + selectionLength();
        // The anchor is the end the caret is not at. With start_ 200, a shown selection of 5 from
        // 10 and the caret at 10, the caret becomes 210 and the anchor 215.
        anchor = caret == first ? end : first;
    }
    model_.setSelection(anchor, caret);
}

void LongTextEdit::adoptShownText(const QString& shown) {
    if (showing_) return;
    // An edit QLineEdit made by itself: what it shows takes the window's place.
    QString whole = model_.text();
    // shownLength_ must still be the length before the base's edit here, as it says how much of
    // the whole text the new slice replaces. It is updated only afterwards.
    whole.replace(start_, shownLength_, shown);
    model_.setText(whole, start_ + cursorPosition());
    shownLength_ = shown.size();
    // The slice may now be longer or shorter than a proper window; the next showModel() cuts it
    // afresh.
    stale_ = true;
}

// An empty selection leaves the clipboard as it was. Outside Normal echo nothing is copied, so the
// cutting keys in editKey() then delete without copying.
void LongTextEdit::copySelection(QClipboard::Mode mode) const {
    const QString selected = model_.selectedText();
    if (!selected.isEmpty() && echoMode() == QLineEdit::Normal) QGuiApplication::clipboard()->setText(selected, mode);
}

// Changes the model only. Its callers, editKey() and the menu's Undo entry, run inside edit(),
// which shows the result.
void LongTextEdit::undo() {
    // Outside the normal echo undo only clears the box, as in QLineEdit.
    if (echoMode() == QLineEdit::Normal) {
        model_.undo();
    } else {
        model_.selectAll();
        model_.removeSelectedText();
        model_.separate();
    }
}

// Has to run inside edit(), since it touches only the model. The first matching branch wins, so
// standard bindings come before Backspace and typing. A matched key returns true even when a
// read-only box does nothing with it, and so never reaches the base's key handler.
bool LongTextEdit::editKey(const QKeyEvent& event) {
    using Key = QKeySequence::StandardKey;
    const auto is = [&event](Key key) { return event.matches(key); };
    const bool readOnly = isReadOnly();
    const bool plain = echoMode() == QLineEdit::Normal;
    LineModel& m = model_;
    // Outside Normal echo a word step runs to the end or start of the text, so the caret does not
    // give away where the hidden words are divided.
    const auto wordForward = [&](bool mark) { m.moveCursor(plain ? m.nextWord(m.cursor()) : m.text().size(), mark); };
    const auto wordBack = [&](bool mark) { m.moveCursor(plain ? m.previousWord(m.cursor()) : 0, mark); };
    const auto characterStep = [&](bool forward, bool mark) {
        // With 3 to 8 selected and the caret at 8, Right goes to 8 and Left to 3. Under the
        // Windows scheme both step on from the caret instead, Right to 9 and Left to 7.
        if (!mark && m.hasSelectedText() && arrowsCollapseSelection()) {
            m.moveCursor(forward ? m.selectionEnd() : m.selectionStart(), false);
        } else {
            m.moveCursor(forward ? m.nextCharacter(m.cursor()) : m.previousCharacter(m.cursor()), mark);
        }
    };
    if (is(Key::Undo)) {
        if (!readOnly) undo();
    } else if (is(Key::Redo)) {
        if (!readOnly && plain) m.redo();
    } else if (is(Key::SelectAll)) {
        m.selectAll();
    } else if (is(Key::Copy)) {
        copySelection(QClipboard::Clipboard);
    } else if (is(Key::Paste)) {
        if (!readOnly) {
            // Under X's keys Ctrl+Shift+Insert pastes the X selection.
            const bool selection = arrowsCollapseSelection() &&
                                   event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                                   event.key() == Qt::Key_Insert;
            m.paste(QGuiApplication::clipboard()->text(selection ? QClipboard::Selection : QClipboard::Clipboard));
        }
    } else if (is(Key::Cut)) {
        if (!readOnly && m.hasSelectedText()) {
            copySelection(QClipboard::Clipboard);
            m.del();
        }
    } else if (is(Key::DeleteEndOfLine)) {
        if (!readOnly) {
            // The range from caret to end takes the place of whatever was selected before.
            m.setSelection(m.cursor(), m.text().size());
            copySelection(QClipboard::Clipboard);
            m.del();
        }
    } else if (is(Key::MoveToStartOfLine) || is(Key::MoveToStartOfBlock)) {
        m.moveCursor(0, false);
    } else if (is(Key::MoveToEndOfLine) || is(Key::MoveToEndOfBlock)) {
        m.moveCursor(m.text().size(), false);
    } else if (is(Key::SelectStartOfLine) || is(Key::SelectStartOfBlock)) {
        m.moveCursor(0, true);
    } else if (is(Key::SelectEndOfLine) || is(Key::SelectEndOfBlock)) {
        m.moveCursor(m.text().size(), true);
    } else if (is(Key::MoveToNextChar)) {
        characterStep(true, false);
    } else if (is(Key::SelectNextChar)) {
        characterStep(true, true);
    } else if (is(Key::MoveToPreviousChar)) {
        characterStep(false, false);
    } else if (is(Key::SelectPreviousChar)) {
        characterStep(false, true);
    } else if (is(Key::MoveToNextWord)) {
        wordForward(false);
    } else if (is(Key::MoveToPreviousWord)) {
        if (plain || !readOnly) wordBack(false);
    } else if (is(Key::SelectNextWord)) {
        wordForward(true);
    } else if (is(Key::SelectPreviousWord)) {
        wordBack(true);
    } else if (is(Key::Delete)) {
        if (!readOnly) m.del();
    } else if (is(Key::DeleteEndOfWord)) {
        // Qt 6.4 moves the selection's end a word on and deletes what is
        // then selected, or the next character when that is nothing.
        if (!readOnly) {
            wordForward(true);
            m.del();
        }
    } else if (is(Key::DeleteStartOfWord)) {
        if (!readOnly) {  // backwards, an empty selection deletes nothing
            wordBack(true);
            if (m.hasSelectedText()) m.del();
        }
    } else if (is(Key::DeleteCompleteLine)) {
        if (!readOnly) {
            m.setSelection(0, m.text().size());
            copySelection(QClipboard::Clipboard);
            m.del();
        }
    } else if (event.key() == Qt::Key_Backspace) {
        if (!readOnly) {
            if (event.modifiers() & Qt::ControlModifier) {
                wordBack(true);
                m.del();
            } else {
                m.backspace();
            }
        }
    } else if (!readOnly && typesText(event)) {
        m.insert(event.text());  // a narrower box has filtered its keys already
        return true;  // typing leaves the X selection alone
    } else {
        return false;
    }
    // Where the platform has an X selection, the text selected after the key goes there.
    // copySelection() skips an empty selection, so merely moving the caret does not wipe it.
    if (QGuiApplication::clipboard()->supportsSelection()) copySelection(QClipboard::Selection);
    return true;
}

// Asked by inputMethodEvent() before it commits text; editKey() inserts typed text without asking.
bool LongTextEdit::admitsInput(const QString&) const {
    return true;
}

void LongTextEdit::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return;
    bool taken = false;
    // For a key that editKey() refuses, the model stays as it was, so nothing is emitted before
    // the base gets the key.
    if (!enter) edit([&] { taken = editKey(*event); });
    if (taken) {
        event->accept();
        return;
    }
    // Enter, and keys that edit nothing, are QLineEdit's (its signals, the
    // key going on to the window when ignored).
    QLineEdit::keyPressEvent(event);
}

void LongTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    // Text the box refuses is composed and then not put in.
    const QString commit = admitsInput(event->commitString()) ? event->commitString() : QString();
    // The comparison needs the composed text of the previous event, which is why preedit_ is
    // stored only after the edit.
    const bool gettingInput = !commit.isEmpty() || event->preeditString() != preedit_ ||
                              event->replacementLength() > 0;
    edit([&] { model_.commitInput(commit, event->replacementStart(), event->replacementLength(), gettingInput); });
    preedit_ = event->preeditString();
    // QLineEdit draws what is being composed, at the caret it has been given.
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    // The base gets the composed text without the commit string, which the model already holds and
    // would otherwise be put in twice. showing_ stops the base's signals from feeding back
    // meanwhile.
    showing_ = true;
    QLineEdit::inputMethodEvent(&composing);
    showing_ = false;
    event->accept();
}

void LongTextEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) return QLineEdit::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    edit([&] {
        // The third click of a triple arrives as an ordinary press, so it is told by time and
        // distance from the last double click. The timer is invalid until the first double click,
        // which is checked before elapsed() is asked.
        const bool triple = tripleClick_.isValid() && tripleClick_.elapsed() < QApplication::doubleClickInterval() &&
                            (at - tripleClickAt_).manhattanLength() < QApplication::startDragDistance();
        if (triple) {
            model_.selectAll();
        } else {
            // wholeAt() adds the window's start: position 10 in a window from 257 is 267. It must
            // be worked out before showModel() can shift the window.
            model_.moveCursor(wholeAt(at), event->modifiers() & Qt::ShiftModifier);
        }
    });
    event->accept();
}

void LongTextEdit::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    // The anchor stays put. When the caret comes within windowMargin of an edge with more text
    // beyond it, showModel() recentres the window and the drag can go on.
    edit([&] { model_.moveCursor(wholeAt(event->position().toPoint()), true); });
}

void LongTextEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (!QGuiApplication::clipboard()->supportsSelection()) return;
    if (event->button() == Qt::LeftButton) {
        copySelection(QClipboard::Selection);
    } else if (event->button() == Qt::MiddleButton && !isReadOnly()) {
        // The X selection goes in at the caret the press has put.
        edit([&] {
            // Shift in the press may have left a selection; dropping it makes the text go in at
            // the caret without replacing anything.
            model_.deselect();
            model_.insert(QGuiApplication::clipboard()->text(QClipboard::Selection));
        });
    }
}

void LongTextEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    edit([&] { model_.selectWordAt(wholeAt(at)); });
    tripleClick_.start();
    tripleClickAt_ = at;
}

void LongTextEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (!menu) return;
    const bool selected = model_.hasSelectedText();
    const bool plain = echoMode() == QLineEdit::Normal;
    const bool writable = !isReadOnly();
    // Qt's entries act on what QLineEdit holds; each is swapped for an entry
    // of this box acting on the whole text, same caption.
    const auto swap = [&](QAction* old, bool enabled, auto act) {
        // The menu owns the new action, so it goes when the menu is deleted.
        auto* mine = new QAction(old->icon(), old->text(), menu);
        mine->setShortcut(old->shortcut());
        mine->setEnabled(enabled);
        connect(mine, &QAction::triggered, this, [this, act] { edit(act); });
        menu->insertAction(old, mine);
        menu->removeAction(old);
    };
    // actions() returns a list of its own, so entries can be swapped during the loop.
    for (QAction* action : menu->actions()) {
        const QString caption = action->text();
        // Captions are looked up in QLineEdit's translation context so that they match in other
        // languages too, and by their beginning because a shortcut may follow.
        if (caption.startsWith(QLineEdit::tr("&Undo"))) {
            swap(action, writable && model_.isUndoAvailable(), [this] { undo(); });
        } else if (caption.startsWith(QLineEdit::tr("&Redo"))) {
            swap(action, writable && plain && model_.isRedoAvailable(), [this] { model_.redo(); });
        } else if (caption.startsWith(QLineEdit::tr("Cu&t"))) {
            swap(action, selected && plain && writable, [this] {
                copySelection(QClipboard::Clipboard);
                model_.del();
            });
        } else if (caption.startsWith(QLineEdit::tr("&Copy"))) {
            swap(action, selected && plain, [this] { copySelection(QClipboard::Clipboard); });
        } else if (caption.startsWith(QLineEdit::tr("&Paste"))) {
            swap(action, action->isEnabled(),
                 [this] { model_.paste(QGuiApplication::clipboard()->text(QClipboard::Clipboard)); });
        } else if (caption == QLineEdit::tr("Delete")) {
            swap(action, selected && writable, [this] {
                model_.removeSelectedText();
                model_.separate();
            });
        } else if (caption.startsWith(QLineEdit::tr("Select All"))) {
            swap(action, !model_.text().isEmpty() && !(selected && model_.selectedText() == model_.text()),
                 [this] { model_.selectAll(); });
        }
    }
    // exec() returns only once the menu has closed, so deleting it afterwards is in order.
    menu->exec(event->globalPos());
    delete menu;
}

void LongTextEdit::dropEvent(QDropEvent* event) {
    const QMimeData* mime = event->mimeData();
    if (isReadOnly() || !mime || !mime->hasText()) return QLineEdit::dropEvent(event);
    // Taken before the edit, while the window is still the one the pointer is over.
    const qsizetype at = wholeAt(event->position().toPoint());
    edit([&] {
        model_.moveCursor(at, false);
        model_.paste(mime->text());
    });
    event->setDropAction(Qt::CopyAction);  // a move would leave the dragged text behind in the source
    event->accept();
}

}  // namespace lanzhou::forms::qt
