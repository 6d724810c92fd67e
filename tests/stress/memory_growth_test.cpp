// Memory that a long session must not accumulate: every window opened and
// closed a thousand times, and ten thousand computations. Resident memory is
// measured after a warm-up (fonts, style and caches are loaded once) and the
// growth must stay under 8 MiB. Under AddressSanitizer the loops still run,
// for LeakSanitizer's check at exit, but resident memory is not judged.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "forms/properties.h"
#include "forms/units.h"
#include "forms/window_toolkit.h"
#include "tests/app/program_fixture.h"
#include "tests/stress/stress_support.h"

namespace lanzhou::stress {
namespace {

namespace units = forms::units;

constexpr std::int64_t growthBoundKiB = 8 * 1024;

const forms::WindowRef toolWindows[] = {
    units::ProgressionMenuWindow::window, units::SumWindow::window,         units::FirstTermWindow::window,
    units::LastTermWindow::window,        units::FigureKindWindow::window,  units::PlaneFigureWindow::window,
    units::SolidFigureWindow::window,     units::AboutWindow::window,       units::FormulaWindow::window,
};

class MemoryGrowthTest : public app::testing::ProgramTest {
protected:
    // The growth of the resident set in KiB while `work` runs (after a warm-up by the caller).
    std::int64_t growthDuring(const char* what, const std::function<void()>& work) {
        const std::int64_t before = residentKiB();
        work();
        const std::int64_t after = residentKiB();
        std::printf("%s: resident %lld KiB after the warm-up, %lld KiB after: %+lld KiB\n", what,
                    static_cast<long long>(before), static_cast<long long>(after),
                    static_cast<long long>(after - before));
        RecordProperty("growth KiB", std::to_string(after - before));
        return after - before;
    }

    void expectBounded(std::int64_t grownKiB) {
        if (addressSanitizer) return;
        EXPECT_LT(grownKiB, growthBoundKiB);
    }

    void setContent(forms::WindowRef window, forms::UnitId box, const std::string& text) {
        forms::writeText(toolkit(), window, box, forms::edit::Content, text);
    }
    std::string content(forms::WindowRef window, forms::UnitId box) {
        return forms::readText(toolkit(), window, box, forms::edit::Content);
    }
};

// One round: MainWindow started, each tool window loaded modally over it and
// closed, MainWindow closed, which ends the program's windows and its tray icon.
TEST_F(MemoryGrowthTest, OpeningAndClosingEveryWindowAThousandTimesGrowsLessThan8MiB) {
    testsupport::setWatchdogSeconds(900);
    const int rounds = (addressSanitizer ? 100 : 1'000) * stressScale();
    const auto round = [&] {
        start();
        for (const forms::WindowRef tool : toolWindows) {
            whenShown(tool, [&, tool] { closeWindow(tool); });
            toolkit().loadWindow(tool);
        }
        closeWindow(app::testing::mainRef);
        testsupport::processEvents();
        ASSERT_EQ(probe().openWindowCount(), 0);
    };
    for (int i = 0; i < 20; ++i) round();
    expectBounded(growthDuring("window cycles", [&] {
        for (int i = 0; i < rounds && !HasFatalFailure(); ++i) round();
    }));
    EXPECT_EQ(shownWindows().size(), static_cast<std::size_t>(20 + rounds) * 10);
}

// Ten thousand computations in the three kinds of calculator, each window
// opened in turn for its share, each result checked.
TEST_F(MemoryGrowthTest, TenThousandComputationsGrowLessThan8MiB) {
    testsupport::setWatchdogSeconds(600);
    const int computations = (addressSanitizer ? 1'000 : 10'000) * stressScale();
    namespace sum = units::SumWindow;
    namespace plane = units::PlaneFigureWindow;
    namespace solid = units::SolidFigureWindow;
    int n = 0;
    const auto compute = [&](forms::WindowRef window) {
        ++n;
        const std::string a = std::to_string(n);
        if (window == sum::window) {
            setContent(sum::window, sum::编辑框1, a);
            setContent(sum::window, sum::编辑框3, a);
            setContent(sum::window, sum::编辑框2, "2");
            click(sum::window, sum::按钮1);  // (n + n) × 2 ÷ 2
            ASSERT_EQ(content(sum::window, sum::编辑框4), std::to_string(2 * n));
        } else if (window == plane::window) {
            setContent(plane::window, plane::编辑框1, a);
            setContent(plane::window, plane::编辑框2, "0.5");
            click(plane::window, plane::按钮1);  // rectangle perimeter: (n + 0.5) × 2
            ASSERT_EQ(content(plane::window, plane::编辑框4), std::to_string(2 * n + 1));
        } else {
            setContent(solid::window, solid::编辑框1, a);
            setContent(solid::window, solid::编辑框2, "1");
            setContent(solid::window, solid::编辑框3, "1");
            click(solid::window, solid::按钮1);  // edge sum: (n + 1 + 1) × 4
            ASSERT_EQ(content(solid::window, solid::编辑框4), std::to_string(4 * (n + 2)));
        }
    };
    // One round: the three windows opened one after the other, `each` computations in each.
    const auto round = [&](int each) {
        for (const forms::WindowRef window : {sum::window, plane::window, solid::window}) {
            whenShown(window, [&, window] {
                for (int i = 0; i < each && !HasFatalFailure(); ++i) compute(window);
                closeWindow(window);
            });
            toolkit().loadWindow(window);
        }
    };
    const int each = computations / 3 + 1;
    round(100);
    expectBounded(growthDuring("computations", [&] { round(each); }));
    EXPECT_GE(n, computations);
    EXPECT_EQ(probe().openWindowCount(), 0);
}

}  // namespace
}  // namespace lanzhou::stress
