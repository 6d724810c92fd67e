// A long random session driven mostly from the tray: clicks, double clicks,
// popups dismissed or used to hide, show and open tools while other tool
// windows are open, work inside the windows, windows closed; then 退出 from
// the tray with whatever is open. After every step the program must be in a
// state a user could reach: MainWindow open, one window taking input, the
// show/hide pair offering one entry, nested loops bounded (none piling up).
//
// LANZHOU_STRESS_SCALE multiplies the number of steps, LANZHOU_STRESS_SEED
// picks another sequence; a failure prints the seed and the step.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "forms/properties.h"
#include "forms/units.h"
#include "forms/window_toolkit.h"
#include "tests/app/program_fixture.h"
#include "tests/stress/stress_support.h"

namespace lanzhou::stress {
namespace {

namespace units = forms::units;
namespace mw = units::MainWindow;
namespace pm = units::ProgressionMenuWindow;
namespace fk = units::FigureKindWindow;
namespace plane = units::PlaneFigureWindow;
namespace solid = units::SolidFigureWindow;
using app::testing::mainRef;

const forms::WindowRef toolWindows[] = {
    pm::window,     units::SumWindow::window, units::FirstTermWindow::window, units::LastTermWindow::window,
    fk::window,     plane::window,            solid::window,                  units::AboutWindow::window,
    units::FormulaWindow::window,
};

// Far below the depth at which nested loops overflow the main thread's stack
// (a few thousand), far above what any sequence of user steps needs.
constexpr int maxDepth = 64;

enum class Step {
    Click,
    DoubleClick,
    Dismiss,
    HideOrShow,
    OpenProgression,
    OpenFigures,
    WorkInTopWindow,
    CloseTopWindow,
    count
};

class TraySoakTest : public app::testing::ProgramTest {
protected:
    std::vector<forms::WindowRef> openTools() {
        std::vector<forms::WindowRef> open;
        for (const forms::WindowRef w : toolWindows)
            if (probe().isOpen(w)) open.push_back(w);
        return open;
    }

    // The one open window that takes input: the innermost modal run's.
    std::optional<forms::WindowRef> topWindow() {
        std::optional<forms::WindowRef> top;
        int unblocked = 0;
        for (const forms::WindowRef w : openTools()) {
            if (!probe().isInputBlocked(w)) {
                top = w;
                ++unblocked;
            }
        }
        if (!probe().isInputBlocked(mainRef)) {
            top = mainRef;
            ++unblocked;
        }
        EXPECT_EQ(unblocked, 1) << where();
        return top;
    }

    void checkState() {
        ASSERT_TRUE(probe().isOpen(mainRef)) << where();
        const std::vector<forms::WindowRef> open = openTools();
        EXPECT_EQ(probe().openWindowCount(), 1 + static_cast<int>(open.size())) << where();
        // Modal runs nest, one per open window, plus finished ones still on
        // the stack where a handler loaded a window after its own window had
        // been destroyed (the load carries out that request first): those go
        // when the window above them goes. They must not pile up towards the
        // few thousand levels at which the stack overflows.
        const int depth = probe().nestedLoopDepth();
        deepest_ = std::max(deepest_, depth);
        EXPECT_LE(depth, maxDepth) << where();
        const bool show = forms::readBool(toolkit(), mainRef, mw::menuShow, forms::menu::Visible);
        const bool hide = forms::readBool(toolkit(), mainRef, mw::menuHide, forms::menu::Visible);
        EXPECT_NE(show, hide) << where();
        topWindow();
    }

    // The seed, the step and the last steps taken, for a failure message.
    std::string where() {
        std::string text = "seed " + std::to_string(seed_) + ", step " + std::to_string(done_) + "; last steps:";
        for (const std::string& line : recent_) text += "\n  " + line;
        text += "\n  now: " + stateLine();
        return text;
    }

    std::string nameOf(forms::WindowRef w) {
        for (const forms::FormDefinition& definition : store().windows())
            if (definition.ref() == w) return definition.name;
        return "?";
    }

    void remember(Step action, std::optional<forms::WindowRef> top) {
        static const char* names[] = {"click",        "double click", "dismiss", "hide or show", "open 等差数列求和",
                                      "open 图形", "work in", "close"};
        std::string line = std::to_string(done_) + ": " + names[static_cast<int>(action)];
        if (top) line += " (top " + nameOf(*top) + ")";
        recent_.push_back(line + ", " + stateLine());
        if (recent_.size() > 16) recent_.erase(recent_.begin());
    }

    std::string stateLine() {
        auto& tk = probe();
        std::string line = "depth " + std::to_string(tk.nestedLoopDepth()) + ", open:";
        if (tk.isOpen(mainRef)) line += std::string(" MainWindow") + (tk.isInputBlocked(mainRef) ? "" : "*");
        for (const forms::WindowRef w : openTools())
            line += " " + nameOf(w) + (tk.isInputBlocked(w) ? "" : "*");
        if (tk.messageBoxWidget()) line += ", a prompt is up";
        if (QApplication::activePopupWidget()) line += ", a pop-up is up";
        return line;
    }

    void popup(std::function<void(QMenu&)> choice) {
        whenPopup(std::move(choice));
        tray(QSystemTrayIcon::Context);
    }

    void workIn(forms::WindowRef top) {
        const auto pick = [&](int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); };
        if (top == pm::window) {
            const forms::UnitId buttons[] = {pm::求和, pm::求首项, pm::求末项, pm::求项数};
            click(pm::window, buttons[pick(4)]);
        } else if (top == fk::window) {
            click(fk::window, pick(2) ? fk::单选框1 : fk::单选框2);
        } else if (top == plane::window) {
            if (pick(3) == 0) {
                click(plane::window, plane::按钮2);
            } else {
                typeText(plane::window, plane::编辑框1, std::to_string(pick(100)));
                typeText(plane::window, plane::编辑框2, "2");
                click(plane::window, plane::按钮1);
            }
        } else if (top == solid::window) {
            if (pick(3) == 0) {
                click(solid::window, solid::按钮2);
            } else {
                click(solid::window, solid::按钮1);  // prompts while a box is empty
            }
        } else if (top == units::SumWindow::window) {
            namespace sum = units::SumWindow;
            typeText(sum::window, sum::编辑框1, std::to_string(pick(100)));
            typeText(sum::window, sum::编辑框3, "7");
            typeText(sum::window, sum::编辑框2, "3");
            pressKey(sum::window, sum::编辑框2, Qt::Key_Return);
        } else if (top == units::FirstTermWindow::window) {
            namespace first = units::FirstTermWindow;
            typeText(first::window, first::编辑框3, std::to_string(pick(100)));
            pressKey(first::window, first::编辑框3, Qt::Key_Return);  // prompts while a box is empty
        } else if (top == units::LastTermWindow::window) {
            namespace last = units::LastTermWindow;
            typeText(last::window, last::编辑框3, "1");
            typeText(last::window, last::编辑框1, std::to_string(pick(100)));
            typeText(last::window, last::编辑框2, "-2");
            click(last::window, last::按钮1);
        }
    }

    // No pop-up open, and one window taking input. A prompt may still be up
    // below it: a tray command chosen while the prompt was up opens its
    // window over the prompt, which is dismissed but returns only after it.
    bool settled() {
        if (QApplication::activePopupWidget()) return false;
        int unblocked = !probe().isInputBlocked(mainRef);
        for (const forms::WindowRef w : openTools()) unblocked += !probe().isInputBlocked(w);
        return unblocked == 1;
    }

    // One random step, scheduled from whichever loop runs next: when it opens
    // a window, the steps after it run inside that window's modal run.
    void step() {
        if (ended_) return;
        // Between a window's destruction and the return of the load that
        // opened it, the windows below are still blocked: wait for the return,
        // as for a pop-up or a prompt to close, but not for ever.
        if (!settled()) {
            if (++waits_ < 2'000) {
                testsupport::runSoon([this] { step(); }, 1);
                return;
            }
            ADD_FAILURE() << "the program did not settle; " << where();
        }
        waits_ = 0;
        checkState();
        if (::testing::Test::HasFailure() || done_ == steps_) {
            // 退出 with whatever is open: MainWindow goes, the tools stay until closed.
            testsupport::runSoon([this] { windDown(); });
            popup([](QMenu& menu) { EXPECT_TRUE(choose(menu, "退出（&T）")); });
            return;
        }
        ++done_;
        testsupport::runSoon([this] { step(); });
        const auto action = static_cast<Step>(random_() % static_cast<unsigned>(Step::count));
        const std::optional<forms::WindowRef> top = topWindow();
        remember(action, top);
        switch (action) {
        case Step::Click: tray(QSystemTrayIcon::Trigger); break;
        case Step::DoubleClick:
            tray(QSystemTrayIcon::Trigger);
            tray(QSystemTrayIcon::DoubleClick);
            tray(QSystemTrayIcon::Trigger);
            break;
        case Step::Dismiss: popup(nullptr); break;
        case Step::HideOrShow:
            popup([](QMenu& menu) { EXPECT_TRUE(choose(menu, "隐藏（&Y）") || choose(menu, "显示（&X）")); });
            break;
        case Step::OpenProgression:
            popup([](QMenu& menu) { EXPECT_TRUE(choose(menu, "等差数列求和（&D）")); });
            break;
        case Step::OpenFigures: popup([](QMenu& menu) { EXPECT_TRUE(choose(menu, "图形（&T）")); }); break;
        case Step::WorkInTopWindow:
            if (top) workIn(*top);
            break;
        case Step::CloseTopWindow:
            if (top && *top != mainRef) closeWindow(*top);
            break;
        case Step::count: break;
        }
    }

    // Closes the window that takes input, one per turn, until none is left.
    void windDown() {
        if (ended_ || probe().openWindowCount() == 0) return;
        // First 退出 is carried out: MainWindow goes, the tools stay.
        if (!QApplication::activePopupWidget() && !probe().isOpen(mainRef)) {
            for (const forms::WindowRef w : openTools()) {
                if (!probe().isInputBlocked(w)) {
                    waits_ = 0;
                    testsupport::runSoon([this] { windDown(); });
                    closeWindow(w);
                    return;
                }
            }
        }
        if (++waits_ < 2'000) {
            testsupport::runSoon([this] { windDown(); }, 1);
        } else {
            ADD_FAILURE() << "退出 left MainWindow open, or no open window takes input; " << where();
        }
    }

    unsigned seed_ = 20240601;
    std::mt19937 random_;
    int steps_ = 0;
    int done_ = 0;
    std::vector<std::string> recent_;
    int deepest_ = 0;
    int waits_ = 0;
    bool ended_ = false;  // the loop has returned: steps still queued do nothing
};

// The offscreen platform warns at every pop-up; thousands of those lines say nothing.
QtMessageHandler previousHandler = nullptr;

void quietPopupWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("This plugin does not support")) return;
    if (previousHandler) {
        previousHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

TEST_F(TraySoakTest, RandomTrayAndWindowStepsKeepTheProgramConsistent) {
    testsupport::setWatchdogSeconds(600);
    previousHandler = qInstallMessageHandler(quietPopupWarnings);
    if (const char* seed = std::getenv("LANZHOU_STRESS_SEED")) seed_ = static_cast<unsigned>(std::atol(seed));
    random_.seed(seed_);
    steps_ = (addressSanitizer ? 2'000 : 5'000) * stressScale();
    start();
    closeEverythingLater(550'000);
    const int status = runUntilEnd([this] { step(); });
    ended_ = true;
    EXPECT_EQ(status, 0);
    EXPECT_EQ(done_, steps_) << where();
    EXPECT_EQ(probe().openWindowCount(), 0);
    qInstallMessageHandler(previousHandler);
    std::printf("%d steps, seed %u, %zu windows shown, %zu prompts, deepest nesting %d\n", done_, seed_,
                shownWindows().size(), messageBoxTexts().size(), deepest_);
}

}  // namespace
}  // namespace lanzhou::stress
