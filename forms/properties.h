#pragma once
// Property numbers. 0 to 7 are common to the window and every control kind;
// 8 and up belong to the kind. Menu items number their own separately.

#include <string>
#include <variant>

namespace lanzhou::forms {

// A property value as handlers read and write it. Colours are ints (0xRRGGBB,
// or systemColour); choices are ints.
using PropertyValue = std::variant<int, bool, std::string>;

inline constexpr int systemColour = -1;   // the system's colour (dialog face for backgrounds)
inline constexpr int transparentColour = -2;

namespace prop {
// Common to every unit.
inline constexpr int Left = 0;
inline constexpr int Top = 1;
inline constexpr int Width = 2;
inline constexpr int Height = 3;
inline constexpr int Tag = 4;
inline constexpr int Visible = 5;
inline constexpr int Disabled = 6;
inline constexpr int MousePointer = 7;
}  // namespace prop

namespace edit {
inline constexpr int Content = 8;
inline constexpr int Border = 9;
inline constexpr int TextColour = 10;
inline constexpr int BackColour = 11;
inline constexpr int Font = 12;
inline constexpr int HideSelection = 13;
inline constexpr int MaxLength = 14;
inline constexpr int MultiLine = 15;
inline constexpr int ScrollBars = 16;
inline constexpr int Alignment = 17;
inline constexpr int InputMode = 18;
inline constexpr int PasswordChar = 19;
inline constexpr int ConvertCase = 20;

inline constexpr int InputNormal = 0;
inline constexpr int InputReadOnly = 1;
inline constexpr int InputPassword = 2;
inline constexpr int InputDigitsAndMinus = 3;
}  // namespace edit

namespace label {
inline constexpr int Caption = 8;
inline constexpr int Font = 15;
inline constexpr int TextColour = 16;
inline constexpr int BackColour = 17;
inline constexpr int HAlign = 24;
inline constexpr int WordWrap = 25;
inline constexpr int VAlign = 26;
}  // namespace label

namespace button {
inline constexpr int Picture = 8;
inline constexpr int ButtonType = 9;
inline constexpr int Caption = 10;
inline constexpr int HAlign = 11;
inline constexpr int VAlign = 12;
inline constexpr int Font = 13;
}  // namespace button

namespace radio {
inline constexpr int Picture = 8;
inline constexpr int PushLike = 9;
inline constexpr int Flat = 10;
inline constexpr int Caption = 11;
inline constexpr int TextOnLeft = 12;
inline constexpr int HAlign = 13;
inline constexpr int VAlign = 14;
inline constexpr int TextColour = 15;
inline constexpr int BackColour = 16;
inline constexpr int Font = 17;
inline constexpr int Checked = 18;
}  // namespace radio

namespace group {
inline constexpr int Caption = 8;
inline constexpr int Alignment = 9;
inline constexpr int TextColour = 10;
inline constexpr int BackColour = 11;
inline constexpr int Font = 12;
}  // namespace group

namespace shape {
inline constexpr int BackColour = 8;
inline constexpr int Shape = 9;
inline constexpr int LineEffect = 10;
inline constexpr int LineStyle = 11;
inline constexpr int LineWidth = 12;
inline constexpr int LineColour = 13;
inline constexpr int FillColour = 14;
}  // namespace shape

namespace menu {
inline constexpr int Caption = 0;
inline constexpr int Checked = 1;
inline constexpr int Disabled = 2;
inline constexpr int Visible = 3;  // the inverse of Hidden
}  // namespace menu

}  // namespace lanzhou::forms
