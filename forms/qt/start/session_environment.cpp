#include "forms/qt/start/session_environment.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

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

// A private empty directory in $TMPDIR, or in /tmp where $TMPDIR names no
// folder one can be made in; empty when neither works.
std::string makePrivateDirectory() {
    std::vector<std::string> folders{temporaryFolder()};
    if (folders.front() != "/tmp") folders.emplace_back("/tmp");
    for (const std::string& folder : folders) {
        std::string pattern = folder + "/lanzhou-math-runtime-XXXXXX";
        if (mkdtemp(pattern.data())) return pattern;  // mode 0700
    }
    return {};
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

// The entries of a bus address list other than "autolaunch:" ones, which
// would start a daemon of their own, in their order.
std::string withoutAutolaunch(std::string_view addresses) {
    std::string kept;
    while (!addresses.empty()) {
        const std::size_t end = std::min(addresses.find(';'), addresses.size());
        const std::string_view entry = addresses.substr(0, end);
        if (!entry.empty() && !entry.starts_with("autolaunch:")) {
            if (!kept.empty()) kept += ';';
            kept += entry;
        }
        addresses.remove_prefix(std::min(end + 1, addresses.size()));
    }
    return kept;
}

// libdbus finds the session bus in DBUS_SESSION_BUS_ADDRESS (an empty value
// counts as none) or as the socket $XDG_RUNTIME_DIR/bus; failing both it
// autolaunches one. An address that asks for autolaunching counts as none:
// its entries are dropped from the variable.
bool sessionBusFindable() {
    const std::string named(environment("DBUS_SESSION_BUS_ADDRESS"));
    const std::string usable = withoutAutolaunch(named);
    if (!usable.empty()) {
        if (usable != named) setenv("DBUS_SESSION_BUS_ADDRESS", usable.c_str(), 1);
        return true;
    }
    const std::string_view runtime = environment("XDG_RUNTIME_DIR");
    if (runtime.empty()) return false;
    struct stat status{};
    const std::string socket = std::string(runtime) + "/bus";
    return stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

}  // namespace

SessionEnvironment::SessionEnvironment() {
    // Qt creates a runtime directory that is named but missing, and its own
    // fallback where none is named or the one named is not this user's
    // private directory (it would set the mode of one that is this user's).
    const std::string named(environment("XDG_RUNTIME_DIR"));
    if (named.empty() || !suitableRuntimeDirectory(named)) {
        if (const std::optional<std::string> existing = existingRuntimeDirectory()) {
            setenv("XDG_RUNTIME_DIR", existing->c_str(), 1);
        } else if (std::string made = makePrivateDirectory(); !made.empty()) {
            privateRuntimeDirectory_ = made;
            namedRuntimeDirectory_ = named;
            setenv("XDG_RUNTIME_DIR", made.c_str(), 1);
        } else {
            // Qt's fallback cannot be made either where no private one can.
            unsetenv("XDG_RUNTIME_DIR");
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
