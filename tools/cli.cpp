/*
 * Turns an argument list into one calculation and writes its outcome. runCli first answers a lone
 * help or version option, then lets find match the remaining words against the command table, and
 * calls the function of the row found with the values that follow the command words. Those
 * functions pass the texts unparsed to the progression and figure logic, whose outcome decides the
 * stream and the exit status: a result goes to out with 0, a prompt to err with 1. A call that
 * fits no row gets the usage text on err and 2.
 */
#include "tools/cli.h"

#include <ostream>
#include <string_view>

#include "figures/plane_logic.h"
#include "figures/solid_logic.h"
#include "numeric/outcome.h"
#include "progression/progression_logic.h"

namespace lanzhou::tools {
namespace {

using progression::Variant;
using figures::PlaneFigure;
using figures::SolidGoal;
using Values = std::span<const std::string>;

constexpr std::string_view usage =
    "usage: lanzhou-math-cli COMMAND [GOAL] VALUE...\n"
    "   or: lanzhou-math-cli -h|--help|--version\n"
    "  sum FIRST LAST COUNT\n"
    "  first-term LAST COUNT DIFFERENCE\n"
    "  last-term FIRST COUNT DIFFERENCE\n"
    "  rectangle perimeter|area LENGTH WIDTH\n"
    "  triangle area BASE HEIGHT\n"
    "  trapezoid area TOP BOTTOM HEIGHT\n"
    "  circle perimeter|area RADIUS [PI]\n"
    "  cuboid edges|surface|volume LENGTH WIDTH HEIGHT\n"
    "Each VALUE is read as if typed into the calculator's box (\"\" is an empty box);\n"
    "PI defaults to 3.14. Exit status: 0 result, 1 missing input, 2 usage error,\n"
    "3 output lost (a failed write to stdout or stderr).\n";

constexpr std::string_view versionText =
    "lanzhou-math-cli (岚舟数学工具集) " LANZHOU_VERSION "\n"
    "Copyright (c) 2026 The Lanzhou Math Toolkit developers\n"
    "License: MIT. This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// What the circle window prefills into its π box.
constexpr std::string_view defaultPi = "3.14";

// One row of the command table. The value limits guard the unchecked indexing in run: a function
// may read v[2] without a test only if minValues is at least 3.
struct Command {
    std::string_view name;
    std::string_view goal;  // empty: the command takes no goal word
    std::size_t minValues;
    std::size_t maxValues;
    // A plain function pointer is enough because the lambdas capture nothing, and it lets the
    // table be constexpr.
    numeric::Outcome (*run)(Values values);
};

// The two flags are opposites, so exactly one goal is requested. Figures with two values leave
// third empty.
numeric::Outcome plane(PlaneFigure figure, bool perimeter, Values v, numeric::Text third = std::string_view{}) {
    return figures::computePlane(figure, perimeter, !perimeter, v[0], v[1], third);
}

numeric::Outcome circle(bool perimeter, Values v) {
    // Only a missing PI gets the default. An explicit "" counts as a value, so it reaches the
    // calculation as an empty box and leads to a prompt.
    const numeric::Text pi = v.size() > 1 ? numeric::Text(v[1]) : numeric::Text(defaultPi);
    return figures::computePlane(PlaneFigure::Circle, perimeter, !perimeter, v[0], pi, std::string_view{});
}

// A command with several goals has one row for each, and a pair of name and goal occurs only once;
// find relies on that when it stops at a wrong value count.
constexpr Command commands[] = {
    {"sum", "", 3, 3, [](Values v) { return progression::compute(Variant::Sum, v[0], v[1], v[2]); }},
    {"first-term", "", 3, 3, [](Values v) { return progression::compute(Variant::FirstTerm, v[0], v[1], v[2]); }},
    {"last-term", "", 3, 3, [](Values v) { return progression::compute(Variant::LastTerm, v[0], v[1], v[2]); }},
    {"rectangle", "perimeter", 2, 2, [](Values v) { return plane(PlaneFigure::Rectangle, true, v); }},
    {"rectangle", "area", 2, 2, [](Values v) { return plane(PlaneFigure::Rectangle, false, v); }},
    {"triangle", "area", 2, 2, [](Values v) { return plane(PlaneFigure::Triangle, false, v); }},
    {"trapezoid", "area", 3, 3, [](Values v) { return plane(PlaneFigure::Trapezoid, false, v, v[2]); }},
    {"circle", "perimeter", 1, 2, [](Values v) { return circle(true, v); }},
    {"circle", "area", 1, 2, [](Values v) { return circle(false, v); }},
    {"cuboid", "edges", 3, 3, [](Values v) { return figures::computeSolid(SolidGoal::EdgeSum, v[0], v[1], v[2]); }},
    {"cuboid", "surface", 3, 3,
     [](Values v) { return figures::computeSolid(SolidGoal::SurfaceArea, v[0], v[1], v[2]); }},
    {"cuboid", "volume", 3, 3, [](Values v) { return figures::computeSolid(SolidGoal::Volume, v[0], v[1], v[2]); }},
};

// The command that the arguments name, with its values; null when none fits.
const Command* find(Values args, Values& values) {
    if (args.empty()) {
        return nullptr;
    }
    for (const Command& command : commands) {
        if (args[0] != command.name) {
            continue;
        }
        // For "rectangle area 3 4" two words are skipped, which leaves 4 - 2 = 2 values; for "sum
        // 1 2 3" one is skipped and 3 remain.
        const std::size_t skipped = command.goal.empty() ? 1 : 2;
        // The size is tested first because args[1] may not exist. A different goal only rules out
        // this row, as a later one may share the name.
        if (!command.goal.empty() && (args.size() < 2 || args[1] != command.goal)) {
            continue;
        }
        const std::size_t count = args.size() - skipped;
        if (count < command.minValues || count > command.maxValues) {
            return nullptr;
        }
        // A view into the caller's arguments, not a copy, so they must outlive the calculation.
        values = args.subspan(skipped);
        return &command;
    }
    return nullptr;
}

}  // namespace

// Returns 0, 1 or 2 and does not look at whether the writes to the streams succeeded.
int runCli(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    // The options stand alone; anywhere else "-h" or "--version" is a value
    // like any other, read as typed into a box.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << usage;
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        out << versionText;
        return 0;
    }
    Values values;
    const Command* command = find(args, values);
    if (command == nullptr) {
        err << usage;
        return 2;
    }
    // Values has been filled by find at this point, with a count inside the limits of the row.
    const numeric::Outcome outcome = command->run(values);
    switch (outcome.kind) {
    case numeric::Outcome::Kind::Result:
        out << outcome.text << '\n';
        return 0;
    case numeric::Outcome::Kind::Prompt:
        err << outcome.text << '\n';
        return 1;
    case numeric::Outcome::Kind::Nothing:
        break;  // every command names a goal its figure computes
    }
    return 0;
}

}  // namespace lanzhou::tools
