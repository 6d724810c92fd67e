/*
 * Walks the text from front to back and cuts off one ASCII byte, one whole UTF-8 sequence or one
 * stray byte per pass, appending either that piece or its hex escape to the result. The decoder
 * answers length 0 for malformed input, and the loop then escapes a single byte and tries again at
 * the next one.
 */
#include "forms/qt/start/printable_text.h"

#include <cstddef>
#include <cstdint>

namespace lanzhou::forms::qt {

namespace {

// Takes four bits at a time, highest first: 0x1b with two digits is shifted by 4, then by 0, and
// gives "1b".
void appendEscape(std::string& out, const char* prefix, unsigned value, int digits) {
    static constexpr char hex[] = "0123456789abcdef";
    out += prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += hex[(value >> shift) & 0xf];
}

// The length of the well-formed UTF-8 sequence at the start of `text` (two
// to four bytes, no overlong form, no surrogate, at most U+10FFFF) and its
// code point; 0 when there is none.
std::size_t sequenceAt(std::string_view text, char32_t& code) {
    const auto byte = [&](std::size_t index) { return std::uint8_t(text[index]); };
    const std::uint8_t lead = byte(0);
    std::size_t length;
    char32_t minimum;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, minimum = 0x80, code = lead & 0x1fu;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, minimum = 0x800, code = lead & 0x0fu;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, minimum = 0x10000, code = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t index = 1; index < length; ++index) {
        if ((byte(index) & 0xc0) != 0x80) return 0;
        code = (code << 6) | (byte(index) & 0x3fu);
    }
    // The lead byte alone lets through E0 80 80 (overlong), ED A0 80 (U+D800) and F4 90 80 80
    // (0x110000), so the decoded value is tested too.
    if (code < minimum || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
    return length;
}

}  // namespace

std::string printableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto lead = std::uint8_t(text.front());
        if (lead < 0x80) {
            if (lead < 0x20 || lead == 0x7f) appendEscape(out, "\\x", lead, 2);
            else if (lead == '\\') out += "\\\\";
            else out += char(lead);
            text.remove_prefix(1);
            continue;
        }
        char32_t code = 0;
        const std::size_t length = sequenceAt(text, code);
        if (length == 0) {
            appendEscape(out, "\\x", lead, 2);
            // Only one byte goes, since the next may start a well-formed sequence.
            text.remove_prefix(1);
        } else {
            if (code <= 0x9f) appendEscape(out, "\\u", unsigned(code), 4);
            else out.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return out;
}

}  // namespace lanzhou::forms::qt
