// Runs the built lanzhou-math-cli as its own process.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/cli_under_test.h"

namespace {

using lanzhou::testsupport::Captured;

// Leaves the set-up at its default, both streams on pipes, which is the one form that runChild
// accepts on Windows as well.
Captured runProgram(const std::vector<std::string>& args) { return lanzhou::testsupport::runCli(args); }

TEST(CliProcessTest, ReportsThroughStreamsAndExitCode) {
    // In the last row, numbers near 1e16 are 1/1024 apart with a 64-bit significand, so adding 1.1
    // keeps 1126/1024, and four times that is 4.3984375. With 53 bits the step is 2 and the answer
    // would be 8.
    const struct {
        std::vector<std::string> args;
        int status;
        const char *out, *err;
    } cases[] = {
        {{"sum", "1", "100", "100"}, 0, "5050\n", ""},
        {{"circle", "area", "2.5"}, 0, "19.625\n", ""},
        {{"cuboid", "volume", "１２．５", "2", "-0.5"}, 0, "-12.5\n", ""},
        // Non-ASCII arguments arrive whole on every system, a blank inside
        // one included; "请" is no number.
        {{"trapezoid", "area", "\u3000１", "请", "２ ３"}, 0, "1\n", ""},
        {{"last-term", "", "", ""}, 1, "", "请输入首项\n"},
        {{"circle", "perimeter", "1", ""}, 1, "", "请输入π值\n"},
        // Results that rest on the 64-bit rounding set up at start.
        {{"sum", "0.3", "0.1", "1534.9999999999998"}, 0, "307\n", ""},
        {{"circle", "area", "8.92015"}, 0, "249.8468987106\n", ""},
        {{"cuboid", "edges", "1e16", "1.1", "-1e16"}, 0, "4.3984375\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const Captured r = runProgram(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
    }
}

TEST(CliProcessTest, VersionGoesToStdout) {
    const Captured r = runProgram({"--version"});
    EXPECT_EQ(r.status, 0);
    // LANZHOU_VERSION must be a string literal, because it is joined to its neighbours at compile
    // time. Only the start is compared, so the lines after the version can change freely.
    EXPECT_TRUE(r.out.starts_with("lanzhou-math-cli (岚舟数学工具集) " LANZHOU_VERSION "\n")) << r.out;
    EXPECT_EQ(r.err, "");
}

TEST(CliProcessTest, UsageGoesToStdoutOnHelpAndToStderrOnError) {
    const Captured help = runProgram({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("usage: lanzhou-math-cli")) << help.out;
    EXPECT_EQ(help.err, "");

    // One call has no arguments at all; the other names a known command with a goal it lacks.
    for (const auto& args : {std::vector<std::string>{}, std::vector<std::string>{"triangle", "perimeter", "1", "2"}}) {
        SCOPED_TRACE(testing::PrintToString(args));
        const Captured r = runProgram(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        // The text must match the help output byte for byte; only the stream and the exit code
        // differ.
        EXPECT_EQ(r.err, help.out);
    }
}

}  // namespace
