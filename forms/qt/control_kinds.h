#pragma once
// One creation function per control kind and the kind properties by number:
// how each is applied to the live widget and read back from it.

#include <QWidget>

#include "forms/form_definition.h"
#include "forms/qt/live_window.h"

namespace lanzhou::forms::qt {

// Whether the kind has a property of this number (8 and up).
bool kindHasProperty(ControlKind kind, int number);

// Creates the control's widget in `parent` at its stored place, with its kind
// properties, font, Visible and Disabled from the definition, and fills
// `control` (values, widget). Focus policy follows TabStop.
QWidget* createControlWidget(const ControlDef& definition, LiveControl& control, QWidget* parent);

// A kind property of a live control: the live state where the user can change
// it (edit text, radio mark), otherwise the value last written.
PropertyValue readKindProperty(const LiveControl& control, int number);

// Stores the value (converted to the property's type) and applies it.
void writeKindProperty(LiveControl& control, int number, const PropertyValue& value);

// Conversions between the value types, as loose as the handlers' own reads.
bool toBool(const PropertyValue& value);
int toInt(const PropertyValue& value);
std::string toText(const PropertyValue& value);
QString toQString(const std::string& text);

}  // namespace lanzhou::forms::qt
