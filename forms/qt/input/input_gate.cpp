#include "forms/qt/input/input_gate.h"
#include "forms/qt/input/window_input.h"

#include <utility>

#include <QApplication>
#include <QKeyEvent>

namespace lanzhou::forms::qt {

namespace {

bool isInputEvent(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

}  // namespace

InputGate::InputGate(LiveWindows& windows, KeyRules& keys, std::function<void()> raiseHolder)
    : windows_(windows), keys_(keys), raiseHolder_(std::move(raiseHolder)) {
    qApp->installEventFilter(this);
}

InputGate::~InputGate() {
    qApp->removeEventFilter(this);
}

bool InputGate::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowActivate) onWindowActivate(watched);
    if (!isInputEvent(type)) return false;
    // Qt gives the focus on a mouse press before a widget's filters see it: a
    // held-back window's input is dropped where it enters, at its window.
    QWidget* widget = watched->isWidgetType() ? static_cast<QWidget*>(watched) : topLevelOfWindow(watched);
    auto* form = widget ? dynamic_cast<FormWindow*>(widget->window()) : nullptr;
    if (!form) return false;
    LiveWindow& live = form->live();
    if (windows_.inputBlocked(live.ref.window) || live.closed) {
        if (type == QEvent::MouseButtonPress && live.blockCount > 0 && !live.closed) raiseHolder_();
        return true;
    }
    if (type != QEvent::KeyPress || !watched->isWidgetType()) return false;

    // A key press travels up the parents while nobody accepts it. The rules
    // run where it can arrive first: at a control that can hold the focus
    // (none holds another), or at the window itself, where only the window's
    // Esc and Tab apply, and those never travel on from a control.
    const auto unit = live.unitOfWidget.find(widget);
    const bool atControl = unit != live.unitOfWidget.end() && widget->focusPolicy() != Qt::NoFocus;
    const bool atWindow = widget == form || widget == form->clientArea();
    if (!atControl && !atWindow) return false;
    return keys_.handle(live, *widget, static_cast<QKeyEvent&>(*event));
}

}  // namespace lanzhou::forms::qt
