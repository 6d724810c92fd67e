// The figure kind chooser and the two calculators replacing each other: what
// shows when, the initial states, and the return to MainWindow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include "forms/units.h"
#include "tests/figures/windows/figure_window_test.h"

namespace lanzhou::figures::testing {
namespace {

namespace units = forms::units;
namespace kind = units::FigureKindWindow;
namespace plane = units::PlaneFigureWindow;
namespace solid = units::SolidFigureWindow;
using forms::UnitId;
using forms::WindowRef;

// Notes, at the moment a calculator's window first becomes visible, which
// windows of the program are still open.
class ShowWatcher : public QObject {
public:
    // Installed on qApp, the filter sees the events of every widget, so a calculator can be caught
    // without holding its widget beforehand.
    explicit ShowWatcher(testsupport::ToolkitProbe& probe) : probe_(probe) { qApp->installEventFilter(this); }
    // Ties the watching to the scope: in the table test each row makes its own watcher and counts
    // just its own shows.
    ~ShowWatcher() override { qApp->removeEventFilter(this); }

    // The two flags are sampled inside the Show event and kept, so a test can judge that moment
    // after the whole modal run has ended.
    struct Seen {
        WindowRef shown;
        bool chooserOpen;
        bool otherCalculatorOpen;
    };
    // One entry per Show event of a calculator, in order; a calculator opened twice appears twice.
    std::vector<Seen> seen;

protected:
    // Returns false on each path, so the event still reaches its receiver and the watcher changes
    // nothing it observes.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A filter on qApp also gets events of objects that are not widgets, and a QWindow has
        // Show events of its own; counting those too could record one opening twice.
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        for (WindowRef calculator : {plane::window, solid::window}) {
            // The probe is asked at each event because windows come and go during a test.
            // Comparing with the window's own widget also leaves out the Show events of its child
            // controls.
            if (watched != probe_.windowWidget(calculator)) continue;
            const WindowRef other = calculator == plane::window ? solid::window : plane::window;
            seen.push_back({calculator, probe_.isOpen(kind::window), probe_.isOpen(other)});
        }
        return false;
    }

private:
    testsupport::ToolkitProbe& probe_;
};

// Every test starts with MainWindow open, so it can check that MainWindow is blocked while a
// figure window runs and usable afterwards.
class FigureSwitchTest : public FigureWindowTest {
protected:
    void SetUp() override {
        FigureWindowTest::SetUp();
        // This makes MainWindow the first entry of shownWindows(), which the expected lists below
        // include.
        toolkit().loadStartupWindow(units::MainWindow::window);
    }

    // As MainWindow's handler does: returns once the figure tools are done.
    void openChooser() { toolkit().loadWindow(kind::window); }

    // An open count of 1 together with MainWindow being open proves that the chooser and both
    // calculators are gone.
    void expectMainUsable() {
        EXPECT_TRUE(probe().isOpen(units::MainWindow::window));
        EXPECT_FALSE(probe().isInputBlocked(units::MainWindow::window));
        EXPECT_TRUE(window(units::MainWindow::window)->isVisible());
        EXPECT_EQ(probe().openWindowCount(), 1);
    }

    // Also used after an earlier visit has changed the window, so it covers every control such a
    // visit may have altered.
    void expectPlaneInitial() {
        EXPECT_TRUE(checked(plane::window, plane::长方形));
        EXPECT_FALSE(checked(plane::window, plane::圆));
        EXPECT_TRUE(checked(plane::window, plane::周长));
        EXPECT_FALSE(checked(plane::window, plane::面积));
        EXPECT_EQ(caption(plane::window, plane::长), "长");
        EXPECT_FALSE(enabled(plane::window, plane::编辑框3));
        for (UnitId box : {plane::编辑框1, plane::编辑框2, plane::编辑框3, plane::编辑框4})
            EXPECT_EQ(text(plane::window, box), "");
    }

    void expectSolidInitial() {
        EXPECT_TRUE(checked(solid::window, solid::长方体));
        EXPECT_TRUE(checked(solid::window, solid::棱长和));
        EXPECT_FALSE(checked(solid::window, solid::面积));
        for (UnitId box : {solid::编辑框1, solid::编辑框2, solid::编辑框3, solid::编辑框4})
            EXPECT_EQ(text(solid::window, box), "");
    }
};

TEST_F(FigureSwitchTest, ChooserOpensWithNeitherCheckedAndClosingOpensNothing) {
    // The step is registered before openChooser(), which blocks until the modal run ends; the
    // lambda runs inside that call, so capturing by reference is fine.
    whenShown(kind::window, [&] {
        EXPECT_FALSE(checked(kind::window, kind::单选框1));
        EXPECT_FALSE(checked(kind::window, kind::单选框2));
        EXPECT_TRUE(probe().isInputBlocked(units::MainWindow::window));
        closeWindow(kind::window);
    });
    openChooser();
    const std::vector<WindowRef> expected{units::MainWindow::window, kind::window};
    EXPECT_EQ(shownWindows(), expected);
    expectMainUsable();
}

struct HandOver {
    const char* name;
    UnitId radio;
    bool byArrow;  // an arrow key on the other radio box checks and clicks this one
    WindowRef calculator;
};

// Each row runs chooser, calculator and return to MainWindow once, by mouse or by arrow key.
TEST_F(FigureSwitchTest, ChooserHandsOverToTheCalculatorAndIsGoneFirst) {
    const HandOver cases[] = {
        {"click 平面", kind::单选框2, false, plane::window},
        {"click 立体", kind::单选框1, false, solid::window},
        {"Right on 立体", kind::单选框2, true, plane::window},
        {"Left on 平面", kind::单选框1, true, solid::window},
    };
    for (const HandOver& c : cases) {
        SCOPED_TRACE(c.name);
        ShowWatcher watcher(probe());
        // shownWindows() keeps growing over the rows, so the row's own part begins at this index.
        const std::size_t shownBefore = shownWindows().size();
        whenShown(kind::window, [&] {
            if (c.byArrow) {
                // The key goes to the radio box that is not the target. For 单选框2 that means Right
                // on 单选框1, for 单选框1 it means Left on 单选框2.
                const UnitId other = c.radio == kind::单选框2 ? kind::单选框1 : kind::单选框2;
                pressKey(kind::window, other, c.radio == kind::单选框2 ? Qt::Key_Right : Qt::Key_Left);
            } else {
                click(kind::window, c.radio);
            }
        });
        whenShown(c.calculator, [&] {
            EXPECT_FALSE(probe().isOpen(kind::window));
            EXPECT_TRUE(probe().isInputBlocked(units::MainWindow::window));
            // Depth 1 means the calculator took over the chooser's modal run; a nested run would
            // give 2.
            EXPECT_EQ(probe().nestedLoopDepth(), 1);
            if (c.calculator == plane::window) expectPlaneInitial(); else expectSolidInitial();
            // Without this close the modal run would go on and openChooser() below would not
            // return.
            closeWindow(c.calculator);
        });
        openChooser();
        // An assertion rather than an expectation, since the next lines index seen[0].
        ASSERT_EQ(watcher.seen.size(), 1u);
        EXPECT_EQ(watcher.seen[0].shown, c.calculator);
        EXPECT_FALSE(watcher.seen[0].chooserOpen);
        const std::vector<WindowRef> shown(shownWindows().begin() + std::ptrdiff_t(shownBefore), shownWindows().end());
        EXPECT_EQ(shown, (std::vector<WindowRef>{kind::window, c.calculator}));
        // The chooser does not come back.
        expectMainUsable();
    }
}

// Steps registered for the same window serve its showings in turn, so the chain runs chooser,
// plane, solid, plane, solid. Each visit but the last leaves through 按钮2, and the visits that
// alter controls do so to reveal any state that survives.
TEST_F(FigureSwitchTest, CalculatorsReplaceEachOtherAndStartAfresh) {
    ShowWatcher watcher(probe());
    whenShown(kind::window, [&] { click(kind::window, kind::单选框2); });
    whenShown(plane::window, [&] {
        click(plane::window, plane::圆);
        setText(plane::window, plane::编辑框1, "1");
        click(plane::window, plane::按钮1);
        // Radius 1 with the preset 3.14 gives 2 × 3.14 × 1 = 6.28. The figure, input and result
        // now all differ from the initial state that the second plane visit expects.
        ASSERT_EQ(text(plane::window, plane::编辑框4), "6.28");
        click(plane::window, plane::按钮2);
    });
    whenShown(solid::window, [&] {
        expectSolidInitial();
        EXPECT_EQ(probe().nestedLoopDepth(), 1);
        // The text and the 体积 choice are left behind on purpose: the second solid visit must show
        // empty boxes and 棱长和 again.
        setText(solid::window, solid::编辑框1, "2");
        click(solid::window, solid::体积);
        click(solid::window, solid::按钮2);
    });
    whenShown(plane::window, [&] {
        expectPlaneInitial();
        EXPECT_EQ(probe().nestedLoopDepth(), 1);
        click(plane::window, plane::按钮2);
    });
    whenShown(solid::window, [&] {
        expectSolidInitial();
        EXPECT_TRUE(probe().isInputBlocked(units::MainWindow::window));
        // Esc closes the calculator like its close box: back to MainWindow.
        pressKey(solid::window, solid::编辑框1, Qt::Key_Escape);
    });
    openChooser();

    // Two plane and two solid showings; a step that failed to switch would leave fewer.
    ASSERT_EQ(watcher.seen.size(), 4u);
    for (const ShowWatcher::Seen& seen : watcher.seen) {
        EXPECT_FALSE(seen.chooserOpen);
        EXPECT_FALSE(seen.otherCalculatorOpen);
    }
    // The chooser appears once, so neither switching nor closing with Esc brings it back.
    const std::vector<WindowRef> expected{units::MainWindow::window, kind::window, plane::window,
                                          solid::window, plane::window, solid::window};
    EXPECT_EQ(shownWindows(), expected);
    expectMainUsable();
}

TEST_F(FigureSwitchTest, EveryBindingOfTheFigureWindowsResolves) {
    expectProgramBindingsResolve({kind::window, plane::window, solid::window});
}

}  // namespace
}  // namespace lanzhou::figures::testing
