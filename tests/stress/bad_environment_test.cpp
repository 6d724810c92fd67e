// The program started under environments that a desktop can throw at it.
// Each either works (its window comes up, Esc ends it with exit code 0) or
// ends at once with one clear line on stderr and a defined exit code; it is
// never killed by a signal (no core dump). The program is the one this
// build produced, so the sanitizer build checks these paths too.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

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

// The program comes up on `display` and Esc in its window ends it with exit code 0.
void expectWorks(XDisplay& display, const Environment& environment) {
    std::optional<Child> child = Child::start({program}, environment);
    ASSERT_TRUE(child) << "cannot start " << program;
    const std::optional<std::string> window = display.waitForWindow(child->pid(), startLimit);
    if (!window) {
        const Ending ending = child->wait(1ms);
        FAIL() << "no window came up; " << report(ending, *child);
    }
    EXPECT_TRUE(display.pressKey(*window, "Escape"));
    const Ending ending = child->wait(endLimit);
    EXPECT_TRUE(ending.exited && ending.code == 0) << report(ending, *child);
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
