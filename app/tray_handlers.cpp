#include "app/tray_handlers.h"

#include "forms/events.h"
#include "forms/handler_ids.h"
#include "forms/handler_support.h"
#include "forms/properties.h"
#include "forms/units.h"
#include "forms/window_toolkit.h"

namespace lanzhou::app {

namespace {

using forms::EventContext;
using forms::WindowToolkit;
namespace ids = forms::handlers;
namespace main_window = forms::units::MainWindow;

void setWindowVisible(WindowToolkit& toolkit, bool visible) {
    forms::writeBool(toolkit, main_window::window, main_window::window.unit, forms::prop::Visible, visible);
}

// The pair in the row of a shown window: only "隐藏（&Y）" offered.
void offerHide(WindowToolkit& toolkit) {
    forms::writeBool(toolkit, main_window::window, main_window::menuShow, forms::menu::Visible, false);
    forms::writeBool(toolkit, main_window::window, main_window::menuHide, forms::menu::Visible, true);
}

// The pair in the row of a hidden window: only "显示（&X）" offered.
void offerShow(WindowToolkit& toolkit) {
    forms::writeBool(toolkit, main_window::window, main_window::menuHide, forms::menu::Visible, false);
    forms::writeBool(toolkit, main_window::window, main_window::menuShow, forms::menu::Visible, true);
}

void showMain(WindowToolkit& toolkit) {
    setWindowVisible(toolkit, true);
    offerHide(toolkit);
}

// A hidden window comes back only through the tray icon. Without a
// notification area the window is minimised instead, so that its task-bar
// button can bring it back; it stays shown, and so does the pair's row.
void hideMain(WindowToolkit& toolkit) {
    if (!toolkit.trayAvailable()) {
        toolkit.minimiseWindow(main_window::window);
        return;
    }
    setWindowVisible(toolkit, false);
    offerShow(toolkit);
}

void trayEvent(WindowToolkit& toolkit, const EventContext& context) {
    switch (context.arg1) {  // the tray event type
    case forms::event::TrayContext:
        // The window can be on screen with the pair still offering 显示: the
        // toolkit shows a hidden window when the notification area goes, and
        // the area may come back. The popup offers what the window needs.
        if (forms::readBool(toolkit, main_window::window, main_window::window.unit, forms::prop::Visible)) {
            offerHide(toolkit);
        }
        // Returns when the menu closes; a chosen command runs after this
        // handler, so it sees the pair as set below.
        toolkit.popupMenu(main_window::window, main_window::menuFunctions);
        offerHide(toolkit);
        break;
    case forms::event::TrayDoubleClick:
        setWindowVisible(toolkit, true);
        offerHide(toolkit);
        break;
    default:
        break;  // a single click, or anything else, does nothing
    }
}

}  // namespace

void registerTrayHandlers(forms::HandlerRegistry& registry) {
    forms::addHandlers(registry, {
        {ids::mainTray, forms::procedure(trayEvent)},
        {ids::showMain, forms::procedure(showMain)},
        {ids::hideMain, forms::procedure(hideMain)},
    });
}

}  // namespace lanzhou::app
