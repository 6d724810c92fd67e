#pragma once
// The CLI's arguments as UTF-8, whatever the system hands them over in.

#include <string>
#include <vector>

#include "tools/locale_charset.h"

namespace lanzhou::tools {

// The arguments after the program name, in UTF-8. On Windows they are read
// from the wide command line (argv holds them in the ANSI code page, which
// loses "１２．５" and "请"); elsewhere argv is decoded from the locale's
// character set.
std::vector<std::string> commandLineArguments(int argc, char** argv, const LocaleCharset& charset);

}  // namespace lanzhou::tools
