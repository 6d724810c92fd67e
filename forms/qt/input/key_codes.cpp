/*
 * Turns a Qt key and its modifiers into a virtual key code, and the modifiers into a bit mask.
 * Letters, digits and function keys are computed, asterisk and plus depend on whether the key pad
 * sent them, and the other keys go through one table.
 */
#include "forms/qt/input/key_codes.h"

#include "forms/events.h"

namespace lanzhou::forms::qt {

namespace {

struct KeyMapping {
    int qtKey;
    int code;
};

// Keys whose virtual code differs from the Qt key value. Shifted symbols of
// the main keyboard give the code of the key that carries them.
constexpr KeyMapping keyTable[] = {
    {Qt::Key_Return, event::KeyEnter}, {Qt::Key_Enter, event::KeyEnter}, {Qt::Key_Escape, event::KeyEscape},
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9}, {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12}, {Qt::Key_Shift, 16}, {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19}, {Qt::Key_CapsLock, 20}, {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_End, 35}, {Qt::Key_Home, 36},
    {Qt::Key_Left, 37}, {Qt::Key_Up, 38}, {Qt::Key_Right, 39}, {Qt::Key_Down, 40},
    {Qt::Key_Print, 44}, {Qt::Key_Insert, 45}, {Qt::Key_Delete, 46}, {Qt::Key_Help, 47},
    {Qt::Key_Meta, 91}, {Qt::Key_Menu, 93}, {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145},
    {Qt::Key_Exclam, 49}, {Qt::Key_At, 50}, {Qt::Key_NumberSign, 51}, {Qt::Key_Dollar, 52},
    {Qt::Key_Percent, 53}, {Qt::Key_AsciiCircum, 54}, {Qt::Key_Ampersand, 55},
    {Qt::Key_ParenLeft, 57}, {Qt::Key_ParenRight, 48},
    {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186}, {Qt::Key_Equal, 187},
    {Qt::Key_Comma, 188}, {Qt::Key_Less, 188}, {Qt::Key_Minus, 189}, {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190}, {Qt::Key_Greater, 190}, {Qt::Key_Slash, 191}, {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219}, {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221}, {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
};

// Keys of the key pad that keep codes of their own.
constexpr KeyMapping keypadTable[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},
};

// Main-keyboard symbols that only come with Shift.
constexpr KeyMapping shiftedTable[] = {
    {Qt::Key_Asterisk, 56}, {Qt::Key_Plus, 187},
};

// The first matching row wins. 0 stands for "not found", so a row whose code is 0 would read as
// missing.
int lookUp(const auto& table, int qtKey) {
    for (const KeyMapping& entry : table) {
        if (entry.qtKey == qtKey) return entry.code;
    }
    return 0;
}

}  // namespace

int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
        return qtKey;  // same values as the virtual codes, key pad digits included
    }
    // Relies on Qt numbering the function keys in sequence: F1 gives 112, F5 gives 116 and F24
    // gives 135.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    // Asterisk and plus have two codes each and are therefore not in keyTable: an asterisk is 106
    // from the key pad and 56, the code of the 8 key, from the main keyboard. Other key pad keys
    // fall through to keyTable, so the key pad's minus gives 189 like the main one.
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (int code = lookUp(keypadTable, qtKey)) return code;
    } else if (int code = lookUp(shiftedTable, qtKey)) {
        return code;
    }
    // A key in no table ends as 0, and KeyRules::handle then raises no KeyDown for it.
    return lookUp(keyTable, qtKey);
}

// The flags are tested separately and combine: Ctrl+Alt gives 1 + 4 = 5. Other modifiers, such as
// Meta or the key pad flag, leave no bit.
int modifierBits(Qt::KeyboardModifiers modifiers) {
    int bits = 0;
    if (modifiers.testFlag(Qt::ControlModifier)) bits |= event::ModCtrl;
    if (modifiers.testFlag(Qt::ShiftModifier)) bits |= event::ModShift;
    if (modifiers.testFlag(Qt::AltModifier)) bits |= event::ModAlt;
    return bits;
}

}  // namespace lanzhou::forms::qt
