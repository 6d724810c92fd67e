#pragma once
// Nominal metrics of a window's non-client area. A definition gives a
// window's outer size, frame and title bar included; the client area is that
// size less these. The window manager draws the real frame, so this is the
// one place where the two are tied together.

#include <algorithm>

namespace lanzhou::forms::qt {

struct FrameMetrics {
    int border = 0;   // each side
    int caption = 0;  // the title bar
};

inline constexpr int menuBarHeight = 20;     // part of the non-client area
inline constexpr FrameMetrics fixedFrame{3, 26};
inline constexpr FrameMetrics noFrame{0, 0};

// Border 0 is no frame at all; every other border choice has a frame and a title bar.
constexpr FrameMetrics frameFor(int borderChoice) {
    return borderChoice == 0 ? noFrame : fixedFrame;
}

// The top-level widget: the outer size less the frame; it holds the menu bar
// and the client area.
constexpr int innerWidth(const FrameMetrics& frame, int outerWidth) {
    return std::max(0, outerWidth - 2 * frame.border);
}
constexpr int innerHeight(const FrameMetrics& frame, int outerHeight) {
    return std::max(0, outerHeight - frame.caption - 2 * frame.border);
}

// The client area, where control coordinates start: below the menu bar.
constexpr int clientTop(bool hasMenuBar) { return hasMenuBar ? menuBarHeight : 0; }
constexpr int clientHeight(const FrameMetrics& frame, int outerHeight, bool hasMenuBar) {
    return std::max(0, innerHeight(frame, outerHeight) - clientTop(hasMenuBar));
}

// The outer size back from the top-level widget's size.
constexpr int outerWidth(const FrameMetrics& frame, int innerWidthValue) {
    return innerWidthValue + 2 * frame.border;
}
constexpr int outerHeight(const FrameMetrics& frame, int innerHeightValue) {
    return innerHeightValue + frame.caption + 2 * frame.border;
}

}  // namespace lanzhou::forms::qt
