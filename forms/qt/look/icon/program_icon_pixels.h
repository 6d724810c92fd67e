#pragma once
// The program icon's images as pixels, made at build time from the drawn
// images and the .ico (make_icon_pixels.py): nothing to decode at start.

#include <cstdint>
#include <span>
#include <string_view>

namespace lanzhou::forms::qt {

struct ProgramIconImage {
    int side;                    // square, side x side
    const std::uint32_t* argb;   // 0xAARRGGBB, top row first (QImage::Format_ARGB32);
                                 // nullptr: decoded from programIconFile(side) when asked for
};

// 16 to 256 pixels, smallest first; 32 is the .ico's image.
std::span<const ProgramIconImage> programIconImages();

// The built-in PNG file of the drawn image of that size.
inline constexpr char programIconFilePattern[] = ":/icons/hicolor/%1x%1/apps/lanzhou-math.png";

// The bytes of the .ico the images were made with.
std::string_view programIconIco();

}  // namespace lanzhou::forms::qt
