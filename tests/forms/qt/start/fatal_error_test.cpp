// The fatal toolkit error and the program's start without a display: both end
// the process with exit code -1 (255), after one clear line on stderr.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "display_probe_launch.h"  // generated: displayProbeLaunch, the emulator's words and the probe
#include "forms/properties.h"
#include "tests/forms/qt/fixture_test.h"

// Checks how the process ends when the toolkit or the display fails. The toolkit cases are death
// tests: the failing call runs in a child process, whose exit code and stderr are matched. The
// display cases start a separate probe program through runProbe, which builds the child's
// environment from environ, collects its stderr through a pipe and returns it with the wait
// status.
extern char** environ;

namespace lanzhou::forms::qt::fixtures {
namespace {

class FatalErrorTest : public FixtureTest {};

TEST_F(FatalErrorTest, AKindPropertyOfAWindowThatIsNotOpenIsFatal) {
    EXPECT_EXIT(readText(toolkit(), panel::window, panel::plain, edit::Content), testing::ExitedWithCode(255),
                "运行时出错!");
    EXPECT_EXIT(writeText(toolkit(), panel::window, panel::plain, edit::Content, "x"),
                testing::ExitedWithCode(255), "运行时出错!");
}

TEST_F(FatalErrorTest, AUnitOrWindowThatDoesNotExistIsFatal) {
    // With the panel open, the unknown unit, window or property number is the only thing wrong in
    // each call below.
    toolkit().loadStartupWindow(panel::window);
    EXPECT_EXIT(readBool(toolkit(), panel::window, UnitId{0x16019999}, prop::Visible), testing::ExitedWithCode(255),
                "运行时出错!");
    EXPECT_EXIT(readBool(toolkit(), {WindowId{0x52019999}, UnitId{0x06019999}}, UnitId{0x06019999}, prop::Visible),
                testing::ExitedWithCode(255), "运行时出错!");
    EXPECT_EXIT(toolkit().writeProperty(panel::window, panel::plain, 99, 1), testing::ExitedWithCode(255),
                "运行时出错!");
}

TEST_F(FatalErrorTest, AStartupWindowThatCannotBeCreatedIsFatalAndShowsTheMessage) {
    EXPECT_EXIT(
        {
            whenMessageBox([](const std::string& text) {
                // rfind with position 0 is a prefix test. The handler is installed before the load
                // and writes to the child's stderr, so the pattern can require the error line
                // first and the box after it.
                if (text.rfind("运行时出错!", 0) == 0) std::fputs("box shown\n", stderr);
            });
            toolkit().loadStartupWindow({WindowId{0x52019999}, UnitId{0x06019999}});
        },
        testing::ExitedWithCode(255), "运行时出错![^\n]*\n(.|\n)*box shown");
}

struct ProbeRun {
    // This is the raw waitpid status, to be read with WIFEXITED and WEXITSTATUS. It stays 0 if the
    // spawn failed, which runProbe reports itself.
    int status = 0;
    std::string errors;
};

// Runs the probe program with the environment less `unset`, plus `set`.
ProbeRun runProbe(const std::vector<std::string>& unset, const std::vector<std::string>& set) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable(*entry);
        const std::string name = variable.substr(0, variable.find('='));
        bool dropped = std::find(unset.begin(), unset.end(), name) != unset.end();
        for (const std::string& replacement : set) {
            // A name that is about to be set is dropped too, so it does not occur twice. With an
            // inherited QT_QPA_PLATFORM=xcb and offscreen in `set`, only the offscreen entry
            // remains.
            dropped = dropped || replacement.substr(0, replacement.find('=')) == name;
        }
        if (!dropped) environment.push_back(variable);
    }
    environment.insert(environment.end(), set.begin(), set.end());
    std::vector<char*> envp;
    // The pointers lead into the strings of `environment`, which must not change or go away before
    // the spawn.
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);

    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<std::string> words(std::begin(displayProbeLaunch), std::end(displayProbeLaunch));
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    ProbeRun run;
    // posix_spawn does not search PATH, so the first word must be a usable path. It returns the
    // error number instead of setting errno.
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to close its write end, or the read loop below would never see the end of the
    // stream.
    close(pipeEnds[1]);
    EXPECT_EQ(spawned, 0) << std::strerror(spawned);
    char buffer[512];
    // The pipe is drained before waiting: a child that filled it would block on its write and
    // never exit.
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) run.errors.append(buffer, size_t(got));
    close(pipeEnds[0]);
    // After a failed spawn `child` may still be 0, and waitpid would take that as any child in the
    // process group.
    if (spawned == 0) waitpid(child, &run.status, 0);
    return run;
}

TEST(NoDisplayTest, StartingWithoutAUsableDisplayPrintsOneLineAndExitsWith255) {
    // These are removed for each case, so the result does not depend on the session the tests run
    // in.
    const std::vector<std::string> session{"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"};
    const struct {
        const char* what;
        std::vector<std::string> set;
    } cases[] = {
        {"no DISPLAY", {}},
        {"a display nobody serves", {"DISPLAY=:987"}},
        {"xcb named, no server", {"DISPLAY=:987", "QT_QPA_PLATFORM=xcb"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ProbeRun run = runProbe(session, c.set);
        ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal " << WTERMSIG(run.status) << ": " << run.errors;
        EXPECT_EQ(WEXITSTATUS(run.status), 255);
        EXPECT_EQ(run.errors.rfind("lanzhou-math: cannot open display", 0), 0u) << run.errors;
        // Exactly one newline means that no further line, such as one from Qt itself, accompanies
        // the message.
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    }
}

TEST(NoDisplayTest, TheProgramRunsAndEndsWithZeroWhereADisplayOpens) {
    // Nothing needs unsetting, as runProbe replaces an inherited platform name; the offscreen
    // plug-in needs no display server.
    const ProbeRun run = runProbe({}, {"QT_QPA_PLATFORM=offscreen"});
    ASSERT_TRUE(WIFEXITED(run.status)) << run.errors;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.errors;
}

}  // namespace
}  // namespace lanzhou::forms::qt::fixtures
