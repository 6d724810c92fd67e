#include "forms/qt/realise/long_text_edit.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace lanzhou::forms::qt {

qsizetype windowStart(qsizetype length, qsizetype caret, qsizetype current, qsizetype span, qsizetype margin) {
    if (length <= span) return 0;
    const qsizetype last = length - span;
    current = std::clamp<qsizetype>(current, 0, last);
    const bool clearOfStart = current == 0 || caret >= current + margin;
    const bool clearOfEnd = current == last || caret <= current + span - margin;
    if (caret >= current && caret <= current + span && clearOfStart && clearOfEnd) return current;
    return std::clamp<qsizetype>(caret - span / 2, 0, last);
}

namespace {

bool matchesAny(const QKeyEvent& event, std::initializer_list<QKeySequence::StandardKey> keys) {
    return std::any_of(keys.begin(), keys.end(), [&](QKeySequence::StandardKey key) { return event.matches(key); });
}

}  // namespace

LongTextEdit::LongTextEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this](const QString& shown) { onShownTextChanged(shown); });
}

void LongTextEdit::setContent(const QString& text) {
    chosenValid_ = false;
    if (text.size() <= shownLimit) {
        windowed_ = false;
        whole_ = QString();
        showing_ = true;
        setText(text);
        showing_ = false;
    } else {
        whole_ = text;
        windowed_ = true;
        start_ = 0;
        windowStale_ = true;
        show({0, 0});
    }
    // A result is on screen as soon as the handler has written it, not after
    // whatever else the event loop has queued.
    if (isVisible()) repaint();
}

QString LongTextEdit::content() const {
    return windowed_ ? whole_ : text();
}

LongTextEdit::Span LongTextEdit::shownSelection() const {
    Span shown;
    shown.caret = cursorPosition();
    shown.anchor = shown.caret;
    if (hasSelectedText()) {
        const qsizetype first = selectionStart();
        const qsizetype end = first + selectionLength();
        shown.anchor = shown.caret == first ? end : first;
    }
    return shown;
}

LongTextEdit::Span LongTextEdit::chosen() const {
    const Span shown = shownSelection();
    if (!windowed_) return shown;
    // QLineEdit shows only the window's part of a wider selection; as long as
    // it still shows what it was given, the wider one stands.
    if (chosenValid_ && shown == shownChosen_) return chosen_;
    return {start_ + shown.anchor, start_ + shown.caret};
}

bool LongTextEdit::selectionPastWindow(const Span& selection) const {
    return windowed_ && (selection.low() < start_ || selection.high() > start_ + shownLength_);
}

void LongTextEdit::show(Span selection) {
    qsizetype start = windowStart(whole_.size(), selection.caret, start_, shownLimit, windowMargin);
    if (start > 0 && whole_.at(start).isLowSurrogate()) --start;  // never half a character at either edge
    if (start != start_ || windowStale_) {
        start_ = start;
        windowStale_ = false;
        qsizetype length = std::min(shownLimit, whole_.size() - start_);
        if (start_ + length < whole_.size() && whole_.at(start_ + length - 1).isHighSurrogate()) ++length;
        shownLength_ = length;
        showing_ = true;
        setText(whole_.mid(start_, length));
        showing_ = false;
    }
    const auto inWindow = [this](qsizetype position) {
        return int(std::clamp<qsizetype>(position - start_, 0, shownLength_));
    };
    const int anchor = inWindow(selection.anchor);
    const int caret = inWindow(selection.caret);
    showing_ = true;
    if (anchor == caret) {
        setCursorPosition(caret);
    } else {
        setSelection(anchor, caret - anchor);  // the caret ends at the selection's moving end
    }
    showing_ = false;
    chosen_ = selection;
    shownChosen_ = shownSelection();
    chosenValid_ = true;
}

void LongTextEdit::settle(std::optional<Span> given) {
    if (showing_) return;
    if (!windowed_) {
        if (text().size() <= shownLimit) return;
        const Span selection = given.value_or(shownSelection());
        whole_ = text();
        windowed_ = true;
        start_ = 0;
        windowStale_ = true;
        chosenValid_ = false;
        show(selection);
        return;
    }
    const Span selection = given.value_or(chosen());
    if (whole_.size() > shownLimit) {
        show(selection);
        return;
    }
    // Short again: QLineEdit takes the whole text back (it may hold all of it already).
    const bool shownWhole = start_ == 0 && !windowStale_ && shownLength_ == whole_.size();
    const QString text = std::exchange(whole_, QString());
    windowed_ = false;
    chosenValid_ = false;
    showing_ = true;
    if (!shownWhole) setText(text);
    if (selection.anchor == selection.caret) {
        setCursorPosition(int(selection.caret));
    } else {
        setSelection(int(selection.anchor), int(selection.caret - selection.anchor));
    }
    showing_ = false;
}

void LongTextEdit::onShownTextChanged(const QString& shown) {
    if (showing_) return;
    if (windowed_) {
        whole_.replace(start_, shownLength_, shown);
        shownLength_ = shown.size();
        chosenValid_ = false;
    } else if (shown.size() <= shownLimit) {
        return;
    }
    // Edits that come through no event of this box (an undo from the context
    // menu, say) settle once control is back in the event loop.
    QMetaObject::invokeMethod(this, [this] { settle(); }, Qt::QueuedConnection);
}

void LongTextEdit::replace(Span selection, QString text) {
    if (!windowed_) {
        whole_ = QLineEdit::text();
        windowed_ = true;
        start_ = 0;
    }
    const qsizetype removed = selection.high() - selection.low();
    const qsizetype room = qsizetype(maxLength()) - (whole_.size() - removed);
    if (text.size() > room) text.truncate(std::max<qsizetype>(0, room));
    whole_.replace(selection.low(), removed, text);
    windowStale_ = true;
    const qsizetype caret = selection.low() + text.size();
    settle(Span{caret, caret});
    emit textEdited(QLineEdit::text());
}

void LongTextEdit::copyWhole(bool cut) {
    const Span selection = chosen();
    if (selection.low() == selection.high() || echoMode() != QLineEdit::Normal) return;
    QGuiApplication::clipboard()->setText(content().mid(selection.low(), selection.high() - selection.low()));
    if (cut && !isReadOnly()) replace(selection, QString());
}

bool LongTextEdit::pasteInto(QClipboard::Mode mode, bool atCaret) {
    if (isReadOnly()) return false;
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    Span selection = chosen();
    if (atCaret) selection.anchor = selection.caret;
    const qsizetype result = content().size() - (selection.high() - selection.low()) + pasted.size();
    if (!windowed_ && result <= shownLimit) return false;  // QLineEdit's own paste will do
    replace(selection, pasted);
    return true;
}

bool LongTextEdit::handleWholeTextKey(QKeyEvent& event) {
    if (event.matches(QKeySequence::Paste)) return pasteInto(QClipboard::Clipboard, false);
    if (!windowed_) return false;
    const Span selection = chosen();
    const qsizetype length = whole_.size();
    using Key = QKeySequence::StandardKey;
    if (event.matches(Key::SelectAll)) {
        show({0, length});
    } else if (event.matches(Key::Copy)) {
        copyWhole(false);
    } else if (event.matches(Key::Cut)) {
        copyWhole(true);
    } else if (matchesAny(event, {Key::MoveToStartOfLine, Key::MoveToStartOfBlock, Key::MoveToStartOfDocument})) {
        show({0, 0});
    } else if (matchesAny(event, {Key::MoveToEndOfLine, Key::MoveToEndOfBlock, Key::MoveToEndOfDocument})) {
        show({length, length});
    } else if (matchesAny(event, {Key::SelectStartOfLine, Key::SelectStartOfBlock, Key::SelectStartOfDocument})) {
        show({selection.anchor, 0});
    } else if (matchesAny(event, {Key::SelectEndOfLine, Key::SelectEndOfBlock, Key::SelectEndOfDocument})) {
        show({selection.anchor, length});
    } else if (event.matches(Key::DeleteEndOfLine)) {
        if (!isReadOnly()) replace({selection.low(), length}, QString());
    } else if (event.matches(Key::DeleteCompleteLine)) {
        if (!isReadOnly()) replace({0, length}, QString());
    } else if (!selectionPastWindow(selection)) {
        return false;  // QLineEdit acts inside the window
    } else if (event.matches(Key::MoveToPreviousChar)) {
        // As QLineEdit does: one step from the caret, the selection dropped.
        const qsizetype caret = std::max<qsizetype>(0, selection.caret - 1);
        show({caret, caret});
    } else if (event.matches(Key::MoveToNextChar)) {
        const qsizetype caret = std::min(length, selection.caret + 1);
        show({caret, caret});
    } else if (event.matches(Key::SelectPreviousChar)) {
        show({selection.anchor, std::max<qsizetype>(0, selection.caret - 1)});
    } else if (event.matches(Key::SelectNextChar)) {
        show({selection.anchor, std::min(length, selection.caret + 1)});
    } else if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete) {
        if (!isReadOnly()) replace(selection, QString());
    } else {
        const QString typed = event.text();
        const bool command = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (typed.isEmpty() || !typed.at(0).isPrint() || command) return false;
        if (!isReadOnly()) replace(selection, typed);
    }
    return true;
}

void LongTextEdit::keyPressEvent(QKeyEvent* event) {
    if (handleWholeTextKey(*event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
    settle();
}

void LongTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Committed text replaces a selection reaching past the window whole.
    const Span selection = chosen();
    if (!event->commitString().isEmpty() && !isReadOnly() && selectionPastWindow(selection)) {
        replace(selection, QString());
    }
    QLineEdit::inputMethodEvent(event);
    settle();
}

void LongTextEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the X selection at the caret the press has set.
    const bool selectionPaste = event->button() == Qt::MiddleButton &&
                                QGuiApplication::clipboard()->supportsSelection();
    if (selectionPaste && pasteInto(QClipboard::Selection, true)) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    settle();
}

void LongTextEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (!menu) return;
    const Span selection = chosen();
    const bool selected = selection.low() != selection.high();
    const bool plain = echoMode() == QLineEdit::Normal;
    // Qt's entries act on what QLineEdit holds; the ones that must see the
    // whole text are swapped for entries of this box, same captions.
    const auto swap = [&](QAction* old, bool enabled, auto act) {
        auto* mine = new QAction(old->icon(), old->text(), menu);
        mine->setEnabled(enabled);
        connect(mine, &QAction::triggered, this, act);
        menu->insertAction(old, mine);
        menu->removeAction(old);
    };
    for (QAction* action : menu->actions()) {
        const QString caption = action->text();
        if (caption.startsWith(QLineEdit::tr("&Paste"))) {
            swap(action, action->isEnabled(), [this] {
                if (!pasteInto(QClipboard::Clipboard, false)) paste();
            });
        } else if (!windowed_) {
            continue;
        } else if (caption.startsWith(QLineEdit::tr("Cu&t"))) {
            swap(action, selected && plain && !isReadOnly(), [this] { copyWhole(true); });
        } else if (caption.startsWith(QLineEdit::tr("&Copy"))) {
            swap(action, selected && plain, [this] { copyWhole(false); });
        } else if (caption == QLineEdit::tr("Delete")) {
            swap(action, selected && !isReadOnly(), [this] { replace(chosen(), QString()); });
        } else if (caption.startsWith(QLineEdit::tr("Select All"))) {
            swap(action, true, [this] { show({0, whole_.size()}); });
        }
    }
    menu->exec(event->globalPos());
    delete menu;
    settle();
}

void LongTextEdit::dropEvent(QDropEvent* event) {
    const QMimeData* mime = event->mimeData();
    if (!isReadOnly() && mime && mime->hasText()) {
        const QString dropped = mime->text();
        if (windowed_ || text().size() + dropped.size() > shownLimit) {
            const qsizetype at = (windowed_ ? start_ : 0) + cursorPositionAt(event->position().toPoint());
            replace({at, at}, dropped);
            event->setDropAction(Qt::CopyAction);  // a move out of the same box would need the window's part only
            event->accept();
            return;
        }
    }
    QLineEdit::dropEvent(event);
    settle();
}

}  // namespace lanzhou::forms::qt
