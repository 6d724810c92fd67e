#pragma once
// The program icon at every size the desktop asks for: the images drawn for
// 16 to 256 pixels (data/icons/hicolor), with the 32 x 32 image of the
// program's .ico as that size, built into the program: up to 64 as pixels
// (nothing is decoded at start), the larger ones as PNG files; each is made
// into a pixmap only when it is asked for.
// Wherever the toolkit is given an .ico (a window's icon, the default one,
// the tray's), the program's own gets the whole set. The icon carries the
// theme name under which the package installs the same images, so that a
// tray host that draws icons by name finds the sharp one for its size.

#include <string_view>

#include <QIcon>

namespace lanzhou::forms::qt {

// The theme name of the installed icons (share/icons/hicolor/*/apps).
inline constexpr char programIconName[] = "lanzhou-math";

// The program icon, offering every drawn size (what a tray host picks from).
QIcon programIconSet();

// The icon of an .ico file's bytes: the program's own is programIconSet();
// any other has the .ico's images.
QIcon fullIconFromIco(std::string_view bytes);

// The same for a window: the program's own offers only the sizes window
// managers and task bars draw (16, 24, 32, 48), since Qt writes every size
// an icon offers into the window's icon property; the other images are
// still there for whoever asks for them by size.
QIcon windowIconFromIco(std::string_view bytes);

}  // namespace lanzhou::forms::qt
