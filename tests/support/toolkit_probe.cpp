#include "tests/support/toolkit_probe.h"

#include <utility>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include "forms/qt/live/message_box.h"
#include "forms/qt/realise/property_values.h"

namespace lanzhou::testsupport {

ToolkitProbe::ToolkitProbe(forms::qt::QtToolkit& toolkit) : toolkit_(toolkit) {
    QCoreApplication::instance()->installEventFilter(this);
}

ToolkitProbe::~ToolkitProbe() {
    QCoreApplication::instance()->removeEventFilter(this);
}

// Show events arrive while the toolkit shows a widget, before the loop that
// waits on it runs: a window's first, a message box, a pop-up menu (a menu of
// no parent: menu-bar and edit-box menus have one). The pop-up's hook runs
// from inside the menu's own loop.
bool ToolkitProbe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show) return false;
    if (auto* form = dynamic_cast<forms::qt::FormWindow*>(watched)) {
        const forms::qt::LiveWindow& live = form->live();
        if (!live.closed && shownSerials_.insert(live.serial).second && windowShown_) windowShown_(live.ref);
    } else if (auto* box = dynamic_cast<forms::qt::MessageBoxWindow*>(watched)) {
        std::erase_if(boxes_, [box](const QPointer<forms::qt::MessageBoxWindow>& shown) { return !shown || shown == box; });
        boxes_.emplace_back(box);
        if (messageBox_) messageBox_(box->text().toStdString());
    } else if (auto* menu = qobject_cast<QMenu*>(watched); menu && !menu->parent() && popup_) {
        QTimer::singleShot(0, menu, [this, menu] {
            if (popup_) popup_(*menu);
        });
    }
    return false;
}

bool ToolkitProbe::isOpen(forms::WindowRef window) const {
    return toolkit_.windows_.find(window.window) != nullptr;
}

int ToolkitProbe::openWindowCount() const {
    int count = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* form = dynamic_cast<forms::qt::FormWindow*>(top); form && !form->live().closed) ++count;
    }
    return count;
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
    windowShown_ = std::move(hook);
}

void ToolkitProbe::setMessageBoxHook(std::function<void(const std::string&)> hook) {
    messageBox_ = std::move(hook);
}

void ToolkitProbe::setPopupHook(std::function<void(QMenu&)> hook) {
    popup_ = std::move(hook);
}

// The innermost box: the last shown that still exists. A box lives until its
// loop has returned, so a box just dismissed is still found, hidden.
forms::qt::MessageBoxWindow* ToolkitProbe::innermostBox() const {
    for (auto it = boxes_.rbegin(); it != boxes_.rend(); ++it) {
        if (*it) return it->data();
    }
    return nullptr;
}

QWidget* ToolkitProbe::messageBoxWidget() const {
    return innermostBox();
}

std::string ToolkitProbe::messageBoxText() const {
    const forms::qt::MessageBoxWindow* box = innermostBox();
    return box ? box->text().toStdString() : std::string();
}

void ToolkitProbe::dismissMessageBox() {
    if (forms::qt::MessageBoxWindow* box = innermostBox()) box->dismiss();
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
