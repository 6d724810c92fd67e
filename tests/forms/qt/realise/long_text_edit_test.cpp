// The edit box's text past what QLineEdit is given whole: where the window
// onto it lies, and every edit of the box against a plain QLineEdit holding
// the same text.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include "forms/qt/access/accessibility.h"
#include "forms/properties.h"
#include "forms/qt/realise/control_widgets.h"
#include "forms/qt/realise/long_text_edit.h"
#include "tests/support/qt_harness.h"

namespace lanzhou::forms::qt {
namespace {

// Tests an edit box that hands QLineEdit only a window of a long text, by asking that it behave
// like a QLineEdit holding all of it. A table first pins down the arithmetic that places the
// window. The fixture then keeps both boxes side by side: start() gives them the same text, the
// step helpers translate places in the window into places in the whole text, and agree() compares
// the results. Clipboard differences are only noted during the steps and reported by agree(), so a
// comparison ends with that call. Some tests drive the long box alone and check its content
// directly, as for the context menu and the accessible interface.
constexpr qsizetype span = LongTextEdit::shownLimit;
// The caret has to stay this far from an edge of the window, unless the text itself ends there, or
// the window is placed anew.
constexpr qsizetype margin = LongTextEdit::windowMargin;

// One call of windowStart(): the text's length, the caret and the window's present start go in,
// and the new start is expected back. All are places in the whole text, not in the window.
struct WindowCase {
    const char* name;
    qsizetype length, caret, current, expected;
};

TEST(WindowStartTest, StaysWhileTheCaretKeepsItsMarginAndCentresOtherwise) {
    // The margin itself still belongs to the window. With the window at 0, a caret at span -
    // margin leaves it there, and one place further moves the start to the caret minus span / 2.
    // The result is then held between 0 and length - span: a caret at 10 would centre below 0 and
    // gives 0, and a caret at 9990 of 10,000 would centre past the last full window and gives
    // 10,000 - span.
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
        // A failed EXPECT lets the loop go on, so one wrong row does not hide the others.
        EXPECT_EQ(windowStart(c.length, c.caret, c.current, span, margin), c.expected) << c.name;
    }
}

// Each takes two UTF-16 code units, so the string's size is 8 and character n starts at unit 2 *
// n.
const QString mathDigits = QStringLiteral("𝟏𝟐𝟑😀");  // four characters outside the BMP

// Words of letters and digits between spaces and punctuation, so that word
// keys and double clicks have edges to find; `wide` draws from characters
// outside the BMP.
QString wordyText(qsizetype length, bool wide, std::mt19937& random) {
    // The space stands in it twice, so two separators in five are spaces.
    static const QString separators = QStringLiteral("  .,-");
    QString text;
    while (text.size() < length) {
        const int word = int(random() % 12) + 1;
        for (int i = 0; i < word && text.size() < length; ++i) {
            // A surrogate pair needs two free units. When just one is left a letter fills it, so
            // the text has exactly `length` units and ends in no half character: a length of 5
            // filled by one word is pair, pair, letter.
            if (wide && text.size() + 2 <= length) {
                text += mathDigits.mid(2 * qsizetype(random() % 4), 2);
            } else {
                text += QChar(u'a' + char16_t(random() % 26));
            }
        }
        if (text.size() < length) text += separators.at(qsizetype(random() % std::size_t(separators.size())));
    }
    return text;
}

// The whole text is a single word, so a word key or a double click has to reach as far as the text
// does, beyond the window.
QString digits(qsizetype length) {
    return QString(length, QLatin1Char('7'));
}

// QLineEdit with the caret's place within reach, to click where the caret is.
class PlainEdit : public QLineEdit {
public:
    // cursorRect() is protected in QLineEdit, so it takes a subclass to pass it on.
    QPoint caretPoint() const { return cursorRect().center(); }
};

// Where two texts part, with a few characters of each from there.
std::string difference(const QString& ours, const QString& theirs) {
    // Stops at the first unit that differs, or at the end of the shorter text when it is the
    // beginning of the longer one.
    qsizetype at = 0;
    while (at < ours.size() && at < theirs.size() && ours.at(at) == theirs.at(at)) ++at;
    // Begins 20 units early for context: texts that part at 100 are printed from 80 to 119. Near
    // the start of the text it is held at 0.
    const qsizetype from = std::max<qsizetype>(0, at - 20);
    return "at " + std::to_string(at) + ": \"" + ours.mid(from, 40).toStdString() + "\" against \"" +
           theirs.mid(from, 40).toStdString() + "\"";
}

// The end a Shift key would extend from, by QLineEdit's rule: the end of
// the selection the caret is not at, or the caret when it is at neither.
qsizetype anchorOf(const QLineEdit& edit) {
    const qsizetype caret = edit.cursorPosition();
    if (!edit.hasSelectedText()) return caret;
    const qsizetype first = edit.selectionStart();
    const qsizetype end = first + edit.selectionLength();
    // With a selection from 2 to 7, a caret at 7 gives 2 and a caret at 2 gives 7.
    return caret == first ? end : caret == end ? first : caret;
}

// Both boxes side by side: every step goes to both, each in its own terms,
// and the text, caret, selection and clipboards must agree after it.
class LongTextEditTest : public ::testing::Test {
protected:
    LongTextEdit edit{nullptr};
    // The reference: it holds the whole text itself, so its places need no translation.
    PlainEdit plain;
    void SetUp() override {
        for (QLineEdit* box : {static_cast<QLineEdit*>(&edit), static_cast<QLineEdit*>(&plain)}) {
            // QLineEdit cuts its text at 32,767 characters by default, which would shorten the
            // 200,000-character runs and the big pastes.
            box->setMaxLength(std::numeric_limits<int>::max());
            // The random clicks and drags draw their x from this width of 160.
            box->resize(160, 24);
        }
        // The clipboard belongs to the application and may still hold what an earlier test left.
        QApplication::clipboard()->clear();
    }
    void start(const QString& text) {
        edit.setContent(text);
        plain.setText(text);
        // setText() leaves the caret at the end, while the steps begin with it at the start. It
        // also clears the plain box's undo history, so nothing from before start() can be undone
        // there.
        plain.setCursorPosition(0);
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
        // Each box meets the clipboard as it was, and leaves the same in it.
        QClipboard& clipboard = *QApplication::clipboard();
        const QString before = clipboard.text();
        QString ours;
        for (QWidget* box : {static_cast<QWidget*>(&edit), static_cast<QWidget*>(&plain)}) {
            QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
            // sendEvent() delivers at once, also to a box that is neither shown nor focused, as
            // these are.
            QApplication::sendEvent(box, &press);
            QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
            QApplication::sendEvent(box, &release);
            if (box == &edit) {
                ours = clipboard.text();
                // Without this, a copy made by the long box alone would still lie in the clipboard
                // when the plain box's result is read, and the two would seem to agree.
                clipboard.setText(before);
            }
        }
        // Once false it stays false, so a disagreement in the middle of a run of repeated keys is
        // still there when agree() looks.
        clipboardAgrees = clipboardAgrees && ours == clipboard.text();
    }
    bool clipboardAgrees = true;
    // A click at `x` in the long box; the plain box is clicked on the same
    // character (its caret put there first, as the press would).
    void click(int x, Qt::KeyboardModifiers modifiers) {
        const QPoint at(x, edit.height() / 2);
        // Taken before the click, which may move the window and its start. cursorPositionAt()
        // counts from the start of the window: with shownStart() at 1000, place 12 in the box is
        // place 1012 in the text.
        const qsizetype position = edit.shownStart() + edit.cursorPositionAt(at);
        const bool third = thirdClick(at);
        QTest::mouseClick(&edit, Qt::LeftButton, modifiers, at);
        if (third) {
            // The plain box has to recognise a third click by itself, so it is clicked where its
            // own double click fell and not at `at`.
            QTest::mouseClick(&plain, Qt::LeftButton, modifiers, plainDoubleClickAt);
        } else if (modifiers & Qt::ShiftModifier) {
            // cursorForward() goes by whole characters and backwards for a negative count, so the
            // distance in code units is converted first. Its first argument makes the move extend
            // the selection, as a click with Shift does.
            plain.cursorForward(true, int(graphemesBetween(plain.cursorPosition(), position)));
        } else {
            plain.setCursorPosition(int(position));
        }
    }
    // Soon after a double click and near it, a press is a third click
    // (however many clicks came between).
    bool thirdClick(const QPoint& at) const {
        // The timer is invalid until the first doubleClick(), so before that no press counts as a
        // third. The helpers click at half the box's height each time, so only the distance in x
        // matters.
        return sinceDoubleClick.isValid() && sinceDoubleClick.elapsed() < QApplication::doubleClickInterval() &&
               (at - doubleClickAt).manhattanLength() < QApplication::startDragDistance();
    }
    // A drag from `from` to `to`; the plain box is given the same moves of
    // its caret, the second one extending the selection.
    void drag(int from, int to) {
        const QPoint start(from, edit.height() / 2);
        const QPoint end(to, edit.height() / 2);
        // Read before the press for the same reason as in click(): the drag may move the window.
        const qsizetype pressed = edit.shownStart() + edit.cursorPositionAt(start);
        const bool third = thirdClick(start);
        QTest::mousePress(&edit, Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(&edit, end);
        QTest::mouseRelease(&edit, Qt::LeftButton, Qt::NoModifier, end);
        if (third) {
            // A press that counts as a third click selects the whole text before the mouse moves,
            // so the plain box gets a real third click too, and the move below starts from that
            // selection.
            QTest::mouseClick(&plain, Qt::LeftButton, Qt::NoModifier, plainDoubleClickAt);
        } else {
            plain.setCursorPosition(int(pressed));
        }
        // The end comes from the long box's caret, not from `to`: the two boxes are scrolled
        // differently, so the same x means another character in the plain one. What this step puts
        // to the test is the text and the far end of the selection.
        plain.cursorForward(true, int(graphemesBetween(plain.cursorPosition(), edit.wholeCaret())));
    }
    // Opens the box's context menu and chooses the entry whose caption starts with `caption`.
    void fromContextMenu(const QString& caption) {
        // Callers check the result as soon as this helper returns, so the choice is queued
        // beforehand and made by the menu's own event loop, inside the sendEvent() below.
        QTimer::singleShot(0, [caption] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions()) {
                // Qt may add a tab and the shortcut to a caption, as in "&Undo" followed by
                // Ctrl+Z, so only its beginning is compared.
                if (action->text().startsWith(caption)) action->trigger();
            }
            // Triggering an action from code leaves the menu open, and its event loop would keep
            // running.
            menu->close();
        });
        const QPoint at(5, 5);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, edit.mapToGlobal(at));
        QApplication::sendEvent(&edit, &event);
    }
    void doubleClick(int x, bool triple) {
        const QPoint at(x, edit.height() / 2);
        const qsizetype position = edit.shownStart() + edit.cursorPositionAt(at);
        QTest::mouseDClick(&edit, Qt::LeftButton, Qt::NoModifier, at);
        // Putting the caret there scrolls the plain box to the character, and caretPoint() then
        // gives the place to double-click it.
        plain.setCursorPosition(int(position));
        const QPoint plainAt = plain.caretPoint();
        QTest::mouseDClick(&plain, Qt::LeftButton, Qt::NoModifier, plainAt);
        // From here on thirdClick() can answer true. Both points are kept, because the same
        // character may lie at a different x in each box.
        sinceDoubleClick.start();
        doubleClickAt = at;
        plainDoubleClickAt = plainAt;
        // Comes at the same x and at once, so thirdClick() takes it for the third click.
        if (triple) click(x, Qt::NoModifier);
    }
    QElapsedTimer sinceDoubleClick;
    QPoint doubleClickAt;
    QPoint plainDoubleClickAt;
    void commit(const QString& text) {
        for (QWidget* box : {static_cast<QWidget*>(&edit), static_cast<QWidget*>(&plain)}) {
            // Text being composed is displayed but is not yet part of text(). The second event
            // carries no composed text, which ends the composing, and inserts the committed
            // string.
            QInputMethodEvent composing(text, {});
            QApplication::sendEvent(box, &composing);
            QInputMethodEvent committed;
            committed.setCommitString(text);
            QApplication::sendEvent(box, &committed);
        }
    }
    // Counts the units that are not the second half of a surrogate pair, which equals whole
    // characters here because the test texts have no combining marks. From 0 to 4 over a letter, a
    // pair and a letter it gives 3, and from 4 to 0 it gives -3.
    qsizetype graphemesBetween(qsizetype from, qsizetype to) const {
        const QString& text = plain.text();
        qsizetype count = 0;
        for (qsizetype i = std::min(from, to); i < std::max(from, to); ++i) {
            if (!text.at(i).isLowSurrogate()) ++count;
        }
        return to >= from ? count : -count;
    }
    // The boxes agree; false (with the failure reported) when they do not.
    bool agree(const std::string& step) {
        SCOPED_TRACE(step);
        const QString& whole = edit.content();
        EXPECT_EQ(whole.size(), plain.text().size());
        // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both texts in full, up to
        // 200,000 characters or more each.
        EXPECT_TRUE(whole == plain.text()) << "the texts differ: " << difference(whole, plain.text());
        // A redo can leave QLineEdit's caret past the end of its text (it
        // puts back a place recorded before a later edit); the box's caret
        // goes there too, and is drawn at the end.
        EXPECT_EQ(edit.wholeCaret(), plain.cursorPosition());
        EXPECT_EQ(edit.wholeAnchor(), anchorOf(plain));
        EXPECT_LE(edit.text().size(), span + 1) << "QLineEdit holds at most a window";
        EXPECT_TRUE(clipboardAgrees) << "the boxes left different texts in the clipboard";
        // HasFailure() covers the test so far, so ASSERT_TRUE(agree(...)) also stops a test whose
        // earlier EXPECT failed.
        return !::testing::Test::HasFailure();
    }
};

// `text` is UTF-8 and is what the key would type; it is empty for keys that only move or command.
struct KeyStep {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
};

constexpr auto shift = Qt::ShiftModifier;
constexpr auto ctrl = Qt::ControlModifier;

// Rows are drawn with equal chance. What gets typed comes from the event's text and not from the
// key code, which is why Qt::Key_unknown can stand for a character outside the BMP.
const KeyStep keySteps[] = {
    {Qt::Key_Left, Qt::NoModifier, ""},   {Qt::Key_Right, Qt::NoModifier, ""}, {Qt::Key_Left, shift, ""},
    {Qt::Key_Right, shift, ""},           {Qt::Key_Left, ctrl, ""},            {Qt::Key_Right, ctrl, ""},
    {Qt::Key_Left, ctrl | shift, ""},     {Qt::Key_Right, ctrl | shift, ""},   {Qt::Key_Home, Qt::NoModifier, ""},
    {Qt::Key_End, Qt::NoModifier, ""},    {Qt::Key_Home, shift, ""},           {Qt::Key_End, shift, ""},
    {Qt::Key_Home, ctrl, ""},             {Qt::Key_End, ctrl | shift, ""},     {Qt::Key_Backspace, Qt::NoModifier, ""},
    {Qt::Key_Delete, Qt::NoModifier, ""}, {Qt::Key_Backspace, ctrl, ""},       {Qt::Key_Delete, ctrl, ""},
    {Qt::Key_X, Qt::NoModifier, "x"},     {Qt::Key_Space, Qt::NoModifier, " "}, {Qt::Key_Minus, Qt::NoModifier, "-"},
    {Qt::Key_unknown, Qt::NoModifier, "𝟐"}, {Qt::Key_A, ctrl, ""},            {Qt::Key_C, ctrl, ""},
    {Qt::Key_X, ctrl, ""},                {Qt::Key_V, ctrl, ""},               {Qt::Key_Z, ctrl, ""},
    {Qt::Key_Y, ctrl, ""},                {Qt::Key_Z, ctrl | shift, ""},       {Qt::Key_K, ctrl, ""},
    {Qt::Key_Insert, shift, ""},          {Qt::Key_Delete, shift, ""},         {Qt::Key_Insert, ctrl, ""},
    {Qt::Key_B, Qt::AltModifier, "b"},    {Qt::Key_Return, Qt::NoModifier, "\r"},
};

// Random runs over the whole vocabulary (keys with their modifiers, clicks,
// double and triple clicks, undo and redo, the clipboard, input-method
// commits) on texts of both kinds from 1 to 200,000 characters. A longer run
// is LANZHOU_LONG_TEXT_ROUNDS steps per length, another one
// LANZHOU_LONG_TEXT_SEED.
TEST_F(LongTextEditTest, EditingThroughTheWindowMatchesAPlainLineEdit) {
    testsupport::setWatchdogSeconds(300);
    struct Run {
        qsizetype length;
        int steps;
    };
    const char* asked = std::getenv("LANZHOU_LONG_TEXT_ROUNDS");
    // atoi() gives 0 for something that is not a number, and with 0 or less each run keeps its own
    // count of steps.
    const int extra = asked ? std::atoi(asked) : 0;
    // The longest text gets the fewest steps, as each step ends by comparing the texts whole.
    const Run runs[] = {{1, 150}, {40, 250}, {1500, 300}, {5000, 200}, {200'000, 12}};
    const char* seed = std::getenv("LANZHOU_LONG_TEXT_SEED");
    // The same seed gives the same draws, so a failing run can be repeated. One generator serves
    // all the runs, so another number of steps also changes what the later lengths draw.
    std::mt19937 random(seed ? unsigned(std::atoi(seed)) : 21u);
    for (const bool wide : {false, true}) {
        for (const Run& run : runs) {
            start(wordyText(run.length, wide, random));
            const int steps = extra > 0 ? extra : run.steps;
            for (int i = 0; i < steps; ++i) {
                // Of the 20 values, 0 to 13 press keys, 14 drags, 15 clicks, 16 and 17
                // double-click, 18 pastes and 19 commits from an input method.
                const auto choice = random() % 20;
                std::string step;
                if (choice < 14) {
                    const KeyStep& k = keySteps[random() % std::size(keySteps)];
                    // Moves come in runs long enough to cross the window's margins.
                    const bool move = k.key == Qt::Key_Left || k.key == Qt::Key_Right;
                    // Between 1 and 400 presses, but a single one when the text fits into the
                    // window and there is no margin to cross.
                    const int repeats = move && run.length > span ? int(random() % 400) + 1 : 1;
                    for (int r = 0; r < repeats; ++r) key(k.key, k.modifiers, QString::fromUtf8(k.text));
                    step = "key " + std::to_string(k.key) + " modifiers " + std::to_string(int(k.modifiers)) +
                           " x" + std::to_string(repeats);
                } else if (choice < 15) {
                    // The end lies between -30 and 189, so a drag can leave the 160-wide box on
                    // either side.
                    drag(int(random() % 160), int(random() % 220) - 30);
                    step = "drag";
                } else if (choice < 16) {
                    const bool withShift = random() % 3 == 0;
                    click(int(random() % 160), withShift ? Qt::ShiftModifier : Qt::NoModifier);
                    step = withShift ? "shift click" : "click";
                } else if (choice < 18) {
                    const bool triple = random() % 3 == 0;
                    doubleClick(int(random() % 160), triple);
                    step = triple ? "triple click" : "double click";
                } else if (choice < 19) {
                    QApplication::clipboard()->setText(wordyText(qsizetype(random() % 30) + 1, wide, random));
                    key(Qt::Key_V, ctrl);
                    step = "paste";
                } else {
                    commit(wide ? QStringLiteral("𝟑四") : QStringLiteral("五"));
                    step = "input method";
                }
                const std::string where = "length " + std::to_string(run.length) + (wide ? " wide" : "") +
                                          ", step " + std::to_string(i) + ": " + step;
                // Stops at the first step that differs, since the steps after it would start from
                // unequal boxes.
                ASSERT_TRUE(agree(where));
            }
        }
    }
}

// The cases where a window onto the text once cut edits short.
TEST_F(LongTextEditTest, WordKeysAndDoubleClicksReachPastTheWindow) {
    const QString text = digits(5000);
    start(text);
    key(Qt::Key_End);
    key(Qt::Key_Left, ctrl);
    EXPECT_EQ(edit.wholeCaret(), 0) << "one word back from the end is the start of the number";
    ASSERT_TRUE(agree("Ctrl+Left"));
    doubleClick(40, false);
    key(Qt::Key_C, ctrl);
    EXPECT_EQ(QApplication::clipboard()->text().size(), text.size()) << "a double click selects the whole number";
    ASSERT_TRUE(agree("double click, Ctrl+C"));
    // Drops the selection first; with it in place, Ctrl+Backspace would delete the selected text
    // and leave the word rule untested.
    key(Qt::Key_End);
    key(Qt::Key_Backspace, ctrl);
    EXPECT_TRUE(edit.content().isEmpty()) << "Ctrl+Backspace deletes the word";
    ASSERT_TRUE(agree("Ctrl+Backspace"));
}

TEST_F(LongTextEditTest, UndoBringsBackAWholeTextAndATypedKey) {
    std::mt19937 random(2);
    const QString text = wordyText(200'000, false, random);
    start(text);
    key(Qt::Key_A, ctrl);
    key(Qt::Key_Delete);
    key(Qt::Key_Z, ctrl);
    EXPECT_TRUE(edit.content() == text) << "undo after select all and delete brings the text back";
    ASSERT_TRUE(agree("Ctrl+A, Delete, Ctrl+Z"));
    key(Qt::Key_End);
    for (int i = 0; i < 3; ++i) key(Qt::Key_Left);  // moves the window more than once on the way back
    // Goes in three characters before the end. Home and End then take the window away and back, so
    // the undo has to find the place in the whole text and not in the window that was shown while
    // typing.
    key(Qt::Key_5, Qt::NoModifier, "5");
    key(Qt::Key_Home);
    key(Qt::Key_End);
    key(Qt::Key_Z, ctrl);
    EXPECT_TRUE(edit.content() == text) << "the typed key is undone";
    ASSERT_TRUE(agree("type, move, undo"));
    key(Qt::Key_Y, ctrl);
    ASSERT_TRUE(agree("redo"));
}

TEST_F(LongTextEditTest, AWordKeyAdjustsALongSelectionAndKeepsItsFarEnd) {
    const QString text = QStringLiteral("alpha beta ").repeated(2000);
    start(text);
    key(Qt::Key_A, ctrl);
    // Ctrl+A leaves the caret at 22,000, the end of 2,000 times 11 characters. One word back is
    // 21,995, the start of the last "beta", and the anchor must still be 0, far outside the
    // window.
    key(Qt::Key_Left, ctrl | shift);
    EXPECT_EQ(edit.wholeAnchor(), 0);
    ASSERT_TRUE(agree("select all, Ctrl+Shift+Left"));
    key(Qt::Key_Right);  // drops the selection as QLineEdit does under this key scheme
    ASSERT_TRUE(agree("Right on the selection"));
}

TEST_F(LongTextEditTest, CharactersOutsideTheBmpAreNeverCutInHalf) {
    const QString text = mathDigits.repeated(1000);  // 4,000 characters in 8,000 code units
    start(text);
    key(Qt::Key_End);
    for (int i = 0; i < 600; ++i) key(Qt::Key_Left, shift);
    key(Qt::Key_X, ctrl);
    const QString cut = QApplication::clipboard()->text();
    EXPECT_EQ(cut.size(), 1200) << "600 characters of two code units each";
    EXPECT_TRUE(cut == text.right(1200));
    // The cut leaves 6,800 of the 8,000 units. Were a pair split, the last of them would be its
    // first half.
    EXPECT_FALSE(edit.content().back().isHighSurrogate()) << "no half character is left behind";
    ASSERT_TRUE(agree("Shift+Left x600, Ctrl+X"));
}

TEST(LongTextEditAccessTest, AScreenReaderReadsAndWritesTheWholeText) {
    const QString text = digits(3000) + QStringLiteral(" end");
    installAccessibleInterfaces();  // as the program does before it builds a window
    LongTextEdit edit(nullptr);
    edit.resize(160, 24);
    edit.setContent(text);
    // Shown so that characterRect() below has a place on screen to give.
    edit.show();
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&edit);
    ASSERT_NE(box, nullptr);
    QAccessibleTextInterface* reading = box->textInterface();
    ASSERT_NE(reading, nullptr);
    // The count is 3,004, the whole text and not just the window, and the places passed below
    // count from the start of the whole text as well.
    EXPECT_EQ(reading->characterCount(), text.size());
    EXPECT_TRUE(reading->text(0, reading->characterCount()) == text);
    EXPECT_TRUE(box->text(QAccessible::Value) == text);
    reading->setCursorPosition(2900);
    EXPECT_EQ(edit.wholeCaret(), 2900);
    EXPECT_EQ(reading->cursorPosition(), 2900);
    // The first argument is the number of the selection, of which the box has one. The caret goes
    // to the end given last.
    reading->setSelection(0, 10, 3004);
    EXPECT_EQ(edit.wholeAnchor(), 10);
    EXPECT_EQ(edit.wholeCaret(), 3004);
    int first = 0;
    int end = 0;
    reading->selection(0, &first, &end);
    EXPECT_EQ(first, 10);
    EXPECT_EQ(end, 3004);
    // The caret at 3004 keeps this character within the part that is shown.
    EXPECT_TRUE(reading->characterRect(3001).isValid()) << "a shown character has a place on screen";
    QAccessibleEditableTextInterface* writing = box->editableTextInterface();
    ASSERT_NE(writing, nullptr);
    // The end is exclusive, so the range covers the four characters of " end".
    writing->replaceText(3000, 3004, QStringLiteral(" fin"));
    EXPECT_TRUE(edit.content() == digits(3000) + QStringLiteral(" fin"));
}

// These steps reach the long box alone, so the checks read its content and the clipboard and do
// not use agree().
TEST_F(LongTextEditTest, TheContextMenuActsOnTheWholeText) {
    const QString text = digits(5000);
    start(text);
    key(Qt::Key_A, ctrl);
    key(Qt::Key_Delete);
    // The captions are looked up in QLineEdit's own translations, so they match the menu in
    // whichever language is loaded.
    fromContextMenu(QLineEdit::tr("&Undo"));
    EXPECT_TRUE(edit.content() == text) << "the menu's undo brings back the whole text";
    fromContextMenu(QLineEdit::tr("Select All"));
    // Emptied so that the next check can only pass by what the menu's Copy puts there.
    QApplication::clipboard()->clear();
    fromContextMenu(QLineEdit::tr("&Copy"));
    EXPECT_TRUE(QApplication::clipboard()->text() == text);
    fromContextMenu(QLineEdit::tr("Cu&t"));
    EXPECT_TRUE(edit.content().isEmpty());
    fromContextMenu(QLineEdit::tr("&Paste"));
    EXPECT_TRUE(edit.content() == text);
}

TEST_F(LongTextEditTest, TabbingIntoTheBoxSelectsTheWholeText) {
    start(digits(5000));
    for (QWidget* box : {static_cast<QWidget*>(&edit), static_cast<QWidget*>(&plain)}) {
        // QLineEdit selects everything when the focus comes by Tab, but not when it comes by a
        // click. The event is sent by hand because the boxes are not shown and cannot take the
        // real focus.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(box, &focusIn);
    }
    ASSERT_TRUE(agree("Tab into the box"));
}

TEST_F(LongTextEditTest, AShorterMaximumLengthCutsTheWholeText) {
    // The tail differs from the sevens so that the place of the cut can be seen: 5,002 characters
    // keep "12" of it.
    start(digits(5000) + QStringLiteral("12345"));
    edit.setMaxLength(5002);
    plain.setMaxLength(5002);
    ASSERT_TRUE(agree("maximum length 5002"));
}

TEST_F(LongTextEditTest, APasteOverTheSelectionIsKeptWhole) {
    start("12345");
    // The text is short enough to be shown whole, so places in QLineEdit are places in the text.
    edit.setSelection(1, 3);  // "234"
    plain.setSelection(1, 3);
    const QString pasted = digits(50'000);
    QApplication::clipboard()->setText(pasted);
    key(Qt::Key_V, ctrl);
    EXPECT_TRUE(edit.content() == "1" + pasted + "5");
    // The caret stands behind the pasted text, so the key lands between it and the "5".
    key(Qt::Key_7, Qt::NoModifier, "7");
    EXPECT_TRUE(edit.content() == "1" + pasted + "75");
    ASSERT_TRUE(agree("paste, type"));
}

TEST_F(LongTextEditTest, AReadOnlyBoxRefusesTheEditsAndStillCopies) {
    const QString text = digits(5000);
    start(text);
    edit.setReadOnly(true);
    plain.setReadOnly(true);
    QApplication::clipboard()->setText("pasted");
    // Ctrl+A comes ahead of Delete, Ctrl+X and Ctrl+K, so that there is a selection for them to
    // leave alone.
    for (const auto& [k, modifiers] : {std::pair{Qt::Key_V, ctrl}, {Qt::Key_A, ctrl}, {Qt::Key_Delete, Qt::NoModifier},
                                       {Qt::Key_X, ctrl}, {Qt::Key_K, ctrl}, {Qt::Key_Z, ctrl}}) {
        key(k, modifiers);
    }
    key(Qt::Key_Z, Qt::NoModifier, "z");
    EXPECT_TRUE(edit.content() == text);
    // The selection made by Ctrl+A has outlived the refused keys, so the copy replaces "pasted"
    // with the whole text.
    key(Qt::Key_C, ctrl);
    EXPECT_TRUE(QApplication::clipboard()->text() == text);
    ASSERT_TRUE(agree("read-only"));
}

TEST_F(LongTextEditTest, UndoStepsBackThroughAHugePasteAndItsDeletion) {
    const QString pasted = digits(1 << 20);
    QApplication::clipboard()->setText(pasted);
    // The box starts empty, which is what the second undo has to return to; the first brings back
    // the 1,048,576 deleted characters.
    QTest::keyClick(&edit, Qt::Key_V, ctrl);
    QTest::keyClick(&edit, Qt::Key_A, ctrl);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClick(&edit, Qt::Key_Z, ctrl);
    EXPECT_TRUE(edit.content() == pasted);
    QTest::keyClick(&edit, Qt::Key_Z, ctrl);
    EXPECT_TRUE(edit.content().isEmpty());
}

// A box for numbers refuses an input method's letters as it refuses typed ones.
TEST(LongTextEditInputTest, ANumberBoxTakesCommittedDigitsOnly) {
    EditBoxWidget box(nullptr);
    box.setInputMode(edit::InputDigitsAndMinus);
    box.setContent(digits(3000));
    // The commits arrive in turn at the caret, which setContent() left at the start: the first and
    // the last are refused, and "-12" ends up before the digits.
    for (const QString& committed : {QStringLiteral("五"), QStringLiteral("-12"), QStringLiteral("x")}) {
        QInputMethodEvent event;
        event.setCommitString(committed);
        QApplication::sendEvent(&box, &event);
    }
    EXPECT_TRUE(box.content() == QStringLiteral("-12") + digits(3000));
}

}  // namespace
}  // namespace lanzhou::forms::qt
