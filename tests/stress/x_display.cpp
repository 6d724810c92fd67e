/*
 * Runs an Xvfb server as a child process and works on its windows through short-lived command-line
 * tools. start() learns the display number over a pipe and returns an object holding both the
 * server and its name; the window methods hand that name to their tools as DISPLAY. The id that
 * waitForWindow() finds is what pressKey() and describeImage() take.
 */
#include "tests/stress/x_display.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <thread>

namespace lanzhou::stress {

std::optional<XDisplay> XDisplay::start() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return std::nullopt;
    const std::string writeFd = std::to_string(pipeFds[1]);
    std::optional<Child> server = Child::start(
        {"Xvfb", "-displayfd", writeFd, "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"},
        Environment(), {pipeFds[1]});
    // With the parent's copy of the write end closed, a server that exits early gives end of file,
    // which ends the loop below.
    close(pipeFds[1]);
    if (!server) {
        close(pipeFds[0]);
        return std::nullopt;
    }
    // Xvfb writes the display number it took once it listens.
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd ready{pipeFds[0], POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0) {
            if (!server->running()) break;
            continue;
        }
        char c;
        // Bytes are gathered up to the newline: "12\n" leaves "12", so the name becomes ":12".
        if (read(pipeFds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(pipeFds[0]);
    if (number.empty()) return std::nullopt;
    return XDisplay(std::move(*server), ":" + number);
}

void XDisplay::kill() { server_.signal(SIGKILL); server_.wait(std::chrono::seconds(10)); }

std::optional<std::string> XDisplay::waitForWindow(pid_t pid, std::chrono::milliseconds timeout) const {
    Environment environment;
    environment.set("DISPLAY", name_);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The timeout is checked only between searches, so a slow search can overrun it, and a timeout
    // of zero searches not even once.
    while (std::chrono::steady_clock::now() < deadline) {
        const std::vector<std::string> windows = linesOf(
            runForOutput({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid)}, environment,
                         std::chrono::seconds(10)));
        if (!windows.empty()) return windows.front();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::nullopt;
}

bool XDisplay::pressKey(const std::string& window, const std::string& key) const {
    Environment environment;
    environment.set("DISPLAY", name_);
    std::optional<Child> focus = Child::start({"xdotool", "windowfocus", "--sync", window}, environment);
    // The key command names no window and reaches whichever has the focus, so it is sent only
    // after the focus change succeeded.
    if (!focus || focus->wait(std::chrono::seconds(10)).code != 0) return false;
    std::optional<Child> press = Child::start({"xdotool", "key", key}, environment);
    return press && press->wait(std::chrono::seconds(10)).code == 0;
}

std::string XDisplay::describeImage(const std::string& window, const std::vector<std::string>& operations) const {
    std::string pipeline = "import -window '" + window + "' png:- | convert png:-";
    for (const std::string& operation : operations) pipeline += " '" + operation + "'";
    pipeline += " info:";
    Environment environment;
    environment.set("DISPLAY", name_);
    return runForOutput({"sh", "-c", pipeline}, environment);
}

}  // namespace lanzhou::stress
