// The conversions must not notice the C library's locale. The test runs them
// under a locale whose decimal point is a comma; when none is installed it
// builds one with localedef into a temporary folder.
#include <stdlib.h>

#include <clocale>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "numeric/numeric_text.h"
#include "tests/support/built_locale.h"

namespace lanzhou::numeric {
namespace {

constexpr const char* kCommaLocale = "de_DE.UTF-8";

class CommaLocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = std::setlocale(LC_ALL, nullptr);
        if (std::setlocale(LC_ALL, kCommaLocale) == nullptr) {
            built_ = std::make_unique<testsupport::BuiltLocale>(kCommaLocale, "de_DE", "UTF-8");
            setenv("LOCPATH", built_->folder().c_str(), 1);
        }
        ASSERT_NE(std::setlocale(LC_ALL, kCommaLocale), nullptr)
            << kCommaLocale << " is not installed and localedef could not build it "
            << "(it needs the Debian package locales)";
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
        // The locale really is in force for the C library.
        ASSERT_EQ(std::strtod("12,5", nullptr), 12.5);
    }

    void TearDown() override {
        std::setlocale(LC_ALL, saved_.c_str());
        if (built_) {
            unsetenv("LOCPATH");
            built_.reset();
        }
    }

private:
    std::string saved_;
    std::unique_ptr<testsupport::BuiltLocale> built_;
};

TEST_F(CommaLocaleTest, ConversionsIgnoreTheLocale) {
    EXPECT_EQ(TextToNumber("12.5"), 12.5);
    EXPECT_EQ(TextToNumber("12,5"), 12);
    EXPECT_EQ(TextToNumber("1.000,5"), 1);
    EXPECT_EQ(TextToNumber("１２．５"), 12.5);
    EXPECT_EQ(TextToNumber("2.5e3"), 2500);
    EXPECT_EQ(NumberToText(12.5), "12.5");
    EXPECT_EQ(NumberToText(1234567.25), "1234567.25");
    EXPECT_EQ(NumberToText(0.000015), "1.5e-005");
    EXPECT_EQ(IntegerToText(-1234567), "-1234567");
}

}  // namespace
}  // namespace lanzhou::numeric
