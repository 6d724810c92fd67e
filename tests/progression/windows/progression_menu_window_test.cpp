// The progression chooser: its four buttons open the calculators modally and
// it stays open beneath them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QStyle>
#include <QLineEdit>
#include <QWidget>

#include "forms/units.h"
#include "tests/progression/windows/progression_window_test.h"

namespace lanzhou::progression::testing {
namespace {

namespace units = forms::units;
namespace menu = units::ProgressionMenuWindow;
using forms::UnitId;
using forms::WindowRef;

using ProgressionMenuTest = ProgressionWindowTest;

// One button of the chooser and what its click must bring up. The title is compared with the real
// window title and also names the row in failure traces.
struct Opening {
    UnitId button;
    WindowRef window;
    const char* title;
    UnitId firstInput;  // typed into, to see the next opening start empty
};

// Row order matters: the test below clicks in this order and expects shownWindows() to list the
// windows the same way. FirstTermWindow stands in two rows, so its second opening meets a box that
// was typed into before.
const Opening openings[] = {
    {menu::求和, units::SumWindow::window, "求和", units::SumWindow::编辑框1},
    {menu::求首项, units::FirstTermWindow::window, "求首项", units::FirstTermWindow::编辑框3},
    {menu::求末项, units::LastTermWindow::window, "求末项", units::LastTermWindow::编辑框3},
    {menu::求项数, units::FirstTermWindow::window, "求首项", units::FirstTermWindow::编辑框3},
};

// The checks on an open calculator have to run inside whenShown, because the click that opens it
// does not return until it closes. The checks after the click then see the chooser alone again.
TEST_F(ProgressionMenuTest, EachButtonOpensItsCalculatorAboveTheChooser) {
    inWindow(menu::window, [&] {
        for (const Opening& opening : openings) {
            SCOPED_TRACE(opening.title);
            bool shown = false;
            // Registered before the click, since nothing after the click runs while the calculator
            // is up.
            whenShown(opening.window, [&] {
                shown = true;
                ASSERT_NE(window(opening.window), nullptr);
                EXPECT_EQ(window(opening.window)->windowTitle().toStdString(), opening.title);
                EXPECT_TRUE(probe().isOpen(menu::window));
                EXPECT_TRUE(probe().isInputBlocked(menu::window));
                EXPECT_FALSE(probe().isInputBlocked(opening.window));
                // A click on the chooser meanwhile opens nothing (see shownWindows below).
                click(menu::window, menu::求和);
                // Each opening starts empty.
                EXPECT_EQ(qobject_cast<QLineEdit*>(widget(opening.window, opening.firstInput))->text().toStdString(), "");
                // Leaves a 5 behind for a later opening of the same window to stumble over, should
                // the box keep its text.
                typeText(opening.window, opening.firstInput, "5");
                // Without this the modal load would go on and the click below would not return.
                closeWindow(opening.window);
            });
            // The load returns once the calculator is gone.
            click(menu::window, opening.button);
            // Catches a click that opened nothing: the callback would not have run, and its
            // expectations would have been skipped silently.
            EXPECT_TRUE(shown);
            EXPECT_FALSE(probe().isOpen(opening.window));
            EXPECT_TRUE(probe().isOpen(menu::window));
            EXPECT_FALSE(probe().isInputBlocked(menu::window));
        }
    });
    // Five entries, the chooser and one for each row. Had the click on the blocked chooser got
    // through, an extra SumWindow would appear here.
    const std::vector<WindowRef> expected{menu::window, units::SumWindow::window, units::FirstTermWindow::window,
                                          units::LastTermWindow::window, units::FirstTermWindow::window};
    EXPECT_EQ(shownWindows(), expected);
}

TEST_F(ProgressionMenuTest, EscInCalculatorClosesOnlyTheCalculator) {
    inWindow(menu::window, [&] {
        whenShown(units::SumWindow::window,
                  [&] { pressKey(units::SumWindow::window, units::SumWindow::编辑框1, Qt::Key_Escape); });
        click(menu::window, menu::求和);
        EXPECT_FALSE(probe().isOpen(units::SumWindow::window));
        // Asserted rather than expected, because the window pointer is dereferenced two lines
        // further on.
        ASSERT_TRUE(probe().isOpen(menu::window));
        EXPECT_FALSE(probe().isInputBlocked(menu::window));
        EXPECT_TRUE(window(menu::window)->isVisible());
    });
    EXPECT_FALSE(probe().isOpen(menu::window));
}

TEST_F(ProgressionMenuTest, EscInChooserClosesIt) {
    whenShown(menu::window, [&] { pressKey(menu::window, menu::求和, Qt::Key_Escape); });
    toolkit().loadWindow(menu::window);
    EXPECT_FALSE(probe().isOpen(menu::window));
    // The single entry is the chooser itself, so Esc on the 求和 button did not open its calculator.
    EXPECT_EQ(shownWindows().size(), 1u);
}

TEST_F(ProgressionMenuTest, CreatedSetsSilverStyle) {
    // inherits() compares class names through Qt's meta-object, so the name must be spelled with
    // its full namespace.
    inWindow(menu::window, [] { EXPECT_TRUE(QApplication::style()->inherits("lanzhou::forms::qt::SilverStyle")); });
}

TEST_F(ProgressionMenuTest, EveryBindingOfTheProgressionWindowsResolves) {
    expectProgramBindingsResolve({menu::window, units::SumWindow::window, units::FirstTermWindow::window,
                                  units::LastTermWindow::window});
}

}  // namespace
}  // namespace lanzhou::progression::testing
