// The About and formula windows on the real toolkit: their texts character
// by character, the read-only boxes and where the address box lies.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QStyle>
#include <QWidget>

#include "forms/properties.h"
#include "forms/settings.h"
#include "forms/units.h"
#include "forms/window_toolkit.h"
#include "info/info_windows.h"
#include "tests/support/program_toolkit_test.h"

namespace lanzhou::info {
namespace {

namespace units = forms::units;
namespace about = units::AboutWindow;
namespace formula = units::FormulaWindow;
using forms::WindowRef;

// The length is passed along because a string_view need not end in a zero byte. The result has one
// element per code point, so indexes and sizes count characters, not bytes.
std::u32string utf32(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toStdU32String();
}

// The lines of a text whose every line ends in CR LF; a text that does not
// end so gets a last line "<no final CR LF>".
std::vector<std::u32string> linesOf(const std::u32string& text) {
    // An empty text gives no lines at all, and a text of one CR LF gives one empty line.
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(U"\r\n", start)) != std::u32string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    // After a final CR LF, start equals the size and nothing is added. For "a", CR LF, "b" it
    // stops at 3 of 4, so the result is "a" and the marker; the "b" itself is dropped.
    if (start != text.size()) lines.push_back(U"<no final CR LF>");
    return lines;
}

// Used in failure messages, where lookalikes must be told apart: a full-width colon prints as
// U+FF1A, a half-width one as U+003A.
std::string hexOf(const std::u32string& line) {
    std::string out;
    for (char32_t c : line) out += QString::asprintf("U+%04X ", unsigned(c)).toStdString();
    return out;
}

// Compares code point by code point, naming the first that differs.
void expectLine(const std::u32string& actual, const std::u32string& expected, std::size_t number) {
    SCOPED_TRACE("line " + std::to_string(number));
    // Not fatal, so lines of unequal length are still compared over the part they share, which
    // shows where they part.
    EXPECT_EQ(actual.size(), expected.size()) << "actual   " << hexOf(actual) << "\nexpected " << hexOf(expected);
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        if (actual[i] != expected[i]) {
            ADD_FAILURE() << "character " << i << ": " << hexOf(actual.substr(i, 1)) << "instead of "
                          << hexOf(expected.substr(i, 1));
            // One inserted or lost character shifts the rest of the line, so reporting more than
            // the first difference would only add noise.
            break;
        }
    }
}

// Fixture for both information windows. It registers their handlers and loads the main window
// first, so that each window under test opens over a main window whose input state can be checked
// afterwards. The helpers read a window's widgets and must be called while that window is open,
// which is why the tests call them inside the body given to inWindow.
class InfoWindowTest : public testsupport::ProgramToolkitTest {
protected:
    void registerHandlers(forms::HandlerRegistry& registry) override { registerWindowHandlers(registry); }

    void SetUp() override {
        // The base set-up comes first because the next line already uses the toolkit.
        ToolkitTest::SetUp();
        toolkit().loadStartupWindow(units::MainWindow::window);
    }

    // The shared modal run, then the checks that the window left nothing behind.
    void inWindow(WindowRef window, std::function<void()> body) {
        // The body runs while the window is open. The checks must wait for this call to return,
        // since only then should the window be gone and the main window accept input again.
        ToolkitTest::inWindow(window, std::move(body));
        EXPECT_FALSE(probe().isOpen(window));
        EXPECT_FALSE(probe().isInputBlocked(units::MainWindow::window));
    }

    // Reads the caption through the toolkit's property, checks the QLabel against it, and returns
    // the stored form with its CR LF pairs, which linesOf needs to split it.
    std::u32string labelText(WindowRef window, forms::UnitId label) {
        const std::string stored = forms::readText(toolkit(), window, label, forms::label::Caption);
        // What the label shows is the same text, one line per CR LF.
        const auto* shown = qobject_cast<QLabel*>(widget(window, label));
        // The ASSERT macros cannot be used in a function that returns a value, so the pointer is
        // expected here and tested again before use.
        EXPECT_NE(shown, nullptr);
        if (shown) {
            EXPECT_EQ(shown->text(), QString::fromStdString(stored).replace("\r\n", "\n"));
        }
        return utf32(stored);
    }

    // Gives null when the widget is not a line edit.
    QLineEdit* edit(WindowRef window, forms::UnitId box) const { return qobject_cast<QLineEdit*>(widget(window, box)); }

    // Typing, deleting and pasting leave a read-only box as it was; its text
    // can be selected and copied whole.
    void expectReadOnly(WindowRef window, forms::UnitId box, const std::string& content) {
        QLineEdit* line = edit(window, box);
        // A failure here leaves this helper only; the calling test goes on.
        ASSERT_NE(line, nullptr);
        typeText(window, box, "abc 1");
        pressKey(window, box, Qt::Key_Backspace);
        // Home puts the cursor before the first character. At the end of the text Delete would
        // have nothing to remove, and would leave even an editable box unchanged.
        pressKey(window, box, Qt::Key_Home);
        pressKey(window, box, Qt::Key_Delete);
        // The clipboard gets a text that differs from the content, so that a paste that went
        // through would show.
        QApplication::clipboard()->setText("pasted");
        pressKey(window, box, Qt::Key_V, Qt::ControlModifier);
        // One comparison covers all the attempts, because they do not cancel out. In an editable
        // box with nothing selected, five characters typed, two removed and six pasted would leave
        // the text nine longer.
        EXPECT_EQ(line->text().toStdString(), content);

        // Cleared so that the text found below can only come from the copy, not from the earlier
        // "pasted".
        QApplication::clipboard()->clear();
        pressKey(window, box, Qt::Key_A, Qt::ControlModifier);
        pressKey(window, box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), content);
        EXPECT_TRUE(messageBoxTexts().empty());
    }
};

using AboutWindowTest = InfoWindowTest;
using FormulaWindowTest = InfoWindowTest;

TEST_F(AboutWindowTest, CreditTextLineByLine) {
    const std::u32string address = utf32(forms::settings::contactAddress);
    // Line four shows just the first eight characters of the address. With a shorter address
    // substr would quietly return less and the expected line would be wrong.
    ASSERT_GE(address.size(), 8u);
    const std::u32string fullWidthColon = U"\uFF1A";
    const std::vector<std::u32string> expected{
        U"制作人" + fullWidthColon + U"远帆",
        U"",
        U"",
        U"制作人邮箱" + fullWidthColon + address.substr(0, 8) + std::u32string(7, U' ') +
            U"\uFF08欢迎给我反馈意见\uFF09",
        U"",
        U"",
        U"版本1.0",
        U"",
        U"",
    };
    inWindow(about::window, [&] {
        const std::vector<std::u32string> lines = linesOf(labelText(about::window, about::标签1));
        // Ten lines, each ending in CR LF: the eleventh, after the last break, is empty.
        ASSERT_EQ(lines.size(), 10u);
        // The expected list has nine entries, so this loop stops before line ten, which is only
        // required not to be empty.
        for (std::size_t i = 0; i < expected.size(); ++i) expectLine(lines[i], expected[i], i + 1);
        EXPECT_FALSE(lines[9].empty()) << "line 10 names the development tool";
    });
}

TEST_F(AboutWindowTest, AddressBoxIsReadOnlyAndOpensTheSameTwice) {
    const std::string address(forms::settings::contactAddress);
    // Declared outside both bodies so that the text from the first opening is still there to
    // compare with the second.
    std::u32string firstLabel;
    inWindow(about::window, [&] {
        firstLabel = labelText(about::window, about::标签1);
        EXPECT_EQ(edit(about::window, about::编辑框1)->text().toStdString(), address);
        expectReadOnly(about::window, about::编辑框1, address);
    });
    // The second opening follows the editing attempts of the first, so it also shows that none of
    // them carried over.
    inWindow(about::window, [&] {
        EXPECT_EQ(labelText(about::window, about::标签1), firstLabel);
        EXPECT_EQ(edit(about::window, about::编辑框1)->text().toStdString(), address);
    });
}

TEST_F(AboutWindowTest, AddressBoxLiesOverTheStretchOfLineFour) {
    inWindow(about::window, [&] {
        QWidget* shape = widget(about::window, about::外形框1);
        QWidget* box = widget(about::window, about::编辑框1);
        QWidget* label = widget(about::window, about::标签1);
        ASSERT_TRUE(shape && box && label);
        // Both must share one parent, or their positions below would be in different coordinates
        // and could not be compared.
        ASSERT_EQ(box->parentWidget(), shape);
        ASSERT_EQ(label->parentWidget(), shape);
        // In 外形框1: the box spans x 96..208, y 48..72.
        EXPECT_EQ(box->geometry(), QRect(96, 48, 112, 24));
        EXPECT_EQ(label->geometry(), QRect(16, 8, 264, 160));

        // The label's font: full-width characters 14 pixels wide, half-width 7,
        // lines 14 high. Line 4 spans y 50..64; its stretch of fifteen
        // half-width characters starts after six full-width ones, at x 100.
        const int lineTop = label->y() + 3 * 14;
        // The label starts at y 8 and three lines lie above line four: 8 + 42 = 50, and 50 + 14 =
        // 64.
        const int lineBottom = lineTop + 14;
        const int stretchLeft = label->x() + 6 * 14;
        // The fifteen are the eight address characters and the seven spaces after them: 100 + 105
        // = 205.
        const int stretchRight = stretchLeft + 15 * 7;
        EXPECT_EQ(lineTop, 50);
        EXPECT_EQ(lineBottom, 64);
        EXPECT_EQ(stretchLeft, 100);
        // A QRect built from two points includes both corners, hence the - 1: the stretch covers x
        // 100..204 and y 50..63, within the box's last column 207 and last row 71.
        const QRect stretch(QPoint(stretchLeft, lineTop), QPoint(stretchRight - 1, lineBottom - 1));
        EXPECT_TRUE(box->geometry().contains(stretch)) << "stretch x " << stretchLeft << ".." << stretchRight;

        // The box lies in front of the label there.
        for (QPoint at : {stretch.topLeft(), stretch.center(), stretch.bottomRight()}) {
            // childAt returns the topmost child at the point, so the label would be found if it
            // lay in front. A widget inside the box counts as the box.
            QWidget* found = shape->childAt(at);
            EXPECT_TRUE(found == box || box->isAncestorOf(found)) << at.x() << "," << at.y();
        }
    });
}

TEST_F(AboutWindowTest, EscClosesItWhileTheAddressBoxHasTheFocus) {
    // The key press must be arranged before loadWindow, because the lines after that call expect
    // the window to be closed already. No other step here closes it, so Esc has to get past the
    // focused line edit.
    whenShown(about::window, [&] { pressKey(about::window, about::编辑框1, Qt::Key_Escape); });
    toolkit().loadWindow(about::window);
    EXPECT_FALSE(probe().isOpen(about::window));
    EXPECT_FALSE(probe().isInputBlocked(units::MainWindow::window));
}

TEST_F(AboutWindowTest, CreatedSetsSilverStyle) {
    // The style belongs to the whole application, so it is read while the window is open. inherits
    // compares the class name as a string, namespaces included.
    inWindow(about::window, [] { EXPECT_TRUE(QApplication::style()->inherits("lanzhou::forms::qt::SilverStyle")); });
}

TEST_F(FormulaWindowTest, FormulaTextLineByLine) {
    // The stored text mixes both widths: the first formula has a half-width equals sign and the
    // other three a full-width one, while "项数-1" keeps a half-width hyphen. The named constants
    // make each choice visible.
    const std::u32string colon = U"\uFF1A", open = U"\uFF08", close = U"\uFF09";
    const std::u32string equals = U"\uFF1D", minus = U"\uFF0D", ideographicSpace = U"\u3000";
    const std::vector<std::u32string> expected{
        U"等差数列公式" + colon,
        ideographicSpace + std::u32string(3, U' ') + U"和=" + open + U"首项+末项" + close + U"*项数/2",
        std::u32string(5, U' ') + U"末项" + equals + U"首项+" + open + U"项数-1" + close + U"*公差",
        ideographicSpace + ideographicSpace + U" " + U"项数" + equals + open + U"末项" + minus + U"首项" + close +
            U"/公差+1",
        ideographicSpace + ideographicSpace + U" " + U"首项" + equals + U"末项" + minus + open + U"项数-1" + close +
            U"*公差",
        U"",
        U"相关链接" + colon,
        std::u32string(4, U' '),
    };
    inWindow(formula::window, [&] {
        const std::vector<std::u32string> lines = linesOf(labelText(formula::window, formula::标签1));
        // Must be fatal, since the loop below indexes lines by the size of expected.
        ASSERT_EQ(lines.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) expectLine(lines[i], expected[i], i + 1);
    });
}

TEST_F(FormulaWindowTest, LinkBoxIsReadOnlyWithItsLeadingSpaceAndOpensNothing) {
    const std::string link = " " + std::string(forms::settings::referenceLink);
    inWindow(formula::window, [&] {
        QLineEdit* box = edit(formula::window, formula::编辑框1);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text().toStdString(), link);
        // The click comes before the read-only checks; whether it opened anything is judged by the
        // window list at the end.
        click(formula::window, formula::编辑框1);
        expectReadOnly(formula::window, formula::编辑框1, link);
    });
    // Read after the formula window has closed and still expected to name it, so the list records
    // what was shown, not what is open. A window opened by the click would be a third entry.
    const std::vector<WindowRef> expected{units::MainWindow::window, formula::window};
    EXPECT_EQ(shownWindows(), expected);
}

TEST_F(FormulaWindowTest, EscClosesItWhileTheLinkBoxHasTheFocus) {
    // Same order as for the address box: first the key press, then the load that it ends.
    whenShown(formula::window, [&] { pressKey(formula::window, formula::编辑框1, Qt::Key_Escape); });
    toolkit().loadWindow(formula::window);
    EXPECT_FALSE(probe().isOpen(formula::window));
    EXPECT_FALSE(probe().isInputBlocked(units::MainWindow::window));
}

TEST_F(FormulaWindowTest, CreatedSetsSilverStyle) {
    inWindow(formula::window, [] { EXPECT_TRUE(QApplication::style()->inherits("lanzhou::forms::qt::SilverStyle")); });
}

TEST_F(InfoWindowTest, EveryBindingOfTheInformationWindowsResolves) {
    // The exact count also catches a binding that was added or dropped, even when every remaining
    // one resolves.
    EXPECT_EQ(expectProgramBindingsResolve({about::window, formula::window}), 3u);  // two Created, the link's ContentChanged
}

}  // namespace
}  // namespace lanzhou::info
