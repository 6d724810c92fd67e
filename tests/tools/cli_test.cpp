/*
 * Checks the command line logic inside the test process, with string streams in place of stdout
 * and stderr. Each test passes an argument list through run, which calls runCli and hands back the
 * status and both texts, so that a case can also prove that the other stream stayed empty. The
 * tables cover options, usage errors, results and prompts. Results depend on the floating-point
 * set-up made by the fixture before its first test.
 */
#include "tools/cli.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "numeric/arithmetic.h"

namespace lanzhou::tools {
namespace {

struct Captured {
    int status;
    std::string out, err;
};

// The arguments exclude the program name: the first element is already the command or option.
Captured run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = runCli(args, out, err);
    return {status, out.str(), err.str()};
}

class CliTest : public testing::Test {
protected:
    // Runs once for the suite, ahead of its first test, since the expected digits rest on this
    // floating-point state.
    static void SetUpTestSuite() { numeric::resetFloatingPointUnit(); }
};

TEST_F(CliTest, HelpAloneWritesUsageToStdout) {
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        const Captured r = run({option});
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.out.starts_with("usage: lanzhou-math-cli")) << r.out;
        EXPECT_NE(r.out.find("cuboid edges|surface|volume LENGTH WIDTH HEIGHT"), std::string::npos);
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(CliTest, VersionAloneWritesNameAndVersionToStdout) {
    const Captured r = run({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.starts_with("lanzhou-math-cli (岚舟数学工具集) " LANZHOU_VERSION "\n")) << r.out;
    EXPECT_EQ(r.err, "");
}

TEST_F(CliTest, UsageErrorsExitWithTwo) {
    // The rows fail in different ways: an unknown or wrongly cased command, too few or too many
    // values, a missing or foreign goal word, and an option that is misspelt or not alone.
    // "rectangle 1 2" fails because "1" is compared with the goal words.
    const std::vector<std::string> cases[] = {
        {},
        {"bogus", "1", "2", "3"},
        {"SUM", "1", "2", "3"},
        {"sum", "1", "2"},
        {"sum", "1", "2", "3", "4"},
        {"first-term"},
        {"rectangle", "1", "2"},                 // no goal word
        {"rectangle", "volume", "1", "2"},
        {"rectangle", "area", "1", "2", "3"},
        {"triangle", "perimeter", "6", "4"},     // the triangle has no perimeter goal
        {"trapezoid", "area", "2", "4"},
        {"circle", "area"},
        {"circle", "perimeter", "1", "3.14", "5"},
        {"cuboid", "edges", "1", "2"},
        {"cuboid", "area", "1", "2", "3"},
        {"--help", "sum"},
        {"sum", "--help"},
        {"-h", "sum", "1", "2", "3"},
        {"--version", "sum"},
        {"-V"},           // only the options that the usage names
        {"-help"},
        {"--versio"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const Captured r = run(args);
        EXPECT_EQ(r.status, 2);
        // Usage text on stdout could be mistaken for a result by a script, so it has to stay
        // empty.
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.err.starts_with("usage: lanzhou-math-cli")) << r.err;
    }
}

TEST_F(CliTest, ResultsAndPromptsFollowTheWindows) {
    // The second sum shows 32-bit wrapping: 100000 * (100000 + 100000) / 2 is 10000000000, and
    // less 2 * 4294967296 that leaves 1410065408. Text that is no number counts as 0, so "--help",
    // 1 and 2 give (0 + 1) * 2 / 2 = 1. An empty text is different: it yields a prompt and status
    // 1, and where several are empty only the first is named, as in the circle row that asks for
    // the radius and not for π.
    const struct {
        std::vector<std::string> args;
        int status;
        const char *out, *err;
    } cases[] = {
        {{"sum", "1", "100", "100"}, 0, "5050\n", ""},
        {{"sum", "100000", "100000", "100000"}, 0, "1410065408\n", ""},
        {{"sum", "1", "2", "2.5"}, 0, "3\n", ""},
        {{"first-term", "10", "4", "3"}, 0, "1\n", ""},
        {{"last-term", "1", "4", "3"}, 0, "10\n", ""},
        {{"rectangle", "perimeter", "3", "4"}, 0, "14\n", ""},
        {{"rectangle", "area", "-5", "1e3"}, 0, "-5000\n", ""},
        {{"triangle", "area", "6", "4"}, 0, "12\n", ""},
        {{"trapezoid", "area", "1", "2", "1"}, 0, "1.5\n", ""},
        {{"circle", "perimeter", "1"}, 0, "6.28\n", ""},  // π prefilled as 3.14
        {{"circle", "area", "2.5"}, 0, "19.625\n", ""},
        {{"circle", "area", "1", "3"}, 0, "3\n", ""},
        {{"cuboid", "edges", "0.1", "0.2", "0.3"}, 0, "2.4\n", ""},
        {{"cuboid", "surface", "2", "3", "4"}, 0, "52\n", ""},
        {{"cuboid", "volume", "１２．５", "abc", "1"}, 0, "0\n", ""},
        // Values are texts, never options.
        {{"sum", "--help", "1", "2"}, 0, "1\n", ""},
        {{"sum", "--version", "3", "2"}, 0, "3\n", ""},
        {{"rectangle", "area", "-h", "4"}, 0, "0\n", ""},
        {{"sum", "-", "-5", "2"}, 0, "-5\n", ""},
        // Empty boxes, found in the window's order.
        {{"sum", "", "", ""}, 1, "", "请输入首项\n"},
        {{"first-term", "10", "", ""}, 1, "", "请输入项数\n"},
        {{"last-term", "1", "4", ""}, 1, "", "请输入公差\n"},
        {{"rectangle", "area", "3", ""}, 1, "", "请输入宽\n"},
        {{"trapezoid", "area", "2", "4", ""}, 1, "", "请输入高\n"},
        {{"circle", "area", "1", ""}, 1, "", "请输入π值\n"},
        {{"circle", "area", "", ""}, 1, "", "请输入半径\n"},
        {{"cuboid", "volume", "2", "3", ""}, 1, "", "请输入高\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const Captured r = run(c.args);
        EXPECT_EQ(r.status, c.status);
        // Comparing both streams in full also catches a result printed along with a prompt.
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
    }
}

}  // namespace
}  // namespace lanzhou::tools
