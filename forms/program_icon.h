#pragma once
// The program icon: the bytes of a 32 x 32 .ico file with alpha, used for the
// main window, every window without an icon of its own and the tray.

#include <string_view>

namespace lanzhou::forms {

std::string_view programIcon();

}  // namespace lanzhou::forms
