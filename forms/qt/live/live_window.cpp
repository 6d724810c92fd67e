#include "forms/qt/live/live_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>

namespace lanzhou::forms::qt {

FormWindow::FormWindow(LiveWindow& live) : QWidget(nullptr), live_(live), client_(new QWidget(this)) {
    client_->setObjectName("clientArea");
    // Kept as the focus moves, not read at the hide: a window hidden from
    // its own menu (Alt+G, Y) has the menu bar holding the focus then, and
    // Qt moves the focus to the first control once the window is hidden.
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isVisible() && client_->isAncestorOf(now)) lastFocus_ = now;
    });
}

// Shown again, the window gives the focus back to the control that had it;
// Qt would otherwise start again at the first control of the tab order.
void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (lastFocus_ && lastFocus_->isVisibleTo(this) && lastFocus_->isEnabled()) {
        lastFocus_->setFocus(Qt::OtherFocusReason);
    }
}

void FormWindow::replaceMenuBar(QMenuBar* menuBar) {
    delete menuBar_;
    menuBar_ = menuBar;
    if (menuBar_) {
        menuBar_->setParent(this);
        menuBar_->show();
    }
    layOut();
}

void FormWindow::setClientSize(int width, int height) {
    clientSize_ = QSize(width, height);
    layOut();
}

QSize FormWindow::clientSize() const {
    return clientSize_;
}

void FormWindow::layOut() {
    const int menu = menuBar_ ? std::max(menuBarHeight, menuBar_->sizeHint().height()) : 0;
    setFixedSize(clientSize_.width(), clientSize_.height() + menu);
    if (menuBar_) menuBar_->setGeometry(0, 0, clientSize_.width(), menu);
    client_->setGeometry(0, menu, clientSize_.width(), clientSize_.height());
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) layOut();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The toolkit decides when the widget goes away.
    event->ignore();
    if (onCloseRequest) onCloseRequest();
}

// Raising a top-level window means nothing where there is no window stack
// (the offscreen platform of the tests), and Qt warns about it there.
void raiseWindow(QWidget& window) {
    static const bool stacked = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                                QGuiApplication::platformName() != QLatin1String("minimal");
    if (stacked) window.raise();
    window.activateWindow();
}

void bringToFront(FormWindow& window) {
    if (window.isMinimized()) window.showNormal();
    raiseWindow(window);
}

bool FormWindow::focusNextPrevChild(bool next) {
    return onFocusStep ? onFocusStep(next) : QWidget::focusNextPrevChild(next);
}

}  // namespace lanzhou::forms::qt
