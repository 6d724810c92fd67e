// The long stored texts, checked code point by code point against line
// tables written here with every full-width sign and special space spelled
// as an escape, so that a half-width lookalike cannot slip through.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "forms/definition_store.h"
#include "forms/definitions/program_windows.h"
#include "forms/settings.h"
#include "forms/units.h"

namespace lanzhou::forms {
namespace {

// Strict UTF-8 decoding; a malformed sequence decodes to U+FFFD and fails the comparison.
std::u32string decode(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
        unsigned lead = byte(i);
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        bool valid = true;
        for (std::size_t k = 1; k < length; ++k) {
            valid = valid && (byte(i + k) & 0xC0) == 0x80;
            code = (code << 6) | (byte(i + k) & 0x3F);
        }
        out += valid ? code : U'\uFFFD';
        i += valid ? length : 1;
    }
    return out;
}

// The text's lines between CR LF pairs; the piece after the last pair is the final entry.
std::vector<std::u32string> crlfLines(const std::u32string& text) {
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find(U"\r\n"); at != std::u32string::npos; at = text.find(U"\r\n", start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::string codePoints(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        char buffer[12];
        std::snprintf(buffer, sizeof buffer, "U+%04X ", static_cast<unsigned>(c));
        out += buffer;
    }
    return out;
}

void expectLinesEqual(const std::vector<std::u32string>& actual, const std::vector<std::u32string>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1 << "\n  actual:   " << codePoints(actual[i])
                                          << "\n  expected: " << codePoints(expected[i]);
    }
}

std::string kindText(WindowRef window, UnitId unit, int number) {
    const DefinitionStore store = definitions::programWindows();
    const ControlDef* control = store.findControl(window.window, unit);
    if (control == nullptr) return "<no such control>";
    const PropertyValue value = kindProperty(*control, number);
    const std::string* text = std::get_if<std::string>(&value);
    return text == nullptr ? "<not a text>" : *text;
}

TEST(AboutWindowTextTest, CreditTextLineByLine) {
    const std::u32string address = decode(settings::contactAddress);
    const std::u32string email = U"\u5236\u4F5C\u4EBA\u90AE\u7BB1\uFF1A" + address.substr(0, 8) +
                                 std::u32string(7, U' ') + U"\uFF08\u6B22\u8FCE\u7ED9\u6211\u53CD\u9988\u610F\u89C1\uFF09";
    const std::vector<std::u32string> expected = {
        U"\u5236\u4F5C\u4EBA\uFF1A\u8FDC\u5E06",  // 制作人：远帆
        U"",
        U"",
        email,  // 制作人邮箱：address…       （欢迎给我反馈意见）
        U"",
        U"",
        U"\u7248\u672C" U"1.0",  // 版本1.0
        U"",
        U"",
        U"",  // the tool sentence: checked on its own below
        U"",
    };
    std::vector<std::u32string> actual =
        crlfLines(decode(kindText(units::AboutWindow::window, units::AboutWindow::标签1, label::Caption)));
    ASSERT_EQ(actual.size(), expected.size());
    const std::u32string toolLine = actual[9];
    EXPECT_NE(toolLine.find(U"C++"), std::u32string::npos) << codePoints(toolLine);
    EXPECT_NE(toolLine.find(U"Qt"), std::u32string::npos) << codePoints(toolLine);
    EXPECT_EQ(toolLine.find_first_of(U"\r\n"), std::u32string::npos);
    actual[9].clear();
    expectLinesEqual(actual, expected);
}

TEST(AboutWindowTextTest, AddressBoxHoldsTheWholeAddress) {
    EXPECT_EQ(kindText(units::AboutWindow::window, units::AboutWindow::编辑框1, edit::Content),
              std::string(settings::contactAddress));
}

TEST(FormulaWindowTextTest, FormulaTextLineByLine) {
    const std::vector<std::u32string> expected = {
        // 等差数列公式：
        U"\u7B49\u5DEE\u6570\u5217\u516C\u5F0F\uFF1A",
        // 和=（首项+末项）*项数/2 after one ideographic space and three spaces
        U"\u3000   \u548C=\uFF08\u9996\u9879+\u672B\u9879\uFF09*\u9879\u6570/2",
        // 末项＝首项+（项数-1）*公差 after five spaces
        U"     \u672B\u9879\uFF1D\u9996\u9879+\uFF08\u9879\u6570-1\uFF09*\u516C\u5DEE",
        // 项数＝（末项－首项）/公差+1 after two ideographic spaces and a space
        U"\u3000\u3000 \u9879\u6570\uFF1D\uFF08\u672B\u9879\uFF0D\u9996\u9879\uFF09/\u516C\u5DEE+1",
        // 首项＝末项－（项数-1）*公差 after two ideographic spaces and a space
        U"\u3000\u3000 \u9996\u9879\uFF1D\u672B\u9879\uFF0D\uFF08\u9879\u6570-1\uFF09*\u516C\u5DEE",
        U"",
        // 相关链接：
        U"\u76F8\u5173\u94FE\u63A5\uFF1A",
        U"    ",
        U"",
    };
    expectLinesEqual(
        crlfLines(decode(kindText(units::FormulaWindow::window, units::FormulaWindow::标签1, label::Caption))),
        expected);
}

TEST(FormulaWindowTextTest, LinkBoxHoldsTheLinkAfterOneSpace) {
    EXPECT_EQ(kindText(units::FormulaWindow::window, units::FormulaWindow::编辑框1, edit::Content),
              " " + std::string(settings::referenceLink));
}

TEST(ProgressionMenuTextTest, LastTermCaptionEndsInALineBreak) {
    EXPECT_EQ(decode(kindText(units::ProgressionMenuWindow::window, units::ProgressionMenuWindow::求末项,
                              button::Caption)),
              U"\u6C42\u672B\u9879\r\n");  // 求末项
}

}  // namespace
}  // namespace lanzhou::forms
