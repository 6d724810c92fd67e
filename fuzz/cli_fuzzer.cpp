// Any argument list through the command-line front end. The input is split at
// NUL bytes (which no argument can hold) into the arguments.
//
// Checked: the exit status is 0, 1 or 2 and says which stream got what;
// a result is one line that reads back and equals the calculator's own
// result for the same texts; a prompt is one of the calculators' prompts;
// a usage error writes the usage and nothing else.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "figures/plane_logic.h"
#include "figures/solid_logic.h"
#include "fuzz/fuzz_check.h"
#include "numeric/numeric_text.h"
#include "progression/progression_logic.h"
#include "tools/cli.h"

namespace {

namespace numeric = lanzhou::numeric;
namespace figures = lanzhou::figures;
namespace progression = lanzhou::progression;
using Args = std::vector<std::string>;

const std::set<std::string> prompts = {
    "请输入首项", "请输入末项", "请输入项数", "请输入公差", "请输入长",   "请输入宽",   "请输入底",
    "请输入高",   "请输入上底", "请输入下底", "请输入半径", "请输入π值",
};

std::string describe(const Args& args) {
    std::string out;
    for (const std::string& arg : args) out += lanzhou::fuzz::quoted(arg) + " ";
    return out;
}

// The calculator's own outcome for a command line that names one, computed
// without the front end; nothing for a line that is no command.
std::optional<numeric::Outcome> direct(const Args& a) {
    const std::size_t n = a.size();
    auto is = [&](std::string_view name, std::string_view goal, std::size_t values) {
        return n >= 1 && a[0] == name && (goal.empty() || (n >= 2 && a[1] == goal)) &&
               n == values + (goal.empty() ? 1 : 2);
    };
    using progression::Variant;
    using figures::PlaneFigure;
    using figures::SolidGoal;
    const std::string_view none;
    if (is("sum", "", 3)) return progression::compute(Variant::Sum, a[1], a[2], a[3]);
    if (is("first-term", "", 3)) return progression::compute(Variant::FirstTerm, a[1], a[2], a[3]);
    if (is("last-term", "", 3)) return progression::compute(Variant::LastTerm, a[1], a[2], a[3]);
    if (is("rectangle", "perimeter", 2)) return figures::computePlane(PlaneFigure::Rectangle, true, false, a[2], a[3], none);
    if (is("rectangle", "area", 2)) return figures::computePlane(PlaneFigure::Rectangle, false, true, a[2], a[3], none);
    if (is("triangle", "area", 2)) return figures::computePlane(PlaneFigure::Triangle, false, true, a[2], a[3], none);
    if (is("trapezoid", "area", 3)) return figures::computePlane(PlaneFigure::Trapezoid, false, true, a[2], a[3], a[4]);
    for (const bool perimeter : {true, false}) {
        const char* goal = perimeter ? "perimeter" : "area";
        if (is("circle", goal, 1)) return figures::computePlane(PlaneFigure::Circle, perimeter, !perimeter, a[2], "3.14", none);
        if (is("circle", goal, 2)) return figures::computePlane(PlaneFigure::Circle, perimeter, !perimeter, a[2], a[3], none);
    }
    const std::pair<const char*, SolidGoal> solids[] = {
        {"edges", SolidGoal::EdgeSum}, {"surface", SolidGoal::SurfaceArea}, {"volume", SolidGoal::Volume}};
    for (const auto& [goal, solid] : solids) {
        if (is("cuboid", goal, 3)) return figures::computeSolid(solid, a[2], a[3], a[4]);
    }
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Args args;
    if (size > 0) {
        const std::string_view bytes(reinterpret_cast<const char*>(data), size);
        std::size_t start = 0;
        while (true) {
            const std::size_t end = bytes.find('\0', start);
            args.emplace_back(bytes.substr(start, end == std::string_view::npos ? end : end - start));
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
    }

    std::ostringstream out;
    std::ostringstream err;
    const int status = lanzhou::tools::runCli(args, out, err);
    const std::string context = describe(args) + "gave status " + std::to_string(status) + ", out " +
                                lanzhou::fuzz::quoted(out.str()) + ", err " + lanzhou::fuzz::quoted(err.str());

    // The options count only when given alone.
    const bool help = args.size() == 1 && (args[0] == "--help" || args[0] == "-h");
    const bool version = args.size() == 1 && args[0] == "--version";
    const std::optional<numeric::Outcome> expected = direct(args);
    switch (status) {
    case 0: {
        FUZZ_CHECK(err.str().empty(), context);
        if (help) {
            FUZZ_CHECK(out.str().rfind("usage: ", 0) == 0, context);
            break;
        }
        if (version) {
            FUZZ_CHECK(out.str().rfind("lanzhou-math-cli ", 0) == 0, context);
            break;
        }
        const std::string line = out.str();
        FUZZ_CHECK(!line.empty() && line.back() == '\n' && line.find('\n') == line.size() - 1, context);
        const std::string text = line.substr(0, line.size() - 1);
        FUZZ_CHECK(expected && *expected == numeric::Outcome::result(text), context);
        // Infinities and NaNs read back as 1 or -1, subnormals need not give
        // the same text again; every other result does.
        const double value = numeric::TextToNumber(text);
        if (text.find('#') == std::string::npos && (value == 0 || std::isnormal(value))) {
            FUZZ_CHECK(numeric::NumberToText(value) == text, context);
        }
        break;
    }
    case 1: {
        FUZZ_CHECK(out.str().empty(), context);
        const std::string line = err.str();
        FUZZ_CHECK(!line.empty() && line.back() == '\n', context);
        const std::string prompt = line.substr(0, line.size() - 1);
        FUZZ_CHECK(prompts.count(prompt) == 1, context);
        FUZZ_CHECK(expected && *expected == numeric::Outcome::prompt(prompt), context);
        break;
    }
    case 2:
        FUZZ_CHECK(out.str().empty() && err.str().rfind("usage: ", 0) == 0, context);
        FUZZ_CHECK(!expected && !help && !version, context);
        break;
    default:
        FUZZ_CHECK(false, context);
    }
    return 0;
}
