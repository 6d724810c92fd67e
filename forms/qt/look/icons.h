#pragma once
// Icons from the bytes of .ico files.

#include <string_view>

#include <QIcon>

namespace lanzhou::forms::qt {

// An icon with every image of the .ico file.
QIcon iconFromIco(std::string_view bytes);

}  // namespace lanzhou::forms::qt
