// PlaneFigureWindow on the real toolkit: the selection step of each figure,
// the computations and their prompts, and the arrow keys of both groups.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "forms/units.h"
#include "tests/figures/windows/figure_window_test.h"

namespace lanzhou::figures::testing {
namespace {

namespace plane = forms::units::PlaneFigureWindow;
using forms::UnitId;

constexpr forms::WindowRef planeWindow = plane::window;
constexpr std::array<UnitId, 4> figureRadios{plane::长方形, plane::三角形, plane::梯形, plane::圆};
// The order matters: entry i of a row's texts or inputs belongs to boxes[i].
constexpr std::array<UnitId, 4> boxes{plane::编辑框1, plane::编辑框2, plane::编辑框3, plane::编辑框4};

// Serves the failure traces only; noUnit, used for a default goal, comes out as "-".
std::string figureName(UnitId radio) {
    switch (radio) {
    case plane::长方形: return "长方形";
    case plane::三角形: return "三角形";
    case plane::梯形: return "梯形";
    case plane::圆: return "圆";
    case plane::周长: return "周长";
    case plane::面积: return "面积";
    default: return "-";
    }
}

class PlaneWindowTest : public FigureWindowTest {
protected:
    // Goes through a click, so the window's own handler does the selection work.
    void select(UnitId figure) { click(planeWindow, figure); }

    // Checks all four radio boxes, so it catches a second checked figure as well as a missing one.
    void expectOnly(UnitId figure) {
        for (UnitId radio : figureRadios) EXPECT_EQ(checked(planeWindow, radio), radio == figure) << std::hex << raw(radio);
    }

    // 无选项 stays greyed and unchecked whatever happens.
    void expectNoOptionUntouched() {
        EXPECT_FALSE(enabled(planeWindow, plane::无选项));
        EXPECT_FALSE(checked(planeWindow, plane::无选项));
    }
};

// The state before any click must equal what selecting 长方形 produces in the table below.
TEST_F(PlaneWindowTest, OpensAsTheRectangleRow) {
    inWindow(planeWindow, [&] {
        expectOnly(plane::长方形);
        EXPECT_EQ(caption(planeWindow, plane::长), "长");
        EXPECT_EQ(caption(planeWindow, plane::宽), "宽");
        EXPECT_EQ(caption(planeWindow, plane::无), "无");
        EXPECT_FALSE(enabled(planeWindow, plane::编辑框3));
        EXPECT_TRUE(enabled(planeWindow, plane::周长));
        EXPECT_TRUE(checked(planeWindow, plane::周长));
        EXPECT_FALSE(checked(planeWindow, plane::面积));
        for (UnitId box : boxes) EXPECT_EQ(text(planeWindow, box), "");
        expectNoOptionUntouched();
    });
}

// The expected window after selecting one figure. The perimeter fields describe 周长, the area field
// 面积; captions go with the labels 长, 宽 and 无 in that order.
struct SelectionRow {
    const char* name;
    UnitId radio;
    UnitId before;  // a figure whose row differs, selected and filled in first
    std::array<const char*, 3> captions;
    bool thirdEnabled;
    std::array<const char*, 4> texts;
    bool perimeterEnabled;
    bool perimeterChecked;
    bool areaChecked;
};

// Each row first brings the window into a different state, then selects the figure, so a property
// the selection forgets to write keeps a wrong value and fails.
TEST_F(PlaneWindowTest, SelectingAFigureSetsItsRow) {
    const SelectionRow rows[] = {
        {"长方形", plane::长方形, plane::梯形, {"长", "宽", "无"}, false, {"", "", "", ""}, true, true, false},
        {"三角形", plane::三角形, plane::圆, {"底", "高", "无"}, false, {"", "", "", ""}, false, false, true},
        {"梯形", plane::梯形, plane::长方形, {"上底", "下底", "高"}, true, {"", "", "", ""}, false, false, true},
        {"圆", plane::圆, plane::梯形, {"半径", "π值", "无"}, false, {"", "3.14", "", ""}, true, true, false},
    };
    for (const SelectionRow& row : rows) {
        SCOPED_TRACE(row.name);
        inWindow(planeWindow, [&] {
            select(row.before);
            for (UnitId box : boxes) {
                // A disabled box takes no typing, so it is skipped. After 梯形 the third box is
                // filled as well, and selecting 长方形 or 圆 then has to empty it although it also
                // becomes disabled.
                if (enabled(planeWindow, box)) setText(planeWindow, box, "9");
            }
            // Where 周长 is available the check is moved off the default, so the selection must
            // actively set the goal. After 梯形 the click is skipped, as 面积 is already checked
            // there.
            if (enabled(planeWindow, plane::周长)) click(planeWindow, plane::面积);

            select(row.radio);
            expectOnly(row.radio);
            EXPECT_EQ(caption(planeWindow, plane::长), row.captions[0]);
            EXPECT_EQ(caption(planeWindow, plane::宽), row.captions[1]);
            EXPECT_EQ(caption(planeWindow, plane::无), row.captions[2]);
            EXPECT_EQ(enabled(planeWindow, plane::编辑框3), row.thirdEnabled);
            // For 圆 the second text is 3.14, not empty: the typed 9 must be replaced by the
            // preset.
            for (std::size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(text(planeWindow, boxes[i]), row.texts[i]);
            EXPECT_EQ(enabled(planeWindow, plane::周长), row.perimeterEnabled);
            EXPECT_EQ(checked(planeWindow, plane::周长), row.perimeterChecked);
            EXPECT_EQ(checked(planeWindow, plane::面积), row.areaChecked);
            EXPECT_TRUE(enabled(planeWindow, plane::面积));
            expectNoOptionUntouched();
        });
    }
}

// Clicking a checked radio button leaves its check state as it is, so Qt reports a click but no
// toggle. The reset must therefore hang on the click, or the old goal and texts would stay.
TEST_F(PlaneWindowTest, ClickingTheCheckedFigureRunsItsSelectionAgain) {
    inWindow(planeWindow, [&] {
        click(planeWindow, plane::面积);
        setText(planeWindow, plane::编辑框1, "3");
        // The result box is given a text by hand, so its clearing can be seen without a
        // computation.
        setText(planeWindow, plane::编辑框4, "x");
        select(plane::长方形);
        EXPECT_TRUE(checked(planeWindow, plane::周长));
        EXPECT_FALSE(checked(planeWindow, plane::面积));
        EXPECT_EQ(text(planeWindow, plane::编辑框1), "");
        EXPECT_EQ(text(planeWindow, plane::编辑框4), "");

        select(plane::圆);
        setText(planeWindow, plane::编辑框1, "1");
        setText(planeWindow, plane::编辑框2, "3");
        click(planeWindow, plane::按钮1);
        // 2 × 3 × 1 = 6, where the preset 3.14 would give 6.28: the typed π value is the one used.
        ASSERT_EQ(text(planeWindow, plane::编辑框4), "6");
        select(plane::圆);
        EXPECT_EQ(text(planeWindow, plane::编辑框1), "");
        // Selecting the circle again puts the preset back over the typed 3.
        EXPECT_EQ(text(planeWindow, plane::编辑框2), "3.14");
        EXPECT_EQ(text(planeWindow, plane::编辑框4), "");
    });
}

// One computation. When prompt is set, expected is the message box text; otherwise it is the
// content of the result box.
struct PlaneCase {
    UnitId figure;
    UnitId goal;                        // 0: the figure's default goal
    std::array<const char*, 3> inputs;  // nullptr: left as the selection set it
    bool prompt;
    const char* expected;
};

// Worked examples: 梯形 with 2, 4, 3 gives (2 + 4) × 3 / 2 = 9; 圆 with radius 2.5 gives 3.14 × 2.5 ×
// 2.5 = 19.625; a box of blanks counts as 0, so the perimeter is (0 + 4) × 2 = 8. With several
// empty boxes the prompt names the first.
TEST_F(PlaneWindowTest, ComputesResultsOrPromptsForTheFirstEmptyBox) {
    const PlaneCase cases[] = {
        {plane::长方形, plane::周长, {"3", "4", nullptr}, false, "14"},
        {plane::长方形, plane::面积, {"3", "4", nullptr}, false, "12"},
        {plane::长方形, plane::周长, {"0.1", "0.2", nullptr}, false, "0.6"},
        {plane::长方形, plane::周长, {"-3", "4", nullptr}, false, "2"},
        {plane::长方形, plane::周长, {"  ", "4", nullptr}, false, "8"},  // blanks are not empty
        {plane::长方形, plane::周长, {"", "", nullptr}, true, "请输入长"},
        {plane::长方形, plane::面积, {"3", "", nullptr}, true, "请输入宽"},
        {plane::三角形, forms::noUnit, {"6", "4", nullptr}, false, "12"},
        {plane::三角形, forms::noUnit, {"", "", nullptr}, true, "请输入底"},
        {plane::三角形, forms::noUnit, {"6", "", nullptr}, true, "请输入高"},
        {plane::梯形, forms::noUnit, {"2", "4", "3"}, false, "9"},
        {plane::梯形, forms::noUnit, {"1", "2", "1"}, false, "1.5"},
        {plane::梯形, forms::noUnit, {"", "", ""}, true, "请输入上底"},
        {plane::梯形, forms::noUnit, {"2", "", ""}, true, "请输入下底"},
        {plane::梯形, forms::noUnit, {"2", "4", ""}, true, "请输入高"},
        {plane::圆, plane::周长, {"1", nullptr, nullptr}, false, "6.28"},
        {plane::圆, plane::面积, {"1", nullptr, nullptr}, false, "3.14"},
        {plane::圆, plane::面积, {"2.5", nullptr, nullptr}, false, "19.625"},
        {plane::圆, plane::周长, {"1", "", nullptr}, true, "请输入π值"},
        {plane::圆, plane::周长, {"", "", nullptr}, true, "请输入半径"},
    };
    for (const PlaneCase& c : cases) {
        SCOPED_TRACE(figureName(c.figure) + " " + figureName(c.goal) + " " +
                     (c.inputs[0] ? c.inputs[0] : "-") + "," + (c.inputs[1] ? c.inputs[1] : "-") + "," +
                     (c.inputs[2] ? c.inputs[2] : "-") + " -> " + c.expected);
        // The message texts add up over all rows, so each row compares with the count before it.
        const std::size_t before = messageBoxTexts().size();
        inWindow(planeWindow, [&] {
            // The order is fixed: selecting a figure resets the goal and empties the boxes, so the
            // goal and the inputs have to come after it.
            select(c.figure);
            if (c.goal != forms::noUnit) click(planeWindow, c.goal);
            for (std::size_t i = 0; i < c.inputs.size(); ++i) {
                // A null input leaves the box alone, while "" deletes its content. For 圆 this is
                // the difference between computing with 3.14 and being prompted for the π value.
                if (c.inputs[i]) setText(planeWindow, boxes[i], c.inputs[i]);
            }
            // A marker that no row expects as its result: a computation must overwrite it, and a
            // prompt must leave it standing.
            setText(planeWindow, plane::编辑框4, "77");
            click(planeWindow, plane::按钮1);
            EXPECT_EQ(text(planeWindow, plane::编辑框4), c.prompt ? "77" : c.expected);
        });
        if (c.prompt) {
            // Exactly one more message: a second prompt for another empty box would fail here.
            ASSERT_EQ(messageBoxTexts().size(), before + 1);
            EXPECT_EQ(messageBoxTexts().back(), c.expected);
        } else {
            // A successful computation must not open a message box.
            EXPECT_EQ(messageBoxTexts().size(), before);
        }
    }
}

// An arrow key must do more than move the check: it has to run the same selection as a click, with
// captions, preset and emptied boxes.
TEST_F(PlaneWindowTest, ArrowKeysAmongFiguresRunTheSelection) {
    struct Step {
        UnitId from;
        Qt::Key key;
        UnitId to;
        const char* firstCaption;
        const char* secondText;
    };
    // The steps form a chain, each starting at the figure the previous one reached, so their order
    // cannot be changed freely. Right and Down go forward, Left and Up back, and both directions
    // wrap round at the ends.
    const Step steps[] = {
        {plane::长方形, Qt::Key_Right, plane::三角形, "底", ""},
        {plane::三角形, Qt::Key_Down, plane::梯形, "上底", ""},
        {plane::梯形, Qt::Key_Right, plane::圆, "半径", "3.14"},
        {plane::圆, Qt::Key_Right, plane::长方形, "长", ""},  // wraps round
        {plane::长方形, Qt::Key_Left, plane::圆, "半径", "3.14"},
        {plane::圆, Qt::Key_Up, plane::梯形, "上底", ""},
    };
    inWindow(planeWindow, [&] {
        for (const Step& step : steps) {
            SCOPED_TRACE(figureName(step.from) + " -> " + figureName(step.to));
            // Gives the selection something to empty; the box would be blank anyway without it.
            setText(planeWindow, plane::编辑框1, "5");
            pressKey(planeWindow, step.from, step.key);
            expectOnly(step.to);
            EXPECT_EQ(focusedControl(planeWindow), step.to);
            EXPECT_EQ(caption(planeWindow, plane::长), step.firstCaption);
            EXPECT_EQ(text(planeWindow, plane::编辑框1), "");
            // 3.14 is expected just on arriving at 圆, and moving on must remove it again.
            EXPECT_EQ(text(planeWindow, plane::编辑框2), step.secondText);
        }
    });
}

// Unlike the figures, the goals have no selection step: moving between them keeps the inputs and
// the old result until 按钮1 is clicked.
TEST_F(PlaneWindowTest, ArrowKeysAmongGoalsOnlyMoveTheCheck) {
    inWindow(planeWindow, [&] {
        setText(planeWindow, plane::编辑框1, "3");
        setText(planeWindow, plane::编辑框2, "4");
        // Not a possible result, so any clearing or computing set off by the arrow keys would
        // show.
        setText(planeWindow, plane::编辑框4, "r");
        // 无选项 is disabled, so the rectangle's two goals alternate.
        pressKey(planeWindow, plane::周长, Qt::Key_Right);
        EXPECT_TRUE(checked(planeWindow, plane::面积));
        EXPECT_FALSE(checked(planeWindow, plane::周长));
        EXPECT_EQ(focusedControl(planeWindow), plane::面积);
        // With two goals available, a further Right wraps back to 周长, and the Left below wraps the
        // other way.
        pressKey(planeWindow, plane::面积, Qt::Key_Right);
        EXPECT_TRUE(checked(planeWindow, plane::周长));
        pressKey(planeWindow, plane::周长, Qt::Key_Left);
        EXPECT_TRUE(checked(planeWindow, plane::面积));
        // The goals are a group of their own: moving in it leaves the figure's check alone.
        expectOnly(plane::长方形);
        expectNoOptionUntouched();
        EXPECT_EQ(text(planeWindow, plane::编辑框1), "3");
        EXPECT_EQ(text(planeWindow, plane::编辑框2), "4");
        EXPECT_EQ(text(planeWindow, plane::编辑框4), "r");

        // The triangle disables 周长 too: 面积 is the only goal left.
        select(plane::三角形);
        // Typed after the selection, which empties the boxes; it shows that the key press below
        // does not run the selection again.
        setText(planeWindow, plane::编辑框1, "6");
        // With a single enabled goal the arrow has nowhere to go, so the check must stay where it
        // is.
        pressKey(planeWindow, plane::面积, Qt::Key_Right);
        EXPECT_TRUE(checked(planeWindow, plane::面积));
        EXPECT_FALSE(checked(planeWindow, plane::周长));
        EXPECT_EQ(text(planeWindow, plane::编辑框1), "6");
        expectNoOptionUntouched();
    });
    EXPECT_TRUE(messageBoxTexts().empty());
}

// Both inputs are filled, so a computation would write 14 to the result box; an empty box proves
// that Enter does not act as 按钮1.
TEST_F(PlaneWindowTest, EnterInABoxComputesNothing) {
    inWindow(planeWindow, [&] {
        setText(planeWindow, plane::编辑框1, "3");
        setText(planeWindow, plane::编辑框2, "4");
        pressKey(planeWindow, plane::编辑框2, Qt::Key_Return);
        EXPECT_EQ(text(planeWindow, plane::编辑框4), "");
    });
    // Rules out the other outcome of a computation, a prompt.
    EXPECT_TRUE(messageBoxTexts().empty());
}

}  // namespace
}  // namespace lanzhou::figures::testing
