/*
 * Maps each control kind to a Qt widget through a table of functions, so callers never branch on
 * the kind themselves. Creation fills the control's value map from the definition, applies the
 * values that need it, then lets the kind settle what Qt would start differently. A later write
 * converts the value, stores it in the map and has the kind's apply function push it to the
 * widget. A read asks the widget first where the user can change the state, and otherwise takes
 * the map. The apply functions take their input from the map, so a value must be stored before it
 * is applied.
 */
#include "forms/qt/realise/control_kinds.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include <QGroupBox>
#include <QLabel>

#include "forms/events.h"
#include "forms/qt/realise/control_widgets.h"
#include "forms/qt/look/fonts.h"
#include "forms/qt/realise/property_values.h"

namespace lanzhou::forms::qt {

namespace {

// The value already held decides the type: one that is neither bool nor int is treated as text. An
// int written over a bool is therefore stored as a bool, and later reads and writes keep seeing
// the same type.
PropertyValue convertLike(const PropertyValue& model, const PropertyValue& value) {
    if (std::holds_alternative<bool>(model)) return toBool(value);
    if (std::holds_alternative<int>(model)) return toInt(value);
    return toText(value);
}

// A property missing from the map counts as 0, so callers cannot tell absent from zero. For an
// edit box's MaxLength, for example, both mean no limit.
int intValue(const LiveControl& control, int number) {
    auto it = control.values.find(number);
    return it == control.values.end() ? 0 : toInt(it->second);
}

QString textValue(const LiveControl& control, int number) {
    auto it = control.values.find(number);
    return it == control.values.end() ? QString() : toQString(toText(it->second));
}

// The palette is copied, changed in one role and set back, so colours given earlier to other roles
// survive. Setting a role without naming a colour group covers the active, inactive and disabled
// states alike.
void setColour(QWidget& widget, QPalette::ColorRole role, int value) {
    QPalette colours = widget.palette();
    QColor colour = colourOf(value);
    if (!colour.isValid()) colour = QPalette().color(role);  // back to the application's
    colours.setColor(role, colour);
    widget.setPalette(colours);
}

// A background: the system colour leaves the parent's face showing.
void setBackground(QWidget& widget, int value) {
    const QColor colour = colourOf(value);
    // A child widget does not fill its own background unless asked to, so the palette colour alone
    // would not show. Going back to the system colour just switches the filling off; the old
    // colour stays in the palette unused by it.
    widget.setAutoFillBackground(colour.isValid());
    if (colour.isValid()) {
        QPalette colours = widget.palette();
        colours.setColor(QPalette::Window, colour);
        widget.setPalette(colours);
    }
}

// Wrapped text starts at the top whatever VAlign says; VAlign counts for unwrapped labels alone.
// The result depends on three properties, so it has to be worked out again when one of them
// changes.
Qt::Alignment labelAlignment(const LiveControl& control) {
    const bool wrap = intValue(control, label::WordWrap) != 0;
    return horizontalAlignment(intValue(control, label::HAlign)) |
           (wrap ? Qt::AlignTop : verticalAlignment(intValue(control, label::VAlign)));
}

void applyEditBox(LiveControl& control, int number) {
    auto& box = static_cast<EditBoxWidget&>(*control.widget);
    switch (number) {
    case edit::Content:
        // An edit box shows the start of a text the program sets; QLineEdit
        // would leave the caret at the end and scroll there.
        box.setContent(displayText(textValue(control, number)));
        box.setCursorPosition(0);
        break;
    case edit::Border: box.setFrame(intValue(control, number) != 0); break;
    case edit::TextColour: setColour(box, QPalette::Text, intValue(control, number)); break;
    case edit::BackColour: setColour(box, QPalette::Base, intValue(control, number)); break;
    case edit::HideSelection: box.setHideSelection(intValue(control, number) != 0); break;
    case edit::MaxLength: {
        const int length = intValue(control, number);
        // 0 is no limit, not Qt's default of 32767 characters. QLineEdit
        // puts the caret at the end on a new limit; an edit box keeps it.
        const int caret = box.cursorPosition();
        // Zero and negative lengths both lift the limit: 0 gives the largest int, 20 gives 20. A
        // new limit shorter than the text cuts the text.
        box.setMaxLength(length > 0 ? length : std::numeric_limits<int>::max());
        box.setCursorPosition(caret);
        break;
    }
    case edit::Alignment:
        // The property covers the horizontal direction alone. setAlignment replaces both
        // directions, so the vertical centring has to be given again.
        box.setAlignment(horizontalAlignment(intValue(control, number)) | Qt::AlignVCenter);
        break;
    case edit::InputMode: box.setInputMode(intValue(control, number)); break;
    default: break;  // multi-line, scroll bars, password character, case: not used by the program
    }
}

void applyLabel(LiveControl& control, int number) {
    auto& text = static_cast<QLabel&>(*control.widget);
    switch (number) {
    case label::Caption: text.setText(displayText(textValue(control, number))); break;
    case label::TextColour: setColour(text, QPalette::WindowText, intValue(control, number)); break;
    case label::BackColour: setBackground(text, intValue(control, number)); break;
    // Falls through because wrapping also changes the vertical alignment: turning it on moves the
    // text to the top, turning it off brings VAlign back.
    case label::WordWrap: text.setWordWrap(intValue(control, number) != 0); [[fallthrough]];
    case label::HAlign:
    case label::VAlign: text.setAlignment(labelAlignment(control)); break;
    default: break;
    }
}

void applyButton(LiveControl& control, int number) {
    auto& button = static_cast<CaptionButton&>(*control.widget);
    switch (number) {
    case button::Caption: button.setText(textValue(control, number)); break;
    case button::HAlign:
    // The widget takes both directions in one value, so a change to either property applies the
    // two together. Applying HAlign alone is thus enough to set both.
    case button::VAlign:
        button.setCaptionAlignment(horizontalAlignment(intValue(control, button::HAlign)) |
                                   verticalAlignment(intValue(control, button::VAlign)));
        break;
    default: break;  // picture and default-button type: not used by the program
    }
}

void applyRadioBox(LiveControl& control, int number) {
    auto& box = static_cast<RadioBoxWidget&>(*control.widget);
    switch (number) {
    case radio::Caption: box.setText(textValue(control, number)); break;
    case radio::HAlign:
    case radio::VAlign:
        box.setCaptionAlignment(horizontalAlignment(intValue(control, radio::HAlign)) |
                                verticalAlignment(intValue(control, radio::VAlign)));
        break;
    case radio::TextColour: setColour(box, QPalette::WindowText, intValue(control, number)); break;
    case radio::BackColour: setBackground(box, intValue(control, number)); break;
    // setChecked does not emit clicked, so a mark set by the program raises no Clicked event.
    case radio::Checked: box.setChecked(intValue(control, number) != 0); break;
    default: break;
    }
}

void applyGroupBox(LiveControl& control, int number) {
    auto& box = static_cast<QGroupBox&>(*control.widget);
    switch (number) {
    case group::Caption: box.setTitle(captionText(textValue(control, number))); break;
    case group::Alignment: box.setAlignment(static_cast<int>(horizontalAlignment(intValue(control, number)))); break;
    case group::TextColour: setColour(box, QPalette::WindowText, intValue(control, number)); break;
    case group::BackColour: setBackground(box, intValue(control, number)); break;
    default: break;
    }
}

// The property number is ignored: a change to one property rebuilds the whole look from the map,
// so no part of it can be left stale.
void applyShapeBox(LiveControl& control, int) {
    ShapeBoxWidget::Look look;
    look.back = colourOf(intValue(control, shape::BackColour));
    look.shape = intValue(control, shape::Shape);
    look.lineEffect = intValue(control, shape::LineEffect);
    look.lineStyle = intValue(control, shape::LineStyle);
    look.lineWidth = intValue(control, shape::LineWidth);
    look.line = colourOf(intValue(control, shape::LineColour));
    // Only the line has a fallback colour. An invalid back or fill colour is handed on as it is,
    // for the widget to interpret.
    if (!look.line.isValid()) look.line = Qt::black;
    look.fill = colourOf(intValue(control, shape::FillColour));
    static_cast<ShapeBoxWidget&>(*control.widget).setLook(look);
}

// Gives widget constructors the plain function signature the table needs. The new widget belongs
// to its parent, which deletes it.
template <typename Widget>
QWidget* create(QWidget* parent) {
    return new Widget(parent);
}

// Labels show their text as it is stored, never as rich text.
QWidget* createLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void settleNothing(LiveControl&) {}

// These three are applied even when the definition does not set them, because creation skips unset
// defaults that are not text. Without this, a box with MaxLength 0 would keep Qt's limit of 32767
// characters.
void settleEditBox(LiveControl& control) {
    applyEditBox(control, edit::InputMode);
    applyEditBox(control, edit::HideSelection);
    applyEditBox(control, edit::MaxLength);
    static_cast<EditBoxWidget&>(*control.widget).setCursorPosition(0);  // the start of the stored text shows
}

void settleLabel(LiveControl& control) {
    // QLabel starts out left-aligned and vertically centred, which need not match the stored
    // defaults. Applying HAlign brings in VAlign and WordWrap as well.
    applyLabel(control, label::HAlign);
}

void settleButton(LiveControl& control) {
    applyButton(control, button::HAlign);
}

void settleRadioBox(LiveControl& control) {
    applyRadioBox(control, radio::HAlign);
}

// A shape box draws all its look at once, defaults included.
void settleShapeBox(LiveControl& control) {
    applyShapeBox(control, 0);
}

// For kinds whose properties the user cannot change: the empty result sends the reader to the
// value map.
std::optional<PropertyValue> writtenValue(const LiveControl&, int) {
    return std::nullopt;
}

// User edits do not update the value map, so the widget's text is compared with the displayed form
// of the stored one. If they match, the stored text is returned with whatever the display changed
// still intact; this also holds when the user edits the text and then restores it. Otherwise the
// shown text is returned.
std::optional<PropertyValue> liveEditText(const LiveControl& control, int number) {
    if (number != edit::Content) return std::nullopt;
    auto it = control.values.find(number);
    const std::string written = it == control.values.end() ? std::string() : toText(it->second);
    const QString shown = static_cast<const EditBoxWidget&>(*control.widget).content();
    // A text written with line breaks reads back as written until the user edits it.
    if (displayText(toQString(written)) == shown) return written;
    return shown.toStdString();
}

// A click changes the widget's mark but not the map, so the mark is read from the widget.
std::optional<PropertyValue> liveRadioMark(const LiveControl& control, int number) {
    if (number != radio::Checked) return std::nullopt;
    return static_cast<const QRadioButton&>(*control.widget).isChecked();
}

void connectNothing(LiveControl&, const ControlSignals&) {}

void connectButton(LiveControl& control, const ControlSignals& wiring) {
    // The callback and the id are copied into the lambda, so neither the wiring nor the control
    // record has to outlive this call. The widget is the context object, and the connection ends
    // with it.
    QObject::connect(static_cast<QPushButton*>(control.widget), &QPushButton::clicked, control.widget,
                     [raise = wiring.raise, unit = control.id] { raise(unit, event::Clicked); });
}

void connectRadioBox(LiveControl& control, const ControlSignals& wiring) {
    auto* box = static_cast<RadioBoxWidget*>(control.widget);
    // Two separate reports: the user's check goes to radioChecked, while Clicked follows Qt's
    // clicked signal, which is also emitted for a click on a box already checked.
    box->onUserCheck = [checked = wiring.radioChecked, unit = control.id] { checked(unit); };
    QObject::connect(box, &QRadioButton::clicked, box,
                     [raise = wiring.raise, unit = control.id] { raise(unit, event::Clicked); });
}

// textEdited, not textChanged: program writes of Content raise nothing.
void connectEditBox(LiveControl& control, const ControlSignals& wiring) {
    QObject::connect(static_cast<QLineEdit*>(control.widget), &QLineEdit::textEdited, control.widget,
                     [raise = wiring.raise, unit = control.id] { raise(unit, event::ContentChanged); });
}

using Naming = AccessibleNaming;

// Rows are found by kind, so their order is free, but the columns must follow the field order of
// ControlKindWidgets. A new kind without a row stops the build at the assertion below.
constexpr ControlKindWidgets kinds[] = {
    {ControlKind::EditBox, create<EditBoxWidget>, applyEditBox, settleEditBox, liveEditText, connectEditBox,
     Naming::NeighbourCaption},
    {ControlKind::ShapeBox, create<ShapeBoxWidget>, applyShapeBox, settleShapeBox, writtenValue, connectNothing,
     Naming::Unnamed},
    {ControlKind::GroupBox, create<QGroupBox>, applyGroupBox, settleNothing, writtenValue, connectNothing,
     Naming::OwnCaption},
    {ControlKind::Label, createLabel, applyLabel, settleLabel, writtenValue, connectNothing, Naming::OwnCaption},
    {ControlKind::Button, create<CaptionButton>, applyButton, settleButton, writtenValue, connectButton,
     Naming::OwnCaption},
    {ControlKind::RadioBox, create<RadioBoxWidget>, applyRadioBox, settleRadioBox, liveRadioMark, connectRadioBox,
     Naming::OwnCaption},
};
static_assert(oneRowPerKind(kinds), "every control kind has one row");

}  // namespace

// The table has a row for each kind (checked above), so the search finds one.
const ControlKindWidgets& kindWidgets(ControlKind kind) {
    return *std::find_if(std::begin(kinds), std::end(kinds),
                         [kind](const ControlKindWidgets& widgets) { return widgets.kind == kind; });
}

QWidget* createControlWidget(const ControlDef& definition, LiveControl& control, QWidget* parent) {
    const ControlKindWidgets& row = kindWidgets(definition.kind);
    control.id = definition.id;
    control.kind = definition.kind;
    control.parent = definition.parent.value_or(noUnit);
    control.tag = definition.tag;
    // The widget must be in place before any apply or settle call, since those cast and use
    // control.widget without a check.
    control.widget = row.create(parent);
    QWidget& widget = *control.widget;
    widget.setGeometry(definition.left, definition.top, definition.width, definition.height);
    if (definition.font) widget.setFont(toQFont(*definition.font));
    // A tab stop takes focus by Tab and by click; a focusable control that is no tab stop takes it
    // by click alone.
    widget.setFocusPolicy(!kindFacts(definition.kind).focusable ? Qt::NoFocus
                          : definition.tabStop                  ? Qt::StrongFocus
                                                                : Qt::ClickFocus);

    // This fixes which properties the control has and the type of each. A number without an entry
    // here is later ignored by writes and reads as 0.
    for (const KindDefault& entry : kindFacts(definition.kind).defaults) {
        control.values[entry.number] = kindProperty(definition, entry.number);
    }
    // Defaults are the widgets' own look; only what the definition sets, and
    // the texts, are applied.
    for (const auto& entry : control.values) {
        const int number = entry.first;
        const bool stored = std::any_of(definition.properties.begin(), definition.properties.end(),
                                        [number](const auto& property) { return property.first == number; });
        if (stored || std::holds_alternative<std::string>(entry.second)) row.apply(control, number);
    }
    // Runs after the loop because it works from the complete value map and has the last word on
    // alignment, limits and caret.
    row.settle(control);
    widget.setEnabled(!definition.disabled);
    widget.setVisible(definition.visible);
    return control.widget;
}

PropertyValue readKindProperty(const LiveControl& control, int number) {
    // The live state goes first, because after a user's change the map still holds the older
    // value.
    if (std::optional<PropertyValue> live = kindWidgets(control.kind).readLive(control, number)) return *live;
    auto it = control.values.find(number);
    if (it == control.values.end()) return 0;  // a font or an unmodelled look property
    return it->second;
}

void writeKindProperty(LiveControl& control, int number, const PropertyValue& value) {
    auto it = control.values.find(number);
    if (it == control.values.end()) return;  // fonts and unmodelled properties are not written
    // Stored before apply, which is given only the number and fetches the value from the map.
    it->second = convertLike(it->second, value);
    kindWidgets(control.kind).apply(control, number);
}

}  // namespace lanzhou::forms::qt
