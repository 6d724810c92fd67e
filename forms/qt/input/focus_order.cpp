/*
 * Keyboard focus is handled here in unit numbers: a widget is traced up to the control that owns
 * it, the definition's tab order is cut down to what can be reached now, and a step through that
 * list names the control to focus. The key rules step their radio groups through the same
 * functions.
 */
#include "forms/qt/input/focus_order.h"

#include <algorithm>

#include <QRadioButton>

#include "forms/definition_store.h"

namespace lanzhou::forms::qt {

UnitId unitOf(const LiveWindow& live, const QWidget* widget) {
    for (; widget && widget != live.widget.get(); widget = widget->parentWidget()) {
        auto it = live.unitOfWidget.find(widget);
        if (it != live.unitOfWidget.end()) return it->second;
    }
    return noUnit;
}

std::vector<UnitId> liveTabOrder(const LiveWindow& live) {
    std::vector<UnitId> order;
    for (UnitId unit : tabOrder(live.definition)) {
        auto it = live.controls.find(unit);
        if (it == live.controls.end()) continue;
        // Visibility is asked relative to the window, so a window that is not shown yet still has
        // its order.
        const QWidget* widget = it->second.widget;
        // A hidden or disabled container takes what it holds out of the order.
        if (widget->isVisibleTo(live.widget.get()) && widget->isEnabled()) order.push_back(unit);
    }
    return order;
}

UnitId stepThrough(const std::vector<UnitId>& order, UnitId current, bool forward) {
    auto it = std::find(order.begin(), order.end(), current);
    const std::ptrdiff_t count = std::ptrdiff_t(order.size());
    std::ptrdiff_t index;
    if (it == order.end()) {
        index = forward ? 0 : count - 1;
    } else {
        // Adding count keeps a backward step from going negative: of 3 units, index 0 gives (0 - 1
        // + 3) % 3 = 2, the last one.
        index = ((it - order.begin()) + (forward ? 1 : -1) + count) % count;
    }
    return order[std::size_t(index)];
}

bool moveFocus(LiveWindow& live, bool forward) {
    const std::vector<UnitId> order = liveTabOrder(live);
    if (order.empty()) return true;
    const UnitId next = stepThrough(order, unitOf(live, live.widget->focusWidget()), forward);
    // `next` comes from liveTabOrder, which lists only units found in `controls`, so operator[]
    // adds no entry here.
    live.controls[next].widget->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// Boxes are matched by their stored parent unit, so radio boxes under another parent keep their
// marks.
void clearSiblingRadios(LiveWindow& live, UnitId box) {
    const UnitId parent = live.controls[box].parent;
    for (auto& [unit, control] : live.controls) {
        if (unit == box || control.kind != ControlKind::RadioBox || control.parent != parent) continue;
        static_cast<QRadioButton*>(control.widget)->setChecked(false);
    }
}

}  // namespace lanzhou::forms::qt
