/*
 * Reads loosely typed property values as the type a caller wants, with false, 0 or an empty string
 * when the held type does not fit, and turns text, colours and ids into Qt or printable form.
 */
#include "forms/qt/realise/property_values.h"

namespace lanzhou::forms::qt {

bool toBool(const PropertyValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b;
    if (const int* i = std::get_if<int>(&value)) return *i != 0;
    return false;
}

int toInt(const PropertyValue& value) {
    if (const int* i = std::get_if<int>(&value)) return *i;
    if (const bool* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
    return 0;
}

std::string toText(const PropertyValue& value) {
    if (const std::string* s = std::get_if<std::string>(&value)) return *s;
    return {};
}

QString toQString(const std::string& text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QColor colourOf(int value) {
    if (value < 0) return {};
    // 0x3366CC gives red 0x33, green 0x66 and blue 0xCC; bits above the lowest 24 are ignored.
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

namespace {

std::string hexDigits(std::uint32_t value) {
    return QString::asprintf("0x%08X", value).toStdString();
}

}  // namespace

std::string hex(WindowId id) {
    return hexDigits(raw(id));
}

std::string hex(UnitId id) {
    return hexDigits(raw(id));
}

}  // namespace lanzhou::forms::qt
