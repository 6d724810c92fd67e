#include "forms/qt/access/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QVariant>

#include "forms/qt/access/long_text_access.h"
#include "forms/qt/realise/control_widgets.h"
#include "forms/qt/live/live_window.h"
#include "forms/qt/live/message_box.h"

namespace lanzhou::forms::qt {

namespace {

constexpr char openedModallyProperty[] = "lanzhouOpenedModally";

// The form window a widget belongs to, looking through the pop-up menus of
// its menu bar (windows of their own); nullptr for the tray's pop-up menu
// and other widgets of no form window.
const FormWindow* formOf(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (const auto* form = dynamic_cast<const FormWindow*>(widget)) return form;
    }
    return nullptr;
}

// A window the toolkit holds back (a modal window or a message box is open
// over it, or it is being destroyed) ignores clicks and keys, so what a
// screen reader asks of its controls does nothing either, and they say so:
// not enabled, not sensitive. They look as they do.
bool heldBack(const QWidget& widget) {
    const FormWindow* form = formOf(&widget);
    return form && (form->live().blockCount > 0 || form->live().closed);
}

// Whether the widget is a form window's menu bar or one of its drop-down
// lists (an edit box's context menu is neither).
bool ofMenuBar(const QWidget* widget) {
    for (; widget && !dynamic_cast<const FormWindow*>(widget); widget = widget->parentWidget()) {
        if (qobject_cast<const QMenuBar*>(widget)) return formOf(widget) != nullptr;
        if (!qobject_cast<const QMenu*>(widget)) return false;
    }
    return false;
}

// The menu bar or drop-down list that shows an item of a form window's menu.
QWidget* menuOwner(const QAction& action) {
    for (QObject* object : action.associatedObjects()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (ofMenuBar(widget)) return widget;
    }
    return nullptr;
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
    // A held-back window takes no focus grab.
    void doAction(const QString& action) override {
        if (!heldBack(*widget())) QAccessibleWidget::doAction(action);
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
        if (heldBack(*button())) state.disabled = true;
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
        if (heldBack(*button())) return;  // a focus grab too
        if (action != pressAction() && action != toggleAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (!button()->isEnabled()) return;
        // Shown pressed for a moment, as Qt's own press action does; the
        // click is checked again when it lands, since a click before it may
        // have opened a modal window over this one meanwhile.
        button()->setDown(true);
        QTimer::singleShot(100, button(), [button = QPointer<QAbstractButton>(button())] {
            if (!button) return;
            button->setDown(false);
            if (button->isEnabled() && !heldBack(*button)) button->click();
        });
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

// A menu item of a form window's menu bar: its press and show-menu actions
// do nothing while the window is held back, and it then reports itself
// disabled. Otherwise it answers as Qt's own menu items do. (The tray's
// pop-up menu keeps Qt's items: it answers while a tool window is open.)
class FormMenuItemInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    FormMenuItemInterface(QAction* action, QWidget* owner) : action_(action), owner_(owner) {}

    bool isValid() const override { return action_ && owner_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return owner_ ? owner_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner_); }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && action_->menu() ? QAccessible::queryAccessibleInterface(action_->menu()) : nullptr;
    }
    int childCount() const override { return action_->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* only = child(0);
        return only && only->rect().contains(x, y) ? only : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QRect rect() const override {
        QRect area;
        if (auto* bar = qobject_cast<QMenuBar*>(owner_.data())) area = bar->actionGeometry(action_);
        else if (auto* menu = qobject_cast<QMenu*>(owner_.data())) area = menu->actionGeometry(action_);
        return owner_ ? area.translated(owner_->mapToGlobal(QPoint(0, 0))) : area;
    }
    QAccessible::Role role() const override {
        return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!owner_->testAttribute(Qt::WA_WState_Visible) || !action_->isVisible()) state.invisible = true;
        QAction* active = nullptr;
        if (auto* bar = qobject_cast<QMenuBar*>(owner_.data())) active = bar->activeAction();
        else if (auto* menu = qobject_cast<QMenu*>(owner_.data())) active = menu->activeAction();
        state.focused = active == action_;
        if (action_->isSeparator() || !action_->isEnabled() || heldBack(*owner_)) state.disabled = true;
        state.checked = action_->isChecked();
        return state;
    }
    QString text(QAccessible::Text which) const override {
        // A shortcut shown after a tab is no part of the name.
        const QString caption = action_->text().section(QLatin1Char('\t'), 0, 0);
        if (which == QAccessible::Name) return spokenText(caption);
        if (which == QAccessible::Accelerator) {
            return QKeySequence::mnemonic(caption).toString(QKeySequence::NativeText);
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override {
        if (action_->isSeparator()) return {};
        return {action_->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override {
        if (!action_->isEnabled() || heldBack(*owner_)) return;
        if (name == pressAction()) {
            action_->trigger();
        } else if (name == showMenuAction()) {
            if (action_->menu() && action_->menu()->isVisible()) action_->menu()->hide();
            else if (auto* bar = qobject_cast<QMenuBar*>(owner_.data())) bar->setActiveAction(action_);
            else if (auto* menu = qobject_cast<QMenu*>(owner_.data())) menu->setActiveAction(action_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QAction> action_;
    QPointer<QWidget> owner_;
};

// Qt's own interface of a control of a form window (an edit box, a label,
// the menu bar, ...), with what a screen reader may ask of it held back
// with its window: actions (its focus action among them, which a focus grab
// uses) and text writes do nothing, and its state says disabled. Everything
// else is Qt's.
class HeldBackControlInterface : public QAccessibleInterface,
                                 public QAccessibleActionInterface,
                                 public QAccessibleEditableTextInterface {
public:
    HeldBackControlInterface(QWidget* widget, QAccessibleInterface* own)
        : widget_(widget), own_(own), ownId_(QAccessible::uniqueId(own)) {}
    ~HeldBackControlInterface() override { QAccessible::deleteAccessibleInterface(ownId_); }

    bool isValid() const override { return widget_ && own_->isValid(); }
    QObject* object() const override { return own_->object(); }
    QWindow* window() const override { return own_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        return own_->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return own_->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return own_->childAt(x, y); }
    QAccessibleInterface* parent() const override { return own_->parent(); }
    QAccessibleInterface* child(int index) const override { return own_->child(index); }
    int childCount() const override { return own_->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return own_->indexOfChild(child); }
    QString text(QAccessible::Text which) const override { return own_->text(which); }
    void setText(QAccessible::Text which, const QString& text) override {
        if (!held()) own_->setText(which, text);
    }
    QRect rect() const override { return own_->rect(); }
    QAccessible::Role role() const override { return own_->role(); }
    QAccessible::State state() const override {
        QAccessible::State state = own_->state();
        if (held()) state.disabled = true;
        return state;
    }
    QColor foregroundColor() const override { return own_->foregroundColor(); }
    QColor backgroundColor() const override { return own_->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface) {
            return own_->actionInterface() ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
        }
        if (type == QAccessible::EditableTextInterface) {
            return own_->editableTextInterface() ? static_cast<QAccessibleEditableTextInterface*>(this) : nullptr;
        }
        return own_->interface_cast(type);
    }

    QStringList actionNames() const override { return own_->actionInterface()->actionNames(); }
    QString localizedActionName(const QString& name) const override {
        return own_->actionInterface()->localizedActionName(name);
    }
    QString localizedActionDescription(const QString& name) const override {
        return own_->actionInterface()->localizedActionDescription(name);
    }
    void doAction(const QString& name) override {
        if (!held()) own_->actionInterface()->doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        return own_->actionInterface()->keyBindingsForAction(name);
    }

    void deleteText(int start, int end) override {
        if (!held()) own_->editableTextInterface()->deleteText(start, end);
    }
    void insertText(int offset, const QString& text) override {
        if (!held()) own_->editableTextInterface()->insertText(offset, text);
    }
    void replaceText(int start, int end, const QString& text) override {
        if (!held()) own_->editableTextInterface()->replaceText(start, end, text);
    }

private:
    bool held() const { return !widget_ || heldBack(*widget_); }

    QPointer<QWidget> widget_;
    QAccessibleInterface* own_;
    QAccessible::Id ownId_;
};

// Set while the factory asks Qt for its own interface of an object, so that
// the factory leaves that one question to Qt.
bool askingQt = false;

QAccessibleInterface* programInterface(const QString&, QObject* object) {
    if (!object || askingQt) return nullptr;
    if (auto* action = qobject_cast<QAction*>(object)) {
        QWidget* owner = menuOwner(*action);
        return owner ? new FormMenuItemInterface(action, owner) : nullptr;
    }
    if (!object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (dynamic_cast<FormWindow*>(widget)) return new FormWindowInterface(widget);
    if (auto* box = dynamic_cast<MessageBoxWindow*>(widget)) return new MessageBoxInterface(box);
    if (auto* radio = dynamic_cast<RadioBoxWidget*>(widget)) {
        return new CaptionedButtonInterface(radio, QAccessible::RadioButton);
    }
    if (auto* button = dynamic_cast<CaptionButton*>(widget)) {
        return new CaptionedButtonInterface(button, QAccessible::Button);
    }
    // A long-text box answers for its whole text, not the part it shows.
    auto* edit = dynamic_cast<LongTextEdit*>(widget);
    if (!formOf(widget)) return edit ? longTextInterface(edit) : nullptr;
    QAccessibleInterface* own = nullptr;
    if (edit) {
        own = longTextInterface(edit);
    } else {
        askingQt = true;
        own = QAccessible::queryAccessibleInterface(widget);
        askingQt = false;
    }
    return own ? new HeldBackControlInterface(widget, own) : nullptr;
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
