#pragma once
// Reads a UTF-8 text as the ASCII characters a number is made of: the
// full-width forms U+FF01..U+FF5E stand for ASCII 0x21..0x7E. Every other
// character, an invalid byte and an incomplete sequence at the end read as
// '\0', which belongs to no number, so a number simply ends there (a space
// would end it alike; blanks before a number are skipped before reading).

#include <cstddef>

namespace lanzhou::numeric::detail {

class WideFormReader {
public:
    WideFormReader(const char* begin, const char* end)
        : at_(reinterpret_cast<const unsigned char*>(begin)),
          end_(reinterpret_cast<const unsigned char*>(end)) {
        decode();
    }

    // The character at the current position as its ASCII form, '\0' at the end.
    char peek() const { return current_; }

    void advance() {
        at_ += width_;
        decode();
    }

    const char* position() const { return reinterpret_cast<const char*>(at_); }
    const char* end() const { return reinterpret_cast<const char*>(end_); }

private:
    void decode() {
        width_ = 1;
        current_ = '\0';
        if (at_ == end_) {
            width_ = 0;
        } else if (*at_ < 0x80) {
            current_ = static_cast<char>(*at_);
        } else if (end_ - at_ >= 3) {
            // The three bytes as one number: each form is then one range.
            const unsigned code = (unsigned{at_[0]} << 16) | (unsigned{at_[1]} << 8) | at_[2];
            if (code - 0xEFBC81u <= 0x3Eu) {
                current_ = static_cast<char>(code - 0xEFBC81u + 0x21);  // U+FF01..U+FF3F
                width_ = 3;
            } else if (code - 0xEFBD80u <= 0x1Eu) {
                current_ = static_cast<char>(code - 0xEFBD80u + 0x60);  // U+FF40..U+FF5E
                width_ = 3;
            }
        }
    }

    const unsigned char* at_;
    const unsigned char* end_;
    char current_;
    int width_;
};

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace lanzhou::numeric::detail
