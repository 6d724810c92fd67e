// Each window definition, dumped as text, against its committed expected file
// in golden/. On a mismatch the test prints a line diff and leaves the actual
// dump in the build folder for a closer look.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "forms/definition_store.h"
#include "forms/definitions/program_windows.h"
#include "forms/settings.h"
#include "tests/forms/definition_dump.h"

namespace lanzhou::forms {
namespace {

namespace fs = std::filesystem;

// Both folders are compile-time macros from the build setup, so the tests do not depend on the
// working directory.
const fs::path goldenDir = LANZHOU_GOLDEN_DIR;
const fs::path actualDir = LANZHOU_GOLDEN_ACTUAL_DIR;

std::string readFile(const fs::path& path) {
    // Binary mode keeps line endings as they are on disk, so the comparison sees the same bytes on
    // every platform. A file that cannot be opened yields an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The settings are fixed at build time; the expected files name them by
// placeholder so that they hold for any configured value.
std::string unquoted(std::string_view text) {
    // Escapes the value the way the dump does, then cuts off the outer quotes because the
    // placeholder stands inside a quoted text: a"b becomes a\"b.
    std::string escaped = testing::quoted(text);
    return escaped.substr(1, escaped.size() - 2);
}

std::string firstCodePoints(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    std::size_t seen = 0;
    while (end < text.size()) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so the cut never
        // splits a character. For 长a and a count of 1 the loop passes the three bytes of 长 and
        // stops at a. A shorter text is returned whole.
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && seen++ == count) break;
        ++end;
    }
    return std::string(text.substr(0, end));
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a value that contains its own placeholder is
    // not expanded again without end. The text to look for must not be empty.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::string expandPlaceholders(std::string text) {
    // The form with :8 stands for the first eight characters of the value. Neither contact
    // placeholder contains the other, so replacing one cannot damage the other.
    replaceAll(text, "{contactAddress:8}", unquoted(firstCodePoints(settings::contactAddress, 8)));
    replaceAll(text, "{contactAddress}", unquoted(settings::contactAddress));
    replaceAll(text, "{referenceLink}", unquoted(settings::referenceLink));
    return text;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A minimal line diff (longest common subsequence): "-" expected, "+" actual.
std::string lineDiff(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    std::size_t n = expected.size(), m = actual.size();
    // common[i][j] is the number of lines shared, in order, by expected from i on and actual from
    // j on. The extra row and column of zeros stand for an exhausted side.
    std::vector<std::vector<std::size_t>> common(n + 1, std::vector<std::size_t>(m + 1, 0));
    // Filled from the end, because each cell needs its neighbours at i + 1 and j + 1. Testing
    // before decrementing lets the unsigned index stop after 0.
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            common[i][j] = expected[i] == actual[j] ? common[i + 1][j + 1] + 1
                                                    : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    std::string out;
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        // Walks both texts from the start and drops the line whose loss keeps the longer common
        // rest; a tie reports the expected line first. A,B,C against A,X,C gives "-2: B" and then
        // "+2: X".
        if (i < n && j < m && expected[i] == actual[j]) {
            ++i, ++j;
        } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
            out += "-" + std::to_string(i + 1) + ": " + expected[i] + "\n";
            ++i;
        } else {
            out += "+" + std::to_string(j + 1) + ": " + actual[j] + "\n";
            ++j;
        }
    }
    return out;
}

std::vector<std::string> windowNames() {
    std::vector<std::string> names;
    // The store is a named local so that it lives through the loop; the names are copied out and
    // outlast it.
    const DefinitionStore store = definitions::programWindows();
    for (const FormDefinition& form : store.windows()) names.push_back(form.name);
    return names;
}

class DefinitionGoldenTest : public ::testing::TestWithParam<std::string> {};

TEST_P(DefinitionGoldenTest, DumpMatchesExpectedFile) {
    const DefinitionStore store = definitions::programWindows();
    const FormDefinition* form = nullptr;
    for (const FormDefinition& candidate : store.windows()) {
        if (candidate.name == GetParam()) form = &candidate;
    }
    ASSERT_NE(form, nullptr);

    const fs::path goldenFile = goldenDir / (GetParam() + ".txt");
    // Checked before reading, since a missing file would otherwise look like an empty one and
    // produce a diff of the entire dump.
    ASSERT_TRUE(fs::exists(goldenFile)) << goldenFile;
    const std::string expected = expandPlaceholders(readFile(goldenFile));
    const std::string actual = testing::dumpDefinition(*form);
    // The whole texts decide the result; the line diff below only explains a failure.
    if (expected == actual) return;

    fs::create_directories(actualDir);
    const fs::path actualFile = actualDir / (GetParam() + ".txt");
    // The temporary stream is closed at the end of this statement, so the dump is complete on disk
    // before the failure message names it.
    std::ofstream(actualFile, std::ios::binary) << actual;
    ADD_FAILURE() << GetParam() << " differs from " << goldenFile << " (actual dump: " << actualFile
                  << ")\n"
                  << lineDiff(splitLines(expected), splitLines(actual));
}

// The window name serves both as parameter and as test name, so it must be unique and consist of
// characters that GoogleTest accepts, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(ProgramWindows, DefinitionGoldenTest, ::testing::ValuesIn(windowNames()),
                         [](const ::testing::TestParamInfo<std::string>& window) { return window.param; });

TEST(DefinitionGoldenFiles, OneFilePerWindowAndNoStrayFiles) {
    std::set<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(goldenDir)) {
        files.insert(entry.path().filename().string());
    }
    std::set<std::string> expected;
    for (const std::string& name : windowNames()) expected.insert(name + ".txt");
    // Comparing the sets works in both directions: a window without a file fails, and so does a
    // file left behind after a window was renamed or removed.
    EXPECT_EQ(files, expected);
}

}  // namespace
}  // namespace lanzhou::forms
