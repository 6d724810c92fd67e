#pragma once
// The command-line front end of the calculators: each command runs one
// calculator window's logic on argument texts taken as typed into its boxes.

#include <iosfwd>
#include <span>
#include <string>

namespace lanzhou::tools {

// args: the command-line arguments after the program name. Writes a result to
// out and returns 0; a missing input's prompt to err and returns 1; usage
// errors to err and returns 2; "--help" or "-h" alone writes the usage and
// "--version" alone the name and version to out, and each returns 0.
// The caller resets the floating-point unit beforehand.
int runCli(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace lanzhou::tools
