#include "forms/qt/tray/tray_icons.h"

#include <optional>
#include <string>
#include <utility>

#include <QGuiApplication>
#include <QTimer>

#include "forms/events.h"
#include "forms/qt/tray/host_tray_menu.h"
#include "forms/qt/look/icons.h"
#include "forms/qt/look/program_icon_set.h"
#include "forms/qt/realise/property_values.h"

namespace lanzhou::forms::qt {

namespace {

std::optional<int> trayEventType(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger: return event::TrayClick;
    case QSystemTrayIcon::DoubleClick: return event::TrayDoubleClick;
    case QSystemTrayIcon::Context: return event::TrayContext;
    default: return std::nullopt;
    }
}

}  // namespace

// The tray keeps at most 62 bytes of a tooltip in the program's code page,
// where a Chinese character takes two: whole characters up to that count.
QString trayTooltip(std::string_view tooltip) {
    const QString text = toQString(std::string(tooltip));
    int bytes = 0;
    qsizetype kept = 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar c = text.at(index);
        if (c.isLowSurrogate()) continue;
        const int width = c.unicode() < 0x80 ? 1 : c.isHighSurrogate() ? 4 : 2;
        if (bytes + width > 62) break;
        bytes += width;
        kept = index + (c.isHighSurrogate() ? 2 : 1);
    }
    return text.left(kept);
}

TrayIcons::TrayIcons(std::function<void(WindowRef, int)> activated) : activated_(std::move(activated)) {}

TrayIcons::~TrayIcons() {
    icons_.clear();
    retired_.clear();
}

void TrayIcons::set(WindowRef window, std::string_view icoBytes, std::string_view tooltip) {
    if (holds(window.window)) held_.reset();
    const bool host = statusNotifierHostPresent();
    // Without a StatusNotifier host a Wayland session has no tray at all.
    if (!host && !icons_.contains(window.window) &&
        QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    std::unique_ptr<QSystemTrayIcon>& icon = icons_[window.window];
    if (!icon) {
        icon = std::make_unique<QSystemTrayIcon>();
        QObject::connect(icon.get(), &QSystemTrayIcon::activated, &context_,
                         [this, window, host](QSystemTrayIcon::ActivationReason reason) {
                             // A host's call returns before the handler runs.
                             if (!host) return onActivated(window, reason);
                             QTimer::singleShot(0, &context_, [this, window, reason] { onActivated(window, reason); });
                         });
    }
    icon->setIcon(fullIconFromIco(icoBytes));
    icon->setToolTip(trayTooltip(tooltip));
    icon->show();
}

void TrayIcons::hold(WindowRef window, std::string_view icoBytes, std::string_view tooltip) {
    held_ = Held{window, std::string(icoBytes), std::string(tooltip)};
}

bool TrayIcons::addHeld() {
    if (!held_) return false;
    const Held held = std::move(*held_);
    held_.reset();
    set(held.window, held.icoBytes, held.tooltip);
    return true;
}

void TrayIcons::remove(WindowId window) {
    if (holds(window)) held_.reset();
    auto it = icons_.find(window);
    if (it == icons_.end()) return;
    it->second->hide();
    if (depth_ > 0) retired_.push_back(std::move(it->second));
    icons_.erase(it);
}

QSystemTrayIcon* TrayIcons::find(WindowId window) const {
    auto it = icons_.find(window);
    return it == icons_.end() ? nullptr : it->second.get();
}

bool TrayIcons::available() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcons::onActivated(WindowRef window, QSystemTrayIcon::ActivationReason reason) {
    if (const std::optional<int> type = trayEventType(reason)) raise(window, *type);
}

void TrayIcons::raise(WindowRef window, int type) {
    ++depth_;
    activated_(window, type);
    if (--depth_ == 0 && !retired_.empty()) {
        QTimer::singleShot(0, &context_, [this] {
            if (depth_ == 0) retired_.clear();
        });
    }
}

}  // namespace lanzhou::forms::qt
