// The CLI under a locale whose character set is not UTF-8: arguments are
// read, and prompts written, in that set. The test builds zh_CN.GBK with
// localedef into a temporary folder (LOCPATH) when it is not installed.
#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/built_locale.h"
#include "tests/tools/cli_under_test.h"

namespace {

using lanzhou::testsupport::ChildSetup;
using lanzhou::testsupport::runCli;

constexpr const char* gbkLocale = "zh_CN.GBK";

// GBK bytes of "１２" and "请输入首项".
const std::string gbkTwelve = "\xA3\xB1\xA3\xB2";
const std::string gbkFirstTermPrompt = "\xC7\xEB\xCA\xE4\xC8\xEB\xCA\xD7\xCF\xEE";

class CliLocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string saved = std::setlocale(LC_CTYPE, nullptr);
        const bool installed = std::setlocale(LC_CTYPE, gbkLocale) != nullptr;
        std::setlocale(LC_CTYPE, saved.c_str());
        if (!installed) {
            built_ = std::make_unique<lanzhou::testsupport::BuiltLocale>(gbkLocale, "zh_CN", "GBK");
        }
        // The locale really is usable: the CLI must see GBK, not the C locale.
        const auto probe = run({"sum", "", "", ""}, gbkLocale);
        ASSERT_EQ(probe.err, gbkFirstTermPrompt + "\n")
            << gbkLocale << " is not installed and localedef could not build it (it needs the Debian package locales)";
    }

    lanzhou::testsupport::Captured run(const std::vector<std::string>& args, const std::string& locale) const {
        ChildSetup setup;
        setup.localeEnvironment = {"LC_ALL=" + locale};
        if (built_) {
            setup.localeEnvironment.push_back("LOCPATH=" + built_->folder().string());
        }
        return runCli(args, setup);
    }

private:
    std::unique_ptr<lanzhou::testsupport::BuiltLocale> built_;
};

TEST_F(CliLocaleTest, ReadsAndWritesTheLocalesCharacterSet) {
    const struct {
        const char* locale;
        std::vector<std::string> args;
        int status;
        std::string out, err;
    } cases[] = {
        {gbkLocale, {"sum", gbkTwelve, gbkTwelve, "1"}, 0, "12\n", ""},
        {gbkLocale, {"cuboid", "volume", "\xA3\xB1\xA3\xB2\xA3\xAE\xA3\xB5", "2", "1"}, 0, "25\n", ""},
        {gbkLocale, {"last-term", "", "", ""}, 1, "", gbkFirstTermPrompt + "\n"},
        // A lead byte with nothing after it starts no character: not empty, no number.
        {gbkLocale, {"sum", "\xA3", "4", "2"}, 0, "4\n", ""},
        // UTF-8 locales and the C locale pass the bytes through, as always.
        {"C.UTF-8", {"sum", "１２", "１２", "1"}, 0, "12\n", ""},
        {"C.UTF-8", {"sum", gbkTwelve, gbkTwelve, "1"}, 0, "0\n", ""},
        {"C", {"sum", "１２", "１２", "1"}, 0, "12\n", ""},
        {"C", {"last-term", "", "", ""}, 1, "", "请输入首项\n"},
        {"POSIX", {"sum", gbkTwelve, gbkTwelve, "1"}, 0, "0\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + testing::PrintToString(c.args));
        const auto r = run(c.args, c.locale);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
    }
}

}  // namespace
