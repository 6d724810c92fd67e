// The window's own key rules, which run before any handler: Esc, Tab and the
// arrow keys on radio boxes; every other key goes to KeyDown first.

#include <algorithm>

#include <QKeyEvent>
#include <QRadioButton>

#include "forms/events.h"
#include "forms/qt/key_codes.h"
#include "forms/qt/live_window.h"
#include "forms/qt/qt_toolkit.h"

namespace lanzhou::forms::qt {

namespace {

// The control a widget belongs to, looking through the widgets inside it.
UnitId unitOf(const LiveWindow& live, const QWidget* widget) {
    // Climbs from the widget to the nearest registered ancestor and stops at the form itself. A
    // null widget, or the form, gives 0, which the callers read as "no control".
    for (; widget && widget != live.widget.get(); widget = widget->parentWidget()) {
        auto it = live.unitOfWidget.find(widget);
        if (it != live.unitOfWidget.end()) return it->second;
    }
    return 0;
}

bool isArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

}  // namespace

// True means the key is used up here. The window rules return before KeyDown is raised, so a
// handler does not see the keys they take.
bool QtToolkit::handleKey(LiveWindow& live, QWidget& receiver, QKeyEvent& key) {
    const FormDefinition* definition = store_.find(live.ref.window);
    if (!definition) return false;
    const int qtKey = key.key();
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    const UnitId unit = unitOf(live, &receiver);

    if (qtKey == Qt::Key_Escape && definition->escCloses) {
        requestClose(live);
        return true;
    }
    // With Ctrl or Alt held, Tab falls through to KeyDown. Shift+Tab may arrive as Backtab or as
    // Tab with the Shift modifier; both move backward.
    if ((qtKey == Qt::Key_Tab || qtKey == Qt::Key_Backtab) &&
        !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        moveFocus(live, qtKey == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
        return true;
    }
    if (unit && isArrow(qtKey) && live.controls[unit].kind == ControlKind::RadioBox) {
        stepRadio(live, unit, qtKey == Qt::Key_Right || qtKey == Qt::Key_Down);
        return true;
    }
    if (!unit) return false;
    const int code = virtualKeyCode(qtKey, modifiers);
    if (code == 0) return false;
    const std::optional<bool> passOn = raise(live, unit, event::KeyDown, code, modifierBits(modifiers));
    // Only a handler that answers false uses up the key; an answer of true, or none at all, lets
    // it go on.
    return passOn.has_value() && !*passOn;
}

// Filters the definition's tab order down to controls that exist and can take part now. Visibility
// is asked relative to the window, so the order also holds while the window itself is hidden.
std::vector<UnitId> QtToolkit::liveTabOrder(const LiveWindow& live) const {
    std::vector<UnitId> order;
    const FormDefinition* definition = store_.find(live.ref.window);
    if (!definition) return order;
    for (UnitId unit : tabOrder(*definition)) {
        auto it = live.controls.find(unit);
        if (it == live.controls.end()) continue;
        const QWidget* widget = it->second.widget;
        // A hidden or disabled container takes what it holds out of the order.
        if (widget->isVisibleTo(live.widget.get()) && widget->isEnabled()) order.push_back(unit);
    }
    return order;
}

// The order is worked out afresh on each call, so a control hidden or disabled since the last Tab
// is skipped at once.
bool QtToolkit::moveFocus(LiveWindow& live, bool forward) {
    const std::vector<UnitId> order = liveTabOrder(live);
    if (order.empty()) return true;
    const UnitId current = unitOf(live, live.widget->focusWidget());
    auto it = std::find(order.begin(), order.end(), current);
    const std::ptrdiff_t count = std::ptrdiff_t(order.size());
    std::ptrdiff_t index;
    // The focus can be on nothing, or on a control that has left the order; forward then starts at
    // the first control and backward at the last.
    if (it == order.end()) {
        index = forward ? 0 : count - 1;
    } else {
        // Adding the count keeps the left side of % from going negative: with 4 controls, backward
        // from 0 is (0 - 1 + 4) % 4 = 3, and forward from 3 is 8 % 4 = 0.
        index = ((it - order.begin()) + (forward ? 1 : -1) + count) % count;
    }
    live.controls[order[std::size_t(index)]].widget->setFocus(forward ? Qt::TabFocusReason
                                                                       : Qt::BacktabFocusReason);
    return true;
}

// The group is the radio boxes with the same parent, in tab order, and the step wraps at both
// ends. In a group of one the step lands on the same box, which still gets its Clicked.
void QtToolkit::stepRadio(LiveWindow& live, UnitId current, bool forward) {
    const UnitId parent = live.controls[current].parent;
    std::vector<UnitId> group;
    for (UnitId unit : liveTabOrder(live)) {
        const LiveControl& control = live.controls[unit];
        if (control.kind == ControlKind::RadioBox && control.parent == parent) group.push_back(unit);
    }
    if (group.empty()) return;
    auto it = std::find(group.begin(), group.end(), current);
    const std::ptrdiff_t count = std::ptrdiff_t(group.size());
    std::ptrdiff_t index;
    if (it == group.end()) {
        index = forward ? 0 : count - 1;
    } else {
        index = ((it - group.begin()) + (forward ? 1 : -1) + count) % count;
    }
    const UnitId next = group[std::size_t(index)];
    static_cast<QRadioButton*>(live.controls[next].widget)->setChecked(true);
    checkRadio(live, next);
    // The focus moves before Clicked: a handler that opens another window
    // keeps the focus it gives it.
    live.controls[next].widget->setFocus(Qt::OtherFocusReason);
    raise(live, next, event::Clicked);
}

// Goes through all live controls and not the tab order, so that hidden or disabled boxes of the
// same parent are cleared as well.
void QtToolkit::checkRadio(LiveWindow& live, UnitId box) {
    const UnitId parent = live.controls[box].parent;
    for (auto& [unit, control] : live.controls) {
        if (unit == box || control.kind != ControlKind::RadioBox || control.parent != parent) continue;
        static_cast<QRadioButton*>(control.widget)->setChecked(false);
    }
}

}  // namespace lanzhou::forms::qt
