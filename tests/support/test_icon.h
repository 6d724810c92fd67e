#pragma once
// An icon for the toolkit's tests: the bytes of a 32 x 32 .ico file, the
// program's own image, embedded apart from the program's windows.

#include <string_view>

namespace lanzhou::testsupport {

std::string_view testIcon();

}  // namespace lanzhou::testsupport
