/*
 * Polls the tray's availability while a window is hidden and calls back when it goes from present
 * to absent. An event filter on the window starts the timer on hide and stops it on show; the
 * watch is a child of the context object, which deletes it.
 */
#include "forms/qt/tray/tray_host_watch.h"

#include <QEvent>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

namespace lanzhou::forms::qt {

namespace {

constexpr int checkInterval = 500;  // milliseconds

class TrayHostWatch : public QObject {
public:
    TrayHostWatch(QObject& context, QWidget& window, std::function<void()> lost)
        : QObject(&context), window_(&window), lost_(std::move(lost)) {
        timer_.setInterval(checkInterval);
        connect(&timer_, &QTimer::timeout, this, [this] { check(); });
        window.installEventFilter(this);
        // A window already hidden sends no Hide event to start from.
        if (window.isHidden()) start();
    }
    ~TrayHostWatch() override {
        if (window_) window_->removeEventFilter(this);
    }
    TrayHostWatch(const TrayHostWatch&) = delete;
    TrayHostWatch& operator=(const TrayHostWatch&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Minimising can also send a Hide event, but isHidden() then stays false and no check
        // starts.
        if (watched == window_ && event->type() == QEvent::Hide && window_->isHidden()) start();
        if (watched == window_ && event->type() == QEvent::Show) timer_.stop();
        return false;
    }

private:
    void start() {
        trayThere_ = QSystemTrayIcon::isSystemTrayAvailable();
        timer_.start();
    }

    // Only a tray that was there and went counts: where there never was one
    // (a platform without any), the program hides nothing that it cannot show.
    void check() {
        if (!window_ || !window_->isHidden()) {
            timer_.stop();
            return;
        }
        const bool there = QSystemTrayIcon::isSystemTrayAvailable();
        const bool gone = trayThere_ && !there;
        // Kept up to date, so a tray that appears after the hide and then goes counts as well.
        trayThere_ = there;
        if (!gone) return;
        // Stopped before the call, so that lost_ is not called again until the window is hidden
        // anew.
        timer_.stop();
        lost_();
    }

    QPointer<QWidget> window_;
    std::function<void()> lost_;
    QTimer timer_;
    bool trayThere_ = false;
};

}  // namespace

void whenTrayHostGoes(QObject& context, QWidget& window, std::function<void()> lost) {
    new TrayHostWatch(context, window, std::move(lost));
}

}  // namespace lanzhou::forms::qt
