#pragma once
// Reading and writing the properties of units by number. Access to a unit or
// window that does not exist, or to a kind property of a window that is not
// open, is the fatal toolkit error.

#include <functional>

#include "forms/qt/live/live_windows.h"
#include "forms/qt/live/window_definitions.h"

namespace lanzhou::forms::qt {

class UnitProperties {
public:
    // What a write sets off beyond the property itself.
    struct Effects {
        std::function<void(LiveWindow&)> show;            // the window's Visible became true
        std::function<void(LiveWindow&)> menuChanged;     // a menu item of the window changed
        std::function<void(LiveWindow&)> captionChanged;  // a caption that may name an edit box changed
    };

    UnitProperties(WindowDefinitions& definitions, LiveWindows& windows, Effects effects);

    PropertyValue read(WindowRef window, UnitId unit, int number);
    void write(WindowRef window, UnitId unit, int number, const PropertyValue& value);

    // The window's definition as it stands now, or the fatal error when
    // there is none.
    const FormDefinition& definitionOrFatal(WindowRef window);
    // The open window, or the fatal error naming the unit and property.
    LiveWindow& liveOrFatal(WindowRef window, UnitId unit, int number);

private:
    // The live control whose kind property this is; fatal when the window
    // is not open or the kind has no such number.
    LiveControl& kindPropertyOwner(WindowRef window, const ControlDef& definition, int number);
    PropertyValue readWindow(WindowRef window, int number);
    void writeWindow(WindowRef window, int number, const PropertyValue& value);
    PropertyValue readControl(WindowRef window, UnitId unit, int number);
    void writeControl(WindowRef window, UnitId unit, int number, const PropertyValue& value);
    PropertyValue readMenu(WindowRef window, UnitId unit, int number);
    void writeMenu(WindowRef window, UnitId unit, int number, const PropertyValue& value);

    WindowDefinitions& definitions_;
    LiveWindows& windows_;
    Effects effects_;
};

}  // namespace lanzhou::forms::qt
