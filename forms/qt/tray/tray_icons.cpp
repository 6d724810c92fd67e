#include "forms/qt/tray/tray_icons.h"

#include <optional>
#include <string>
#include <utility>

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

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

// Qt's icon in an X tray is a widget of its own that reports Context as the
// right button goes down. This filter holds that press back and hands the
// icon a press of its own once the button comes up over it again (Qt's
// widget then reports Context as before, for the icon it belongs to). The
// menu, which opens at the pointer, opens after the button is up, so no
// entry is chosen by where the button is let go. A context-menu request
// from the keyboard is passed on the same way.
class RightReleaseOpensMenu : public QObject {
public:
    RightReleaseOpensMenu() { qApp->installEventFilter(this); }
    ~RightReleaseOpensMenu() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event == own_ || !isXEmbedIcon(watched)) return false;
        auto* icon = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
        case QEvent::MouseButtonRelease: {
            const auto* release = static_cast<QMouseEvent*>(event);
            if (release->button() != Qt::RightButton) return false;
            if (icon->rect().contains(release->position().toPoint())) {
                pressFor(*icon, release->position(), release->globalPosition());
            }
            return true;
        }
        case QEvent::ContextMenu: {
            const auto* request = static_cast<QContextMenuEvent*>(event);
            if (request->reason() != QContextMenuEvent::Keyboard) return false;
            pressFor(*icon, request->pos(), request->globalPos());
            return true;
        }
        default:
            return false;
        }
    }

private:
    static bool isXEmbedIcon(const QObject* object) {
        return object->isWidgetType() && qstrcmp(object->metaObject()->className(), "QSystemTrayIconSys") == 0;
    }

    void pressFor(QWidget& icon, QPointF local, QPointF global) {
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        // The handler may run the menu's own loop inside this call: only this
        // one press goes through, not those that come while the menu is open.
        const QEvent* outer = std::exchange(own_, &press);
        QCoreApplication::sendEvent(&icon, &press);
        own_ = outer;
    }

    const QEvent* own_ = nullptr;
};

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

TrayIcons::TrayIcons(std::function<void(WindowRef, int)> activated)
    : activated_(std::move(activated)), rightRelease_(std::make_unique<RightReleaseOpensMenu>()) {}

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
