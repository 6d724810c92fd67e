// The CLI started with its standard streams closed or on a full device: a
// lost result or prompt is a failure a script can see, and a closed stream
// never takes another stream's text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/cli_under_test.h"

namespace {

using lanzhou::testsupport::ChildSetup;
using lanzhou::testsupport::runCli;
using lanzhou::testsupport::Sink;

constexpr int lost = 3;

TEST(CliStreamsTest, LostOutputIsExitStatusThreeWithOneLineOnStderr) {
    const std::vector<std::string> sum{"sum", "1", "2", "3"};
    const std::vector<std::string> prompt{"last-term", "", "", ""};
    const std::vector<std::string> usageError{"triangle", "perimeter", "1", "2"};
    const struct {
        const char* name;
        std::vector<std::string> args;
        Sink out, err;
        int status;
        const char* message;
    } cases[] = {
        {"result to a full device", sum, Sink::Full, Sink::Pipe, lost,
         "lanzhou-math-cli: cannot write to standard output: No space left on device\n"},
        {"result to a closed stdout", sum, Sink::Closed, Sink::Pipe, lost,
         "lanzhou-math-cli: cannot write to standard output: Bad file descriptor\n"},
        // A reader that has gone is no signal that ends the process.
        {"result to a pipe whose reader has gone", sum, Sink::BrokenPipe, Sink::Pipe, lost,
         "lanzhou-math-cli: cannot write to standard output: Broken pipe\n"},
        {"usage to a pipe whose reader has gone", {"--help"}, Sink::BrokenPipe, Sink::Pipe, lost,
         "lanzhou-math-cli: cannot write to standard output: Broken pipe\n"},
        {"result with both pipes' readers gone", sum, Sink::BrokenPipe, Sink::BrokenPipe, lost, ""},
        {"prompt to a pipe whose reader has gone", prompt, Sink::Pipe, Sink::BrokenPipe, lost, ""},
        {"usage to a full device", {"--help"}, Sink::Full, Sink::Pipe, lost,
         "lanzhou-math-cli: cannot write to standard output: No space left on device\n"},
        // With stderr gone too, the exit status alone tells.
        {"result with both streams lost", sum, Sink::Full, Sink::Full, lost, ""},
        {"prompt to a full device", prompt, Sink::Pipe, Sink::Full, lost, ""},
        {"prompt to a closed stderr", prompt, Sink::Pipe, Sink::Closed, lost, ""},
        {"usage error to a closed stderr", usageError, Sink::Pipe, Sink::Closed, lost, ""},
        // Nothing is lost where the stream that failed had nothing to carry.
        {"prompt with stdout on a full device", prompt, Sink::Full, Sink::Pipe, 1, "请输入首项\n"},
        {"prompt with stdout closed", prompt, Sink::Closed, Sink::Pipe, 1, "请输入首项\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChildSetup setup;
        setup.out = c.out;
        setup.err = c.err;
        const auto run = runCli(c.args, setup);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.message);
    }
}

TEST(CliStreamsTest, ResultArrivesWhateverElseIsClosed) {
    const struct {
        const char* name;
        Sink err;
        bool closeInput;
    } cases[] = {
        {"stderr closed", Sink::Closed, false},
        {"stdin and stderr closed", Sink::Closed, true},
        {"stdin closed", Sink::Pipe, true},
        {"stderr on a full device", Sink::Full, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChildSetup setup;
        setup.err = c.err;
        setup.closeInput = c.closeInput;
        const auto run = runCli({"sum", "1", "2", "3"}, setup);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, "4\n");
        EXPECT_EQ(run.err, "");
    }
}

}  // namespace
