#pragma once
// The two options the program answers before it needs a display.

#include <optional>
#include <string_view>

namespace lanzhou::app {

// The text to print for a command line that is exactly "--version" or
// "--help"; nothing for any other command line, which the program ignores
// (it takes no options and no arguments).
std::optional<std::string_view> optionAnswer(int argc, const char* const* argv);

}  // namespace lanzhou::app
