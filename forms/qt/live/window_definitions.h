#pragma once
// Each window's definition as the program has written it. The store keeps
// the definitions as built; what a write of Visible, Disabled or a menu item
// changes is kept here:
// - while the window is open, in its working copy (LiveWindow::definition),
//   which goes with the live window, so that the next load starts from the
//   definition as it was when this one was loaded;
// - while it is closed, in a copy of its own, from which the next load starts.

#include <map>

#include "forms/definition_store.h"
#include "forms/qt/live/live_windows.h"

namespace lanzhou::forms::qt {

class WindowDefinitions {
public:
    WindowDefinitions(const DefinitionStore& store, const LiveWindows& windows) : store_(store), windows_(windows) {}

    // The definition as it stands now; nullptr when there is no such window.
    const FormDefinition* find(WindowId window) const;
    // The same definition, to write into.
    FormDefinition* writable(WindowId window);

private:
    const DefinitionStore& store_;
    const LiveWindows& windows_;
    std::map<WindowId, FormDefinition> writtenWhileClosed_;
};

}  // namespace lanzhou::forms::qt
