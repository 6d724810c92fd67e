#pragma once
// Test helper: a text with its printable ASCII characters in full-width form.

#include <string>
#include <string_view>

namespace lanzhou::numeric::testing {

// U+FF01..U+FF5E for ASCII 0x21..0x7E, as UTF-8; other bytes unchanged.
inline std::string fullWidth(std::string_view ascii) {
    std::string text;
    for (const char c : ascii) {
        if (c < 0x21 || c > 0x7E) {
            text += c;
            continue;
        }
        const unsigned codePoint = 0xFF01u + static_cast<unsigned>(c - 0x21);
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return text;
}

}  // namespace lanzhou::numeric::testing
