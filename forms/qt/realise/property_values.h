#pragma once
// Property values between the model's types and Qt's, as loose as the
// handlers' own reads.

#include <cstdint>
#include <string>

#include <QColor>
#include <QString>

#include "forms/identifiers.h"
#include "forms/properties.h"

namespace lanzhou::forms::qt {

bool toBool(const PropertyValue& value);
int toInt(const PropertyValue& value);
std::string toText(const PropertyValue& value);
QString toQString(const std::string& text);
// A colour value: 0xRRGGBB, or invalid for the system's (and transparent),
// which are negative.
QColor colourOf(int value);

// An id as the fatal error reports it: 0x and eight hex digits.
std::string hex(WindowId id);
std::string hex(UnitId id);

}  // namespace lanzhou::forms::qt
