#include "progression/windows/progression_windows.h"

#include <array>
#include <optional>
#include <string>

#include "forms/events.h"
#include "forms/handler_ids.h"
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

// The style MainWindow sets at start; the calculators and the chooser set it again.
constexpr int silverStyle = 3;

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

    const numeric::Outcome outcome = compute(calculator.variant, texts[0], texts[1], texts[2]);
    switch (outcome.kind) {
    case numeric::Outcome::Kind::Prompt:
        toolkit.messageBox(outcome.text);
        break;
    case numeric::Outcome::Kind::Result:
        forms::writeText(toolkit, calculator.window, calculator.result, forms::edit::Content, outcome.text);
        break;
    case numeric::Outcome::Kind::Nothing:
        break;
    }
}

forms::Handler computeHandler(const CalculatorWindow& calculator) {
    return [&calculator](WindowToolkit& toolkit, const EventContext&) -> std::optional<bool> {
        computeIn(toolkit, calculator);
        return std::nullopt;
    };
}

// Bound to the three input boxes only. The key code alone decides: Enter with
// any modifier, and the keypad's Enter, compute too. Returning nothing lets the
// key reach the box as usual.
forms::Handler keyDownHandler(const CalculatorWindow& calculator) {
    return [&calculator](WindowToolkit& toolkit, const EventContext& context) -> std::optional<bool> {
        if (context.arg1 == forms::event::KeyEnter) computeIn(toolkit, calculator);
        return std::nullopt;
    };
}

forms::Handler setSilverStyle() {
    return [](WindowToolkit& toolkit, const EventContext&) -> std::optional<bool> {
        toolkit.setVisualStyle(silverStyle);
        return std::nullopt;
    };
}

// The chooser stays open beneath: the load returns when the calculator is gone.
forms::Handler open(WindowRef window) {
    return [window](WindowToolkit& toolkit, const EventContext&) -> std::optional<bool> {
        toolkit.loadWindow(window);
        return std::nullopt;
    };
}

}  // namespace

void registerWindowHandlers(forms::HandlerRegistry& registry) {
    registry.add(handlers::sumCompute, computeHandler(sumWindow));
    registry.add(handlers::sumKeyDown, keyDownHandler(sumWindow));
    registry.add(handlers::firstTermCompute, computeHandler(firstTermWindow));
    registry.add(handlers::firstTermKeyDown, keyDownHandler(firstTermWindow));
    registry.add(handlers::lastTermCompute, computeHandler(lastTermWindow));
    registry.add(handlers::lastTermKeyDown, keyDownHandler(lastTermWindow));
    registry.add(handlers::lastTermCreated, setSilverStyle());

    registry.add(handlers::progressionMenuCreated, setSilverStyle());
    registry.add(handlers::openSum, open(units::SumWindow::window));
    registry.add(handlers::openFirstTerm, open(units::FirstTermWindow::window));
    registry.add(handlers::openLastTerm, open(units::LastTermWindow::window));
}

}  // namespace lanzhou::progression
