#pragma once
// The program icon at every size the desktop asks for: the images drawn for
// 16 to 256 pixels (data/icons/hicolor, built into the program), with the
// 32 x 32 image of the program's .ico as that size and as the fallback when
// none of the others loads. Wherever the toolkit decodes an .ico (a window's
// icon, the default one, the tray's) the program's own gets the whole set. The icon carries the theme name under which the
// package installs the same images, so that a tray host that draws icons by
// name finds the sharp one for its size.

#include <string_view>

#include <QIcon>

namespace lanzhou::forms::qt {

// The theme name of the installed icons (share/icons/hicolor/*/apps).
inline constexpr char programIconName[] = "lanzhou-math";

// `base` with the drawn sizes when it is the program's own icon (its 32 x 32
// image is the drawn one); any other icon comes back as it is.
QIcon programIconSet(const QIcon& base);

// The icon of an .ico file's bytes, as programIconSet completes it.
QIcon fullIconFromIco(std::string_view bytes);

}  // namespace lanzhou::forms::qt
