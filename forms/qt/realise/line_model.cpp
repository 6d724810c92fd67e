/*
 * Edits a one-line text and records the edits so that undo() and redo() can replay them.
 * Inserting, deleting and pasting come down to internalInsert(), deleteAt() and
 * removeSelectedText(), which change the text and hand their commands to addCommands(); that joins
 * them to the last run where it can. `undoState_` splits the history: runs before it are done,
 * runs from it on can be redone. separate() only raises a flag, and the separator itself is stored
 * with the next recorded command. Positions in the runs hold for the text as it was at that
 * command, so runs must be replayed strictly in order.
 */
#include "forms/qt/realise/line_model.h"

#include <algorithm>

#include <QTextLayout>

namespace lanzhou::forms::qt {

namespace {

// QLineEdit shows these as spaces, and its word steps see them so.
QChar shownAs(QChar c) {
    // Each character is replaced by exactly one, so positions in the stretch still match those in
    // the text. A tab is kept as it is.
    const bool blank = (c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator ||
                       c == QChar::ParagraphSeparator;
    return blank ? QChar(u' ') : c;
}

// QTextLayout's cursor step from `position`, computed on a stretch of the
// text around it: a step looks only at the characters it passes over and a
// few on either side, and a stretch the step runs off is widened and the
// step taken again.
qsizetype layoutStep(const QString& text, qsizetype position, bool forward, QTextLayout::CursorMode mode) {
    constexpr qsizetype context = 32;  // far more than any grapheme rule looks
    for (qsizetype reach = 256;; reach *= 8) {
        // The long side lies in the direction of the step and the short one behind it: forward
        // from 1000 the first stretch runs from 968 to 1256, or to the end of the text.
        qsizetype low = std::max<qsizetype>(0, position - (forward ? context : reach));
        qsizetype high = std::min(text.size(), position + (forward ? reach : context));
        // A stretch must not cut a surrogate pair in two, so each end is moved out by one where it
        // would.
        if (low > 0 && text.at(low).isLowSurrogate()) --low;
        if (high < text.size() && text.at(high).isLowSurrogate()) ++high;
        QString stretch = text.mid(low, high - low);
        for (QChar& c : stretch) c = shownAs(c);
        QTextLayout layout(stretch);
        const int local = int(position - low);
        const qsizetype result =
            low + (forward ? layout.nextCursorPosition(local, mode) : layout.previousCursorPosition(local, mode));
        // A result on the edge of the stretch may just be where the stretch was cut, unless that
        // edge is an end of the text. A word step from 0 over 1000 letters stops at 256, is taken
        // again with a reach of 2048 and then gives 1000.
        const bool ranOff = forward ? (result == high && high < text.size()) : (result == low && low > 0);
        if (!ranOff) return result;
    }
}

// Turns text into the order in which a backward deletion records it, and back again. It works on
// single UTF-16 units, so the halves of a pair swap in the record and are restored by the second
// reversal.
QString reversed(QString text) {
    std::reverse(text.begin(), text.end());
    return text;
}

}  // namespace

void LineModel::Kept::append(const QString& text) {
    const bool latin = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x100; });
    if (narrow_ && latin) {
        latin_ += text.toLatin1();
        return;
    }
    // The first character outside Latin-1 converts what is already kept; from then on everything
    // is appended as UTF-16, even plain digits.
    if (narrow_) {
        wide_ = QString::fromLatin1(latin_);
        latin_.clear();
        narrow_ = false;
    }
    wide_ += text;
}

// As QLineEdit finds the fixed end when it extends a selection: a caret at
// neither end (a redo can leave one so) extends from itself.
qsizetype LineModel::anchor() const {
    if (hasSelectedText() && cursor_ == selStart_) return selEnd_;
    if (hasSelectedText() && cursor_ == selEnd_) return selStart_;
    return cursor_;
}

QString LineModel::selectedText() const {
    return hasSelectedText() ? text_.mid(selStart_, selEnd_ - selStart_) : QString();
}

void LineModel::setText(const QString& text, qsizetype cursor) {
    // The text is cut to the maximum length first, so the caret is checked against what is really
    // kept. The history has to go because its positions refer to the old text.
    text_ = text.left(maxLength_);
    ++revision_;
    selStart_ = selEnd_ = 0;
    cursor_ = (cursor < 0 || cursor > text_.size()) ? text_.size() : cursor;
    clearHistory();
}

void LineModel::clearHistory() {
    runs_.clear();
    undoState_ = 0;
    separator_ = false;
}

qsizetype LineModel::historySize() const {
    qsizetype size = 0;
    // The extra 1 makes runs without characters count too: a run of "abc" and a separator give 4 +
    // 1 = 5.
    for (const Run& run : runs_) size += run.chars.size() + 1;
    return size;
}

void LineModel::deselect() {
    selStart_ = selEnd_ = 0;
}

// A real move ends the current undo step, so typing at a new place is undone on its own. The
// position is not clamped here and must lie within the text.
void LineModel::moveCursor(qsizetype position, bool mark) {
    if (position != cursor_) separate();
    if (mark) {
        const qsizetype fixed = anchor();  // before the caret moves
        selStart_ = std::min(fixed, position);
        selEnd_ = std::max(fixed, position);
    } else {
        deselect();
    }
    cursor_ = position;
}

// The ends may come in either order: anchor 5 and caret 2 select 2 to 5 with the caret at 2.
// Unlike moveCursor(), this starts no new undo step.
void LineModel::setSelection(qsizetype anchor, qsizetype caret) {
    anchor = std::clamp<qsizetype>(anchor, 0, text_.size());
    caret = std::clamp<qsizetype>(caret, 0, text_.size());
    if (anchor == caret) {
        deselect();
    } else {
        selStart_ = std::min(anchor, caret);
        selEnd_ = std::max(anchor, caret);
    }
    cursor_ = caret;
}

void LineModel::selectAll() {
    // With the caret put at 0 and nothing selected, the marked move below takes 0 as its fixed
    // end.
    selStart_ = selEnd_ = cursor_ = 0;
    moveCursor(text_.size(), true);
}

// Nothing lies past either end; inside, QTextLayout's step decides.
qsizetype LineModel::step(qsizetype position, bool forward, bool words) const {
    if (forward ? position >= text_.size() : position <= 0) return position;
    return layoutStep(text_, position, forward, words ? QTextLayout::SkipWords : QTextLayout::SkipCharacters);
}

void LineModel::selectWordAt(qsizetype position) {
    // Going one past the position and then a word back keeps a position at the start of a word on
    // that word. In "ab cd" position 3 goes to 4 and back to 3. From 0 the next word starts at 3,
    // and trimming the blank leaves 0 to 2 selected; the trimming does not go back beyond the
    // position.
    const qsizetype next = std::min(position + 1, text_.size());
    const qsizetype start = previousWord(next);
    moveCursor(start, false);
    qsizetype end = nextWord(start);
    while (end > position && text_.at(end - 1).isSpace()) --end;
    moveCursor(end, true);
}

void LineModel::addCommands(Step type, qsizetype first, qsizetype stride, const QString& chars, qsizetype selStart,
                            qsizetype selEnd, qsizetype separatorCaret) {
    // A new command after an undo discards the undone runs, which no longer fit the text.
    runs_.resize(undoState_);
    // No separator is stored at the start of the history or right after another one.
    if (separator_ && !runs_.empty() && runs_.back().type != Step::Separator) {
        const qsizetype caret = separatorCaret < 0 ? cursor_ : separatorCaret;
        runs_.push_back(Run{Step::Separator, caret, 0, Kept(), selStart_, selEnd_});
    }
    separator_ = false;
    const bool mark = type == Step::Separator || type == Step::SetSelection;
    if (!mark && !runs_.empty()) {
        Run& last = runs_.back();
        // A run of one command has no direction yet; the second one sets it. Typing at 4 and 5
        // gives 1, backspacing at 5 and 4 gives -1, deleting twice at 3 gives 0.
        const qsizetype step = last.count() == 1 ? first - last.first : last.stride;
        // The new command must fall exactly where the run would go on: a run from 4 with stride 1
        // and three characters is joined only at 7. A piece of several characters must also have
        // the run's own stride, as a run has just one.
        const bool joins = last.type == type && last.selStart == selStart && last.selEnd == selEnd &&
                           step >= -1 && step <= 1 && first == last.first + step * last.count() &&
                           (chars.size() == 1 || stride == step);
        if (joins) {
            last.stride = step;
            last.chars.append(chars);
            undoState_ = runs_.size();
            return;
        }
    }
    runs_.push_back(Run{type, first, stride, Kept(chars), selStart, selEnd});
    undoState_ = runs_.size();
}

void LineModel::addMark(Step type, qsizetype position, qsizetype selStart, qsizetype selEnd) {
    addCommands(type, position, 0, QString(), selStart, selEnd);
}

void LineModel::internalInsert(const QString& text) {
    // insert() has already removed the selection by now; this matters when commitInput() is told
    // to keep it.
    if (hasSelectedText()) addMark(Step::SetSelection, cursor_, selStart_, selEnd_);
    const qsizetype remaining = maxLength_ - text_.size();
    if (remaining == 0) return;
    // What does not fit is dropped from the end: with a limit of 10 and 8 characters present,
    // "abcd" adds "ab".
    const QString kept = text.left(remaining);
    if (kept.isEmpty()) return;
    text_.insert(cursor_, kept);
    ++revision_;
    // QLineEdit records each typed character with the caret already past
    // it, so a separator it puts first holds that place.
    addCommands(Step::Insert, cursor_, 1, kept, -1, -1, cursor_ + 1);
    cursor_ += kept.size();
}

// The caret stays put while the following characters move up to it, so repeated deletions share
// one position and join at stride 0. Each character is recorded before it is removed, and the loop
// ends early at the end of the text.
void LineModel::deleteAt(qsizetype count, bool wasBackspace) {
    for (; count > 0 && cursor_ < text_.size(); --count) {
        if (hasSelectedText()) addMark(Step::SetSelection, cursor_, selStart_, selEnd_);
        addCommands(wasBackspace ? Step::Remove : Step::Delete, cursor_, 0, QString(text_.at(cursor_)), -1, -1);
        text_.remove(cursor_, 1);
        ++revision_;
    }
}

void LineModel::insert(const QString& text) {
    removeSelectedText();
    internalInsert(text);
}

void LineModel::backspace() {
    if (hasSelectedText()) {
        removeSelectedText();
    } else if (cursor_ > 0) {
        // deleteAt() removes the character after the caret, so the caret steps back first. With a
        // pair at 3 and 4 and the caret at 5, position 4 goes and then 3.
        --cursor_;
        // Both halves of a pair go, the second first, as QLineEdit records them.
        if (cursor_ > 0 && text_.at(cursor_).isLowSurrogate() && text_.at(cursor_ - 1).isHighSurrogate()) {
            deleteAt(1, true);
            --cursor_;
        }
        deleteAt(1, true);
    }
}

void LineModel::del() {
    if (hasSelectedText()) {
        removeSelectedText();
    } else {
        // Takes a whole grapheme, which may be several UTF-16 units; at the end of the text the
        // difference is 0 and nothing happens.
        deleteAt(nextCharacter(cursor_) - cursor_, false);
    }
}

void LineModel::removeSelectedText() {
    if (!(selStart_ < selEnd_ && selEnd_ <= text_.size())) return;
    separate();
    // Recorded before the deletion, so undo reaches it after the text is back and can select it
    // again.
    addMark(Step::SetSelection, cursor_, selStart_, selEnd_);
    // In "abcdef" with 1 to 5 selected and the caret at 3, the first run takes d, c, b at 3, 2, 1.
    // That leaves "aef", so the second takes e at 5 - 3 + 1 - 2 = 1. Undo puts e back first and
    // then "bcd", ending with the caret at 3.
    if (selStart_ <= cursor_ && cursor_ < selEnd_) {
        // QLineEdit splits the record at the caret so that undo puts it back.
        addCommands(Step::DeleteSelection, cursor_, -1, reversed(text_.mid(selStart_, cursor_ - selStart_ + 1)), -1,
                    1);
        if (selEnd_ - 1 > cursor_) {
            addCommands(Step::DeleteSelection, selEnd_ - cursor_ + selStart_ - 2, -1,
                        reversed(text_.mid(cursor_ + 1, selEnd_ - cursor_ - 1)), -1, -1);
        }
    } else {
        // With the caret at the end of the selection or outside it, one backward run is enough: 1
        // to 5 is recorded from 4 down to 1.
        addCommands(Step::RemoveSelection, selEnd_ - 1, -1, reversed(text_.mid(selStart_, selEnd_ - selStart_)), -1,
                    -1);
    }
    text_.remove(selStart_, selEnd_ - selStart_);
    ++revision_;
    // A caret inside the selection goes to its start, one behind it moves back by the selection's
    // length: for 1 to 5, caret 3 becomes 1 and caret 6 becomes 2.
    if (cursor_ > selStart_) cursor_ -= std::min(cursor_, selEnd_) - selStart_;
    deselect();
}

void LineModel::paste(const QString& clip) {
    // An empty clip still replaces a selection, which deletes it. The separators on both sides
    // make the paste an undo step of its own.
    if (clip.isEmpty() && !hasSelectedText()) return;
    separate();
    insert(clip);
    separate();
}

void LineModel::commitInput(const QString& commit, qsizetype start, qsizetype length, bool removeSelection) {
    if (removeSelection) removeSelectedText();
    // Used only when nothing is committed: the caret moves back by the characters removed before
    // it. Caret 5, start -2 and length 2 give 3.
    qsizetype after = cursor_;
    if (start <= 0) after += commit.size() - std::min(-start, length);
    cursor_ = std::max<qsizetype>(0, cursor_ + start);
    // Borrows the selection to remove the replaced characters, so they are recorded for undo like
    // any selected text.
    if (length > 0) {
        selStart_ = cursor_;
        selEnd_ = cursor_ + length;
        removeSelectedText();
    }
    if (!commit.isEmpty()) {
        internalInsert(commit);
    } else {
        cursor_ = std::clamp<qsizetype>(after, 0, text_.size());
    }
}

// Undo and redo take QLineEdit's commands back and forth one by one and stop
// where it stops; a run is taken whole, as its commands are all of one kind.
void LineModel::undoRun(const Run& run) {
    const qsizetype n = run.count();
    // Separators and selection marks leave the text alone, so the revision does not move for them.
    if (run.type != Step::Separator && run.type != Step::SetSelection) ++revision_;
    switch (run.type) {
    case Step::Separator: return;
    case Step::SetSelection:
        selStart_ = run.selStart;
        selEnd_ = run.selEnd;
        cursor_ = run.first;
        return;
    case Step::Insert:
        // Typing usually runs forward and comes out as one block. setSelection() can put the caret
        // back without a separator, though, so strides 0 and -1 occur too; those are taken out
        // singly, last one first, as each position counts on the earlier insertions.
        if (run.stride == 1 || n == 1) {
            text_.remove(run.first, n);
        } else {
            for (qsizetype i = n - 1; i >= 0; --i) text_.remove(run.at(i), 1);
        }
        cursor_ = run.first;
        return;
    default: break;
    }
    // A backward run lies in the text from its last position on: "edcb" recorded from 4 goes back
    // as "bcde" at 1. At stride 0 the characters are already in text order.
    if (run.stride == -1) {
        text_.insert(run.at(n - 1), reversed(run.chars.text()));
    } else if (run.stride == 0) {
        text_.insert(run.first, run.chars.text());
    } else {
        const QString chars = run.chars.text();
        for (qsizetype i = n - 1; i >= 0; --i) text_.insert(run.at(i), chars.at(i));
    }
    // Backspace and RemoveSelection started with the caret behind the first recorded character,
    // the other deletions with it in front: a backspace from 5 recorded 4 and returns the caret to
    // 5.
    const bool after = run.type == Step::Remove || run.type == Step::RemoveSelection;
    cursor_ = run.first + (after ? 1 : 0);
}

void LineModel::redoRun(const Run& run) {
    const qsizetype n = run.count();
    if (run.type != Step::Separator && run.type != Step::SetSelection) ++revision_;
    switch (run.type) {
    // Unlike undo, redo also restores the selection and caret kept in a separator.
    case Step::Separator:
    case Step::SetSelection:
        selStart_ = run.selStart;
        selEnd_ = run.selEnd;
        cursor_ = run.first;
        return;
    case Step::Insert:
        if (run.stride == 1 || n == 1) {
            text_.insert(run.first, run.chars.text());
        } else {
            const QString chars = run.chars.text();
            for (qsizetype i = 0; i < n; ++i) text_.insert(run.at(i), chars.at(i));
        }
        cursor_ = run.at(n - 1) + 1;
        return;
    default: break;
    }
    if (run.stride == -1) {
        // The lowest position of a backward run is its last: four characters from 4 down are
        // removed as one block at 1.
        text_.remove(run.at(n - 1), n);
    } else if (run.stride == 0 || n == 1) {
        text_.remove(run.first, n);
    } else {
        for (qsizetype i = 0; i < n; ++i) text_.remove(run.at(i), 1);
    }
    selStart_ = run.selStart;
    selEnd_ = run.selEnd;
    cursor_ = run.at(n - 1);
}

void LineModel::undo() {
    if (!isUndoAvailable()) return;
    deselect();
    while (undoState_ > 0) {
        const Run& run = runs_[--undoState_];
        undoRun(run);
        if (run.type == Step::Separator || undoState_ == 0) continue;
        // Relies on the order of the Step values: those below RemoveSelection are separators and
        // single-character edits. Replacing a selection by typing records SetSelection, a
        // selection removal and an Insert; undo goes back through all three and stops with the
        // separator before them still in place.
        const Step next = runs_[undoState_ - 1].type;
        if (next != run.type && next < Step::RemoveSelection &&
            (run.type < Step::RemoveSelection || next == Step::Separator)) {
            break;
        }
    }
    // Qt 6.4 starts no new step here: what is typed next joins the step
    // before the one undone.
}

void LineModel::redo() {
    if (!isRedoAvailable()) return;
    deselect();
    while (undoState_ < runs_.size()) {
        const Run& run = runs_[undoState_++];
        redoRun(run);
        if (undoState_ == runs_.size()) break;
        // Mirrors undo: a separator following a run is passed as well, and the stop comes after
        // it, so the next redo() begins with the first command of the next step.
        const Step next = runs_[undoState_].type;
        if (next != run.type && run.type < Step::RemoveSelection && next != Step::Separator &&
            (next < Step::RemoveSelection || run.type == Step::Separator)) {
            break;
        }
    }
}

}  // namespace lanzhou::forms::qt
