// Runs the built lanzhou-math-cli as its own process.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <string>
#include <vector>

namespace {

struct Captured {
    int status = -1;  // exit code, or -1 when the process did not exit normally
    std::string out, err;
};

// Spawns the program with args and collects stdout and stderr separately,
// reading both pipes as they fill so neither can block the child.
Captured runProgram(const std::vector<std::string>& args) {
    std::vector<std::string> argvStrings{LANZHOU_CLI_PATH};
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& s : argvStrings) {
        argv.push_back(s.data());
    }
    argv.push_back(nullptr);

    int outPipe[2], errPipe[2];
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe2 failed";
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(outPipe[1]);
    close(errPipe[1]);

    Captured run;
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0];
        close(outPipe[0]);
        close(errPipe[0]);
        return run;
    }
    std::array<pollfd, 2> fds{{{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}}};
    std::array<std::string*, 2> sinks{&run.out, &run.err};
    int open = 2;
    while (open > 0) {
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int waitStatus = 0;
    while (waitpid(pid, &waitStatus, 0) < 0 && errno == EINTR) {
    }
    run.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    return run;
}

TEST(CliProcessTest, ReportsThroughStreamsAndExitCode) {
    const struct {
        std::vector<std::string> args;
        int status;
        const char *out, *err;
    } cases[] = {
        {{"sum", "1", "100", "100"}, 0, "5050\n", ""},
        {{"circle", "area", "2.5"}, 0, "19.625\n", ""},
        {{"cuboid", "volume", "１２．５", "2", "-0.5"}, 0, "-12.5\n", ""},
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
    EXPECT_TRUE(r.out.starts_with("lanzhou-math-cli (岚舟数学工具集) " LANZHOU_VERSION "\n")) << r.out;
    EXPECT_EQ(r.err, "");
}

TEST(CliProcessTest, UsageGoesToStdoutOnHelpAndToStderrOnError) {
    const Captured help = runProgram({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("usage: lanzhou-math-cli")) << help.out;
    EXPECT_EQ(help.err, "");

    for (const auto& args : {std::vector<std::string>{}, std::vector<std::string>{"triangle", "perimeter", "1", "2"}}) {
        SCOPED_TRACE(testing::PrintToString(args));
        const Captured r = runProgram(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, help.out);
    }
}

}  // namespace
