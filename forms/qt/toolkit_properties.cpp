// Properties by number: the window's, the controls' and the menu items'.
// Writes of Visible and Disabled and of menu items go into the definition
// first (the working copy while the window is open), then to the live window.

#include <QMenuBar>
#include <QString>

#include "forms/qt/control_kinds.h"
#include "forms/qt/frame_metrics.h"
#include "forms/qt/live_window.h"
#include "forms/qt/menu_builder.h"
#include "forms/qt/qt_toolkit.h"

namespace lanzhou::forms::qt {

namespace {

// Eight digits with leading zeros, so 26 becomes 0x0000001A.
std::string hex(std::uint32_t value) {
    return QString::asprintf("0x%08X", value).toStdString();
}

}  // namespace

// For properties that only an open window can answer. fatalError does not return, so callers may
// use the reference without a test of their own.
LiveWindow& QtToolkit::liveOrFatal(WindowRef window, UnitId unit, int number) {
    LiveWindow* open = live(window.window);
    if (!open) {
        fatalError("窗口 " + hex(window.window) + " 未载入，不能访问单元 " + hex(unit) + " 的属性 " +
                   std::to_string(number));
    }
    return *open;
}

// The unit number's category picks the reader. The window is checked first, so an unknown window
// is reported before an unknown unit. A window-category number other than this window's own ends
// in the same error as an invalid one.
PropertyValue QtToolkit::readProperty(WindowRef window, UnitId unit, int number) {
    definitionOrFatal(window);
    switch (categoryOf(unit)) {
    case UnitCategory::Window:
        if (unit == window.unit) return readWindowProperty(window, number);
        break;
    case UnitCategory::Control: return readControlProperty(window, unit, number);
    case UnitCategory::MenuItem: return readMenuProperty(window, unit, number);
    case UnitCategory::Invalid: break;
    }
    fatalError("单元 " + hex(unit) + " 不存在");
}

// Routes the same way as readProperty, so a unit that can be read here can also be reached for
// writing.
void QtToolkit::writeProperty(WindowRef window, UnitId unit, int number, const PropertyValue& value) {
    definitionOrFatal(window);
    switch (categoryOf(unit)) {
    case UnitCategory::Window:
        if (unit == window.unit) return writeWindowProperty(window, number, value);
        break;
    case UnitCategory::Control: return writeControlProperty(window, unit, number, value);
    case UnitCategory::MenuItem: return writeMenuProperty(window, unit, number, value);
    case UnitCategory::Invalid: break;
    }
    fatalError("单元 " + hex(unit) + " 不存在");
}

// Position and size come from the live form while the window is open, since they may have changed
// since it was created, and from the definition otherwise. Visible and Disabled come from the
// definition in both cases, because writes store them there first.
PropertyValue QtToolkit::readWindowProperty(WindowRef window, int number) {
    FormDefinition& definition = definitionOrFatal(window);
    LiveWindow* open = live(window.window);
    const QWidget* form = open ? open->widget.get() : nullptr;
    switch (number) {
    case prop::Left: return form ? form->pos().x() : definition.left;
    case prop::Top: return form ? form->pos().y() : definition.top;
    case prop::Width: return open ? outerWidth(open->frame, open->widget->clientSize().width()) : definition.width;
    case prop::Height:
        // The property is the outer height, so the part above the client area is added back before
        // the frame is. The write path converts the other way with clientHeight.
        return open ? outerHeight(open->frame, open->widget->clientSize().height() + clientTop(open->hasMenuBar))
                    : definition.height;
    case prop::Tag: return std::string();
    case prop::Visible: return definition.visible;
    case prop::Disabled: return definition.disabled;
    case prop::MousePointer: return 0;
    default: break;
    }
    // On a closed window an unknown number is reported as "not loaded"; only an open window gets
    // as far as the "no such property" error.
    if (!open) liveOrFatal(window, window.unit, number);
    fatalError("窗口 " + hex(window.window) + " 没有属性 " + std::to_string(number));
}

// Only Visible and Disabled are stored. A position or size written to a closed window is dropped
// without an error, and Tag and MousePointer are accepted but change nothing.
void QtToolkit::writeWindowProperty(WindowRef window, int number, const PropertyValue& value) {
    FormDefinition& definition = definitionOrFatal(window);
    LiveWindow* open = live(window.window);
    switch (number) {
    case prop::Visible:
        definition.visible = toBool(value);
        if (open) {
            if (definition.visible) {
                showWindow(*open);
            } else {
                open->widget->hide();
            }
        }
        return;
    case prop::Disabled:
        definition.disabled = toBool(value);  // the input filter reads it
        return;
    case prop::Left:
    case prop::Top:
        if (open) {
            // Starts from the present position, so writing one coordinate leaves the other as it
            // is.
            QPoint place = open->widget->pos();
            (number == prop::Left ? place.rx() : place.ry()) = toInt(value);
            open->widget->move(place);
        }
        return;
    case prop::Width:
    case prop::Height:
        if (open) {
            FormWindow& form = *open->widget;
            // The value is an outer size and the form takes a client size, so the written side is
            // converted and the other keeps its current client value.
            QSize client = form.clientSize();
            if (number == prop::Width) client.setWidth(innerWidth(open->frame, toInt(value)));
            if (number == prop::Height) client.setHeight(clientHeight(open->frame, toInt(value), open->hasMenuBar));
            form.setClientSize(client.width(), client.height());
        }
        return;
    case prop::Tag:
    case prop::MousePointer:
        return;
    default:
        break;
    }
    if (!open) liveOrFatal(window, window.unit, number);
    fatalError("窗口 " + hex(window.window) + " 没有属性 " + std::to_string(number));
}

// Numbers below 8 are common to the controls and can be read with the window closed. From 8 on
// they belong to the control's kind and need the live widget, so a closed window is fatal there,
// and so is a number the kind does not have.
PropertyValue QtToolkit::readControlProperty(WindowRef window, UnitId unit, int number) {
    const ControlDef* definition = store_.findControl(window.window, unit);
    if (!definition) fatalError("单元 " + hex(unit) + " 不存在");
    LiveWindow* open = live(window.window);
    if (number >= 8) {
        LiveWindow& owner = liveOrFatal(window, unit, number);
        if (!kindHasProperty(definition->kind, number)) {
            fatalError("控件 " + definition->name + " 没有属性 " + std::to_string(number));
        }
        return readKindProperty(owner.controls.at(unit), number);
    }
    if (open) {
        const LiveControl& control = open->controls.at(unit);
        const QWidget& widget = *control.widget;
        switch (number) {
        case prop::Left: return widget.x();
        case prop::Top: return widget.y();
        case prop::Width: return widget.width();
        case prop::Height: return widget.height();
        case prop::Tag: return control.tag;
        // isHidden looks at the control's own flag, so a control inside a hidden container still
        // reads as visible.
        case prop::Visible: return !widget.isHidden();
        // Taken from the definition because the widget's isEnabled would also be false inside a
        // disabled container.
        case prop::Disabled: return definition->disabled;
        case prop::MousePointer: return control.mousePointer;
        default: break;
        }
    }
    // Reached when the window is closed, or for a number the live switch does not handle.
    // MousePointer has no stored value here and reads as 0, as does an unknown number below 8;
    // neither is an error.
    switch (number) {
    case prop::Left: return definition->left;
    case prop::Top: return definition->top;
    case prop::Width: return definition->width;
    case prop::Height: return definition->height;
    case prop::Tag: return definition->tag;
    case prop::Visible: return definition->visible;
    case prop::Disabled: return definition->disabled;
    default: return 0;
    }
}

// Keeps the same split at 8 as readControlProperty. An unknown number below 8 is ignored, while
// one from 8 on that the kind lacks is fatal.
void QtToolkit::writeControlProperty(WindowRef window, UnitId unit, int number, const PropertyValue& value) {
    ControlDef* definition = store_.findControl(window.window, unit);
    if (!definition) fatalError("单元 " + hex(unit) + " 不存在");
    LiveWindow* open = live(window.window);
    if (number >= 8) {
        LiveWindow& owner = liveOrFatal(window, unit, number);
        if (!kindHasProperty(definition->kind, number)) {
            fatalError("控件 " + definition->name + " 没有属性 " + std::to_string(number));
        }
        writeKindProperty(owner.controls.at(unit), number, value);
        // Runs after a write of any kind property to a label or button, whichever number it was,
        // and covers the whole window.
        if (definition->kind == ControlKind::Label || definition->kind == ControlKind::Button) nameEditBoxes(owner);
        return;
    }
    // These two are stored before the test for an open window, so a closed window's definition
    // takes them as well; the live cases below then apply the stored value.
    if (number == prop::Visible) definition->visible = toBool(value);
    if (number == prop::Disabled) definition->disabled = toBool(value);
    if (!open) return;  // other common properties change only a live control
    LiveControl& control = open->controls.at(unit);
    QWidget& widget = *control.widget;
    // A geometry case changes one side of this copy and the whole rectangle is applied once at the
    // end. moveLeft and moveTop keep the size, where setLeft and setTop would stretch it. The
    // other cases return early and leave the geometry alone.
    QRect place = widget.geometry();
    switch (number) {
    case prop::Left: place.moveLeft(toInt(value)); break;
    case prop::Top: place.moveTop(toInt(value)); break;
    case prop::Width: place.setWidth(toInt(value)); break;
    case prop::Height: place.setHeight(toInt(value)); break;
    case prop::Tag: control.tag = toText(value); return;
    case prop::Visible: widget.setVisible(definition->visible); return;
    case prop::Disabled: widget.setEnabled(!definition->disabled); return;
    case prop::MousePointer: control.mousePointer = toInt(value); return;
    default: return;
    }
    widget.setGeometry(place);
}

// Reads the stored item and never the menu bar, so the answer is the same with the window open or
// closed.
PropertyValue QtToolkit::readMenuProperty(WindowRef window, UnitId unit, int number) {
    const MenuItemDef* item = store_.findMenuItem(window.window, unit);
    if (!item) fatalError("单元 " + hex(unit) + " 不存在");
    switch (number) {
    case menu::Caption: return item->caption;
    case menu::Checked: return item->checked;
    case menu::Disabled: return item->disabled;
    // The item stores "hidden" while the property is "visible", so the value is inverted here and
    // again on writing.
    case menu::Visible: return !item->hidden;
    default: break;
    }
    fatalError("菜单项 " + item->name + " 没有属性 " + std::to_string(number));
}

// Changes the stored item, then builds the whole bar anew even for a single check mark. An unknown
// number ends the program before anything is rebuilt.
void QtToolkit::writeMenuProperty(WindowRef window, UnitId unit, int number, const PropertyValue& value) {
    MenuItemDef* item = store_.findMenuItem(window.window, unit);
    if (!item) fatalError("单元 " + hex(unit) + " 不存在");
    switch (number) {
    case menu::Caption: item->caption = toText(value); break;
    case menu::Checked: item->checked = toBool(value); break;
    case menu::Disabled: item->disabled = toBool(value); break;
    case menu::Visible: item->hidden = !toBool(value); break;
    default: fatalError("菜单项 " + item->name + " 没有属性 " + std::to_string(number));
    }
    if (LiveWindow* open = live(window.window)) rebuildMenuBar(*open);
}

// The menu bar always shows the stored state.
void QtToolkit::rebuildMenuBar(LiveWindow& live) {
    const FormDefinition* definition = store_.find(live.ref.window);
    if (!definition || !live.hasMenuBar) return;
    // The callback outlives this call, so it keeps its own copy of the window's ref and no
    // reference to the LiveWindow. A click is queued and not handled inside the menu's own signal.
    live.widget->replaceMenuBar(buildMenuBar(definition->menu, live.widget.get(),
                                             [this, ref = live.ref](UnitId item) { queueClick(ref, item); }));
}

}  // namespace lanzhou::forms::qt
