#pragma once
// The text, caret, selection and undo history of a one-line edit box, with
// the editing rules of QLineEdit, for texts of any length: nothing here lays
// out more of the text than the few characters around the place it looks at.
//
// The history keeps QLineEdit's own steps (a typed character, a character
// deleted, a selection restored, a separator between undo steps), so undo
// and redo stop where QLineEdit's do; runs of like steps are stored as one
// entry, so a pasted megabyte costs its characters once.

#include <vector>

#include <QByteArray>
#include <QString>

namespace lanzhou::forms::qt {

class LineModel {
public:
    // QLineEdit's command kinds in its order: undo and redo compare them.
    enum class Step { Separator, Insert, Remove, Delete, RemoveSelection, DeleteSelection, SetSelection };

    const QString& text() const { return text_; }
    // Counts the changes of the text, so that a caller can tell one happened.
    quint64 revision() const { return revision_; }
    qsizetype cursor() const { return cursor_; }
    qsizetype selectionStart() const { return selStart_; }
    qsizetype selectionEnd() const { return selEnd_; }
    bool hasSelectedText() const { return !text_.isEmpty() && selEnd_ > selStart_; }
    // The fixed end of the selection (the caret when nothing is selected).
    qsizetype anchor() const;
    QString selectedText() const;

    // Replaces the text and forgets the history; the caret goes to `cursor`
    // (the end when out of range).
    void setText(const QString& text, qsizetype cursor);
    void setMaxLength(qsizetype length) { maxLength_ = length; }

    void moveCursor(qsizetype position, bool mark);
    void setSelection(qsizetype anchor, qsizetype caret);
    void selectAll();
    void deselect();
    // One character (a whole grapheme) or one word on.
    qsizetype nextCharacter(qsizetype position) const { return step(position, true, false); }
    qsizetype previousCharacter(qsizetype position) const { return step(position, false, false); }
    qsizetype nextWord(qsizetype position) const { return step(position, true, true); }
    qsizetype previousWord(qsizetype position) const { return step(position, false, true); }
    void selectWordAt(qsizetype position);

    // Edits as QLineEdit's functions of the same names make them.
    void insert(const QString& text);
    void backspace();
    void del();
    void removeSelectedText();
    void paste(const QString& clip);
    void separate() { separator_ = true; }
    // Input-method text: removes `length` characters `start` from the caret
    // (after the selection is gone) and types `commit` there.
    void commitInput(const QString& commit, qsizetype start, qsizetype length, bool removeSelection);

    bool isUndoAvailable() const { return undoState_ > 0; }
    bool isRedoAvailable() const { return undoState_ < runs_.size(); }
    void undo();
    void redo();
    void clearHistory();
    // What the history holds, in characters kept for it.
    qsizetype historySize() const;

private:
    // Characters kept for the history: a byte each while they all are
    // Latin-1 (digits, the common case), else UTF-16.
    class Kept {
    public:
        Kept() = default;
        explicit Kept(const QString& text) { append(text); }
        qsizetype size() const { return narrow_ ? latin_.size() : wide_.size(); }
        bool isEmpty() const { return size() == 0; }
        QString text() const { return narrow_ ? QString::fromLatin1(latin_) : wide_; }
        void append(const QString& text);

    private:
        bool narrow_ = true;
        QByteArray latin_;
        QString wide_;
    };
    // Consecutive commands of one kind whose positions move by `stride`.
    struct Run {
        Step type;
        qsizetype first = 0;
        qsizetype stride = 0;
        Kept chars;  // one per command; none for selections and separators
        qsizetype selStart = -1, selEnd = -1;
        qsizetype count() const { return chars.isEmpty() ? 1 : chars.size(); }
        qsizetype at(qsizetype i) const { return first + stride * i; }
    };
    qsizetype step(qsizetype position, bool forward, bool words) const;
    // Records `chars.size()` commands of `type` at first, first + stride, ...
    // A separator due first records the caret at `separatorCaret` (-1: where it is).
    void addCommands(Step type, qsizetype first, qsizetype stride, const QString& chars, qsizetype selStart,
                     qsizetype selEnd, qsizetype separatorCaret = -1);
    void addMark(Step type, qsizetype position, qsizetype selStart, qsizetype selEnd);
    void internalInsert(const QString& text);
    void deleteAt(qsizetype count, bool wasBackspace);
    void undoRun(const Run& run);
    void redoRun(const Run& run);

    QString text_;
    qsizetype cursor_ = 0;
    qsizetype selStart_ = 0;
    qsizetype selEnd_ = 0;
    qsizetype maxLength_ = 32767;
    bool separator_ = false;
    quint64 revision_ = 0;
    std::vector<Run> runs_;
    std::size_t undoState_ = 0;  // runs done
};

}  // namespace lanzhou::forms::qt
