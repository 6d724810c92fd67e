#include "progression/windows/progression_windows.h"

#include <array>
#include <string>

#include "forms/events.h"
#include "forms/handler_ids.h"
#include "forms/handler_support.h"
#include "forms/properties.h"
#include "forms/units.h"
#include "forms/window_toolkit.h"
#include "progression/progression_logic.h"

namespace lanzhou::progression {

namespace {

using forms::EventContext;
using forms::WindowRef;
using forms::WindowToolkit;
namespace units = forms::units;
namespace handlers = forms::handlers;

// Where one calculator keeps its inputs: A, B, C are the boxes from left to
// right on the screen, which is the order the logic checks and reads them in.
struct CalculatorWindow {
    Variant variant;
    WindowRef window;
    std::array<forms::UnitId, 3> inputs;  // A, B, C
    forms::UnitId result;
};

constexpr CalculatorWindow sumWindow{
    Variant::Sum, units::SumWindow::window,
    {units::SumWindow::编辑框1, units::SumWindow::编辑框3, units::SumWindow::编辑框2},
    units::SumWindow::编辑框4};

constexpr CalculatorWindow firstTermWindow{
    Variant::FirstTerm, units::FirstTermWindow::window,
    {units::FirstTermWindow::编辑框3, units::FirstTermWindow::编辑框2, units::FirstTermWindow::编辑框1},
    units::FirstTermWindow::编辑框4};

constexpr CalculatorWindow lastTermWindow{
    Variant::LastTerm, units::LastTermWindow::window,
    {units::LastTermWindow::编辑框3, units::LastTermWindow::编辑框1, units::LastTermWindow::编辑框2},
    units::LastTermWindow::编辑框4};

void computeIn(WindowToolkit& toolkit, const CalculatorWindow& calculator) {
    std::array<std::string, 3> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = forms::readText(toolkit, calculator.window, calculator.inputs[i], forms::edit::Content);
    forms::showOutcome(toolkit, calculator.window, calculator.result,
                       compute(calculator.variant, texts[0], texts[1], texts[2]));
}

forms::Handler computeHandler(const CalculatorWindow& calculator) {
    return forms::procedure([&calculator](WindowToolkit& toolkit) { computeIn(toolkit, calculator); });
}

// Bound to the three input boxes only. The key code alone decides: Enter with
// any modifier, and the keypad's Enter, compute too. Returning nothing lets the
// key reach the box as usual.
forms::Handler keyDownHandler(const CalculatorWindow& calculator) {
    return forms::procedure([&calculator](WindowToolkit& toolkit, const EventContext& context) {
        if (context.arg1 == forms::event::KeyEnter) computeIn(toolkit, calculator);
    });
}

// LastTermWindow and the chooser set the style again when they are created.
forms::Handler setSilverStyle() {
    return forms::procedure([](WindowToolkit& toolkit) { toolkit.setVisualStyle(forms::silverStyle); });
}

}  // namespace

// The chooser stays open beneath each calculator: its load returns when the
// calculator is gone.
void registerWindowHandlers(forms::HandlerRegistry& registry) {
    forms::addHandlers(registry, {
        {handlers::sumCompute, computeHandler(sumWindow)},
        {handlers::sumKeyDown, keyDownHandler(sumWindow)},
        {handlers::firstTermCompute, computeHandler(firstTermWindow)},
        {handlers::firstTermKeyDown, keyDownHandler(firstTermWindow)},
        {handlers::lastTermCompute, computeHandler(lastTermWindow)},
        {handlers::lastTermKeyDown, keyDownHandler(lastTermWindow)},
        {handlers::lastTermCreated, setSilverStyle()},
        {handlers::progressionMenuCreated, setSilverStyle()},
        {handlers::openSum, forms::opener(units::SumWindow::window)},
        {handlers::openFirstTerm, forms::opener(units::FirstTermWindow::window)},
        {handlers::openLastTerm, forms::opener(units::LastTermWindow::window)},
    });
}

}  // namespace lanzhou::progression
