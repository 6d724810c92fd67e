/*
 * Fills the plain definition structs so that a window can be written as a table. makeWindow sets
 * the form's identity, title and size; a chain of Control calls collects one control's settings in
 * its own ControlDef, which then converts into a row of the form's list. menuItem builds a menu
 * row in a single call.
 */
#include "forms/definition_builder.h"

#include <cassert>
#include <utility>

namespace lanzhou::forms {

Font songTi(int height, int weight) {
    Font font;
    font.face = "宋体";
    font.height = height;
    font.weight = weight;
    return font;
}

Control::Control(ControlKind kind, NamedUnit unit, Rect rect, std::optional<UnitId> parent) {
    def_.id = unit.id;
    def_.kind = kind;
    def_.name = std::string(unit.name);
    def_.parent = parent;
    def_.left = rect.left;
    def_.top = rect.top;
    def_.width = rect.width;
    def_.height = rect.height;
    // The kind table supplies the starting value: an edit box becomes a tab stop, a label does
    // not.
    def_.tabStop = kindFacts(kind).focusable;
}

Control& Control::text(std::string value) {
    // The number depends on the kind: edit::Content for an edit box, button::Caption for a button.
    // The value then takes the same path as any other property.
    const int number = kindFacts(def_.kind).textNumber;
    assert(number != 0 && "a shape box has no text");
    return set(number, std::move(value));
}

Control& Control::font(Font value) {
    def_.font = std::move(value);
    return *this;
}

Control& Control::disabled() {
    def_.disabled = true;
    return *this;
}

Control& Control::set(int number, PropertyValue value) {
    // Appends without looking for an earlier entry of the same number, so set each number once per
    // control.
    def_.properties.emplace_back(number, std::move(value));
    return *this;
}

Control& Control::on(int event, std::string handler) {
    def_.events.push_back({event, std::move(handler)});
    return *this;
}

MenuItemDef menuItem(NamedUnit unit, std::string caption, int level, std::string clicked) {
    MenuItemDef item;
    item.id = unit.id;
    item.name = std::string(unit.name);
    item.caption = std::move(caption);
    item.level = level;
    item.clickedHandler = std::move(clicked);
    return item;
}

FormDefinition makeWindow(WindowRef ref, std::string name, std::string caption, int width, int height) {
    FormDefinition form;
    form.id = ref.window;
    form.unit = ref.unit;
    form.name = std::move(name);
    form.caption = std::move(caption);
    form.width = width;
    form.height = height;
    return form;
}

}  // namespace lanzhou::forms
