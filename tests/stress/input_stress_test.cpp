// What a user can paste or hammer into the calculators, through the real
// toolkit and handlers: a megabyte of text pasted into an input box, and
// thousands of Enter presses arriving faster than they are handled.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <string>

#include "figures/plane_logic.h"
#include "forms/properties.h"
#include "forms/units.h"
#include "forms/window_toolkit.h"
#include "progression/progression_logic.h"
#include "tests/app/program_fixture.h"
#include "tests/stress/stress_support.h"

namespace lanzhou::stress {
namespace {

namespace units = forms::units;
namespace sum = units::SumWindow;
namespace plane = units::PlaneFigureWindow;

constexpr std::size_t megabyte = 1 << 20;

std::string repeated(std::string_view piece, std::size_t bytes) {
    std::string text;
    text.reserve(bytes + piece.size());
    while (text.size() + piece.size() <= bytes) text += piece;
    return text;
}

std::string content(forms::WindowToolkit& toolkit, forms::WindowRef window, forms::UnitId box) {
    return forms::readText(toolkit, window, box, forms::edit::Content);
}

class InputStressTest : public app::testing::ProgramTest {
protected:
    // Puts `text` on the clipboard and pastes it with Ctrl+V into the box,
    // which must be empty and focused by the paste.
    void paste(forms::WindowRef window, forms::UnitId box, const std::string& text) {
        QApplication::clipboard()->setText(QString::fromStdString(text));
        pressKey(window, box, Qt::Key_V, Qt::ControlModifier);
    }
};

// Texts of a megabyte each, and what the rectangle's area gives with 宽 3.
struct BigText {
    const char* name;
    std::string text;
};

std::vector<BigText> bigTexts() {
    return {
        {"nines: overflows to infinity", repeated("9", megabyte)},
        {"a long mantissa brought back by its exponent",
         "1" + repeated("0", megabyte - 16) + "e-" + std::to_string(megabyte - 16)},
        {"blanks before the number", repeated(" ", megabyte - 1) + "2"},
        {"a fraction whose last digit is a megabyte away", "0.5" + repeated("0", megabyte - 4) + "1"},
        {"letters", repeated("abc", megabyte)},
        {"full-width digits", repeated("\xEF\xBC\x91", megabyte)},
        {"Chinese text", repeated("岚舟", megabyte)},
    };
}

// Each text pasted into 长 of the rectangle (宽 3, area), then "结果": the box
// holds all of it and the result is what the logic gives for the same texts.
TEST_F(InputStressTest, AMegabytePastedIntoAnInputBoxIsKeptAndComputed) {
    testsupport::setWatchdogSeconds(120);
    for (const BigText& big : bigTexts()) {
        SCOPED_TRACE(big.name);
        double pasteMs = 0;
        double computeMs = 0;
        whenShown(plane::window, [&] {
            click(plane::window, plane::面积);
            typeText(plane::window, plane::编辑框2, "3");
            auto start = std::chrono::steady_clock::now();
            paste(plane::window, plane::编辑框1, big.text);
            testsupport::processEvents();
            pasteMs = millisecondsSince(start);
            start = std::chrono::steady_clock::now();
            click(plane::window, plane::按钮1);
            testsupport::processEvents();
            computeMs = millisecondsSince(start);

            EXPECT_EQ(content(toolkit(), plane::window, plane::编辑框1).size(), big.text.size());
            const numeric::Outcome expected = figures::computePlane(
                figures::PlaneFigure::Rectangle, false, true, big.text, "3", std::string_view());
            EXPECT_EQ(content(toolkit(), plane::window, plane::编辑框4), expected.text);
            EXPECT_TRUE(messageBoxTexts().empty());
            closeWindow(plane::window);
        });
        toolkit().loadWindow(plane::window);
        RecordProperty(std::string(big.name) + " paste ms", std::to_string(pasteMs));
        RecordProperty(std::string(big.name) + " compute ms", std::to_string(computeMs));
        std::printf("%-48s paste %7.1f ms, compute %7.1f ms\n", big.name, pasteMs, computeMs);
    }
}

// Typing is limited to digits and "-" in the progression boxes, pasting is
// not: a pasted megabyte number with a full stop and an exponent counts.
TEST_F(InputStressTest, AMegabytePastedIntoAProgressionBoxIsNotFiltered) {
    testsupport::setWatchdogSeconds(60);
    const std::string first = "1" + repeated("0", megabyte - 16) + "e-" + std::to_string(megabyte - 16);
    whenShown(sum::window, [&] {
        paste(sum::window, sum::编辑框1, first);
        typeText(sum::window, sum::编辑框3, "1");
        typeText(sum::window, sum::编辑框2, "2");
        pressKey(sum::window, sum::编辑框2, Qt::Key_Return);
        EXPECT_EQ(content(toolkit(), sum::window, sum::编辑框1).size(), first.size());
        EXPECT_EQ(content(toolkit(), sum::window, sum::编辑框4), "2");  // (1 + 1) × 2 ÷ 2
        closeWindow(sum::window);
    });
    toolkit().loadWindow(sum::window);
}

// Enter key events posted to the box all at once, as a held-down or hammered
// key queues them, then handled in one go.
void postEnterPresses(QWidget* box, int count) {
    for (int i = 0; i < count; ++i) {
        QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r"));
        QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r"));
    }
}

TEST_F(InputStressTest, TenThousandQueuedEnterPressesEachComputeTheSameResult) {
    testsupport::setWatchdogSeconds(120);
    const int presses = 10'000 * stressScale();
    whenShown(sum::window, [&] {
        typeText(sum::window, sum::编辑框1, "1");
        typeText(sum::window, sum::编辑框3, "100");
        typeText(sum::window, sum::编辑框2, "100");
        QWidget* box = widget(sum::window, sum::编辑框2);
        ASSERT_NE(box, nullptr);
        box->setFocus();
        forms::writeText(toolkit(), sum::window, sum::编辑框4, forms::edit::Content, "typed by the user");
        postEnterPresses(box, presses);
        testsupport::processEvents();
        EXPECT_EQ(content(toolkit(), sum::window, sum::编辑框4), "5050");
        EXPECT_TRUE(messageBoxTexts().empty());
        closeWindow(sum::window);
    });
    toolkit().loadWindow(sum::window);
}

// With an input empty every Enter that reaches the box prompts; while a
// prompt is up the window takes no input, so prompts never stack up.
TEST_F(InputStressTest, QueuedEnterPressesOnAnEmptyInputNeverStackPrompts) {
    testsupport::setWatchdogSeconds(120);
    const int presses = 1'000 * stressScale();
    int deepest = 0;
    int prompts = 0;
    whenShown(sum::window, [&] {
        QWidget* box = widget(sum::window, sum::编辑框1);
        ASSERT_NE(box, nullptr);
        box->setFocus();
        postEnterPresses(box, presses);
        // Each prompt is dismissed as soon as it is up (the fixture's default).
        for (int i = 0; i < presses; ++i) {
            whenMessageBox([&](const std::string&) {
                ++prompts;
                deepest = std::max(deepest, probe().nestedLoopDepth());
            });
        }
        testsupport::processEvents();
        closeWindow(sum::window);
    });
    toolkit().loadWindow(sum::window);
    std::printf("%d queued Enter presses on an empty input gave %d prompt(s)\n", presses, prompts);
    EXPECT_GE(prompts, 1);
    EXPECT_LE(prompts, presses);
    // One loop for the window's modal run, one for the prompt: never a prompt over a prompt.
    EXPECT_EQ(deepest, 2);
    for (const std::string& text : messageBoxTexts()) EXPECT_EQ(text, "请输入首项");
}

}  // namespace
}  // namespace lanzhou::stress
