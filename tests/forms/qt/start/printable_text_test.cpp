// Messages quote the environment with its control characters written out.

#include <gtest/gtest.h>

#include <string>

#include "forms/qt/start/printable_text.h"

namespace lanzhou::forms::qt {
namespace {

TEST(PrintableTextTest, WritesOutControlCharactersAndKeepsTheRest) {
    const struct {
        std::string text, printed;
    } cases[] = {
        {":9", ":9"},
        {"\x1b[31m:9", "\\x1b[31m:9"},
        {"a\nb\rc\td", "a\\x0ab\\x0dc\\x09d"},
        {std::string("x\0y", 3), "x\\x00y"},
        {"\x7f", "\\x7f"},
        {"C:\\path", "C:\\\\path"},                      // a backslash is written out, so escapes stay unambiguous
        {"\xc2\x9b" "2J", "\\u009b2J"},                  // C1 CSI in UTF-8
        {"\xc2\x85", "\\u0085"},                          // NEL
        {"\x9b" "2J", "\\x9b2J"},                          // CSI of an 8-bit terminal, no UTF-8
        {"\xc2\xa0", "\xc2\xa0"},                          // U+00A0 is no control
        {"岚舟:0", "岚舟:0"},
        {"😀", "😀"},
        {"\xe5\xb2", "\\xe5\\xb2"},                        // a sequence cut short
        {"\xc0\x9b", "\\xc0\\x9b"},                        // an overlong form of a control
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},               // a surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},      // past U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(printableText(c.text), c.printed) << c.printed;
}

// Whatever the bytes, the result is one line of printable ASCII and whole
// UTF-8 characters from U+00A0 up.
TEST(PrintableTextTest, NoByteValueSurvivesAsAControl) {
    std::string every;
    for (int value = 0; value < 256; ++value) every += static_cast<char>(value);
    const std::string printed = printableText(every + every.substr(0xc0) + "\xe4\xb8\xad");
    for (char c : printed) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_FALSE(byte < 0x20 || byte == 0x7f) << int(byte);
    }
    EXPECT_EQ(printed.find("\xc2\x80"), std::string::npos);
    EXPECT_NE(printed.find("\xe4\xb8\xad"), std::string::npos);
}

}  // namespace
}  // namespace lanzhou::forms::qt
