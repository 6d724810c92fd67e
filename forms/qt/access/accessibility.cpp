#include "forms/qt/access/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>

#include "forms/qt/access/long_text_access.h"
#include "forms/qt/realise/control_widgets.h"
#include "forms/qt/live/live_window.h"
#include "forms/qt/live/message_box.h"

namespace lanzhou::forms::qt {

namespace {

constexpr char openedModallyProperty[] = "lanzhouOpenedModally";

// A window the toolkit holds back (a modal window or a message box is open
// over it, or it is being destroyed) ignores clicks, so its buttons' actions
// do nothing either.
bool heldBack(const QWidget& widget) {
    const auto* form = dynamic_cast<const FormWindow*>(widget.window());
    return form && (form->live().blockCount > 0 || form->live().closed);
}

class FormWindowInterface : public QAccessibleWidget {
public:
    explicit FormWindowInterface(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QAccessible::Role role() const override {
        return modal() ? QAccessible::Dialog : QAccessible::Window;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = modal();
        return state;
    }

private:
    bool modal() const { return widget()->property(openedModallyProperty).toBool(); }
};

// The box is read out by itself: an alert named by its title, its message as
// the description. The label that draws the message is left out of its
// children: Orca speaks an alert's labels and then its description, which
// said the message twice.
class MessageBoxInterface : public QAccessibleWidget {
public:
    explicit MessageBoxInterface(MessageBoxWindow* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    int childCount() const override { return int(spokenChildren().size()); }
    QAccessibleInterface* child(int index) const override {
        const QObjectList children = spokenChildren();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(spokenChildren().indexOf(child->object())) : -1;
    }

    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Description) return static_cast<MessageBoxWindow*>(widget())->text();
        return QAccessibleWidget::text(which);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.modal = true;
        return state;
    }

private:
    QObjectList spokenChildren() const {
        QObjectList children;
        for (QObject* child : widget()->children()) {
            auto* shown = qobject_cast<QWidget*>(child);
            if (shown && !shown->isWindow() && !qobject_cast<QLabel*>(shown)) children << shown;
        }
        return children;
    }
};

// Push buttons and radio boxes. Their press action (and a radio box's toggle
// action) is a click: the mark moves as the toolkit moves it and Clicked is
// raised. The click comes a moment later, as Qt's own press action does, so
// that a handler that opens a modal window does not hold up the caller.
class CaptionedButtonInterface : public QAccessibleWidget {
public:
    CaptionedButtonInterface(QAbstractButton* button, QAccessible::Role role)
        : QAccessibleWidget(button, role) {}

    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Name) {
            const QString own = widget()->accessibleName();
            return own.isEmpty() ? spokenText(button()->text()) : own;
        }
        if (which == QAccessible::Accelerator) {
            const QString shortcut = QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
            if (!shortcut.isEmpty()) return shortcut;
        }
        return QAccessibleWidget::text(which);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        if (button()->isCheckable()) {
            state.checkable = true;
            state.checked = button()->isChecked();
        }
        return state;
    }
    QStringList actionNames() const override {
        QStringList names{pressAction()};
        if (button()->isCheckable()) names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != pressAction() && action != toggleAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (button()->isEnabled() && !heldBack(*button())) button()->animateClick();
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction() || action == toggleAction()) {
            const QString shortcut = text(QAccessible::Accelerator);
            return shortcut.isEmpty() ? QStringList() : QStringList{shortcut};
        }
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* programInterface(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (dynamic_cast<FormWindow*>(widget)) return new FormWindowInterface(widget);
    if (auto* box = dynamic_cast<MessageBoxWindow*>(widget)) return new MessageBoxInterface(box);
    if (auto* radio = dynamic_cast<RadioBoxWidget*>(widget)) {
        return new CaptionedButtonInterface(radio, QAccessible::RadioButton);
    }
    if (auto* button = dynamic_cast<CaptionButton*>(widget)) {
        return new CaptionedButtonInterface(button, QAccessible::Button);
    }
    if (auto* edit = dynamic_cast<LongTextEdit*>(widget)) return longTextInterface(edit);
    return nullptr;
}

}  // namespace

QString spokenText(const QString& caption) {
    QString text;
    text.reserve(caption.size());
    for (qsizetype index = 0; index < caption.size(); ++index) {
        const QChar c = caption.at(index);
        if (c == QLatin1Char('&')) {
            if (index + 1 < caption.size() && caption.at(index + 1) == QLatin1Char('&')) text += caption.at(++index);
            continue;
        }
        text += (c == QLatin1Char('\r') || c == QLatin1Char('\n')) ? QLatin1Char(' ') : c;
    }
    return text.simplified();
}

void installAccessibleInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(programInterface);
        return true;
    }();
    (void)installed;
}

void setOpenedModally(QWidget& window) {
    window.setProperty(openedModallyProperty, true);
}

}  // namespace lanzhou::forms::qt
