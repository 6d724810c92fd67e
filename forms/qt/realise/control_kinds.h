#pragma once
// The control kinds on Qt, one row per kind: how its widget is created, how
// a kind property is applied and read back, how its wiring reach the
// toolkit and how assistive tools name it.

#include <functional>
#include <optional>

#include <QWidget>

#include "forms/form_definition.h"
#include "forms/qt/live/live_window.h"

namespace lanzhou::forms::qt {

// Where the wiring of a control's widget go.
struct ControlSignals {
    std::function<void(UnitId unit, int event)> raise;
    std::function<void(UnitId box)> radioChecked;  // the user checked this radio box
};

// How a control gets its accessible name: from its own caption (Qt's way),
// from the caption next to it (none when there is none), or, showing no text
// at all, none: its internal name means nothing to the user.
enum class AccessibleNaming { OwnCaption, NeighbourCaption, Unnamed };

struct ControlKindWidgets {
    ControlKind kind;
    QWidget* (*create)(QWidget* parent);
    void (*apply)(LiveControl& control, int number);
    // What the fresh widget needs beyond the stored values.
    void (*settle)(LiveControl& control);
    // The live state where the user can change it; nullopt: the value last written.
    std::optional<PropertyValue> (*readLive)(const LiveControl& control, int number);
    void (*connect)(LiveControl& control, const ControlSignals& wiring);
    AccessibleNaming naming;
};

// The row of a kind; every ControlKind has one.
const ControlKindWidgets& kindWidgets(ControlKind kind);

// Creates the control's widget in `parent` at its stored place, with its kind
// properties, font, Visible and Disabled from the definition, and fills
// `control` (values, widget). Focus policy follows TabStop.
QWidget* createControlWidget(const ControlDef& definition, LiveControl& control, QWidget* parent);

// A kind property of a live control: the live state where the user can change
// it (edit text, radio mark), otherwise the value last written.
PropertyValue readKindProperty(const LiveControl& control, int number);

// Stores the value (converted to the property's type) and applies it.
void writeKindProperty(LiveControl& control, int number, const PropertyValue& value);

}  // namespace lanzhou::forms::qt
