/*
 * Has a screen reader speak a control's new text by showing a zero-sized notification widget named
 * with that text. speakChangeAwayFromFocus first rules out the cases that need no speech, then
 * takes the text from the control's accessible value. Each window gets one notification child,
 * made on first need and reused, and the interface factory is installed before the first one
 * exists.
 */
#include "forms/qt/access/spoken_changes.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>

namespace lanzhou::forms::qt {

namespace {

// An empty, unfocusable child of the window that screen readers know as a
// notification: showing it with a name makes Orca speak the name (AT-SPI's
// state-changed:showing of a notification). Qt 6.4 has no announcement
// event of its own.
class Notification : public QWidget {
    Q_OBJECT

public:
    explicit Notification(QWidget& window) : QWidget(&window) {
        setObjectName(QStringLiteral("lanzhou_spoken_change"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
    }
};

class NotificationInterface : public QAccessibleWidget {
public:
    explicit NotificationInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? widget()->accessibleName() : QString();
    }
};

QAccessibleInterface* notificationFactory(const QString& className, QObject* object) {
    // Null leaves other classes to other factories. The test relies on Q_OBJECT in Notification:
    // without it the class name would be QWidget's, and plain widgets would match.
    if (className != QLatin1String(Notification::staticMetaObject.className())) return nullptr;
    return new NotificationInterface(static_cast<QWidget*>(object));
}

Notification& notificationOf(QWidget& window) {
    static const bool installed = [] {
        QAccessible::installFactory(notificationFactory);
        return true;
    }();
    (void)installed;
    if (auto* existing = window.findChild<Notification*>(QString(), Qt::FindDirectChildrenOnly)) return *existing;
    // The window is its parent and deletes it.
    return *new Notification(window);
}

QString shownText(QWidget& control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
    return accessible ? accessible->text(QAccessible::Value) : QString();
}

}  // namespace

void speakChangeAwayFromFocus(QWidget& control) {
    if (!QAccessible::isActive() || control.hasFocus() || !control.isVisible()) return;
    QWidget* window = control.window();
    if (window != QApplication::activeWindow()) return;
    const QString text = shownText(control).trimmed();
    if (text.isEmpty()) return;
    Notification& notification = notificationOf(*window);
    // Showing a visible widget does nothing, so it is hidden first to make each change a fresh
    // showing. The name is set in between, so it is in place when the showing is reported.
    notification.hide();
    notification.setAccessibleName(text);
    notification.show();
}

}  // namespace lanzhou::forms::qt

#include "spoken_changes.moc"
