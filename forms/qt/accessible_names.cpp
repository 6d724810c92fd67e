/*
 * Finds the label or button whose caption can name an edit box, going by the positions in the form
 * definition alone. Both directions are searched in one pass over the controls.
 */
#include "forms/qt/accessible_names.h"

#include <algorithm>

namespace lanzhou::forms::qt {

namespace {

constexpr int nearEnough = 40;  // pixels between a caption and its box

// Zero or less means the spans share no pixel: 0 to 20 and 30 to 50 give 20 - 30 = -10.
int overlap(int start1, int length1, int start2, int length2) {
    return std::min(start1 + length1, start2 + length2) - std::max(start1, start2);
}

bool captioned(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Button;
}

}  // namespace

UnitId captionedNeighbour(const FormDefinition& window, const ControlDef& box) {
    UnitId above = 0, left = 0;
    int aboveGap = nearEnough + 1, leftGap = nearEnough + 1;
    for (const ControlDef& other : window.controls) {
        // Positions are compared only between controls of the same parent.
        if (!captioned(other.kind) || other.parent != box.parent) continue;
        const int gapAbove = box.top - (other.top + other.height);
        // A caption reaching below the box's top has a negative gap and is passed over: top 20 and
        // height 16 against a box at 50 give 14, but against a box at 30 give -6.
        if (gapAbove >= 0 && gapAbove < aboveGap && overlap(other.left, other.width, box.left, box.width) > 0) {
            above = other.id;
            aboveGap = gapAbove;
        }
        const int gapLeft = box.left - (other.left + other.width);
        if (gapLeft >= 0 && gapLeft < leftGap && overlap(other.top, other.height, box.top, box.height) > 0) {
            left = other.id;
            leftGap = gapLeft;
        }
    }
    // The left caption counts only when nothing fits above.
    return above ? above : left;
}

}  // namespace lanzhou::forms::qt
