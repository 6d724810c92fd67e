/*
 * Gives a tray icon a context menu that a StatusNotifier host can show. When the host is about to
 * open it, the `opening` callback runs and may call fill(), which rebuilds the entries under one
 * title; follow() repeats that for changed items at other times. The HostTrayMenu is a child of
 * the icon and is found again from it by object name.
 */
#include "forms/qt/tray/host_tray_menu.h"

#ifndef _WIN32
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#endif
#include <QGuiApplication>
#include <QMenu>
#include <QSystemTrayIcon>

namespace lanzhou::forms::qt {

// Qt makes this test once per process; so does the toolkit, so that both agree.
bool statusNotifierHostPresent() {
#ifdef _WIN32
    return false;  // Windows' notification area is no StatusNotifier host
#else
    static const bool present = [] {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected() || !bus.interface()) return false;
        const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
        if (!bus.interface()->isServiceRegistered(watcher)) return false;
        QDBusInterface watcherObject(watcher, QStringLiteral("/StatusNotifierWatcher"), watcher, bus);
        return watcherObject.property("IsStatusNotifierHostRegistered").toBool();
    }();
    return present;
#endif
}

HostTrayMenu::HostTrayMenu(QSystemTrayIcon& icon, std::function<void()> opening, MenuChoice chosen)
    : QObject(&icon), menu_(new QMenu), chosen_(std::move(chosen)) {
    setObjectName(QStringLiteral("hostTrayMenu"));
    QObject::connect(menu_, &QMenu::aboutToShow, this, [this, opening = std::move(opening)] {
        // Guards against a second aboutToShow while `opening` is still running.
        if (answering_) return;
        answering_ = true;
        opening();
        answering_ = false;
    });
    icon.setContextMenu(menu_);
}

HostTrayMenu::~HostTrayMenu() {
    // When the icon itself is being destroyed, its children go in ~QObject, where it is no longer
    // a QSystemTrayIcon: the cast gives null and the icon is left alone. The menu has no parent,
    // so it is deleted here.
    if (auto* icon = qobject_cast<QSystemTrayIcon*>(parent())) icon->setContextMenu(nullptr);
    delete menu_;
}

HostTrayMenu* HostTrayMenu::of(const QSystemTrayIcon* icon) {
    if (!icon) return nullptr;
    return static_cast<HostTrayMenu*>(
        icon->findChild<QObject*>(QStringLiteral("hostTrayMenu"), Qt::FindDirectChildrenOnly));
}

bool HostTrayMenu::takesPopups() const {
    return answering_ || QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void HostTrayMenu::fill(const std::vector<MenuItemDef>& items, UnitId title) {
    title_ = title;
    menu_->clear();
    // clear() does not delete submenus, which are child widgets, so they would pile up with each
    // refill.
    for (QMenu* submenu : menu_->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) delete submenu;
    // A choice arrives from the host's call; like a pop-up's, it is carried
    // out once that call has returned.
    addMenuEntries(*menu_, items, title, chosen_);
}

void HostTrayMenu::follow(const std::vector<MenuItemDef>& items) {
    if (!answering_ && title_ != noUnit) fill(items, title_);
}

UnitId firstMenuTitle(const std::vector<MenuItemDef>& items) {
    for (const MenuItemDef& item : items) {
        if (item.level == 0) return item.id;
    }
    return noUnit;
}

}  // namespace lanzhou::forms::qt
