#pragma once
// The window toolkit on Qt Widgets. Construct it after the QApplication.
//
// Modal loads do not use Qt's modality (it silences the tray icon): the
// toolkit blocks the input of the other windows itself and runs a nested
// QEventLoop. Destruction requests and menu commands are queued and carried
// out once the handler that asked has returned (or when a load starts);
// widgets whose handlers are still on the stack are freed when those return.
//
// Tray activations map Qt's reasons to the TrayEvent types: Trigger 1,
// DoubleClick 2, Context 3. Qt reports a double click as Trigger then
// DoubleClick, so the program sees 1, 2 (without the closing 1 of the
// release). Tooltips keep whole characters up to 62 bytes of the program's
// code page (two per Chinese character).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <QPointer>
#include <QSystemTrayIcon>

#include "forms/definition_store.h"
#include "forms/qt/first_exposure.h"
#include "forms/handler_registry.h"
#include "forms/window_toolkit.h"

class QEventLoop;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;
class QKeyEvent;
class QString;

namespace lanzhou::forms::qt {

struct LiveWindow;
class MessageBoxWindow;

class QtToolkit final : public WindowToolkit {
public:
    QtToolkit(DefinitionStore& store, HandlerRegistry& handlers);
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

    // Reports the fatal toolkit error: a message box "运行时出错!" with the
    // detail, one line on stderr, then the process ends with exit code -1.
    [[noreturn]] void fatalError(const std::string& detail);

    // ---- For tests and automation; the program itself never calls these. ----

    bool isOpen(WindowRef window) const;
    int openWindowCount() const;
    // The live top-level widget / control widget; nullptr when not open.
    QWidget* windowWidget(WindowRef window) const;
    QWidget* controlWidget(WindowRef window, UnitId control) const;
    QMenuBar* menuBar(WindowRef window) const;
    // Whether a modal load or a message box (or the window's Disabled) holds
    // the window's input back.
    bool isInputBlocked(WindowRef window) const;
    // Nested loops now running: modal loads, message boxes, pop-up menus.
    int nestedLoopDepth() const { return nestedLoops_; }

    // Called each time a window has been shown for the first time, before a
    // modal load enters its loop. Post work from here (QTimer::singleShot) to
    // act inside that loop.
    void setWindowShownHook(std::function<void(WindowRef)> hook) { windowShownHook_ = std::move(hook); }
    // Called when a message box has been shown, before its loop runs.
    void setMessageBoxHook(std::function<void(const std::string& text)> hook) {
        messageBoxHook_ = std::move(hook);
    }
    // The innermost open message box, its text, and dismissing it like OK.
    QWidget* messageBoxWidget() const;
    std::string messageBoxText() const;
    void dismissMessageBox();
    // Called inside the pop-up menu's own loop once the menu is on screen;
    // choose an entry with choosePopupEntry or close the menu to dismiss it.
    void setPopupHook(std::function<void(QMenu&)> hook) { popupHook_ = std::move(hook); }
    // Activates the entry with this caption (as stored, "&" included) in an
    // open pop-up menu; false when there is none.
    static bool choosePopupEntry(QMenu& menu, std::string_view caption);
    // The tray: simulate an activation exactly as QSystemTrayIcon::activated
    // delivers it (Trigger gives type 1, DoubleClick 2, Context 3, others none).
    void simulateTrayActivation(WindowRef window, QSystemTrayIcon::ActivationReason reason);
    QSystemTrayIcon* trayIcon(WindowRef window) const;

private:
    friend class InputGate;
    struct ModalRun;
    class NestedLoop {
    public:
        explicit NestedLoop(QtToolkit& toolkit);
        ~NestedLoop();
        NestedLoop(const NestedLoop&) = delete;
        NestedLoop& operator=(const NestedLoop&) = delete;

    private:
        QtToolkit& toolkit_;
    };
    // A destruction or a menu command waiting for the handler that asked for
    // it (the dispatch `requester`, 0 for none) to return.
    struct Request {
        enum Kind { Destroy, Click } kind = Destroy;
        WindowRef window;
        UnitId item = 0;
        std::uint64_t requester = 0;
    };

    // Lifecycle.
    LiveWindow& createWindow(WindowRef window);
    void buildWidgets(LiveWindow& live, const FormDefinition& definition);
    void nameEditBoxes(LiveWindow& live);
    void showWindow(LiveWindow& live);
    void showBox(const QString& text, const QString& title);
    void carryOutPending(bool all);
    void schedulePending();
    void destroyNow(WindowId window);
    void release(std::unique_ptr<LiveWindow> live);
    void reapClosed();
    std::vector<std::uint64_t> blockAllBut(std::uint64_t serial);
    void unblock(const std::vector<std::uint64_t>& serials);
    void requestClose(LiveWindow& live);
    void bringToFront(LiveWindow& live);
    // A click on a held-back window: the innermost modal window or message
    // box comes to the front, as a desktop's modal dialog does.
    void bringHolderToFront();

    // Events.
    std::optional<bool> raise(LiveWindow& live, UnitId unit, int event, int arg1 = 0, int arg2 = 0);
    void queueClick(WindowRef window, UnitId item);
    bool handleKey(LiveWindow& live, QWidget& receiver, QKeyEvent& key);
    bool moveFocus(LiveWindow& live, bool forward);
    void stepRadio(LiveWindow& live, UnitId current, bool forward);
    void checkRadio(LiveWindow& live, UnitId box);
    std::vector<UnitId> liveTabOrder(const LiveWindow& live) const;
    void onTray(WindowRef window, QSystemTrayIcon::ActivationReason reason);

    // Properties.
    PropertyValue readWindowProperty(WindowRef window, int number);
    void writeWindowProperty(WindowRef window, int number, const PropertyValue& value);
    PropertyValue readControlProperty(WindowRef window, UnitId unit, int number);
    void writeControlProperty(WindowRef window, UnitId unit, int number, const PropertyValue& value);
    PropertyValue readMenuProperty(WindowRef window, UnitId unit, int number);
    void writeMenuProperty(WindowRef window, UnitId unit, int number, const PropertyValue& value);
    void rebuildMenuBar(LiveWindow& live);

    LiveWindow* live(WindowId window) const;
    LiveWindow& liveOrFatal(WindowRef window, UnitId unit, int number);
    FormDefinition& definitionOrFatal(WindowRef window);
    void removeTray(WindowId window);
    // Adds a tray icon held back until its window was on screen.
    void addHeldTray();
    void installTray(WindowRef window, std::string_view icoBytes, std::string_view tooltip);

    DefinitionStore& store_;
    HandlerRegistry& handlers_;
    std::unique_ptr<QObject> gate_;  // the input filter and the context of posted work
    std::map<WindowId, std::unique_ptr<LiveWindow>> open_;
    std::vector<std::unique_ptr<LiveWindow>> closed_;  // destroyed, handlers still on the stack
    std::vector<Request> pending_;
    std::map<WindowId, WindowRef> replacements_;
    std::vector<ModalRun*> runs_;
    std::vector<MessageBoxWindow*> boxes_;
    // Modal loads and message boxes together, innermost last.
    using Holder = std::variant<ModalRun*, MessageBoxWindow*>;
    std::vector<Holder> holders_;
    std::map<WindowId, std::unique_ptr<QSystemTrayIcon>> trays_;
    std::vector<std::unique_ptr<QSystemTrayIcon>> retiredTrays_;
    std::optional<HeldTray> heldTray_;
    QEventLoop* mainLoop_ = nullptr;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t startupSerial_ = 0;  // the program ends with this window
    // Handlers on the stack, innermost last; 0 marks a nested loop entered above them.
    std::vector<std::uint64_t> activeDispatches_;
    int trayDepth_ = 0;
    int nestedLoops_ = 0;
    bool pendingScheduled_ = false;
    bool reapScheduled_ = false;

    std::function<void(WindowRef)> windowShownHook_;
    std::function<void(const std::string&)> messageBoxHook_;
    std::function<void(QMenu&)> popupHook_;
};

}  // namespace lanzhou::forms::qt
