// The shared suite of hard decimal texts: each line "F64HEX<TAB>TEXT" names
// the correctly rounded double for the text.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fuzz/reference_numeric.h"
#include "numeric/numeric_text.h"
#include "tests/numeric/full_width.h"

namespace lanzhou::numeric {
namespace {

struct StrtodCase {
    std::uint64_t bits;
    std::string text;
};

std::vector<StrtodCase> readCases(const char* path) {
    std::vector<StrtodCase> cases;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        StrtodCase c{};
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), c.bits, 16);
        if (error != std::errc() || end == line.data() + line.size() || *end != '\t') {
            ADD_FAILURE() << "malformed line in " << path << ": " << line;
            continue;
        }
        c.text = line.substr(static_cast<std::size_t>(end + 1 - line.data()));
        cases.push_back(std::move(c));
    }
    return cases;
}

class StrtodCasesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { cases_ = new std::vector<StrtodCase>(readCases(LANZHOU_STRTOD_CASES)); }
    static void TearDownTestSuite() {
        delete cases_;
        cases_ = nullptr;
    }

    // Converts every case through make(text) and expects fix(bits).
    template <typename Make, typename Fix>
    void expectEveryCase(Make make, Fix fix) {
        ASSERT_GT(cases_->size(), 100'000u) << "the suite " << LANZHOU_STRTOD_CASES
                                            << " is missing or incomplete";
        int failures = 0;
        for (const StrtodCase& c : *cases_) {
            const std::string text = make(c.text);
            const auto actual = std::bit_cast<std::uint64_t>(TextToNumber(text));
            if (actual != fix(c.bits) && ++failures <= 10) {
                ADD_FAILURE() << "\"" << text.substr(0, 80) << "\" gave " << std::hex << actual
                              << ", expected " << fix(c.bits);
            }
        }
        EXPECT_EQ(failures, 0) << "of " << cases_->size() << " cases";
    }

    static std::vector<StrtodCase>* cases_;
};

std::vector<StrtodCase>* StrtodCasesTest::cases_ = nullptr;

constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;

TEST_F(StrtodCasesTest, AsciiTexts) {
    expectEveryCase([](const std::string& s) { return s; }, [](std::uint64_t b) { return b; });
}

TEST_F(StrtodCasesTest, NegatedTexts) {
    expectEveryCase([](const std::string& s) { return "-" + s; },
                    [](std::uint64_t b) { return b | kSignBit; });
}

TEST_F(StrtodCasesTest, FullWidthTexts) {
    expectEveryCase([](const std::string& s) { return testing::fullWidth(s); },
                    [](std::uint64_t b) { return b; });
}

// "d" exponents and trailing text go past the ASCII fast path.
TEST_F(StrtodCasesTest, DExponentAndTrailingText) {
    expectEveryCase(
        [](const std::string& s) {
            std::string t = " " + s + "d";
            for (char& c : t) {
                if (c == 'e' || c == 'E') {
                    c = 'D';
                }
            }
            return t;
        },
        [](std::uint64_t b) { return b; });
}

// The fuzz target's property over the same suite: every correct result is
// accepted, and where the rule decides the bits a result one unit in the last
// place off either way is refused.
TEST_F(StrtodCasesTest, FuzzPropertyRefusesAOneUlpError) {
    ASSERT_GT(cases_->size(), 100'000u);
    int failures = 0;
    std::size_t decided = 0;
    for (const StrtodCase& c : *cases_) {
        const auto correct = std::bit_cast<double>(c.bits);
        const std::vector<double> accepted = fuzz::acceptedTextToNumber(c.text);
        bool ok = fuzz::isAcceptedTextToNumber(c.text, correct);
        if (accepted.size() == 1) {
            ++decided;
            for (double planted : {std::nextafter(correct, -HUGE_VAL), std::nextafter(correct, HUGE_VAL)}) {
                if (planted != correct) ok = ok && !fuzz::isAcceptedTextToNumber(c.text, planted);
            }
        }
        if (!ok && ++failures <= 10) ADD_FAILURE() << "\"" << c.text.substr(0, 80) << "\"";
    }
    EXPECT_EQ(failures, 0);
    std::printf("%zu of %zu cases decided\n", decided, cases_->size());
    // Most of the suite lies outside the open zone; were the property
    // tolerant everywhere, this would be 0.
    EXPECT_GT(decided, cases_->size() / 2);
}

}  // namespace
}  // namespace lanzhou::numeric
