// Switching between the two figure calculators many times in one run, through
// the real handlers and toolkit: each switch replaces the window in the same
// modal run, so the stack and the memory stay flat.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>

#include "forms/units.h"
#include "tests/figures/windows/figure_window_test.h"

namespace lanzhou::figures::testing {
namespace {

namespace units = forms::units;
namespace plane = units::PlaneFigureWindow;
namespace solid = units::SolidFigureWindow;

constexpr int switches = 20000;
constexpr int warmUp = 1000;  // Qt's caches (fonts, styles) settle in the first switches

// Resident set size of this process in KiB.
long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

class FigureSwitchStressTest : public FigureWindowTest {
protected:
    void SetUp() override {
        FigureWindowTest::SetUp();
        testsupport::setWatchdogSeconds(600);
        toolkit().loadStartupWindow(units::MainWindow::window);
    }

    // Runs inside the modal run of whichever calculator has just been shown.
    void step(forms::WindowRef shown) {
        volatile char marker = 0;
        const auto here = reinterpret_cast<std::uintptr_t>(&marker);
        lowestFrame = std::min(lowestFrame, here);
        highestFrame = std::max(highestFrame, here);
        maxLoopDepth = std::max(maxLoopDepth, probe().nestedLoopDepth());
        if (done == warmUp) residentAfterWarmUp = residentKiB();

        if (done == switches) {
            residentAtEnd = residentKiB();
            closeWindow(shown);
            return;
        }
        ++done;
        const bool onPlane = shown == plane::window;
        const forms::WindowRef next = onPlane ? solid::window : plane::window;
        whenShown(next, [this, next] { step(next); });
        click(shown, onPlane ? plane::按钮2 : solid::按钮2);
    }

    int done = 0;
    std::uintptr_t lowestFrame = UINTPTR_MAX;
    std::uintptr_t highestFrame = 0;
    int maxLoopDepth = 0;
    long residentAfterWarmUp = 0;
    long residentAtEnd = 0;
};

TEST_F(FigureSwitchStressTest, TwentyThousandSwitchesKeepStackAndMemoryFlat) {
    whenShown(plane::window, [this] { step(plane::window); });
    toolkit().loadWindow(plane::window);

    ASSERT_EQ(done, switches);
    const std::uintptr_t stackSpread = highestFrame - lowestFrame;
    const long growthKiB = residentAtEnd - residentAfterWarmUp;
    std::cout << "switches " << done << ", stack spread " << stackSpread << " bytes, nested loops at most "
              << maxLoopDepth << ", RSS after " << warmUp << " switches " << residentAfterWarmUp
              << " KiB, at the end " << residentAtEnd << " KiB (growth " << growthKiB << " KiB)\n";
    RecordProperty("stack_spread_bytes", std::to_string(stackSpread));
    RecordProperty("rss_growth_kib", std::to_string(growthKiB));

    // One modal run throughout; nesting would add a loop and some kilobytes
    // of stack per switch.
    EXPECT_EQ(maxLoopDepth, 1);
    EXPECT_LT(stackSpread, 16u * 1024u);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer's quarantine keeps freed blocks resident, so the
    // resident size says nothing there; its leak check covers that build.
    (void)growthKiB;
#else
    EXPECT_LT(growthKiB, 8 * 1024);
#endif

    EXPECT_FALSE(probe().isOpen(plane::window));
    EXPECT_FALSE(probe().isOpen(solid::window));
    EXPECT_FALSE(probe().isInputBlocked(units::MainWindow::window));
    EXPECT_EQ(probe().openWindowCount(), 1);
}

}  // namespace
}  // namespace lanzhou::figures::testing
