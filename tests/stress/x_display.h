#pragma once
// A private X display (Xvfb) for one test, and the program's windows on it.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/stress/child_process.h"

namespace lanzhou::stress {

class XDisplay {
public:
    // Starts Xvfb on a free display number; nothing when Xvfb is missing or fails.
    static std::optional<XDisplay> start();
    XDisplay(XDisplay&&) noexcept = default;
    ~XDisplay() = default;

    const std::string& name() const { return name_; }  // ":12"
    // Ends the server at once (SIGKILL), as when a display goes away.
    void kill();

    // The first visible top-level window of process `pid`, waited for.
    std::optional<std::string> waitForWindow(pid_t pid, std::chrono::milliseconds timeout) const;
    // Gives the window the focus and presses a key there (through XTEST).
    bool pressKey(const std::string& window, const std::string& key) const;
    // The window's image as ImageMagick's convert sees it after `operations`,
    // described by the last of them ("-format", "%k", say); "" on failure.
    std::string describeImage(const std::string& window, const std::vector<std::string>& operations) const;

private:
    XDisplay(Child server, std::string name) : server_(std::move(server)), name_(std::move(name)) {}
    Child server_;
    std::string name_;
};

}  // namespace lanzhou::stress
