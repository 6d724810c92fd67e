/*
 * Decides what a key press does in a live window. Esc, Tab and the arrows on a radio box are tried
 * first and used up here; what remains goes to the control's KeyDown handler, whose answer decides
 * whether the key travels on. The live tab order supplies both the focus step and the radio group.
 */
#include "forms/qt/input/key_rules.h"

#include <utility>

#include <QKeyEvent>
#include <QRadioButton>

#include "forms/events.h"
#include "forms/qt/input/focus_order.h"
#include "forms/qt/input/key_codes.h"

namespace lanzhou::forms::qt {

namespace {

bool isArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

}  // namespace

KeyRules::KeyRules(EventDispatch& dispatch, std::function<void(LiveWindow&)> closeRequested)
    : dispatch_(dispatch), closeRequested_(std::move(closeRequested)) {}

bool KeyRules::handle(LiveWindow& live, QWidget& receiver, const QKeyEvent& key) {
    const FormDefinition& definition = live.definition;
    const int qtKey = key.key();
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    const UnitId unit = unitOf(live, &receiver);

    // In a window without escCloses, Esc goes on to the control's KeyDown like an ordinary key.
    if (qtKey == Qt::Key_Escape && definition.escCloses) {
        closeRequested_(live);
        return true;
    }
    // A step back can arrive as Key_Backtab or as Key_Tab with Shift, and both are taken. With
    // Ctrl or Alt held, Tab is left to KeyDown.
    if ((qtKey == Qt::Key_Tab || qtKey == Qt::Key_Backtab) &&
        !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        moveFocus(live, qtKey == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
        return true;
    }
    if (unit != noUnit && isArrow(qtKey) && live.controls[unit].kind == ControlKind::RadioBox) {
        stepRadio(live, unit, qtKey == Qt::Key_Right || qtKey == Qt::Key_Down);
        return true;
    }
    if (unit == noUnit) return false;
    const int code = virtualKeyCode(qtKey, modifiers);
    if (code == 0) return false;
    const std::optional<bool> passOn = dispatch_.raise(live, unit, event::KeyDown, code, modifierBits(modifiers));
    // Only a handler that ran and returned false stops the key; when none ran, the key goes on to
    // the widget.
    return passOn.has_value() && !*passOn;
}

// The group follows the tab order and wraps: in a group of units 4, 6 and 9, Right from 9 marks 4.
void KeyRules::stepRadio(LiveWindow& live, UnitId current, bool forward) {
    const UnitId parent = live.controls[current].parent;
    std::vector<UnitId> group;
    for (UnitId unit : liveTabOrder(live)) {
        const LiveControl& control = live.controls[unit];
        if (control.kind == ControlKind::RadioBox && control.parent == parent) group.push_back(unit);
    }
    if (group.empty()) return;
    const UnitId next = stepThrough(group, current, forward);
    static_cast<QRadioButton*>(live.controls[next].widget)->setChecked(true);
    // This also reaches hidden and disabled boxes of the parent, which the group leaves out.
    clearSiblingRadios(live, next);
    // The focus moves before Clicked: a handler that opens another window
    // keeps the focus it gives it.
    live.controls[next].widget->setFocus(Qt::OtherFocusReason);
    dispatch_.raise(live, next, event::Clicked);
}

}  // namespace lanzhou::forms::qt
