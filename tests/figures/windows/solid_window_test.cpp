// SolidFigureWindow on the real toolkit: the three goals, the prompts, and
// goal changes that keep the typed values.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "forms/units.h"
#include "tests/figures/windows/figure_window_test.h"

namespace lanzhou::figures::testing {
namespace {

namespace solid = forms::units::SolidFigureWindow;
using forms::UnitId;

// Short name for the window that the tests below open and drive; the control ids in the arrays
// that follow belong to it as well.
constexpr forms::WindowRef solidWindow = solid::window;
// In the order length, width, height. The input arrays of the test cases are matched to these
// boxes by index, so reordering this list would type values into the wrong boxes.
constexpr std::array<UnitId, 3> inputs{solid::编辑框1, solid::编辑框2, solid::编辑框3};
// The order must match SolidCase::results, because the compute test uses one index for the radio
// to click and for the result to expect.
constexpr std::array<UnitId, 3> goals{solid::棱长和, solid::面积, solid::体积};

class SolidWindowTest : public FigureWindowTest {
protected:
    void fill(const std::array<const char*, 3>& values) {
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            // An empty string leaves the box as it is instead of clearing it. The cases with empty
            // boxes therefore depend on the boxes being empty when the window opens.
            if (*values[i]) setText(solidWindow, inputs[i], values[i]);
        }
    }

    void expectGoal(UnitId goal) {
        // Looks at all three radios, so it also fails when two goals are checked at once or none
        // is. The radio id is printed in hex on failure.
        for (UnitId radio : goals) EXPECT_EQ(checked(solidWindow, radio), radio == goal) << std::hex << raw(radio);
    }

    // The cuboid is the only figure for the life of the window.
    void expectCuboidOnly() {
        EXPECT_TRUE(checked(solidWindow, solid::长方体));
        // These two radios must be both disabled and unchecked; one check alone would miss a
        // figure that is greyed out but still selected.
        for (UnitId pending : {solid::单选框2, solid::单选框6}) {
            EXPECT_FALSE(enabled(solidWindow, pending));
            EXPECT_FALSE(checked(solidWindow, pending));
        }
    }
};

TEST_F(SolidWindowTest, OpensWithCuboidAndEdgeSum) {
    inWindow(solidWindow, [&] {
        expectCuboidOnly();
        expectGoal(solid::棱长和);
        EXPECT_EQ(caption(solidWindow, solid::标签3), "长");
        EXPECT_EQ(caption(solidWindow, solid::标签4), "宽");
        EXPECT_EQ(caption(solidWindow, solid::标签5), "高");
        // The fourth box is the one that receives the result; it must start empty and enabled like
        // the three inputs.
        for (UnitId box : {solid::编辑框1, solid::编辑框2, solid::编辑框3, solid::编辑框4}) {
            EXPECT_TRUE(enabled(solidWindow, box));
            EXPECT_EQ(text(solidWindow, box), "");
        }
    });
}

struct SolidCase {
    std::array<const char*, 3> inputs;
    // In the order of goals. For 2, 3, 4 the edge sum is 4*(2+3+4)=36, the surface is
    // 2*(6+8+12)=52 and the volume is 2*3*4=24.
    std::array<const char*, 3> results;  // edge sum, surface area, volume
};

TEST_F(SolidWindowTest, EachGoalComputesAndKeepsTheTypedValues) {
    // Results are compared as text, so the decimal rows also check the formatting: 4*(0.1+0.2+0.3)
    // has to appear as 2.4, with no trailing binary rounding digits.
    const SolidCase cases[] = {
        {{"2", "3", "4"}, {"36", "52", "24"}},
        {{"1.5", "2", "3"}, {"26", "27", "9"}},
        {{"0.1", "0.2", "0.3"}, {"2.4", "0.22", "0.006"}},
    };
    for (const SolidCase& c : cases) {
        SCOPED_TRACE(std::string(c.inputs[0]) + "," + c.inputs[1] + "," + c.inputs[2]);
        inWindow(solidWindow, [&] {
            fill(c.inputs);
            // A stale value that the first computation must replace; the later goals must in turn
            // replace the result of the goal before them.
            setText(solidWindow, solid::编辑框4, "77");
            for (std::size_t g = 0; g < goals.size(); ++g) {
                click(solidWindow, goals[g]);
                expectGoal(goals[g]);
                // Checked before the compute button is pressed, so a goal change that clears or
                // rewrites an input is caught here.
                for (std::size_t i = 0; i < inputs.size(); ++i) EXPECT_EQ(text(solidWindow, inputs[i]), c.inputs[i]);
                click(solidWindow, solid::按钮1);
                EXPECT_EQ(text(solidWindow, solid::编辑框4), c.results[g]) << "goal " << g;
            }
        });
    }
    // Complete inputs must not raise a prompt for any row or goal.
    EXPECT_TRUE(messageBoxTexts().empty());
}

TEST_F(SolidWindowTest, FirstEmptyBoxIsPromptedWhateverTheGoal) {
    struct Case {
        std::array<const char*, 3> inputs;
        const char* prompt;
    };
    const Case cases[] = {
        {{"", "", ""}, "请输入长"},
        {{"", "3", "4"}, "请输入长"},
        {{"2", "", ""}, "请输入宽"},
        {{"2", "3", ""}, "请输入高"},
    };
    for (const Case& c : cases) {
        for (UnitId goal : goals) {
            // The low byte of the id merely tells the goals apart in the failure trace.
            SCOPED_TRACE(std::string(c.prompt) + " goal " + std::to_string(raw(goal) & 0xFF));
            // The message list keeps growing over the loop, so each round compares against the
            // count it started with.
            const std::size_t before = messageBoxTexts().size();
            inWindow(solidWindow, [&] {
                click(solidWindow, goal);
                fill(c.inputs);
                setText(solidWindow, solid::编辑框4, "77");
                click(solidWindow, solid::按钮1);
                // The marker is still there, which shows that a missing input stops the
                // computation before the result box is written.
                EXPECT_EQ(text(solidWindow, solid::编辑框4), "77");
            });
            // Exactly one prompt is expected even when all three boxes are empty. The assertion
            // also stops the test before back() could be called on an empty list.
            ASSERT_EQ(messageBoxTexts().size(), before + 1);
            EXPECT_EQ(messageBoxTexts().back(), c.prompt);
        }
    }
}

TEST_F(SolidWindowTest, ArrowKeysSkipThePendingFiguresAndOnlyMoveTheGoal) {
    inWindow(solidWindow, [&] {
        fill({"2", "3", "4"});
        // Right and then Left must leave both the choice and the focus on the cuboid, since the
        // other two figures are disabled.
        pressKey(solidWindow, solid::长方体, Qt::Key_Right);
        pressKey(solidWindow, solid::长方体, Qt::Key_Left);
        expectCuboidOnly();
        EXPECT_EQ(focusedControl(solidWindow), solid::长方体);

        // 棱长和 → 面积 → 体积 → 棱长和 with Right, back with Left.
        const UnitId order[] = {solid::棱长和, solid::面积, solid::体积, solid::棱长和};
        // Four entries make three steps; the last one goes from volume back to the edge sum and so
        // tests the wrap at the end.
        for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
            pressKey(solidWindow, order[i], Qt::Key_Right);
            expectGoal(order[i + 1]);
        }
        // Wraps the other way, from the first goal to the last. This leaves volume selected for
        // the computation at the end.
        pressKey(solidWindow, solid::棱长和, Qt::Key_Left);
        expectGoal(solid::体积);
        for (std::size_t i = 0; i < inputs.size(); ++i)
            EXPECT_EQ(text(solidWindow, inputs[i]), (std::array<const char*, 3>{"2", "3", "4"}[i]));
        // Still empty after all the arrow keys: moving the goal does not compute anything. Only
        // the button click below yields 2*3*4=24.
        EXPECT_EQ(text(solidWindow, solid::编辑框4), "");
        click(solidWindow, solid::按钮1);
        EXPECT_EQ(text(solidWindow, solid::编辑框4), "24");
    });
}

TEST_F(SolidWindowTest, PendingFiguresCannotBeClicked) {
    inWindow(solidWindow, [&] {
        click(solidWindow, solid::单选框2);
        click(solidWindow, solid::单选框6);
        expectCuboidOnly();
    });
}

}  // namespace
}  // namespace lanzhou::figures::testing
