/*
 * Gives an accessible name to the controls whose naming kind is not OwnCaption. captionedNeighbour
 * chooses the caption from the positions in the form definition, while nameControls reads that
 * caption's text from the live control, so a later run picks up a changed caption. Controls are
 * looked up with at(), so the live window must already hold the definition's controls.
 */
#include "forms/qt/access/accessible_names.h"

#include <algorithm>

#include "forms/qt/realise/control_kinds.h"
#include "forms/qt/realise/control_widgets.h"
#include "forms/qt/realise/property_values.h"

namespace lanzhou::forms::qt {

namespace {

constexpr int nearEnough = 40;  // pixels between a caption and its box

// Positive when the spans share pixels: 10 to 60 and 50 to 90 give 60 - 50 = 10. Spans that merely
// touch give 0.
int overlap(int start1, int length1, int start2, int length2) {
    return std::min(start1 + length1, start2 + length2) - std::max(start1, start2);
}

}  // namespace

UnitId captionedNeighbour(const FormDefinition& window, const ControlDef& box) {
    UnitId above{}, left{};
    // Starting at 41 lets a gap of exactly 40 pass the strict comparison; on equal gaps the
    // earlier control stays.
    int aboveGap = nearEnough + 1, leftGap = nearEnough + 1;
    for (const ControlDef& other : window.controls) {
        if (!kindFacts(other.kind).namesNeighbour || other.parent != box.parent) continue;
        const int gapAbove = box.top - (other.top + other.height);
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
    // A caption above wins even when the one on the left is nearer.
    return above != noUnit ? above : left;
}

void nameControls(LiveWindow& live, const FormDefinition& definition) {
    for (const ControlDef& control : definition.controls) {
        const AccessibleNaming naming = kindWidgets(control.kind).naming;
        if (naming == AccessibleNaming::OwnCaption) continue;
        // Left empty when no neighbour is found, which clears any name set by an earlier run.
        QString name;
        if (naming == AccessibleNaming::NeighbourCaption) {
            if (const UnitId neighbour = captionedNeighbour(definition, control); neighbour != noUnit) {
                const LiveControl& caption = live.controls.at(neighbour);
                const int number = kindFacts(caption.kind).textNumber;
                name = captionText(toQString(toText(readKindProperty(caption, number)))).remove(QLatin1Char('&'));
            }
        }
        live.controls.at(control.id).widget->setAccessibleName(name);
    }
}

}  // namespace lanzhou::forms::qt
