/*
 * Compares a lone argument with two fixed options and answers with a view of text built into the
 * program.
 */
#include "app/program_options.h"

namespace lanzhou::app {
namespace {

// The view refers to a string literal, which lives for the whole run, so a caller may print it
// after optionAnswer returns. LANZHOU_VERSION has to expand to a string literal to join its
// neighbours.
constexpr std::string_view versionText =
    "lanzhou-math (岚舟数学工具集) " LANZHOU_VERSION "\n"
    "Copyright (c) 2026 The Lanzhou Math Toolkit developers\n"
    "License: MIT. This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

constexpr std::string_view helpText =
    "usage: lanzhou-math\n"
    "   or: lanzhou-math --help|--version\n"
    "Opens the main window of 岚舟数学工具集 and its icon in the notification area.\n"
    "Any other command line is ignored. lanzhou-math-cli runs the same calculations\n"
    "on the command line.\n";

}  // namespace

std::optional<std::string_view> optionAnswer(int argc, const char* const* argv) {
    // Only a lone option counts: "--version x" is a command line like any other.
    if (argc != 2 || argv[1] == nullptr) return std::nullopt;
    // The whole argument is compared, case included: "--help" matches, "--Help" does not.
    const std::string_view option = argv[1];
    if (option == "--version") return versionText;
    if (option == "--help") return helpText;
    return std::nullopt;
}

}  // namespace lanzhou::app
