#pragma once
// Builds the widgets of a live window from its definition in small steps, as
// Qt's form builder does: the frame, the controls, their parents, their
// stacking, their connections, then the names assistive tools read.

#include <functional>

#include <QIcon>

#include "forms/form_definition.h"
#include "forms/qt/realise/control_kinds.h"
#include "forms/qt/live/live_window.h"
#include "forms/qt/realise/menu_builder.h"

namespace lanzhou::forms::qt {

// Where a window's widgets report to.
struct WindowSignals {
    ControlSignals controls;
    MenuChoice menuChosen;
    std::function<void()> closeRequested;        // the close box
    std::function<bool(bool next)> focusStep;    // Qt's own focus chain, redirected
};

class WindowBuilder {
public:
    // `defaultIcon` is for a window without an icon of its own.
    WindowBuilder(LiveWindow& live, const FormDefinition& definition, const QIcon& defaultIcon, WindowSignals wiring);

    // Every step in order. A control whose container does not exist is fatal.
    void build();

    void createFrame();
    void createControls();
    void parentControls();
    void stackControls();
    void connectControls();
    void nameControls();

private:
    void placeFrame();

    LiveWindow& live_;
    const FormDefinition& definition_;
    const QIcon& defaultIcon_;
    WindowSignals wiring_;
};

// The window's menu bar is built once, after the Created event, whose
// handlers commonly change menu items: built with the frame, it would be
// built again at once.
void completeMenuBar(LiveWindow& live, const FormDefinition& definition, const MenuChoice& chosen);

// Replaces the window's menu bar by one that shows the stored menu items;
// nothing before completeMenuBar, which builds it from them anyway.
void rebuildMenuBar(LiveWindow& live, const FormDefinition& definition, const MenuChoice& chosen);

}  // namespace lanzhou::forms::qt
