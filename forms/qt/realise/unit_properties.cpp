// Properties by number: the window's, the controls' and the menu items'.
// Writes of Visible and Disabled and of menu items go into the window's
// definition first (WindowDefinitions: the live window's working copy while it
// is open), then to the live window.

#include "forms/qt/realise/unit_properties.h"

#include <utility>

#include "forms/qt/realise/control_kinds.h"
#include "forms/qt/start/fatal_error.h"
#include "forms/qt/realise/frame_metrics.h"
#include "forms/qt/realise/property_values.h"

namespace lanzhou::forms::qt {

UnitProperties::UnitProperties(WindowDefinitions& definitions, LiveWindows& windows, Effects effects)
    : definitions_(definitions), windows_(windows), effects_(std::move(effects)) {}

// The window must exist and also belong to the unit named with it. The pointer is dereferenced
// right after the check, so this relies on fatalError() not returning, as do the other lookups
// here.
const FormDefinition& UnitProperties::definitionOrFatal(WindowRef window) {
    const FormDefinition* definition = definitions_.find(window.window);
    if (!definition || definition->unit != window.unit) fatalError("窗口 " + hex(window.window) + " 不存在");
    return *definition;
}

// For properties that exist only while the window is open; the message names the unit and number
// that were asked for.
LiveWindow& UnitProperties::liveOrFatal(WindowRef window, UnitId unit, int number) {
    LiveWindow* open = windows_.find(window.window);
    if (!open) {
        fatalError("窗口 " + hex(window.window) + " 未载入，不能访问单元 " + hex(unit) + " 的属性 " +
                   std::to_string(number));
    }
    return *open;
}

PropertyValue UnitProperties::read(WindowRef window, UnitId unit, int number) {
    // Checked first, so a bad window is reported before a bad unit.
    definitionOrFatal(window);
    switch (categoryOf(unit)) {
    case UnitCategory::Window:
        // A window unit other than this window's own falls through to the fatal error below.
        if (unit == window.unit) return readWindow(window, number);
        break;
    case UnitCategory::Control: return readControl(window, unit, number);
    case UnitCategory::MenuItem: return readMenu(window, unit, number);
    case UnitCategory::Invalid: break;
    }
    fatalError("单元 " + hex(unit) + " 不存在");
}

void UnitProperties::write(WindowRef window, UnitId unit, int number, const PropertyValue& value) {
    definitionOrFatal(window);
    switch (categoryOf(unit)) {
    case UnitCategory::Window:
        if (unit == window.unit) return writeWindow(window, number, value);
        break;
    case UnitCategory::Control: return writeControl(window, unit, number, value);
    case UnitCategory::MenuItem: return writeMenu(window, unit, number, value);
    case UnitCategory::Invalid: break;
    }
    fatalError("单元 " + hex(unit) + " 不存在");
}

PropertyValue UnitProperties::readWindow(WindowRef window, int number) {
    const FormDefinition& definition = definitionOrFatal(window);
    LiveWindow* open = windows_.find(window.window);
    const QWidget* form = open ? open->widget.get() : nullptr;
    switch (number) {
    // An open window answers from its widget, which may have been moved or resized since the
    // definition was written; a closed one answers from the definition.
    case prop::Left: return form ? form->pos().x() : definition.left;
    case prop::Top: return form ? form->pos().y() : definition.top;
    case prop::Width: return open ? outerWidth(open->frame, open->widget->clientSize().width()) : definition.width;
    case prop::Height:
        // The client size leaves out the menu bar, so its height is added before the frame's to
        // get the outer height.
        return open ? outerHeight(open->frame, open->widget->clientSize().height() + clientTop(open->hasMenuBar))
                    : definition.height;
    case prop::Tag: return std::string();
    case prop::Visible: return definition.visible;
    case prop::Disabled: return definition.disabled;
    case prop::MousePointer: return 0;
    default: break;
    }
    // An unknown number on a closed window is reported as a window not loaded; only an open one
    // gets the message about a missing property.
    if (!open) liveOrFatal(window, window.unit, number);
    fatalError("窗口 " + hex(window.window) + " 没有属性 " + std::to_string(number));
}

void UnitProperties::writeWindow(WindowRef window, int number, const PropertyValue& value) {
    definitionOrFatal(window);
    LiveWindow* open = windows_.find(window.window);
    switch (number) {
    case prop::Visible:
        definitions_.writable(window.window)->visible = toBool(value);
        if (open) {
            // Reads back the value just written: for an open window writable() gives its working
            // copy, which is this definition.
            if (open->definition.visible) {
                effects_.show(*open);
            } else {
                open->widget->hide();
            }
        }
        return;
    case prop::Disabled:
        definitions_.writable(window.window)->disabled = toBool(value);  // the input filter reads it
        return;
    case prop::Left:
    case prop::Top:
        // On a closed window a new place or size is dropped without an error and is not kept in
        // the definition.
        if (open) {
            // The current position is taken whole and one coordinate replaced, so the other stays
            // as it is.
            QPoint place = open->widget->pos();
            (number == prop::Left ? place.rx() : place.ry()) = toInt(value);
            open->widget->move(place);
        }
        return;
    case prop::Width:
    case prop::Height:
        if (open) {
            FormWindow& form = *open->widget;
            QSize client = form.clientSize();
            // The value is an outer size, so the frame, and for the height the menu bar too, is
            // taken off before the client is resized. The other dimension keeps its present value.
            if (number == prop::Width) client.setWidth(innerWidth(open->frame, toInt(value)));
            if (number == prop::Height) client.setHeight(clientHeight(open->frame, toInt(value), open->hasMenuBar));
            form.setClientSize(client.width(), client.height());
        }
        return;
    // Accepted and ignored, which keeps these numbers out of the fatal error below; readWindow()
    // gives fixed values for them.
    case prop::Tag:
    case prop::MousePointer:
        return;
    default:
        break;
    }
    if (!open) liveOrFatal(window, window.unit, number);
    fatalError("窗口 " + hex(window.window) + " 没有属性 " + std::to_string(number));
}

// The window is checked before the kind, so on a closed window even a number the kind lacks is
// reported as not loaded. The final at() expects each control of the definition to have a live
// counterpart and throws if one is absent.
LiveControl& UnitProperties::kindPropertyOwner(WindowRef window, const ControlDef& definition, int number) {
    LiveWindow& owner = liveOrFatal(window, definition.id, number);
    if (!kindHasProperty(definition.kind, number)) {
        fatalError("控件 " + definition.name + " 没有属性 " + std::to_string(number));
    }
    return owner.controls.at(definition.id);
}

PropertyValue UnitProperties::readControl(WindowRef window, UnitId unit, int number) {
    const ControlDef* definition = findControl(definitionOrFatal(window), unit);
    if (!definition) fatalError("单元 " + hex(unit) + " 不存在");
    LiveWindow* open = windows_.find(window.window);
    // Numbers below 8 are common to the controls; from 8 on they belong to the kind and need an
    // open window.
    if (number >= 8) return readKindProperty(kindPropertyOwner(window, *definition, number), number);
    if (open) {
        const LiveControl& control = open->controls.at(unit);
        const QWidget& widget = *control.widget;
        switch (number) {
        case prop::Left: return widget.x();
        case prop::Top: return widget.y();
        case prop::Width: return widget.width();
        case prop::Height: return widget.height();
        case prop::Tag: return control.tag;
        // isVisible() would be false for every control of a window that is itself hidden.
        // isHidden() tells only whether this control was hidden, which is what a write of Visible
        // sets.
        case prop::Visible: return !widget.isHidden();
        // Taken from the definition because a widget also counts as disabled while its parent is.
        case prop::Disabled: return definition->disabled;
        case prop::MousePointer: return control.mousePointer;
        default: break;
        }
    }
    // Reached for a closed window, and for an open one when the number had no case above. A number
    // without a case here reads as 0, MousePointer of a closed window among them.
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

void UnitProperties::writeControl(WindowRef window, UnitId unit, int number, const PropertyValue& value) {
    const ControlDef* definition = findControl(definitionOrFatal(window), unit);
    if (!definition) fatalError("单元 " + hex(unit) + " 不存在");
    LiveWindow* open = windows_.find(window.window);
    if (number >= 8) {
        writeKindProperty(kindPropertyOwner(window, *definition, number), number, value);
        // find() cannot give null here, since kindPropertyOwner() has already ended in a fatal
        // error for a closed window.
        if (kindFacts(definition->kind).namesNeighbour) effects_.captionChanged(*windows_.find(window.window));
        return;
    }
    if (number == prop::Visible || number == prop::Disabled) {
        // The control is looked up again in the writable definition, and the pointer moved to it,
        // so that the live update below uses the value just written.
        ControlDef& written = *findControl(*definitions_.writable(window.window), unit);
        (number == prop::Visible ? written.visible : written.disabled) = toBool(value);
        definition = &written;
    }
    if (!open) return;  // other common properties change only a live control
    LiveControl& control = open->controls.at(unit);
    QWidget& widget = *control.widget;
    QRect place = widget.geometry();
    switch (number) {
    // moveLeft() shifts the control and keeps its size: from x 10 and width 80, a value of 30
    // gives x 30 and still 80 wide. setLeft() would hold the right edge and leave a width of 60.
    case prop::Left: place.moveLeft(toInt(value)); break;
    case prop::Top: place.moveTop(toInt(value)); break;
    case prop::Width: place.setWidth(toInt(value)); break;
    case prop::Height: place.setHeight(toInt(value)); break;
    // This and the following cases return, so the geometry is set only after a change of place or
    // size.
    case prop::Tag: control.tag = toText(value); return;
    case prop::Visible: widget.setVisible(definition->visible); return;
    case prop::Disabled: widget.setEnabled(!definition->disabled); return;
    case prop::MousePointer: control.mousePointer = toInt(value); return;
    default: return;
    }
    widget.setGeometry(place);
}

// Answers from the definition whether or not the window is open, because writeMenu() puts every
// change there.
PropertyValue UnitProperties::readMenu(WindowRef window, UnitId unit, int number) {
    const MenuItemDef* item = findMenuItem(definitionOrFatal(window), unit);
    if (!item) fatalError("单元 " + hex(unit) + " 不存在");
    switch (number) {
    case menu::Caption: return item->caption;
    case menu::Checked: return item->checked;
    case menu::Disabled: return item->disabled;
    // Stored the other way round, as hidden, so it is negated here and in writeMenu().
    case menu::Visible: return !item->hidden;
    default: break;
    }
    fatalError("菜单项 " + item->name + " 没有属性 " + std::to_string(number));
}

void UnitProperties::writeMenu(WindowRef window, UnitId unit, int number, const PropertyValue& value) {
    // The unit is looked up before writable() is called, so an unknown item ends here and the
    // second lookup needs no check of its own.
    if (!findMenuItem(definitionOrFatal(window), unit)) fatalError("单元 " + hex(unit) + " 不存在");
    MenuItemDef* item = findMenuItem(*definitions_.writable(window.window), unit);
    switch (number) {
    case menu::Caption: item->caption = toText(value); break;
    case menu::Checked: item->checked = toBool(value); break;
    case menu::Disabled: item->disabled = toBool(value); break;
    case menu::Visible: item->hidden = !toBool(value); break;
    default: fatalError("菜单项 " + item->name + " 没有属性 " + std::to_string(number));
    }
    // Runs after the definition has changed, so that whoever handles it finds the new values. For
    // a closed window the change stays in the definition alone.
    if (LiveWindow* open = windows_.find(window.window)) effects_.menuChanged(*open);
}

}  // namespace lanzhou::forms::qt
