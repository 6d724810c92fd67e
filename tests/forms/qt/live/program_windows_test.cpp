// The program's own ten definitions on the toolkit, without their handlers.

#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include "forms/qt/realise/frame_metrics.h"
#include "forms/settings.h"
#include "forms/units.h"
#include "tests/forms/qt/realise/edit_box_view.h"
#include "tests/support/program_toolkit_test.h"

namespace lanzhou::forms::qt {
namespace {

namespace mw = units::MainWindow;
namespace plane = units::PlaneFigureWindow;
namespace about = units::AboutWindow;
namespace formula = units::FormulaWindow;

// Realises the program's own form definitions and compares the live widgets with the numbers and
// texts in them. Windows are opened as startup windows, so no modal loop runs and the checks
// follow directly after loading. Where a test goes through several windows, it destroys each one
// and processes events before loading the next.
class ProgramWindowsTest : public testsupport::ProgramToolkitTest {};

TEST_F(ProgramWindowsTest, EveryWindowRealisesWithItsOuterSizeAndAllItsControls) {
    ASSERT_EQ(store().windows().size(), 10u);
    for (const FormDefinition& definition : store().windows()) {
        SCOPED_TRACE(definition.name);
        toolkit().loadStartupWindow(definition.ref());
        const QWidget* top = window(definition.ref());
        ASSERT_NE(top, nullptr);
        const QWidget* client = top->findChild<QWidget*>("clientArea");
        // Definitions give the outer size, frame included. The border counts twice in both
        // directions; the caption, and the menu bar if there is one, come off the height only.
        EXPECT_EQ(client->width(), definition.width - 2 * fixedFrame.border);
        EXPECT_EQ(client->height(), definition.height - fixedFrame.caption - 2 * fixedFrame.border -
                                        (definition.menu.empty() ? 0 : menuBarHeight));
        // Checks both directions: a menu in the definition must give a bar, and a definition
        // without one must not get an empty bar.
        EXPECT_EQ(probe().menuBar(definition.ref()) != nullptr, !definition.menu.empty());
        EXPECT_FALSE(top->windowIcon().isNull());
        for (const ControlDef& control : definition.controls) {
            const QWidget* live = widget(definition.ref(), control.id);
            ASSERT_NE(live, nullptr) << control.name;
            // Geometry is relative to the parent widget, so it matches the definition's
            // coordinates without adding the frame or the menu bar.
            EXPECT_EQ(live->geometry(), QRect(control.left, control.top, control.width, control.height))
                << control.name;
        }
        toolkit().destroyWindow(definition.ref());
        // destroyWindow only files the request; the window goes when events are processed.
        testsupport::processEvents();
        EXPECT_FALSE(probe().isOpen(definition.ref()));
    }
}

TEST_F(ProgramWindowsTest, MainWindowTabOrderWrapsBothWays) {
    toolkit().loadStartupWindow(mw::window);
    const std::vector<UnitId> order{mw::等差数列求和, mw::待添加1, mw::图形, mw::待添加};
    EXPECT_EQ(focusedControl(mw::window), order[0]);
    // With four controls, steps 1 to 3 reach order[1] to order[3], and step 4 gives 4 % 4 = 0, the
    // first one again. The key is sent to the widget that has the focus at that moment.
    for (std::size_t step = 1; step <= order.size(); ++step) {
        QTest::keyClick(window(mw::window)->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focusedControl(mw::window), order[step % order.size()]) << "Tab " << step;
    }
    // Starts at order[0], where the loop above ended. Step 1 gives (4 - 1) % 4 = 3, the wrap to
    // the last control, and step 4 comes back to 0.
    for (std::size_t step = 1; step <= order.size(); ++step) {
        QTest::keyClick(window(mw::window)->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focusedControl(mw::window), order[(order.size() - step) % order.size()]) << "Shift+Tab " << step;
    }
}

TEST_F(ProgramWindowsTest, MainWindowMenuBarHasItsTwoMenus) {
    toolkit().loadStartupWindow(mw::window);
    const QMenuBar* bar = probe().menuBar(mw::window);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[0]->text(), QString::fromUtf8("功能（&G）"));
    EXPECT_EQ(bar->actions()[1]->text(), QString::fromUtf8("帮助（&B）"));
    EXPECT_EQ(bar->actions()[0]->menu()->actions().size(), 6);
}

// The address is wider than its box; the link's box must show its leading space.
TEST_F(ProgramWindowsTest, InformationBoxesShowTheirTextsFromTheStart) {
    const struct {
        WindowRef window;
        UnitId box;
        std::string text;
    } cases[] = {{about::window, about::编辑框1, std::string(settings::contactAddress)},
                 {formula::window, formula::编辑框1, " " + std::string(settings::referenceLink)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        toolkit().loadStartupWindow(c.window);
        auto& box = static_cast<QLineEdit&>(*widget(c.window, c.box));
        EXPECT_EQ(box.text().toStdString(), c.text);
        // The text can be equal and still be scrolled out of view, so what the box displays is
        // checked separately.
        EXPECT_TRUE(fixtures::showsTextFromStart(box)) << "caret at " << box.cursorPosition();
        toolkit().destroyWindow(c.window);
        testsupport::processEvents();
    }
}

TEST_F(ProgramWindowsTest, PlaneFigureFrameShowsOnlyItsRightAndBottomEdges) {
    toolkit().loadStartupWindow(plane::window);
    // Grabs the client area alone, so pixel (0, 0) is the origin of the control coordinates.
    const QImage image = window(plane::window)->findChild<QWidget*>("clientArea")->grab().toImage();
    auto black = [&](int x, int y) { return image.pixelColor(x, y) == QColor(Qt::black); };
    // The shape box spans -48..279 across and -8..95 down.
    EXPECT_TRUE(black(279, 30));
    // (279, 30) lies on the right edge and (150, 95) on the bottom one. The left edge at -48 and
    // the top edge at -8 fall outside the client area.
    EXPECT_TRUE(black(150, 95));
    EXPECT_FALSE(black(0, 100));
    // This point is inside the box's span on the client's first row; it would be black if the top
    // edge were moved into view instead of being cut off.
    EXPECT_FALSE(black(150, 0));
}

}  // namespace
}  // namespace lanzhou::forms::qt
