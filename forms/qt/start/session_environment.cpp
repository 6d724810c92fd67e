#include "forms/qt/start/session_environment.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string_view>

namespace lanzhou::forms::qt {

namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

// Qt takes a runtime directory that is a real directory of this user with
// mode 0700 and nothing else (it warns and falls back otherwise).
bool suitableRuntimeDirectory(const std::string& path) {
    struct stat status{};
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
           (status.st_mode & 07777) == 0700;
}

std::string temporaryFolder() {
    const std::string_view own = environment("TMPDIR");
    return own.empty() ? std::string("/tmp") : std::string(own);
}

std::optional<std::string> existingRuntimeDirectory() {
    std::string session = "/run/user/" + std::to_string(geteuid());
    if (suitableRuntimeDirectory(session)) return session;
    // Where Qt falls back to, left by an earlier Qt program.
    if (const passwd* user = getpwuid(geteuid())) {
        std::string fallback = temporaryFolder() + "/runtime-" + user->pw_name;
        if (suitableRuntimeDirectory(fallback)) return fallback;
    }
    return std::nullopt;
}

// libdbus finds the session bus in DBUS_SESSION_BUS_ADDRESS (an empty value
// counts as none) or as the socket $XDG_RUNTIME_DIR/bus; failing both it
// autolaunches one.
bool sessionBusFindable() {
    if (!environment("DBUS_SESSION_BUS_ADDRESS").empty()) return true;
    const std::string_view runtime = environment("XDG_RUNTIME_DIR");
    if (runtime.empty()) return false;
    struct stat status{};
    const std::string socket = std::string(runtime) + "/bus";
    return stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

}  // namespace

SessionEnvironment::SessionEnvironment() {
    // Qt creates a runtime directory that is named but missing, and its own
    // fallback where none is named.
    const std::string named(environment("XDG_RUNTIME_DIR"));
    struct stat status{};
    if (named.empty() || stat(named.c_str(), &status) != 0) {
        if (const std::optional<std::string> existing = existingRuntimeDirectory()) {
            setenv("XDG_RUNTIME_DIR", existing->c_str(), 1);
        } else {
            std::string pattern = temporaryFolder() + "/lanzhou-math-runtime-XXXXXX";
            if (mkdtemp(pattern.data())) {  // mode 0700
                privateRuntimeDirectory_ = pattern;
                namedRuntimeDirectory_ = named;
                setenv("XDG_RUNTIME_DIR", pattern.c_str(), 1);
            }
        }
    }
    if (!sessionBusFindable()) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

SessionEnvironment::~SessionEnvironment() { releaseRuntimeDirectory(); }

void SessionEnvironment::releaseRuntimeDirectory() {
    if (privateRuntimeDirectory_.empty()) return;
    rmdir(privateRuntimeDirectory_.c_str());
    if (namedRuntimeDirectory_.empty()) unsetenv("XDG_RUNTIME_DIR");
    else setenv("XDG_RUNTIME_DIR", namedRuntimeDirectory_.c_str(), 1);
    privateRuntimeDirectory_.clear();
}

}  // namespace lanzhou::forms::qt
