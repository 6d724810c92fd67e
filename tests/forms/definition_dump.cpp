/*
 * Turns a window definition into lines of plain text with a fixed wording and order, so that two
 * definitions can be compared as strings. dumpDefinition writes the window's own fields, then its
 * events, menu items and controls in stored order, and hands each control to appendControl. There
 * the control's kind picks a table of property names, and the type in that table decides how
 * valueText prints the stored value. Unknown numbers and values of an unexpected type stay visible
 * with a marker instead of being dropped. Captions and text values pass through quoted, so a line
 * break inside them cannot split a line.
 */
#include "tests/forms/definition_dump.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "forms/program_icon.h"

namespace lanzhou::forms::testing {

namespace {

// A template because window ids and unit ids are distinct types; raw gives the number of either.
// The result has at least eight digits, for example 0x0601000d, and fits the buffer with its
// terminator.
template <typename Id>
std::string hex(Id id) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08x", raw(id));
    return buffer;
}

const char* kindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::EditBox: return "EditBox";
    case ControlKind::ShapeBox: return "ShapeBox";
    case ControlKind::GroupBox: return "GroupBox";
    case ControlKind::Label: return "Label";
    case ControlKind::Button: return "Button";
    case ControlKind::RadioBox: return "RadioBox";
    }
    // Reached only for a value outside the enumerators above. With no default label in the switch,
    // a compiler can warn when a new kind lacks a name.
    return "?";
}

// What a property is meant to hold. Colours are stored as plain ints just like numbers, so the
// stored value alone cannot tell how it should be printed.
enum class Type { Text, Int, Bool, Colour };

struct PropertyName {
    const char* name;
    Type type;
};

// Property numbers have a meaning only within a kind: 8 is Content for an edit box but BackColour
// for a shape box. A new kind needs an entry here, because at() throws std::out_of_range for a
// missing one. The table is static, so the returned reference stays valid.
const std::map<int, PropertyName>& propertyNames(ControlKind kind) {
    static const std::map<ControlKind, std::map<int, PropertyName>> names = {
        {ControlKind::EditBox,
         {{8, {"Content", Type::Text}}, {9, {"Border", Type::Int}}, {10, {"TextColour", Type::Colour}},
          {11, {"BackColour", Type::Colour}}, {13, {"HideSelection", Type::Bool}}, {14, {"MaxLength", Type::Int}},
          {15, {"MultiLine", Type::Bool}}, {16, {"ScrollBars", Type::Int}}, {17, {"Alignment", Type::Int}},
          {18, {"InputMode", Type::Int}}, {19, {"PasswordChar", Type::Text}}, {20, {"ConvertCase", Type::Int}}}},
        {ControlKind::Label,
         {{8, {"Caption", Type::Text}}, {16, {"TextColour", Type::Colour}}, {17, {"BackColour", Type::Colour}},
          {24, {"HAlign", Type::Int}}, {25, {"WordWrap", Type::Bool}}, {26, {"VAlign", Type::Int}}}},
        {ControlKind::Button,
         {{8, {"Picture", Type::Text}}, {9, {"ButtonType", Type::Int}}, {10, {"Caption", Type::Text}},
          {11, {"HAlign", Type::Int}}, {12, {"VAlign", Type::Int}}}},
        {ControlKind::RadioBox,
         {{8, {"Picture", Type::Text}}, {9, {"PushLike", Type::Bool}}, {10, {"Flat", Type::Bool}},
          {11, {"Caption", Type::Text}}, {12, {"TextOnLeft", Type::Bool}}, {13, {"HAlign", Type::Int}},
          {14, {"VAlign", Type::Int}}, {15, {"TextColour", Type::Colour}}, {16, {"BackColour", Type::Colour}},
          {18, {"Checked", Type::Bool}}}},
        {ControlKind::GroupBox,
         {{8, {"Caption", Type::Text}}, {9, {"Alignment", Type::Int}}, {10, {"TextColour", Type::Colour}},
          {11, {"BackColour", Type::Colour}}}},
        {ControlKind::ShapeBox,
         {{8, {"BackColour", Type::Colour}}, {9, {"Shape", Type::Int}}, {10, {"LineEffect", Type::Int}},
          {11, {"LineStyle", Type::Int}}, {12, {"LineWidth", Type::Int}}, {13, {"LineColour", Type::Colour}},
          {14, {"FillColour", Type::Colour}}}},
    };
    return names.at(kind);
}

std::string colour(int value) {
    // The two special values have to be tested before the hex formatting, which would otherwise
    // print them as if they were ordinary colours.
    if (value == systemColour) return "system";
    if (value == transparentColour) return "transparent";
    char buffer[16];
    // The stored number is printed as it is, without reordering its bytes: 255 becomes #0000FF.
    std::snprintf(buffer, sizeof buffer, "#%06X", static_cast<unsigned>(value));
    return buffer;
}

// The value with its stored type; a type other than the property's is shown
// with a marker so that it fails the comparison.
std::string valueText(const PropertyValue& value, Type type) {
    if (const std::string* text = std::get_if<std::string>(&value)) {
        // A string stored under a numeric property gives, for example, text:"5", which cannot be
        // mistaken for the number 5.
        return type == Type::Text ? quoted(*text) : "text:" + quoted(*text);
    }
    if (const bool* flag = std::get_if<bool>(&value)) {
        std::string shown = *flag ? "true" : "false";
        return type == Type::Bool ? shown : "bool:" + shown;
    }
    // After the string and bool tests an int must be left; std::get throws std::bad_variant_access
    // for anything else.
    int number = std::get<int>(value);
    if (type == Type::Colour) return colour(number);
    if (type == Type::Int) return std::to_string(number);
    // An int stored under a Text or Bool property: 1 in place of true is shown as int:1.
    return "int:" + std::to_string(number);
}

std::string fontText(const std::optional<Font>& font) {
    if (!font) return "default";
    std::string text = quoted(font->face) + "," + std::to_string(font->height);
    // Weight 400 is the normal case and adds nothing, 700 is written as bold, and another weight
    // keeps its number: 500 gives ",weight=500".
    if (font->weight == 700) {
        text += ",bold";
    } else if (font->weight != 400) {
        text += ",weight=" + std::to_string(font->weight);
    }
    if (font->italic) text += ",italic";
    if (font->underline) text += ",underline";
    if (font->strikeOut) text += ",strikeout";
    return text;
}

std::string windowEventName(int event) {
    if (event == 0) return "Created";
    if (event == 9) return "TrayEvent";
    // An event without a name here keeps its number, so 5 is shown as #5 and a changed binding
    // still alters the dump.
    return "#" + std::to_string(event);
}

std::string controlEventName(ControlKind kind, int event) {
    // Tested before the kind, since this number gets the same name for all kinds, whereas the name
    // of event 0 depends on the control.
    if (event == -9) return "KeyDown";
    if (event == 0) {
        switch (kind) {
        case ControlKind::Button:
        case ControlKind::RadioBox: return "Clicked";
        case ControlKind::EditBox: return "ContentChanged";
        case ControlKind::Label: return "Notify";
        // Kinds without a name for event 0 leave the switch and end up as #0 below.
        default: break;
        }
    }
    return "#" + std::to_string(event);
}

std::string yesNo(bool value) { return value ? "1" : "0"; }

std::string parentText(const FormDefinition& form, const std::optional<UnitId>& parent) {
    if (!parent) return "window";
    // The parent is stored as an id but shown by its control name. The search covers this form
    // alone, so an id that belongs to another window is printed as a question mark and the id.
    for (const ControlDef& control : form.controls) {
        if (control.id == *parent) return control.name;
    }
    return "?" + hex(*parent);
}

// The baseline for the tab stop flag. Labels, group boxes and shape boxes are expected to be
// without one.
bool usuallyTabStop(ControlKind kind) {
    return kind == ControlKind::EditBox || kind == ControlKind::Button || kind == ControlKind::RadioBox;
}

void appendControl(std::string& out, const FormDefinition& form, const ControlDef& control) {
    out += "control " + control.name + " " + hex(control.id) + " " + kindName(control.kind) + " " +
           std::to_string(control.left) + "," + std::to_string(control.top) + " " + std::to_string(control.width) +
           "x" + std::to_string(control.height) + " parent=" + parentText(form, control.parent) +
           " font=" + fontText(control.font);
    if (!control.visible) out += " hidden";
    if (control.disabled) out += " disabled";
    // Writes only a departure from the kind's baseline: a label with a tab stop gets tabStop, a
    // button without one gets noTabStop.
    if (control.tabStop != usuallyTabStop(control.kind)) out += control.tabStop ? " tabStop" : " noTabStop";
    if (control.tabOrder != 0) out += " tabOrder=" + std::to_string(control.tabOrder);
    if (!control.tag.empty()) out += " tag=" + quoted(control.tag);
    out += "\n";

    // Sorts a copy, as the definition is const. Ordering by number makes the dump independent of
    // the order in which the properties were set, and the stable sort keeps repeated numbers in
    // their stored order.
    std::vector<std::pair<int, PropertyValue>> properties = control.properties;
    std::stable_sort(properties.begin(), properties.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::map<int, PropertyName>& names = propertyNames(control.kind);
    for (const auto& [number, value] : properties) {
        auto name = names.find(number);
        if (name == names.end()) {
            // With no known type the value is treated as Text, so an int 5 under number 30 is
            // shown as #30=int:5, which tells the reader its stored type.
            out += "  #" + std::to_string(number) + "=" + valueText(value, Type::Text) + "\n";
        } else {
            out += std::string("  ") + name->second.name + "=" + valueText(value, name->second.type) + "\n";
        }
    }
    // Bindings are not sorted, so a change in their order shows up as a difference.
    for (const EventBinding& binding : control.events) {
        out += "  on " + controlEventName(control.kind, binding.event) + " " + binding.handler + "\n";
    }
}

}  // namespace

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // The ideographic space takes three bytes in UTF-8 and looks like blank space in a dump,
        // hence the escape. substr shortens itself near the end of the text, so the comparison is
        // valid for the last bytes too.
        if (text.substr(i, 3) == "\u3000") {
            out += "\\u3000";
            // Skips two of the three bytes; the loop's own increment skips the third.
            i += 2;
        } else if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            // Reached for bytes below 0x20 and for 0x7F. The cast to unsigned char in the
            // condition matters where char is signed: bytes of multi-byte characters would be
            // negative there and would be escaped as well. Byte 1 becomes \x01.
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned char>(c));
            out += buffer;
        } else {
            // Bytes from 0x80 up pass through unchanged, which keeps Chinese captions readable in
            // the dump.
            out += c;
        }
    }
    return out + "\"";
}

// The wording and order of these lines are the format of the committed expected files; a change
// here means changing those files too.
std::string dumpDefinition(const FormDefinition& form) {
    std::string out;
    out += "window " + form.name + " " + hex(form.id) + " unit=" + hex(form.unit) + "\n";
    out += "caption " + quoted(form.caption) + "\n";
    out += "size " + std::to_string(form.width) + "x" + std::to_string(form.height) + " stored at " +
           std::to_string(form.left) + "," + std::to_string(form.top) + "\n";
    out += "frame border=" + std::to_string(form.border) + " controlButton=" + yesNo(form.controlButton) +
           " maxButton=" + yesNo(form.maxButton) + " minButton=" + yesNo(form.minButton) +
           " position=" + std::to_string(form.position) + " movable=" + yesNo(form.movable) + "\n";
    out += "behaviour visible=" + yesNo(form.visible) + " disabled=" + yesNo(form.disabled) +
           " escCloses=" + yesNo(form.escCloses) + " enterMovesFocus=" + yesNo(form.enterMovesFocus) +
           " showInTaskbar=" + yesNo(form.showInTaskbar) + " topmost=" + yesNo(form.topmost) +
           " backColour=" + colour(form.backColour) + "\n";
    // Icon data stays out of the text. An empty icon is tested first, then the shared program icon
    // by comparison, and another icon is described by its size.
    if (form.icon.empty()) {
        out += "icon none\n";
    } else if (form.icon == programIcon()) {
        out += "icon program\n";
    } else {
        out += "icon " + std::to_string(form.icon.size()) + " bytes\n";
    }
    for (const EventBinding& binding : form.events) {
        out += "on " + windowEventName(binding.event) + " " + binding.handler + "\n";
    }
    for (const MenuItemDef& item : form.menu) {
        // Items are listed flat in stored order, with level carrying the nesting, so both the
        // order and the number matter for the menu's shape.
        out += "menu " + item.name + " " + hex(item.id) + " level=" + std::to_string(item.level) + " " +
               quoted(item.caption);
        if (item.hidden) out += " hidden";
        if (item.disabled) out += " disabled";
        if (item.checked) out += " checked";
        if (!item.shortcut.empty()) out += " shortcut=" + quoted(item.shortcut);
        if (!item.clickedHandler.empty()) out += " clicked=" + item.clickedHandler;
        out += "\n";
    }
    // The whole form goes along with each control, because parent names are looked up among its
    // controls.
    for (const ControlDef& control : form.controls) appendControl(out, form, control);
    return out;
}

}  // namespace lanzhou::forms::testing
