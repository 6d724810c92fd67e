#pragma once
// What Qt finds of the desktop session as the application object starts: a
// runtime directory and a session bus only where the session has them, so
// that the program creates no directory and starts no daemon of its own.
//
// Without XDG_RUNTIME_DIR Qt warns and creates $TMPDIR/runtime-$USER, which
// outlives the program; without a session bus libdbus "autolaunches" one
// (dbus-launch: a daemon that outlives the program and files under
// ~/.dbus/session-bus). Where a bus exists the tray, accessibility and input
// methods use it as before.

#include <string>

namespace lanzhou::forms::qt {

class SessionEnvironment {
public:
    // Sets XDG_RUNTIME_DIR where it is unset or names no private directory
    // of this user: to the session's directory (/run/user/UID) or Qt's own
    // fallback when either exists, else to a private empty directory (in
    // $TMPDIR, or /tmp) kept until releaseRuntimeDirectory(). Drops
    // "autolaunch:" entries from DBUS_SESSION_BUS_ADDRESS and sets it to
    // "disabled:" (a transport libdbus does not know, so connecting fails at
    // once) where no session bus can be found.
    SessionEnvironment();
    ~SessionEnvironment();
    SessionEnvironment(const SessionEnvironment&) = delete;
    SessionEnvironment& operator=(const SessionEnvironment&) = delete;

    // Removes a private runtime directory and gives XDG_RUNTIME_DIR back its
    // former value (or none). Call it once the application object has
    // started, or has failed to: Qt looks into the directory only while it
    // starts (for flatpak-info).
    void releaseRuntimeDirectory();

private:
    std::string privateRuntimeDirectory_;
    std::string namedRuntimeDirectory_;  // the missing one the environment named
};

}  // namespace lanzhou::forms::qt
