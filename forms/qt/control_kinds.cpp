/*
 * Builds the Qt widget for a control definition and keeps its numbered properties in step with it.
 * createControlWidget makes the widget, fills control.values and applies what differs from the
 * widget's own look. writeKindProperty stores a new value and then calls apply, which passes it to
 * the function of the control's kind. Those functions read control.values rather than receive the
 * value, so storing must come before applying. Reading uses the same values, except for edit box
 * text and the radio box's checked state, which the user can change in the widget.
 */
#include "forms/qt/control_kinds.h"

#include <algorithm>
#include <limits>

#include <QGroupBox>
#include <QLabel>

#include "forms/qt/control_widgets.h"
#include "forms/qt/fonts.h"

namespace lanzhou::forms::qt {

// A text counts as false whatever it says, even "1".
bool toBool(const PropertyValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b;
    if (const int* i = std::get_if<int>(&value)) return *i != 0;
    return false;
}

// Texts are not parsed: "12" gives 0.
int toInt(const PropertyValue& value) {
    if (const int* i = std::get_if<int>(&value)) return *i;
    if (const bool* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
    return 0;
}

// Numbers and booleans are not formatted; they give an empty text.
std::string toText(const PropertyValue& value) {
    if (const std::string* s = std::get_if<std::string>(&value)) return *s;
    return {};
}

QString toQString(const std::string& text) {
    // The stored bytes are read as UTF-8, and passing the size keeps a text with a zero byte
    // whole.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

namespace {

// The highest property number of each kind; fonts and the label's unmodelled
// look properties are in range without a value of their own.
int lastNumber(ControlKind kind) {
    switch (kind) {
    case ControlKind::EditBox: return edit::ConvertCase;
    case ControlKind::Label: return label::VAlign;
    case ControlKind::Button: return button::Font;
    case ControlKind::RadioBox: return radio::Checked;
    case ControlKind::GroupBox: return group::Font;
    case ControlKind::ShapeBox: return shape::FillColour;
    }
    // Reached only by a value outside the enum; 0 lies below the first number, 8, so such a kind
    // has no properties.
    return 0;
}

// The model is the value already stored, so a property keeps its type for life: true written to an
// integer becomes 1, and 3 written to a boolean becomes true.
PropertyValue convertLike(const PropertyValue& model, const PropertyValue& value) {
    if (std::holds_alternative<bool>(model)) return toBool(value);
    if (std::holds_alternative<int>(model)) return toInt(value);
    return toText(value);
}

// A number without a stored value reads as 0.
int intValue(const LiveControl& control, int number) {
    auto it = control.values.find(number);
    return it == control.values.end() ? 0 : toInt(it->second);
}

QString textValue(const LiveControl& control, int number) {
    auto it = control.values.find(number);
    return it == control.values.end() ? QString() : toQString(toText(it->second));
}

// A colour value: 0xRRGGBB, or invalid for the system's and for transparent.
QColor colourOf(int value) {
    if (value < 0) return {};
    // Red is the high byte: 0xFF8000 gives 255, 128, 0.
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

void setColour(QWidget& widget, QPalette::ColorRole role, int value) {
    QPalette colours = widget.palette();
    QColor colour = colourOf(value);
    // The widget's palette may still hold a colour set earlier, so the system colour has to be
    // written over it.
    if (!colour.isValid()) colour = QPalette().color(role);  // back to the application's
    colours.setColor(role, colour);
    widget.setPalette(colours);
}

// A background: the system colour leaves the parent's face showing.
void setBackground(QWidget& widget, int value) {
    const QColor colour = colourOf(value);
    // A child widget shows its parent behind it unless it fills its own background, so turning the
    // fill off is enough; a colour left in the palette is then not painted.
    widget.setAutoFillBackground(colour.isValid());
    if (colour.isValid()) {
        QPalette colours = widget.palette();
        colours.setColor(QPalette::Window, colour);
        widget.setPalette(colours);
    }
}

Qt::Alignment labelAlignment(const LiveControl& control) {
    // A wrapping label starts at the top whatever VAlign says; VAlign counts only without
    // wrapping.
    const bool wrap = intValue(control, label::WordWrap) != 0;
    return horizontalAlignment(intValue(control, label::HAlign)) |
           (wrap ? Qt::AlignTop : verticalAlignment(intValue(control, label::VAlign)));
}

void applyEditBox(LiveControl& control, int number) {
    // This cast and those in the other apply functions rely on newWidget having made the class
    // that belongs to the kind.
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
        // A negative length is taken as no limit too.
        box.setMaxLength(length > 0 ? length : std::numeric_limits<int>::max());
        box.setCursorPosition(caret);
        break;
    }
    case edit::Alignment:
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
    // Falls through because wrapping also decides the vertical alignment, which would otherwise
    // stay as it was before the change.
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
    case button::VAlign:
        // Qt takes both directions as one value, so a change to either reads both stored numbers
        // again.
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
    case radio::Checked: box.setChecked(intValue(control, number) != 0); break;
    default: break;
    }
}

void applyGroupBox(LiveControl& control, int number) {
    auto& box = static_cast<QGroupBox&>(*control.widget);
    switch (number) {
    case group::Caption: box.setTitle(captionText(textValue(control, number))); break;
    case group::Alignment: box.setAlignment(horizontalAlignment(intValue(control, number))); break;
    case group::TextColour: setColour(box, QPalette::WindowText, intValue(control, number)); break;
    case group::BackColour: setBackground(box, intValue(control, number)); break;
    default: break;
    }
}

// The number is ignored: the whole look is rebuilt from the stored values, so writing one property
// keeps the others.
void applyShapeBox(LiveControl& control, int) {
    ShapeBoxWidget::Look look;
    look.back = colourOf(intValue(control, shape::BackColour));
    look.shape = intValue(control, shape::Shape);
    look.lineEffect = intValue(control, shape::LineEffect);
    look.lineStyle = intValue(control, shape::LineStyle);
    look.lineWidth = intValue(control, shape::LineWidth);
    look.line = colourOf(intValue(control, shape::LineColour));
    // The outline needs a real colour, while the back and fill colours may stay invalid.
    if (!look.line.isValid()) look.line = Qt::black;
    look.fill = colourOf(intValue(control, shape::FillColour));
    static_cast<ShapeBoxWidget&>(*control.widget).setLook(look);
}

void apply(LiveControl& control, int number) {
    switch (control.kind) {
    case ControlKind::EditBox: applyEditBox(control, number); break;
    case ControlKind::Label: applyLabel(control, number); break;
    case ControlKind::Button: applyButton(control, number); break;
    case ControlKind::RadioBox: applyRadioBox(control, number); break;
    case ControlKind::GroupBox: applyGroupBox(control, number); break;
    case ControlKind::ShapeBox: applyShapeBox(control, number); break;
    }
}

QWidget* newWidget(ControlKind kind, QWidget* parent) {
    switch (kind) {
    case ControlKind::EditBox: return new EditBoxWidget(parent);
    case ControlKind::Label: return new QLabel(parent);
    case ControlKind::Button: return new CaptionButton(parent);
    case ControlKind::RadioBox: return new RadioBoxWidget(parent);
    case ControlKind::GroupBox: return new QGroupBox(parent);
    case ControlKind::ShapeBox: return new ShapeBoxWidget(parent);
    }
    return new QWidget(parent);
}

// Kinds that can take the focus at all; TabStop decides whether Tab reaches them.
bool focusable(ControlKind kind) {
    return kind == ControlKind::EditBox || kind == ControlKind::Button || kind == ControlKind::RadioBox;
}

}  // namespace

bool kindHasProperty(ControlKind kind, int number) {
    // Being in range does not mean having a value: a font number passes here, yet reading it gives
    // 0 and writing it does nothing.
    return number >= 8 && number <= lastNumber(kind);
}

// Fills `control` as well as making the widget, and the order matters: apply needs the kind, the
// widget and the stored values in place. The widget belongs to its Qt parent.
QWidget* createControlWidget(const ControlDef& definition, LiveControl& control, QWidget* parent) {
    control.id = definition.id;
    control.kind = definition.kind;
    control.parent = definition.parent.value_or(0);
    control.tag = definition.tag;
    control.widget = newWidget(definition.kind, parent);
    QWidget& widget = *control.widget;
    widget.setGeometry(definition.left, definition.top, definition.width, definition.height);
    if (definition.font) widget.setFont(toQFont(*definition.font));
    // Without a tab stop the control still takes the focus on a click, but Tab passes it by.
    widget.setFocusPolicy(!focusable(definition.kind) ? Qt::NoFocus
                          : definition.tabStop       ? Qt::StrongFocus
                                                     : Qt::ClickFocus);
    // QLabel otherwise guesses whether a text is rich text, and a caption such as "<b>" would be
    // taken as markup instead of shown.
    if (definition.kind == ControlKind::Label) static_cast<QLabel&>(widget).setTextFormat(Qt::PlainText);

    for (int number = 8; number <= lastNumber(definition.kind); ++number) {
        // Only numbers with a default get an entry, and writeKindProperty later ignores numbers
        // without one. All entries are made before the first apply, since some apply functions
        // read several of them.
        if (kindDefault(definition.kind, number)) control.values[number] = kindProperty(definition, number);
    }
    // Defaults are the widgets' own look; only what the definition sets, and
    // the texts, are applied.
    for (const auto& entry : control.values) {
        const int number = entry.first;
        // The definition's own list is searched because control.values holds the defaults as well.
        const bool stored = std::any_of(definition.properties.begin(), definition.properties.end(),
                                        [number](const auto& property) { return property.first == number; });
        const bool isText = std::holds_alternative<std::string>(entry.second);
        // A label that stores only TextColour gets that colour and its caption, while its
        // background stays untouched. A shape box gets all its values, as its look comes entirely
        // from them.
        if (stored || isText || definition.kind == ControlKind::ShapeBox) apply(control, number);
    }
    // Alignment defaults need not match Qt's, so they are applied even when the definition stores
    // none. One number is enough for both directions.
    if (definition.kind == ControlKind::Label) apply(control, label::HAlign);
    if (definition.kind == ControlKind::Button) apply(control, button::HAlign);
    if (definition.kind == ControlKind::RadioBox) apply(control, radio::HAlign);
    if (definition.kind == ControlKind::EditBox) {
        apply(control, edit::InputMode);
        apply(control, edit::HideSelection);
        apply(control, edit::MaxLength);
        static_cast<EditBoxWidget&>(widget).setCursorPosition(0);  // the start of the stored text shows
    }
    widget.setEnabled(!definition.disabled);
    // Set explicitly both ways: a hidden control would otherwise appear together with its parent,
    // and one added to a window already on screen would stay hidden.
    widget.setVisible(definition.visible);
    return control.widget;
}

PropertyValue readKindProperty(const LiveControl& control, int number) {
    // What the user types reaches the widget but not control.values, so the two are compared:
    // while the stored text still displays as the box's content it is returned, and after an edit
    // the content is.
    if (control.kind == ControlKind::EditBox && number == edit::Content) {
        auto it = control.values.find(number);
        const std::string written = it == control.values.end() ? std::string() : toText(it->second);
        const QString shown = static_cast<const EditBoxWidget&>(*control.widget).content();
        // A text written with line breaks reads back as written until the user edits it.
        if (displayText(toQString(written)) == shown) return written;
        return shown.toStdString();
    }
    // A click changes the button without touching control.values, so the widget is asked.
    if (control.kind == ControlKind::RadioBox && number == radio::Checked) {
        return static_cast<const QRadioButton&>(*control.widget).isChecked();
    }
    auto it = control.values.find(number);
    if (it == control.values.end()) return 0;  // a font or an unmodelled look property
    return it->second;
}

void writeKindProperty(LiveControl& control, int number, const PropertyValue& value) {
    auto it = control.values.find(number);
    if (it == control.values.end()) return;  // fonts and unmodelled properties are not written
    // There is no shortcut for an equal value. The widget may have moved on from the stored one
    // through the user, so writing the same text again still resets the box and puts its caret at
    // the start.
    it->second = convertLike(it->second, value);
    apply(control, number);
}

}  // namespace lanzhou::forms::qt
