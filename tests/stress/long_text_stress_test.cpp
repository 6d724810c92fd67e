// Sixteen megabytes pasted into a calculator's input box: the box keeps every
// character through keystrokes at both ends and in the middle, Enter computes
// from the whole text, and memory stays within a few times the text's size.
// The watchdog bounds the run; the times are printed for the record only
// (the long-text benchmark measures them).

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include <chrono>
#include <cstdio>
#include <string>

#include "forms/properties.h"
#include "forms/units.h"
#include "forms/window_toolkit.h"
#include "progression/progression_logic.h"
#include "tests/app/program_fixture.h"
#include "tests/stress/stress_support.h"

namespace lanzhou::stress {
namespace {

namespace sum = forms::units::SumWindow;

constexpr std::size_t sixteenMiB = std::size_t(16) << 20;

class LongTextStressTest : public app::testing::ProgramTest {};

TEST_F(LongTextStressTest, SixteenMegabytesStayWholeThroughKeystrokesAndEnter) {
    testsupport::setWatchdogSeconds(120);
    // Zeros, then "2"; the keystrokes below make it 25 (first term; last
    // term 3, 2 terms).
    std::string text(sixteenMiB - 1, '0');
    text += '2';
    std::string expected = text;
    std::int64_t residentBefore = 0;
    std::int64_t residentAfter = 0;
    double pasteMs = 0;
    double enterMs = 0;
    whenShown(sum::window, [&] {
        typeText(sum::window, sum::编辑框2, "2");
        typeText(sum::window, sum::编辑框3, "3");
        QApplication::clipboard()->setText(QString::fromStdString(text));
        residentBefore = residentKiB();  // the test's own copies are in already
        auto start = std::chrono::steady_clock::now();
        pressKey(sum::window, sum::编辑框1, Qt::Key_V, Qt::ControlModifier);
        testsupport::processEvents();
        pasteMs = millisecondsSince(start);
        QApplication::clipboard()->clear();

        // The caret is after the pasted text: a digit at the end, one at the
        // start, one after the first eight (a window's width away from both).
        typeText(sum::window, sum::编辑框1, "5");
        expected += '5';
        pressKey(sum::window, sum::编辑框1, Qt::Key_Home);
        typeText(sum::window, sum::编辑框1, "0");
        expected.insert(0, "0");
        for (int i = 0; i < 7; ++i) pressKey(sum::window, sum::编辑框1, Qt::Key_Right);
        typeText(sum::window, sum::编辑框1, "-");
        expected.insert(8, "-");
        {
            const std::string content = forms::readText(toolkit(), sum::window, sum::编辑框1, forms::edit::Content);
            ASSERT_EQ(content.size(), expected.size());
            EXPECT_TRUE(content == expected) << "the box lost or moved characters";
        }
        // Without the minus the whole text is one number, 25, known only at its end.
        pressKey(sum::window, sum::编辑框1, Qt::Key_Backspace);
        expected.erase(8, 1);

        start = std::chrono::steady_clock::now();
        pressKey(sum::window, sum::编辑框1, Qt::Key_Return);
        enterMs = millisecondsSince(start);
        const numeric::Outcome outcome = progression::compute(progression::Variant::Sum, expected, "3", "2");
        EXPECT_EQ(outcome.text, "28");
        EXPECT_EQ(forms::readText(toolkit(), sum::window, sum::编辑框4, forms::edit::Content), outcome.text);
        residentAfter = residentKiB();
        closeWindow(sum::window);
    });
    toolkit().loadWindow(sum::window);
    std::printf("16 MiB: paste %.1f ms, Enter %.1f ms, resident +%lld KiB\n", pasteMs, enterMs,
                static_cast<long long>(residentAfter - residentBefore));
    if (!addressSanitizer) {
        // The box holds the text in UTF-16, twice its size in these digits.
        EXPECT_LT(residentAfter - residentBefore, std::int64_t(4 * sixteenMiB / 1024));
    }
}

}  // namespace
}  // namespace lanzhou::stress
