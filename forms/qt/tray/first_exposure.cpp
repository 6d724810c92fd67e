/*
 * Runs a callback once a window has been exposed: from the event loop's next turn if it already is
 * or has no native window, otherwise through an event filter that waits for the expose event.
 */
#include "forms/qt/tray/first_exposure.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace lanzhou::forms::qt {

namespace {

class ExposureWatch : public QObject {
public:
    ExposureWatch(QWindow* window, QObject* context, std::function<void()> then)
        : QObject(window), context_(context), then_(std::move(then)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window->isExposed()) {
            // Taken off at once, because a second expose would find then_ already moved from.
            // deleteLater() is used as the filter is still running.
            window->removeEventFilter(this);
            // After the expose has been painted: posted, not run here.
            if (context_) QTimer::singleShot(0, context_, std::move(then_));
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QObject> context_;
    std::function<void()> then_;
};

}  // namespace

void afterFirstExposure(QWidget& window, QObject* context, std::function<void()> then) {
    QWindow* handle = window.windowHandle();
    if (!handle || handle->isExposed()) {
        QTimer::singleShot(0, context, std::move(then));
        return;
    }
    // A child of the QWindow, so it goes with the window if no expose ever comes.
    new ExposureWatch(handle, context, std::move(then));
}

}  // namespace lanzhou::forms::qt
