/*
 * Checks the order in which Tab visits the controls of a form, first on the program's own windows
 * and then on small forms built with stop() and ids(). Visible, enabled tab stops are sorted by
 * their number, and equal numbers run from the last defined to the first. A control inside a
 * hidden or disabled container is left out.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "forms/definition_store.h"
#include "forms/definitions/program_windows.h"
#include "forms/units.h"

namespace lanzhou::forms {
namespace {

// An unknown window gives an empty list, so the comparison fails instead of a null pointer being
// followed. The form belongs to the local store, which must live until tabOrder has returned its
// own vector.
std::vector<UnitId> programTabOrder(WindowRef window) {
    const DefinitionStore store = definitions::programWindows();
    const FormDefinition* form = store.find(window.window);
    return form == nullptr ? std::vector<UnitId>{} : tabOrder(*form);
}

// Tab visits the tab-stop rows of each table from the bottom up.
TEST(TabOrderTest, MainWindowRunsUpTheButtonList) {
    using namespace units::MainWindow;
    EXPECT_EQ(programTabOrder(window), (std::vector<UnitId>{等差数列求和, 待添加1, 图形, 待添加}));
}

TEST(TabOrderTest, SumWindowGoesLeftToRightThenResult) {
    using namespace units::SumWindow;
    EXPECT_EQ(programTabOrder(window), (std::vector<UnitId>{编辑框1, 编辑框3, 编辑框2, 编辑框4, 按钮1}));
}

TEST(TabOrderTest, PlaneFigureWindowCrossesContainersAndSkipsDisabled) {
    using namespace units::PlaneFigureWindow;
    // 编辑框3 and 无选项 start disabled; labels, groups and the shape box never take the focus.
    EXPECT_EQ(programTabOrder(window), (std::vector<UnitId>{按钮1, 长方形, 三角形, 周长, 面积, 梯形, 编辑框1, 编辑框2,
                                                            编辑框4, 按钮2, 圆}));
}

TEST(TabOrderTest, SolidFigureWindowSkipsThePlaceholders) {
    using namespace units::SolidFigureWindow;
    EXPECT_EQ(programTabOrder(window), (std::vector<UnitId>{按钮1, 长方体, 棱长和, 面积, 体积, 编辑框1, 编辑框2, 编辑框3,
                                                            编辑框4, 按钮2}));
}

TEST(TabOrderTest, InformationWindowsHoldOnlyTheLinkBox) {
    EXPECT_EQ(programTabOrder(units::AboutWindow::window), (std::vector<UnitId>{units::AboutWindow::编辑框1}));
    EXPECT_EQ(programTabOrder(units::FormulaWindow::window), (std::vector<UnitId>{units::FormulaWindow::编辑框1}));
}

// Small unit numbers keep the cases readable.
std::vector<UnitId> ids(std::initializer_list<std::uint32_t> numbers) {
    std::vector<UnitId> result;
    for (std::uint32_t number : numbers) result.push_back(UnitId{number});
    return result;
}

// Leaves the other fields at their defaults, which must mean visible, enabled, a tab stop and
// without a parent.
ControlDef stop(std::uint32_t number, int tabOrder = 0) {
    ControlDef control;
    control.id = UnitId{number};
    control.kind = ControlKind::Button;
    control.tabOrder = tabOrder;
    return control;
}

TEST(TabOrderTest, SortsByNumberThenReverseDefinitionOrder) {
    FormDefinition form;
    // Number 0 is held by 2 and 4, giving 4, 2; number 1 by 3 and 5, giving 5, 3; number 2 by 1
    // alone, which comes last.
    form.controls = {stop(1, 2), stop(2), stop(3, 1), stop(4), stop(5, 1)};
    EXPECT_EQ(tabOrder(form), ids({4, 2, 5, 3, 1}));
}

TEST(TabOrderTest, LeavesOutHiddenDisabledAndNonStops) {
    FormDefinition form;
    form.controls = {stop(1), stop(2), stop(3), stop(4)};
    // Each of the first three controls fails a single condition, so each rule is tested by itself.
    form.controls[0].visible = false;
    form.controls[1].disabled = true;
    form.controls[2].tabStop = false;
    EXPECT_EQ(tabOrder(form), ids({4}));
}

TEST(TabOrderTest, ChildrenOfHiddenOrDisabledContainersAreOutOfReach) {
    FormDefinition form;
    ControlDef hiddenBox = stop(10);
    hiddenBox.kind = ControlKind::GroupBox;
    hiddenBox.tabStop = false;
    hiddenBox.visible = false;
    // The copy brings the hidden state along, so visible is set back and only the disabled flag
    // can keep the child out.
    ControlDef disabledBox = hiddenBox;
    disabledBox.id = UnitId{11};
    disabledBox.visible = true;
    disabledBox.disabled = true;
    ControlDef frame = hiddenBox;
    frame.id = UnitId{12};
    frame.kind = ControlKind::ShapeBox;
    frame.visible = true;
    ControlDef nested = stop(4);
    nested.parent = UnitId{10};  // hidden group box
    ControlDef inDisabled = stop(5);
    inDisabled.parent = UnitId{11};
    ControlDef inFrame = stop(6);
    inFrame.parent = UnitId{12};
    // The children stand before their containers, so a parent has to be found by its id and not by
    // having been met earlier.
    form.controls = {nested, inDisabled, inFrame, hiddenBox, disabledBox, frame};
    EXPECT_EQ(tabOrder(form), ids({6}));
}

}  // namespace
}  // namespace lanzhou::forms
