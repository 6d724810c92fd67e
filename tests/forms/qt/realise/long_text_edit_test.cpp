// The edit box's text past what QLineEdit is given whole: where the window
// onto it lies, and editing through the window against a plain model of a
// line edit.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <random>
#include <string>

#include "forms/qt/realise/long_text_edit.h"
#include "tests/support/qt_harness.h"

namespace lanzhou::forms::qt {
namespace {

constexpr qsizetype span = LongTextEdit::shownLimit;
constexpr qsizetype margin = LongTextEdit::windowMargin;

struct WindowCase {
    const char* name;
    qsizetype length, caret, current, expected;
};

TEST(WindowStartTest, StaysWhileTheCaretKeepsItsMarginAndCentresOtherwise) {
    const WindowCase cases[] = {
        {"a text that fits is shown whole", span, 900, 0, 0},
        {"caret well inside stays", 10'000, 500, 0, 0},
        {"caret near the start of the text itself stays", 10'000, 3, 0, 0},
        {"caret past the right margin centres", 10'000, span - margin + 1, 0, span - margin + 1 - span / 2},
        {"caret on the right margin stays", 10'000, span - margin, 0, 0},
        {"caret under the left margin centres", 10'000, 5000 + margin - 1, 5000, 5000 + margin - 1 - span / 2},
        {"caret at the end of the text keeps the last window", 10'000, 10'000, 10'000 - span, 10'000 - span},
        {"caret outside the window centres", 10'000, 9000, 0, 9000 - span / 2},
        {"centring never passes the text's end", 10'000, 9990, 0, 10'000 - span},
        {"centring never passes the text's start", 10'000, 10, 5000, 0},
        {"a window past the end is pulled back", 10'000, 9500, 20'000, 10'000 - span},
    };
    for (const WindowCase& c : cases) {
        EXPECT_EQ(windowStart(c.length, c.caret, c.current, span, margin), c.expected) << c.name;
    }
}

// A line edit reduced to what these keys do to a text of plain letters.
struct Model {
    QString text;
    qsizetype anchor = 0;
    qsizetype caret = 0;

    qsizetype low() const { return std::min(anchor, caret); }
    qsizetype high() const { return std::max(anchor, caret); }
    bool selected() const { return anchor != caret; }
    void put(qsizetype at) { anchor = caret = at; }
    void removeSelection() {
        text.remove(low(), high() - low());
        put(low());
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers, QChar typed) {
        const bool shift = modifiers & Qt::ShiftModifier;
        const qsizetype end = text.size();
        switch (key) {
        case Qt::Key_Left:
            if (shift) caret = std::max<qsizetype>(0, caret - 1);
            else put(std::max<qsizetype>(0, caret - 1));  // QLineEdit's way, selection or not
            break;
        case Qt::Key_Right:
            if (shift) caret = std::min(end, caret + 1);
            else put(std::min(end, caret + 1));
            break;
        case Qt::Key_Home: shift ? void(caret = 0) : put(0); break;
        case Qt::Key_End: shift ? void(caret = end) : put(end); break;
        case Qt::Key_Backspace:
            if (!selected() && caret > 0) anchor = caret - 1;
            removeSelection();
            break;
        case Qt::Key_Delete:
            if (!selected() && caret < end) anchor = caret + 1;
            removeSelection();
            break;
        case Qt::Key_A:
            if (modifiers & Qt::ControlModifier) {
                anchor = 0;
                caret = end;
                break;
            }
            [[fallthrough]];
        default:
            removeSelection();
            text.insert(caret, typed);
            put(caret + 1);
            break;
        }
    }
};

QString letters(qsizetype length) {
    QString text;
    for (qsizetype i = 0; i < length; ++i) text += QChar(u'a' + char16_t(i % 26));
    return text;
}

class LongTextEditTest : public ::testing::Test {
protected:
    LongTextEdit edit{nullptr};
    void SetUp() override {
        edit.setMaxLength(std::numeric_limits<int>::max());
        edit.resize(120, 24);
    }
    void expectHolds(const QString& text) {
        EXPECT_EQ(edit.content().size(), text.size());
        EXPECT_TRUE(edit.content() == text);
        EXPECT_EQ(edit.showsWindow(), text.size() > span);
        EXPECT_LE(edit.text().size(), 2 * span) << "QLineEdit holds at most a window and what was typed into it";
    }
};

TEST_F(LongTextEditTest, AProgramWriteKeepsTheWholeTextWithTheCaretAtItsStart) {
    const QString text = letters(100'000);
    edit.setContent(text);
    expectHolds(text);
    EXPECT_EQ(edit.wholeCaret(), 0);
    EXPECT_TRUE(edit.text() == text.left(span));
    edit.setContent("5050");
    expectHolds("5050");
}

// Random runs of moves, selections and edits with the caret sweeping far
// past the window's edges; after every key the box holds what the model does.
TEST_F(LongTextEditTest, EditingThroughTheWindowMatchesAPlainLineEdit) {
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Step steps[] = {
        {Qt::Key_Left, Qt::NoModifier},   {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_Left, Qt::ShiftModifier},
        {Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Home, Qt::NoModifier}, {Qt::Key_End, Qt::NoModifier},
        {Qt::Key_Home, Qt::ShiftModifier}, {Qt::Key_End, Qt::ShiftModifier}, {Qt::Key_Backspace, Qt::NoModifier},
        {Qt::Key_Delete, Qt::NoModifier}, {Qt::Key_X, Qt::NoModifier},   {Qt::Key_A, Qt::ControlModifier},
    };
    testsupport::setWatchdogSeconds(180);  // some 60,000 keys, slow under the sanitizers
    std::mt19937 random(13);
    Model model{letters(3 * span), 0, 0};
    edit.setContent(model.text);
    for (int round = 0; round < 400; ++round) {
        const Step& step = steps[random() % std::size(steps)];
        // Moves come in runs long enough to cross the window's margins.
        const bool move = step.key == Qt::Key_Left || step.key == Qt::Key_Right;
        const int repeats = move ? int(random() % 700) + 1 : int(random() % 3) + 1;
        for (int i = 0; i < repeats; ++i) {
            QTest::keyClick(&edit, step.key, step.modifiers);
            model.press(step.key, step.modifiers, QChar(u'x'));
        }
        SCOPED_TRACE("round " + std::to_string(round) + ", key " + std::to_string(step.key));
        ASSERT_TRUE(edit.content() == model.text) << edit.content().size() << " against " << model.text.size();
        ASSERT_EQ(edit.wholeCaret(), model.caret);
        ASSERT_EQ(edit.wholeAnchor(), model.anchor);
        ASSERT_LE(edit.text().size(), 2 * span);
        // Keep the text long enough for the window to matter.
        if (model.text.size() < 2 * span) {
            model.text += letters(2 * span);
            edit.setContent(model.text);
            model.put(0);
        }
    }
}

TEST_F(LongTextEditTest, APasteOverTheSelectionIsKeptWhole) {
    edit.setContent("12345");
    edit.setSelection(1, 3);  // "234"
    const QString pasted = letters(50'000);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    expectHolds("1" + pasted + "5");
    EXPECT_EQ(edit.wholeCaret(), 1 + pasted.size());
    QTest::keyClick(&edit, Qt::Key_7);
    expectHolds("1" + pasted + "75");
}

TEST_F(LongTextEditTest, SelectAllCopiesAndCutsTheWholeText) {
    const QString text = letters(20'000);
    edit.setContent(text);
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().size(), text.size());
    expectHolds(text);
    QApplication::clipboard()->clear();
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text() == text);
    expectHolds("");
}

TEST_F(LongTextEditTest, TypingPastTheLimitTakesUpTheWindowAndDeletingLeavesIt) {
    Model model;
    for (qsizetype i = 0; i < span + 10; ++i) {
        QTest::keyClick(&edit, Qt::Key_1);
        model.press(Qt::Key_1, Qt::NoModifier, QChar(u'1'));
    }
    expectHolds(model.text);
    for (int i = 0; i < 20; ++i) QTest::keyClick(&edit, Qt::Key_Backspace);
    expectHolds(model.text.left(span - 10));
    EXPECT_EQ(edit.cursorPosition(), span - 10);
}

TEST_F(LongTextEditTest, AReadOnlyBoxRefusesTheEditsAndStillCopies) {
    const QString text = letters(5000);
    edit.setContent(text);
    edit.setReadOnly(true);
    QApplication::clipboard()->setText("pasted");
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_V, Qt::ControlModifier}, {Qt::Key_A, Qt::ControlModifier},
                                        {Qt::Key_Delete, Qt::NoModifier}, {Qt::Key_X, Qt::ControlModifier},
                                        {Qt::Key_K, Qt::ControlModifier}, {Qt::Key_Z, Qt::NoModifier}}) {
        QTest::keyClick(&edit, key, modifiers);
    }
    expectHolds(text);
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text() == text);
}

}  // namespace
}  // namespace lanzhou::forms::qt
