// The program started under environments that a desktop can throw at it.
// Each either works (its window comes up, Esc ends it with exit code 0) or
// ends at once with one clear line on stderr and a defined exit code; it is
// never killed by a signal (no core dump). The program is the one this
// build produced, so the sanitizer build checks these paths too.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/stress/child_process.h"
#include "tests/stress/x_display.h"

namespace lanzhou::stress {
namespace {

using namespace std::chrono_literals;

const std::string program = LANZHOU_PROGRAM_PATH;
// Generous: the sanitizer build starts several times slower.
constexpr auto startLimit = 60s;
constexpr auto endLimit = 30s;

// A private runtime directory, fonts configuration and the like, removed at the end.
class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern = std::filesystem::temp_directory_path() / "lanzhou-env-XXXXXX";
        path_ = mkdtemp(pattern.data());
        chmod(path_.c_str(), 0700);  // Qt accepts a runtime directory only when it is private
    }
    ~ScratchDirectory() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The environment of a plain desktop session on `display`, nothing inherited
// that chooses a platform or a session type.
Environment sessionOn(const std::string& display, const ScratchDirectory& scratch) {
    Environment environment;
    environment.unset("QT_QPA_PLATFORM").unset("WAYLAND_DISPLAY").unset("XDG_SESSION_TYPE");
    environment.set("XDG_RUNTIME_DIR", scratch.path().string());
    if (display.empty()) {
        environment.unset("DISPLAY");
    } else {
        environment.set("DISPLAY", display);
    }
    return environment;
}

std::string report(const Ending& ending, const Child& child) {
    return ending.describe() + "\nstderr:\n" + child.errors();
}

// How the program is started: its command line after its name, and the
// standard streams it starts without.
struct Launch {
    std::vector<std::string> arguments;
    std::vector<int> closedStreams;
};

// The program's window on `display`, once it is up; nothing (and a failure)
// when the program ends or shows none.
std::optional<std::string> expectWindow(XDisplay& display, Child& child) {
    const std::optional<std::string> window = display.waitForWindow(child.pid(), startLimit);
    if (!window) {
        const Ending ending = child.wait(1ms);
        ADD_FAILURE() << "no window came up; " << report(ending, child);
    }
    return window;
}

// Esc in the window ends the program with exit code 0.
void expectEndsOnEscape(XDisplay& display, Child& child, const std::string& window) {
    EXPECT_TRUE(display.pressKey(window, "Escape"));
    const Ending ending = child.wait(endLimit);
    EXPECT_TRUE(ending.exited && ending.code == 0) << report(ending, child);
}

// The program comes up on `display` and Esc in its window ends it with exit code 0.
void expectWorks(XDisplay& display, const Environment& environment, const Launch& launch = {}) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), launch.arguments.begin(), launch.arguments.end());
    std::optional<Child> child = Child::start(argv, environment, {}, launch.closedStreams);
    ASSERT_TRUE(child) << "cannot start " << program;
    if (const std::optional<std::string> window = expectWindow(display, *child))
        expectEndsOnEscape(display, *child, *window);
}

// The program ends by itself with `code` and exactly one line on stderr.
void expectOneLineAndCode(const Environment& environment, int code, const std::string& line) {
    std::optional<Child> child = Child::start({program}, environment);
    ASSERT_TRUE(child) << "cannot start " << program;
    const Ending ending = child->wait(endLimit);
    ASSERT_TRUE(ending.exited) << report(ending, *child);
    EXPECT_EQ(ending.code, code) << report(ending, *child);
    const std::vector<std::string> lines = linesOf(child->errors());
    ASSERT_EQ(lines.size(), 1u) << report(ending, *child);
    EXPECT_EQ(lines[0].rfind(line, 0), 0u) << lines[0];
}

std::optional<XDisplay> startDisplay() {
    std::optional<XDisplay> display = XDisplay::start();
    if (!display) ADD_FAILURE() << "Xvfb is missing or did not start (package xvfb)";
    return display;
}

TEST(BadEnvironment, NoDisplayEndsWithOneLineAndExitCode255) {
    ScratchDirectory scratch;
    expectOneLineAndCode(sessionOn("", scratch), 255, "lanzhou-math: cannot open display: DISPLAY is not set");
}

TEST(BadEnvironment, ADisplayNobodyServesEndsWithOneLineAndExitCode255) {
    ScratchDirectory scratch;
    expectOneLineAndCode(sessionOn(":64999", scratch), 255, "lanzhou-math: cannot open display \":64999\"");
}

// What the environment names is quoted with its control characters written
// out: an escape sequence in DISPLAY must not reach the terminal.
TEST(BadEnvironment, ControlCharactersFromTheEnvironmentAreWrittenOut) {
    ScratchDirectory scratch;
    Environment noDisplay = sessionOn("", scratch);
    const struct {
        const char* name;
        Environment environment;
        const char* line;
    } cases[] = {
        {"DISPLAY", sessionOn("\x1b[31m:64999", scratch), "lanzhou-math: cannot open display \"\\x1b[31m:64999\""},
        {"QT_QPA_PLATFORM", Environment(noDisplay).set("QT_QPA_PLATFORM", "bogus\x1b[7m\x07"),
         "lanzhou-math: cannot open display: no Qt platform plugin \"bogus\\x1b[7m\\x07\" is installed"},
        {"WAYLAND_DISPLAY",
         Environment(noDisplay).set("QT_QPA_PLATFORM", "wayland").set("WAYLAND_DISPLAY", "/nowhere/\x1b[2J\x9b"),
         "lanzhou-math: cannot open display \"/nowhere/\\x1b[2J\\x9b\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectOneLineAndCode(c.environment, 255, c.line);
    }
}

// A Wayland session without Qt's Wayland plugin and without XWayland.
TEST(BadEnvironment, AWaylandSessionWithoutAnyDisplayEndsWithOneLine) {
    ScratchDirectory scratch;
    Environment environment = sessionOn("", scratch);
    environment.set("XDG_SESSION_TYPE", "wayland").set("WAYLAND_DISPLAY", "wayland-lanzhou-none");
    expectOneLineAndCode(environment, 255, "lanzhou-math: ");
}

// A platform named explicitly whose plugin is not installed.
TEST(BadEnvironment, AnUnknownPlatformEndsWithOneLine) {
    ScratchDirectory scratch;
    Environment environment = sessionOn("", scratch);
    environment.set("QT_QPA_PLATFORM", "bogus");
    expectOneLineAndCode(environment, 255, "lanzhou-math: ");
}

// A platform whose plugin loads but cannot start (eglfs without a DRM
// device): Qt's own abort becomes one line and exit code 255.
TEST(BadEnvironment, APlatformThatCannotStartEndsWithOneLine) {
    if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "this machine has a DRM device; eglfs may start";
    ScratchDirectory scratch;
    Environment environment = sessionOn("", scratch);
    environment.set("QT_QPA_PLATFORM", "eglfs");
    expectOneLineAndCode(environment, 255, "lanzhou-math: cannot start: ");
}

TEST(BadEnvironment, WithoutANotificationAreaTheProgramWorks) {
    ScratchDirectory scratch;
    std::optional<XDisplay> display = startDisplay();  // a bare Xvfb has no tray host
    ASSERT_TRUE(display.has_value()) << "Xvfb could not be started";
    expectWorks(*display, sessionOn(display->name(), scratch));
}

TEST(BadEnvironment, WithoutACjkFontTheProgramWorks) {
    ScratchDirectory scratch;
    std::optional<XDisplay> display = startDisplay();
    ASSERT_TRUE(display.has_value()) << "Xvfb could not be started";
    // A font configuration that knows DejaVu only.
    const auto conf = scratch.path() / "fonts.conf";
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                        << "<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir>"
                        << "<cachedir>" << (scratch.path() / "cache").string() << "</cachedir></fontconfig>\n";
    Environment environment = sessionOn(display->name(), scratch);
    environment.set("FONTCONFIG_FILE", conf.string());
    const std::string cjk = runForOutput({"fc-list", ":lang=zh", "family"}, environment);
    ASSERT_EQ(cjk, "") << "the restricted configuration still offers CJK fonts";
    ASSERT_NE(runForOutput({"fc-list", ":", "family"}, environment), "") << "no font at all; DejaVu missing?";
    expectWorks(*display, environment);
}

// /proc takes no new directories, not even from root.
TEST(BadEnvironment, WithAnUnwritableHomeTheProgramWorks) {
    ScratchDirectory scratch;
    std::optional<XDisplay> display = startDisplay();
    ASSERT_TRUE(display.has_value()) << "Xvfb could not be started";
    Environment environment = sessionOn(display->name(), scratch);
    environment.set("HOME", "/proc/lanzhou-home")
        .unset("XDG_CONFIG_HOME")
        .unset("XDG_CACHE_HOME")
        .unset("XDG_DATA_HOME")
        .unset("XDG_STATE_HOME");
    expectWorks(*display, environment);
}

TEST(BadEnvironment, WithoutXdgRuntimeDirTheProgramWorks) {
    ScratchDirectory scratch;
    std::optional<XDisplay> display = startDisplay();
    ASSERT_TRUE(display.has_value()) << "Xvfb could not be started";
    Environment environment = sessionOn(display->name(), scratch);
    environment.unset("XDG_RUNTIME_DIR");
    expectWorks(*display, environment);
}

// Started with standard streams closed, the program must not hand their
// numbers on: the X connection on descriptor 2 would take every later warning
// into its protocol stream. Qt's platform messages are switched on so that
// warnings do come after the connection is open.
TEST(BadEnvironment, WithClosedStandardStreamsTheProgramWorks) {
    const std::vector<std::vector<int>> cases = {{2}, {0, 1, 2}, {0}, {1}};
    for (const std::vector<int>& closed : cases) {
        SCOPED_TRACE("closed: " + ::testing::PrintToString(closed));
        ScratchDirectory scratch;
        std::optional<XDisplay> display = startDisplay();
        ASSERT_TRUE(display.has_value()) << "Xvfb could not be started";
        Environment environment = sessionOn(display->name(), scratch);
        environment.unset("XDG_RUNTIME_DIR").set("QT_LOGGING_RULES", "qt.qpa.*=true");
        expectWorks(*display, environment, {{}, closed});
    }
}

// Every file under `root`, as paths relative to it.
std::set<std::string> filesUnder(const std::filesystem::path& root) {
    std::set<std::string> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        files.insert(std::filesystem::relative(it->path(), root).string());
    }
    return files;
}

// The running processes whose environment holds `entry`: whatever a child
// started inherits it, even once it has left the child's process group.
std::vector<std::string> processesCarrying(const std::string& entry) {
    std::vector<std::string> found;
    std::error_code error;
    for (const auto& process : std::filesystem::directory_iterator("/proc", error)) {
        std::ifstream in(process.path() / "environ", std::ios::binary);
        for (std::string variable; std::getline(in, variable, '\0');) {
            if (variable != entry) continue;
            std::ifstream command(process.path() / "cmdline", std::ios::binary);
            std::string name;
            std::getline(command, name, '\0');
            found.push_back(process.path().filename().string() + " " + name);
            break;
        }
    }
    return found;
}

// Ends what processesCarrying() found, so that a failed run leaves no daemon
// on the machine.
void endProcesses(const std::vector<std::string>& found) {
    for (const std::string& process : found) kill(std::stoi(process), SIGTERM);
}

// Without a session bus libdbus would autolaunch one (dbus-launch: a daemon
// that stays, files under ~/.dbus), and without a runtime directory it may
// use Qt would create $TMPDIR/runtime-$USER (or the runtime directory named,
// when it is missing); the program leaves none of them behind, whatever the
// session got wrong.
TEST(BadEnvironment, WithoutSessionBusOrRuntimeDirNothingIsLeftBehind) {
    struct Paths {
        std::filesystem::path home, temporary;
    };
    const struct {
        const char* name;
        std::function<void(Environment&, const Paths&)> spoil;
    } cases[] = {
        {"XDG_RUNTIME_DIR unset", [](Environment&, const Paths&) {}},
        {"XDG_RUNTIME_DIR names a missing directory",
         [](Environment& environment, const Paths& paths) {
             environment.set("XDG_RUNTIME_DIR", (paths.temporary / "runtime-gone").string());
         }},
        {"XDG_RUNTIME_DIR names a directory of another user, open to all",
         [](Environment& environment, const Paths& paths) {
             const auto foreign = paths.temporary / "runtime-foreign";
             std::filesystem::create_directory(foreign);
             ASSERT_EQ(chown(foreign.c_str(), 65534, 65534), 0) << "cannot give the directory away";
             chmod(foreign.c_str(), 0777);
             environment.set("XDG_RUNTIME_DIR", foreign.string());
         }},
        {"XDG_RUNTIME_DIR names a missing directory and TMPDIR a file",
         [](Environment& environment, const Paths& paths) {
             const auto file = paths.temporary / "not-a-folder";
             std::ofstream(file) << "x";
             environment.set("TMPDIR", file.string())
                 .set("XDG_RUNTIME_DIR", (paths.temporary / "runtime-gone").string());
         }},
        {"DBUS_SESSION_BUS_ADDRESS asks for an autolaunched bus",
         [](Environment& environment, const Paths&) { environment.set("DBUS_SESSION_BUS_ADDRESS", "autolaunch:"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string_view(c.name).find("another user") != std::string_view::npos && geteuid() != 0) {
            std::cout << "[ SKIPPED  ] " << c.name << ": only root can give a directory away\n";
            continue;
        }
        ScratchDirectory scratch;
        std::optional<XDisplay> display = startDisplay();
        ASSERT_TRUE(display.has_value()) << "Xvfb could not be started";
        const Paths paths{scratch.path() / "home", scratch.path() / "tmp"};
        std::filesystem::create_directories(paths.home / "existing");
        std::filesystem::create_directories(paths.temporary);
        const std::string run = scratch.path().filename().string();
        const std::string mark = "LANZHOU_STRESS_RUN=" + run;
        Environment environment = sessionOn(display->name(), scratch);
        environment.unset("XDG_RUNTIME_DIR")
            .unset("DBUS_SESSION_BUS_ADDRESS")
            .unset("XDG_CONFIG_HOME")
            .unset("XDG_CACHE_HOME")
            .unset("XDG_DATA_HOME")
            .unset("XDG_STATE_HOME")
            .set("HOME", paths.home.string())
            .set("TMPDIR", paths.temporary.string())
            .set("LANZHOU_STRESS_RUN", run);
        c.spoil(environment, paths);
        const std::set<std::string> homeBefore = filesUnder(paths.home);
        const std::set<std::string> temporaryBefore = filesUnder(paths.temporary);
        const auto expectNothingLeft = [&](const std::string& after) {
            EXPECT_EQ(filesUnder(paths.home), homeBefore) << after;
            EXPECT_EQ(filesUnder(paths.temporary), temporaryBefore) << after;
            const std::vector<std::string> left = processesCarrying(mark);
            EXPECT_EQ(left, std::vector<std::string>{}) << after;
            endProcesses(left);
        };
        expectWorks(*display, environment);
        expectNothingLeft("after a run");

        // eglfs without a DRM device loads but cannot start.
        if (std::filesystem::exists("/dev/dri")) continue;
        environment.set("QT_QPA_PLATFORM", "eglfs");
        std::optional<Child> child = Child::start({program}, environment);
        ASSERT_TRUE(child);
        const Ending ending = child->wait(endLimit);
        EXPECT_TRUE(ending.exited && ending.code == 255) << report(ending, *child);
        expectNothingLeft("after a start that failed");
    }
}

// Qt's own options (-stylesheet FILE, -platform NAME, ...) never reach Qt:
// a style sheet that paints everything red leaves the window as it is, and
// a platform that does not exist does not stop the start.
TEST(BadEnvironment, QtsOwnCommandLineOptionsAreIgnored) {
    ScratchDirectory scratch;
    std::optional<XDisplay> display = startDisplay();
    ASSERT_TRUE(display.has_value()) << "Xvfb could not be started";
    const auto sheet = scratch.path() / "red.qss";
    std::ofstream(sheet) << "* { background-color: rgb(255, 0, 0); color: rgb(255, 0, 0); }\n";
    const Environment environment = sessionOn(display->name(), scratch);

    std::optional<Child> child =
        Child::start({program, "-stylesheet", sheet.string(), "-reverse"}, environment);
    ASSERT_TRUE(child) << "cannot start " << program;
    const std::optional<std::string> window = expectWindow(*display, *child);
    ASSERT_TRUE(window);
    // Once drawn (text and frames give many colours), count the red pixels.
    const auto deadline = std::chrono::steady_clock::now() + startLimit;
    while (std::stoi("0" + display->describeImage(*window, {"-format", "%k"})) < 16 &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(100ms);
    }
    const std::string red =
        display->describeImage(*window, {"-fuzz", "10%", "-fill", "black", "+opaque", "rgb(255,0,0)",
                                         "-format", "%[fx:mean]"});
    ASSERT_NE(red, "") << "ImageMagick's import and convert are needed";
    EXPECT_EQ(std::stod(red), 0.0) << "share of red pixels";
    expectEndsOnEscape(*display, *child, *window);

    expectWorks(*display, environment, {{"-platform", "nonsense"}, {}});
}

TEST(BadEnvironment, ADisplayThatGoesAwayEndsTheProgramWithOneLineAndExitCode1) {
    ScratchDirectory scratch;
    std::optional<XDisplay> display = startDisplay();
    ASSERT_TRUE(display.has_value()) << "Xvfb could not be started";
    std::optional<Child> child = Child::start({program}, sessionOn(display->name(), scratch));
    ASSERT_TRUE(child);
    ASSERT_TRUE(display->waitForWindow(child->pid(), startLimit)) << child->errors();
    display->kill();
    const Ending ending = child->wait(endLimit);
    ASSERT_TRUE(ending.exited) << report(ending, *child);
    EXPECT_EQ(ending.code, 1) << report(ending, *child);
    const std::vector<std::string> lines = linesOf(child->errors());
    ASSERT_EQ(lines.size(), 1u) << report(ending, *child);
    EXPECT_EQ(lines[0], "The X11 connection broke (error 1). Did the X11 server die?");
}

}  // namespace
}  // namespace lanzhou::stress
