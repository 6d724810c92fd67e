#pragma once
// The window toolkit on Qt Widgets: the facade that implements WindowToolkit
// over the owners of its state. Construct it after the QApplication.
//
// Modal loads do not use Qt's modality (it silences the tray icon): the
// toolkit blocks the input of the other windows itself and runs a nested
// QEventLoop. Destruction requests and menu commands are queued and carried
// out once the handler that asked has returned (or when a load starts);
// widgets whose handlers are still on the stack are freed when those return.

#include <optional>
#include <string>
#include <string_view>

#include <QIcon>

#include "forms/definition_store.h"
#include "forms/handler_registry.h"
#include "forms/qt/live/event_dispatch.h"
#include "forms/qt/input/input_gate.h"
#include "forms/qt/input/key_rules.h"
#include "forms/qt/live/live_windows.h"
#include "forms/qt/live/modal_stack.h"
#include "forms/qt/live/request_queue.h"
#include "forms/qt/live/window_definitions.h"
#include "forms/qt/tray/tray_icons.h"
#include "forms/qt/realise/unit_properties.h"
#include "forms/qt/realise/window_builder.h"
#include "forms/window_toolkit.h"

class QEventLoop;
class QString;

namespace lanzhou::testsupport {
class ToolkitProbe;
}

namespace lanzhou::forms::qt {

class QtToolkit final : public WindowToolkit {
public:
    // `defaultIcon` (the bytes of an .ico file) is the icon of the windows
    // without one of their own and of message boxes.
    QtToolkit(const DefinitionStore& store, HandlerRegistry& handlers, std::string_view defaultIcon);
    ~QtToolkit() override;
    QtToolkit(const QtToolkit&) = delete;
    QtToolkit& operator=(const QtToolkit&) = delete;

    // The start-up window is the program's life: destroying it destroys
    // every other window as well, so the event loop ends.
    void loadStartupWindow(WindowRef window) override;
    int runEventLoop() override;
    void loadWindow(WindowRef window) override;
    void replaceWindow(WindowRef current, WindowRef next) override;
    void destroyWindow(WindowRef window) override;
    PropertyValue readProperty(WindowRef window, UnitId unit, int number) override;
    void writeProperty(WindowRef window, UnitId unit, int number, const PropertyValue& value) override;
    void messageBox(std::string_view text) override;
    void setTrayIcon(WindowRef window, std::optional<std::string_view> icoBytes,
                     std::string_view tooltip) override;
    void popupMenu(WindowRef window, UnitId menuTitle) override;
    void setVisualStyle(int style) override;
    bool trayAvailable() const override;
    void minimiseWindow(WindowRef window) override;

private:
    // Tests read the state of the owners below through it; what they watch
    // happening (windows, boxes and menus shown) they see through Qt.
    friend class lanzhou::testsupport::ToolkitProbe;

    void scheduleRequests();
    void followMenu(LiveWindow& live);
    LiveWindow& createWindow(WindowRef window);
    WindowSignals signalsOf(LiveWindow& live);
    MenuChoice menuChoice(WindowRef window);
    void showWindow(LiveWindow& live);
    bool bringToFrontIfOpen(WindowRef window);
    void showBox(const QString& text, const QString& title);
    void requestClose(LiveWindow& live);
    void queueClick(WindowRef window, UnitId item);
    void carryOutPending(bool all);
    void destroyNow(WindowId window);
    // The steps of destroyNow: the window out of the open ones, its tray icon
    // gone and its widget hidden (nullptr when it is not open); its
    // replacement opened where it stood; a modal load that waited on it
    // returning.
    std::unique_ptr<LiveWindow> takeDown(WindowId window);
    void openReplacement(WindowRef next, ModalRun* waiting, bool startup);
    void endModalRun(ModalRun& run);
    void destroyAll();
    void onTray(WindowRef window, int type);
    // Ties a new tray icon to its window: the window is shown minimised if it
    // is hidden when the tray host goes, and a StatusNotifier host gets the
    // menu exported.
    void connectTrayIcon(WindowRef window);

    LiveWindows windows_;
    WindowDefinitions definitions_;
    QIcon defaultIcon_;
    ModalStack modals_;
    RequestQueue requests_;
    TrayIcons trays_;
    EventDispatch dispatch_;
    UnitProperties properties_;
    KeyRules keys_;
    InputGate gate_;
    QEventLoop* mainLoop_ = nullptr;
};

}  // namespace lanzhou::forms::qt
