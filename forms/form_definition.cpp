/*
 * Resolves a kind property by a linear scan of the control's stored pairs, so the first entry wins
 * if a number occurs twice, before falling back to kindDefault.
 */
#include "forms/form_definition.h"

#include <algorithm>

namespace lanzhou::forms {

PropertyValue kindProperty(const ControlDef& control, int number) {
    auto stored = std::find_if(control.properties.begin(), control.properties.end(),
                               [number](const auto& entry) { return entry.first == number; });
    if (stored != control.properties.end()) return stored->second;
    if (std::optional<PropertyValue> fallback = kindDefault(control.kind, number)) return *fallback;
    return PropertyValue{0};
}

}  // namespace lanzhou::forms
