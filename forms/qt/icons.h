#pragma once
// Icons from the bytes of .ico files.

#include <string_view>

#include <QIcon>

namespace lanzhou::forms::qt {

// An icon with every image of the .ico file.
QIcon iconFromIco(std::string_view bytes);

// The program icon, decoded once.
const QIcon& programQIcon();

}  // namespace lanzhou::forms::qt
