// The three progression calculators on the real toolkit: prompts in check
// order, results with truncation, Enter in the input boxes, the result box.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <QApplication>
#include <QStyle>

#include "forms/units.h"
#include "tests/progression/windows/progression_window_test.h"

namespace lanzhou::progression::testing {
namespace {

namespace units = forms::units;
using forms::UnitId;
using forms::WindowRef;

// A calculator's input boxes A, B, C from left to right on the screen, and
// its prompts in that order.
struct Calculator {
    const char* name;
    WindowRef window;
    // Index i here and in prompts means the same box, so a prompt can be looked up by position.
    std::array<UnitId, 3> inputs;
    UnitId button;
    UnitId result;
    std::array<const char*, 3> prompts;
};

// The boxes are listed by screen position, not by the number in their names: the third one, the
// count of terms, is 编辑框2. Sorting them by number would swap the last term and the count.
const Calculator sum{"SumWindow", units::SumWindow::window,
                     {units::SumWindow::编辑框1, units::SumWindow::编辑框3, units::SumWindow::编辑框2},
                     units::SumWindow::按钮1, units::SumWindow::编辑框4,
                     {"请输入首项", "请输入末项", "请输入项数"}};
// Here A, B and C are the last term, the count of terms and the common difference.
const Calculator firstTerm{"FirstTermWindow", units::FirstTermWindow::window,
                           {units::FirstTermWindow::编辑框3, units::FirstTermWindow::编辑框2,
                            units::FirstTermWindow::编辑框1},
                           units::FirstTermWindow::按钮1, units::FirstTermWindow::编辑框4,
                           {"请输入末项", "请输入项数", "请输入公差"}};
// Here A, B and C are the first term, the count of terms and the common difference.
const Calculator lastTerm{"LastTermWindow", units::LastTermWindow::window,
                          {units::LastTermWindow::编辑框3, units::LastTermWindow::编辑框1,
                           units::LastTermWindow::编辑框2},
                          units::LastTermWindow::按钮1, units::LastTermWindow::编辑框4,
                          {"请输入首项", "请输入项数", "请输入公差"}};
// Holds pointers to the objects above, so that a test can tell which calculator it has by
// comparing addresses.
const Calculator* const calculators[] = {&sum, &firstTerm, &lastTerm};

struct Case {
    const Calculator* calculator;
    std::array<const char*, 3> inputs;  // A, B, C; "" leaves the box empty
    // The prompt in one test, the text of the result box in the other.
    const char* expected;
};

class CalculatorTest : public ProgressionWindowTest {
protected:
    void fill(const Calculator& c, const std::array<const char*, 3>& values) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            // An empty string is skipped, so that box stays as the window opened it. This relies
            // on each inWindow call starting with empty boxes, which ReopenedWindowStartsEmpty
            // checks.
            if (*values[i]) enter(c.window, c.inputs[i], values[i]);
        }
    }
};

TEST_F(CalculatorTest, FirstEmptyInputIsPromptedAndResultBoxKept) {
    const Case cases[] = {
        {&sum, {"", "", ""}, "请输入首项"},
        {&sum, {"", "2", "3"}, "请输入首项"},
        {&sum, {"1", "", ""}, "请输入末项"},
        {&sum, {"1", "2", ""}, "请输入项数"},
        {&firstTerm, {"", "", ""}, "请输入末项"},
        {&firstTerm, {"1", "", ""}, "请输入项数"},
        {&firstTerm, {"1", "2", ""}, "请输入公差"},
        {&lastTerm, {"", "", ""}, "请输入首项"},
        {&lastTerm, {"1", "", "3"}, "请输入项数"},
        {&lastTerm, {"1", "2", ""}, "请输入公差"},
    };
    // The list of message texts keeps growing over the cases, so each case is measured against the
    // count left by the one before.
    std::size_t shown = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.calculator->name) + " " + c.inputs[0] + "," + c.inputs[1] + "," + c.inputs[2]);
        inWindow(c.calculator->window, [&] {
            fill(*c.calculator, c.inputs);
            // Marks the result box, so that a refused computation that cleared or rewrote it would
            // show.
            typeText(c.calculator->window, c.calculator->result, "77");
            click(c.calculator->window, c.calculator->button);
            EXPECT_EQ(text(c.calculator->window, c.calculator->result), "77");
        });
        // One prompt per computation: typing the inputs raised none.
        ASSERT_EQ(messageBoxTexts().size(), shown + 1);
        // The assertion above ends the test when no text was added, so back() is the prompt of
        // this case and not an older one.
        EXPECT_EQ(messageBoxTexts().back(), c.expected);
        shown = messageBoxTexts().size();
    }
}

TEST_F(CalculatorTest, ResultIsTruncatedWholeNumberReplacingTypedText) {
    // The sum is (A + B) × C / 2, cut toward zero and kept to its low 32 bits: 1, 2, 3 gives 4.5
    // and so 4, and three times 100000 gives 10000000000, less 2 × 2^32, which is 1410065408. The
    // first term is A - (B - 1) × C, so 10, 4, 3 gives 1; the last term adds instead, and 5, 0, 2
    // gives 5 - 2 = 3.
    const Case cases[] = {
        {&sum, {"1", "100", "100"}, "5050"},
        {&sum, {"1", "2", "3"}, "4"},
        {&sum, {"-2", "1", "3"}, "-1"},
        {&sum, {"100000", "100000", "100000"}, "1410065408"},
        {&sum, {"1", "2", "2.5"}, "3"},       // pasted: the box filters only typing
        {&sum, {"-", "2", "2"}, "2"},         // a lone minus sign is 0
        {&sum, {"5-3", "1", "2"}, "6"},       // the number ends at the second sign
        {&firstTerm, {"10", "4", "3"}, "1"},
        {&firstTerm, {"1", "2", "2"}, "-1"},
        {&lastTerm, {"1", "4", "3"}, "10"},
        {&lastTerm, {"5", "1", "7"}, "5"},
        {&lastTerm, {"5", "0", "2"}, "3"},    // no check that the count is positive
        {&lastTerm, {"1e10", "1", "0"}, "1410065408"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.calculator->name) + " " + c.inputs[0] + "," + c.inputs[1] + "," + c.inputs[2]);
        inWindow(c.calculator->window, [&] {
            fill(*c.calculator, c.inputs);
            // Text already in the box shows that the result replaces it and is not appended.
            typeText(c.calculator->window, c.calculator->result, "77");
            click(c.calculator->window, c.calculator->button);
            EXPECT_EQ(text(c.calculator->window, c.calculator->result), c.expected);
            // The inputs are left as they were.
            for (std::size_t i = 0; i < 3; ++i)
                EXPECT_EQ(text(c.calculator->window, c.calculator->inputs[i]), c.inputs[i]);
        });
    }
    EXPECT_TRUE(messageBoxTexts().empty());
}

struct EnterKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

// Qt reports the main Return key and the keypad Enter as different keys, so both are tried, and
// Return also with each modifier.
const EnterKey enterKeys[] = {
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"Shift+Return", Qt::Key_Return, Qt::ShiftModifier},
    {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier},
    {"Alt+Return", Qt::Key_Return, Qt::AltModifier},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
};

TEST_F(CalculatorTest, EnterInEachInputBoxComputes) {
    for (const Calculator* c : calculators) {
        inWindow(c->window, [&] {
            fill(*c, {"7", "3", "2"});
            QLineEdit* result = edit(c->window, c->result);
            ASSERT_NE(result, nullptr);
            // From 7, 3, 2: the sum is (7 + 3) × 2 / 2 = 10, the first term 7 - 2 × 2 = 3 and the
            // last term 7 + 2 × 2 = 11. The three differ, so a window that used another's formula
            // would fail.
            const std::string expected = c == &sum ? "10" : c == &firstTerm ? "3" : "11";
            for (UnitId box : c->inputs) {
                for (const EnterKey& key : enterKeys) {
                    SCOPED_TRACE(std::string(c->name) + " box " + std::to_string(raw(box) & 0xFF) + " " + key.name);
                    // Without this the result of the previous key would satisfy the check below
                    // even if this key did nothing.
                    result->clear();
                    pressKey(c->window, box, key.key, key.modifiers);
                    EXPECT_EQ(result->text().toStdString(), expected);
                    // Computing must not move the focus away from the box in which Enter was
                    // pressed.
                    EXPECT_EQ(focusedControl(c->window), box);
                }
            }
            // A single-line box inserts nothing for Enter.
            EXPECT_EQ(text(c->window, c->inputs[0]), "7");
            EXPECT_EQ(text(c->window, c->inputs[1]), "3");
            EXPECT_EQ(text(c->window, c->inputs[2]), "2");
        });
    }
    EXPECT_TRUE(messageBoxTexts().empty());
}

TEST_F(CalculatorTest, EnterInEmptyInputsPromptsForTheFirst) {
    for (const Calculator* c : calculators) {
        SCOPED_TRACE(c->name);
        const std::size_t before = messageBoxTexts().size();
        // Enter is pressed in the third box, yet the prompt must name the first: the check order
        // does not depend on where the focus is.
        inWindow(c->window, [&] { pressKey(c->window, c->inputs[2], Qt::Key_Return); });
        ASSERT_EQ(messageBoxTexts().size(), before + 1);
        EXPECT_EQ(messageBoxTexts().back(), c->prompts[0]);
    }
}

TEST_F(CalculatorTest, EnterInResultBoxComputesNothing) {
    for (const Calculator* c : calculators) {
        SCOPED_TRACE(c->name);
        // With empty inputs a computation would prompt.
        inWindow(c->window, [&] {
            pressKey(c->window, c->result, Qt::Key_Return);
            pressKey(c->window, c->result, Qt::Key_Enter, Qt::KeypadModifier);
        });
        // With filled inputs it would write the result.
        inWindow(c->window, [&] {
            fill(*c, {"7", "3", "2"});
            pressKey(c->window, c->result, Qt::Key_Return);
            EXPECT_EQ(text(c->window, c->result), "");
        });
    }
    // Covers both halves for all three windows, since a prompt raised earlier would still be in
    // the list.
    EXPECT_TRUE(messageBoxTexts().empty());
}

TEST_F(CalculatorTest, OtherKeysInInputBoxesComputeNothing) {
    for (const Calculator* c : calculators) {
        SCOPED_TRACE(c->name);
        inWindow(c->window, [&] {
            fill(*c, {"7", "3", "2"});
            // Backspace may empty box B, and a computation after that would prompt and not write a
            // result. The empty result box and the empty message list are therefore both needed to
            // show that nothing ran.
            for (Qt::Key key : {Qt::Key_Space, Qt::Key_A, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Home})
                pressKey(c->window, c->inputs[1], key);
            EXPECT_EQ(text(c->window, c->result), "");
        });
    }
    EXPECT_TRUE(messageBoxTexts().empty());
}

TEST_F(CalculatorTest, ReopenedWindowStartsEmpty) {
    for (const Calculator* c : calculators) {
        SCOPED_TRACE(c->name);
        inWindow(c->window, [&] {
            fill(*c, {"7", "3", "2"});
            click(c->window, c->button);
            // Makes sure there was a result to carry over; otherwise the empty boxes after
            // reopening would prove nothing.
            ASSERT_FALSE(text(c->window, c->result).empty());
        });
        inWindow(c->window, [&] {
            for (UnitId box : c->inputs) EXPECT_EQ(text(c->window, box), "");
            EXPECT_EQ(text(c->window, c->result), "");
        });
    }
}

// Each test runs in a process of its own under CTest, so the style seen here
// is the one the window's Created set.
TEST_F(CalculatorTest, LastTermWindowSetsSilverStyle) {
    inWindow(lastTerm.window, [] {
        // inherits() compares the class name as text, so renaming the style or moving it to
        // another namespace shows up here as a failed test and not as a compile error.
        EXPECT_TRUE(QApplication::style()->inherits("lanzhou::forms::qt::SilverStyle"));
    });
}

}  // namespace
}  // namespace lanzhou::progression::testing
