// Any three texts through one of the five calculators' logic.
//
// Input layout: byte 0 picks the calculator (value % 5: sum, first term,
// last term, plane figure, solid figure); byte 1 holds the radio states
// (bits 0-2 the plane figure, 4 and up none, or the solid goal, 3 and up
// none; bit 3 周长 checked; bit 4 面积 checked) and bits 5-7 mark the texts
// a, b, c as missing. The rest is split at 0xFF bytes (never part of UTF-8)
// into the texts a, b, c.
//
// Checked: the prompt is that of the first empty input the calculator tests;
// a result is the value of a second evaluation of the formula; a result text
// always reads back (as the same integer, or as a number that gives the same
// text again).

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "figures/plane_logic.h"
#include "figures/solid_logic.h"
#include "fuzz/fuzz_check.h"
#include "numeric/numeric_text.h"
#include "numeric/outcome.h"
#include "progression/progression_logic.h"
#include "tests/numeric/calculator_formulas.h"
#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#include "numeric/x87_extended.h"
#else
#include "numeric/portable_extended.h"
#endif

namespace {

namespace numeric = lanzhou::numeric;
namespace figures = lanzhou::figures;
namespace progression = lanzhou::progression;
using numeric::Outcome;
using numeric::Text;
using lanzhou::fuzz::quoted;

using Prompts = std::array<const char*, 3>;

// The first empty text among the first `count`, by its prompt.
std::optional<std::string> firstEmpty(const std::array<Text, 3>& texts, const Prompts& prompts, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (!texts[i] || texts[i]->empty()) return std::string(prompts[i]);
    }
    return std::nullopt;
}

// The second evaluation runs on the x87 unit wherever it exists, so that a
// portable build on x86-64 is checked against the hardware; elsewhere it can
// only run on the portable form, and checks the formulas' wiring.
#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
using Reference = numeric::X87Extended;
#else
using Reference = numeric::PortableExtended;
#endif
using numeric::testing::Formula;
using numeric::testing::evaluateFormula;

double progressionValue(progression::Variant variant, double a, double b, double c) {
    switch (variant) {
    case progression::Variant::Sum: return evaluateFormula<Reference>(Formula::Sum, a, b, c);
    case progression::Variant::FirstTerm: return evaluateFormula<Reference>(Formula::FirstTerm, a, b, c);
    case progression::Variant::LastTerm: return evaluateFormula<Reference>(Formula::LastTerm, a, b, c);
    }
    return 0;
}

std::string describeOutcome(const Outcome& outcome) {
    const char* kinds[] = {"nothing", "prompt", "result"};
    return std::string(kinds[static_cast<int>(outcome.kind)]) + " " + quoted(outcome.text);
}

std::string describeInputs(const char* calculator, const std::array<Text, 3>& t) {
    return std::string(calculator) + " " + quoted(t[0]) + " " + quoted(t[1]) + " " + quoted(t[2]);
}

void checkResultText(const std::string& text, bool integer, const std::string& context) {
    const double value = numeric::TextToNumber(text);
    if (integer) {
        const std::int32_t n = numeric::TruncateToInteger(value);
        FUZZ_CHECK(numeric::IntegerToText(n) == text && value == n, context);
        return;
    }
    if (text.find('#') != std::string::npos) {
        FUZZ_CHECK(!std::isfinite(value) || value == 1 || value == -1, context);
        return;
    }
    // A subnormal result's text need not come back as the same text: the
    // doubles there are coarser than 13 digits.
    if (value != 0 && !std::isnormal(value)) return;
    FUZZ_CHECK(numeric::NumberToText(value) == text, context);
}

void checkProgression(progression::Variant variant, const std::array<Text, 3>& t) {
    static const Prompts prompts[] = {{"请输入首项", "请输入末项", "请输入项数"},
                                      {"请输入末项", "请输入项数", "请输入公差"},
                                      {"请输入首项", "请输入项数", "请输入公差"}};
    const Outcome outcome = progression::compute(variant, t[0], t[1], t[2]);
    const std::string context = describeInputs("progression", t) + " gave " + describeOutcome(outcome);
    if (const auto prompt = firstEmpty(t, prompts[static_cast<int>(variant)], 3)) {
        FUZZ_CHECK(outcome == Outcome::prompt(*prompt), context);
        return;
    }
    const double value = progressionValue(variant, numeric::TextToNumber(t[0]), numeric::TextToNumber(t[1]),
                                          numeric::TextToNumber(t[2]));
    FUZZ_CHECK(outcome == Outcome::result(numeric::IntegerToText(numeric::TruncateToInteger(value))), context);
    checkResultText(outcome.text, true, context);
}

void checkPlane(std::uint8_t radios, const std::array<Text, 3>& t) {
    static const Prompts prompts[] = {{"请输入长", "请输入宽", ""},
                                      {"请输入底", "请输入高", ""},
                                      {"请输入上底", "请输入下底", "请输入高"},
                                      {"请输入半径", "请输入π值", ""}};
    const int index = radios & 7;
    const std::optional<figures::PlaneFigure> figure =
        index < 4 ? std::optional(static_cast<figures::PlaneFigure>(index)) : std::nullopt;
    const bool perimeter = (radios & 8) != 0;
    const bool area = (radios & 16) != 0;
    const Outcome outcome = figures::computePlane(figure, perimeter, area, t[0], t[1], t[2]);
    const std::string context = describeInputs("plane", t) + " figure " + std::to_string(index) + " perimeter " +
                                std::to_string(perimeter) + " area " + std::to_string(area) + " gave " +
                                describeOutcome(outcome);
    if (!figure) {
        FUZZ_CHECK(outcome == Outcome::nothing(), context);
        return;
    }
    const auto shape = *figure;
    if (const auto prompt = firstEmpty(t, prompts[index], shape == figures::PlaneFigure::Trapezoid ? 3 : 2)) {
        FUZZ_CHECK(outcome == Outcome::prompt(*prompt), context);
        return;
    }
    const bool hasPerimeter = shape == figures::PlaneFigure::Rectangle || shape == figures::PlaneFigure::Circle;
    const bool usePerimeter = hasPerimeter && perimeter;
    if (!usePerimeter && !area) {
        FUZZ_CHECK(outcome == Outcome::nothing(), context);
        return;
    }
    const double a = numeric::TextToNumber(t[0]);
    const double b = numeric::TextToNumber(t[1]);
    const double c = numeric::TextToNumber(t[2]);
    Formula formula = Formula::RectangleArea;
    switch (shape) {
    case figures::PlaneFigure::Rectangle:
        formula = usePerimeter ? Formula::RectanglePerimeter : Formula::RectangleArea;
        break;
    case figures::PlaneFigure::Triangle: formula = Formula::TriangleArea; break;
    case figures::PlaneFigure::Trapezoid: formula = Formula::TrapezoidArea; break;
    case figures::PlaneFigure::Circle:
        formula = usePerimeter ? Formula::CirclePerimeter : Formula::CircleArea;
        break;
    }
    const double value = evaluateFormula<Reference>(formula, a, b, c);
    FUZZ_CHECK(outcome == Outcome::result(numeric::NumberToText(value)), context);
    checkResultText(outcome.text, false, context);
}

void checkSolid(std::uint8_t radios, const std::array<Text, 3>& t) {
    static const Prompts prompts = {"请输入长", "请输入宽", "请输入高"};
    const int index = radios & 7;
    const std::optional<figures::SolidGoal> goal =
        index < 3 ? std::optional(static_cast<figures::SolidGoal>(index)) : std::nullopt;
    const Outcome outcome = figures::computeSolid(goal, t[0], t[1], t[2]);
    const std::string context =
        describeInputs("solid", t) + " goal " + std::to_string(index) + " gave " + describeOutcome(outcome);
    if (const auto prompt = firstEmpty(t, prompts, 3)) {
        FUZZ_CHECK(outcome == Outcome::prompt(*prompt), context);
        return;
    }
    if (!goal) {
        FUZZ_CHECK(outcome == Outcome::nothing(), context);
        return;
    }
    const double l = numeric::TextToNumber(t[0]);
    const double w = numeric::TextToNumber(t[1]);
    const double h = numeric::TextToNumber(t[2]);
    const Formula formulas[] = {Formula::CuboidEdges, Formula::CuboidSurface, Formula::CuboidVolume};
    const double value = evaluateFormula<Reference>(formulas[static_cast<int>(*goal)], l, w, h);
    FUZZ_CHECK(outcome == Outcome::result(numeric::NumberToText(value)), context);
    checkResultText(outcome.text, false, context);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t calculator = size > 0 ? data[0] % 5 : 0;
    const std::uint8_t radios = size > 1 ? data[1] : 0;
    const std::string_view rest =
        size > 2 ? std::string_view(reinterpret_cast<const char*>(data + 2), size - 2) : std::string_view();

    std::array<Text, 3> texts{std::string_view(), std::string_view(), std::string_view()};
    std::size_t start = 0;
    for (std::size_t i = 0; i < texts.size() && start <= rest.size(); ++i) {
        const std::size_t end = std::min(rest.find('\xFF', start), rest.size());
        texts[i] = rest.substr(start, end - start);
        start = end + 1;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (radios & (0x20 << i)) texts[i] = std::nullopt;
    }

    if (calculator < 3) {
        checkProgression(static_cast<progression::Variant>(calculator), texts);
    } else if (calculator == 3) {
        checkPlane(radios, texts);
    } else {
        checkSolid(radios, texts);
    }
    return 0;
}
