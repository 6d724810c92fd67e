#pragma once
// Runs a program as a child process and collects what it writes, on POSIX
// (posix_spawn) and on Windows (CreateProcessW with a UTF-8 command line).

#include <string>
#include <vector>

namespace lanzhou::testsupport {

struct Captured {
    int status = -1;  // exit code, or -1 when the process did not exit normally
    std::string out, err;
};

// Where the child's stdout or stderr goes. Closed, Full (/dev/full) and
// BrokenPipe (a pipe whose read end is closed before the child starts) exist
// only on POSIX. The child starts with SIGPIPE at its default action, as
// from a shell, whatever this process does with it.
enum class Sink { Pipe, Closed, Full, BrokenPipe };

struct ChildSetup {
    Sink out = Sink::Pipe;
    Sink err = Sink::Pipe;
    bool closeInput = false;  // POSIX only
    // "NAME=value" entries replacing the locale variables (LANG, LC_*,
    // LOCPATH) of this process's environment; POSIX only.
    std::vector<std::string> localeEnvironment;
};

// Starts program with args (UTF-8) and reads stdout and stderr as they fill,
// so that neither can block the child.
Captured runChild(const std::string& program, const std::vector<std::string>& args, const ChildSetup& setup = {});

}  // namespace lanzhou::testsupport
