#include "forms/window_toolkit.h"

#include <string>

namespace lanzhou::forms {

namespace {

// A value of the wrong type reads as the type's empty value: handlers only
// read properties whose type they know.
template <typename T>
T valueAs(PropertyValue value) {
    // Moved out: an edit box's text may be megabytes long.
    if (T* typed = std::get_if<T>(&value)) return std::move(*typed);
    return T{};
}

}  // namespace

std::string readText(WindowToolkit& toolkit, WindowRef window, UnitId unit, int number) {
    return valueAs<std::string>(toolkit.readProperty(window, unit, number));
}

bool readBool(WindowToolkit& toolkit, WindowRef window, UnitId unit, int number) {
    PropertyValue value = toolkit.readProperty(window, unit, number);
    if (const int* asInt = std::get_if<int>(&value)) return *asInt != 0;
    return valueAs<bool>(value);
}

int readInt(WindowToolkit& toolkit, WindowRef window, UnitId unit, int number) {
    PropertyValue value = toolkit.readProperty(window, unit, number);
    if (const bool* asBool = std::get_if<bool>(&value)) return *asBool ? 1 : 0;
    return valueAs<int>(value);
}

void writeText(WindowToolkit& toolkit, WindowRef window, UnitId unit, int number, std::string_view text) {
    toolkit.writeProperty(window, unit, number, std::string(text));
}

void writeBool(WindowToolkit& toolkit, WindowRef window, UnitId unit, int number, bool value) {
    toolkit.writeProperty(window, unit, number, value);
}

}  // namespace lanzhou::forms
