/*
 * Looks a window's definition up in three layers: the open window's copy, the one written while it
 * was closed, then the store. The first writable() call for a closed window copies the stored one.
 */
#include "forms/qt/live/window_definitions.h"

namespace lanzhou::forms::qt {

const FormDefinition* WindowDefinitions::find(WindowId window) const {
    if (const LiveWindow* open = windows_.find(window)) return &open->definition;
    if (auto written = writtenWhileClosed_.find(window); written != writtenWhileClosed_.end()) {
        return &written->second;
    }
    return store_.find(window);
}

FormDefinition* WindowDefinitions::writable(WindowId window) {
    if (LiveWindow* open = windows_.find(window)) return &open->definition;
    if (auto written = writtenWhileClosed_.find(window); written != writtenWhileClosed_.end()) {
        return &written->second;
    }
    const FormDefinition* stored = store_.find(window);
    // Map nodes do not move, so the returned pointer outlasts later insertions.
    return stored ? &writtenWhileClosed_.emplace(window, *stored).first->second : nullptr;
}

}  // namespace lanzhou::forms::qt
