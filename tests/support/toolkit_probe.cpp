#include "tests/support/toolkit_probe.h"

#include <utility>

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

#include "forms/qt/live/message_box.h"
#include "forms/qt/realise/property_values.h"

namespace lanzhou::testsupport {

bool ToolkitProbe::isOpen(forms::WindowRef window) const {
    return toolkit_.windows_.find(window.window) != nullptr;
}

int ToolkitProbe::openWindowCount() const {
    return toolkit_.windows_.count();
}

QWidget* ToolkitProbe::windowWidget(forms::WindowRef window) const {
    forms::qt::LiveWindow* open = toolkit_.windows_.find(window.window);
    return open ? open->widget.get() : nullptr;
}

QWidget* ToolkitProbe::controlWidget(forms::WindowRef window, forms::UnitId control) const {
    forms::qt::LiveWindow* open = toolkit_.windows_.find(window.window);
    if (!open) return nullptr;
    auto it = open->controls.find(control);
    return it == open->controls.end() ? nullptr : it->second.widget;
}

QMenuBar* ToolkitProbe::menuBar(forms::WindowRef window) const {
    forms::qt::LiveWindow* open = toolkit_.windows_.find(window.window);
    return open ? open->widget->menuBar() : nullptr;
}

bool ToolkitProbe::isInputBlocked(forms::WindowRef window) const {
    return toolkit_.windows_.inputBlocked(window.window);
}

int ToolkitProbe::nestedLoopDepth() const {
    return toolkit_.dispatch_.nestedLoopDepth();
}

void ToolkitProbe::setWindowShownHook(std::function<void(forms::WindowRef)> hook) {
    toolkit_.observers_.windowShown = std::move(hook);
}

void ToolkitProbe::setMessageBoxHook(std::function<void(const std::string&)> hook) {
    toolkit_.observers_.messageBox = std::move(hook);
}

void ToolkitProbe::setPopupHook(std::function<void(QMenu&)> hook) {
    toolkit_.observers_.popup = std::move(hook);
}

QWidget* ToolkitProbe::messageBoxWidget() const {
    return toolkit_.modals_.innermostBox();
}

std::string ToolkitProbe::messageBoxText() const {
    const forms::qt::MessageBoxWindow* box = toolkit_.modals_.innermostBox();
    return box ? box->text().toStdString() : std::string();
}

void ToolkitProbe::dismissMessageBox() {
    if (forms::qt::MessageBoxWindow* box = toolkit_.modals_.innermostBox()) box->dismiss();
}

bool ToolkitProbe::choosePopupEntry(QMenu& menu, std::string_view caption) {
    const QString wanted = forms::qt::toQString(std::string(caption));
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || action->text() != wanted || !action->isEnabled()) continue;
        menu.setActiveAction(action);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&menu, &press);
        return true;
    }
    return false;
}

void ToolkitProbe::simulateTrayActivation(forms::WindowRef window, QSystemTrayIcon::ActivationReason reason) {
    toolkit_.trays_.addHeld();
    if (QSystemTrayIcon* icon = toolkit_.trays_.find(window.window)) {
        emit icon->activated(reason);  // the same connection as a real activation
    }
}

QSystemTrayIcon* ToolkitProbe::trayIcon(forms::WindowRef window) const {
    toolkit_.trays_.addHeld();  // as the user sees it once the window is on screen
    return toolkit_.trays_.find(window.window);
}

}  // namespace lanzhou::testsupport
