#pragma once
// What tests see of the Qt toolkit beyond WindowToolkit: its live widgets,
// who holds whose input back, the nested loops, the tray icons, and hooks
// that run inside a nested loop once a window, message box or menu is up.
// The program itself never looks at these.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include "forms/identifiers.h"
#include "forms/qt/live/message_box.h"
#include "forms/qt/live/qt_toolkit.h"

class QMenu;
class QMenuBar;
class QWidget;

namespace lanzhou::testsupport {

class ToolkitProbe : private QObject {
public:
    // Watches the application's Show events from now on, for the hooks below.
    explicit ToolkitProbe(forms::qt::QtToolkit& toolkit);
    ~ToolkitProbe() override;
    ToolkitProbe(const ToolkitProbe&) = delete;
    ToolkitProbe& operator=(const ToolkitProbe&) = delete;

    bool isOpen(forms::WindowRef window) const;
    int openWindowCount() const;
    // The live top-level widget / control widget; nullptr when not open.
    QWidget* windowWidget(forms::WindowRef window) const;
    QWidget* controlWidget(forms::WindowRef window, forms::UnitId control) const;
    QMenuBar* menuBar(forms::WindowRef window) const;
    // Whether a modal load or a message box (or the window's Disabled) holds
    // the window's input back.
    bool isInputBlocked(forms::WindowRef window) const;
    // Nested loops now running: modal loads, message boxes, pop-up menus.
    int nestedLoopDepth() const;

    // Called each time a window has been shown for the first time, before a
    // modal load enters its loop. Post work from here (QTimer::singleShot) to
    // act inside that loop.
    void setWindowShownHook(std::function<void(forms::WindowRef)> hook);
    // Called when a message box has been shown, before its loop runs.
    void setMessageBoxHook(std::function<void(const std::string& text)> hook);
    // Called inside the pop-up menu's own loop once the menu is on screen;
    // choose an entry with choosePopupEntry or close the menu to dismiss it.
    void setPopupHook(std::function<void(QMenu&)> hook);

    // The innermost open message box, its text, and dismissing it like OK.
    QWidget* messageBoxWidget() const;
    std::string messageBoxText() const;
    void dismissMessageBox();

    // Activates the entry with this caption (as stored, "&" included) in an
    // open pop-up menu; false when there is none.
    static bool choosePopupEntry(QMenu& menu, std::string_view caption);

    // The tray: simulate an activation exactly as QSystemTrayIcon::activated
    // delivers it (Trigger gives type 1, DoubleClick 2, Context 3, others none).
    void simulateTrayActivation(forms::WindowRef window, QSystemTrayIcon::ActivationReason reason);
    QSystemTrayIcon* trayIcon(forms::WindowRef window) const;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    forms::qt::MessageBoxWindow* innermostBox() const;

    forms::qt::QtToolkit& toolkit_;
    std::function<void(forms::WindowRef)> windowShown_;
    std::function<void(const std::string&)> messageBox_;
    std::function<void(QMenu&)> popup_;
    std::set<std::uint64_t> shownSerials_;  // live windows shown once already
    std::vector<QPointer<forms::qt::MessageBoxWindow>> boxes_;  // as shown, innermost last
};

}  // namespace lanzhou::testsupport
