/*
 * Runs a program as a child process with a chosen environment and reports how it ended and what it
 * printed. Child::start sends stdout and stderr to temporary files, which can be read while the
 * child runs or after it ended, until the Child is destroyed. running() is where an exit status is
 * collected and stored; wait() polls it, and the destructor and signal() look at the stored result
 * before they touch the process.
 */
#include "tests/stress/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace lanzhou::stress {

namespace {

// mkstemp replaces the X's in place and creates the file. Only the name is needed, so the
// descriptor is closed at once.
std::string temporaryPath(const char* what) {
    std::string path = std::string(P_tmpdir) + "/lanzhou-stress-" + what + "-XXXXXX";
    const int fd = mkstemp(path.data());
    if (fd >= 0) close(fd);
    return path;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Starts from a copy of this process's variables, so later changes affect children only. The split
// is at the first equals sign: "A=b=c" gives A the value "b=c".
Environment::Environment() {
    for (char** entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        const auto equals = text.find('=');
        if (equals != std::string::npos) variables_[text.substr(0, equals)] = text.substr(equals + 1);
    }
}

Environment& Environment::set(const std::string& name, const std::string& value) {
    variables_[name] = value;
    return *this;
}

// Removes the variable altogether, whereas set() with an empty value would still pass "NAME=" to
// the child.
Environment& Environment::unset(const std::string& name) {
    variables_.erase(name);
    return *this;
}

std::vector<std::string> Environment::entries() const {
    std::vector<std::string> out;
    for (const auto& [name, value] : variables_) out.push_back(name + "=" + value);
    return out;
}

std::string Ending::describe() const {
    // Tested first, because a child killed at the limit carries a signal as well and would
    // otherwise read as a crash.
    if (timedOut) return "still running at the time limit (killed)";
    if (exited) return "exit code " + std::to_string(code);
    return "killed by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
}

std::optional<Child> Child::start(const std::vector<std::string>& argv, const Environment& environment,
                                  const std::vector<int>& keepOpen, const std::vector<int>& closed) {
    std::string outPath = temporaryPath("out");
    std::string errPath = temporaryPath("err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // No O_CREAT here: the open relies on temporaryPath having created the file.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_TRUNC, 0);
    // File actions run in the order they were added, so these closes come after the three opens.
    // With closed = {2} the child starts without descriptor 2, though errPath was opened on it.
    for (const int fd : closed) posix_spawn_file_actions_addclose(&actions, fd);
    for (const int fd : keepOpen) fcntl(fd, F_SETFD, fcntl(fd, F_GETFD) & ~FD_CLOEXEC);

    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // Kept in a named vector because env holds bare pointers into these strings, which must live
    // until the spawn call is done.
    const std::vector<std::string> entries = environment.entries();
    std::vector<char*> env;
    for (const std::string& entry : entries) env.push_back(const_cast<char*>(entry.c_str()));
    env.push_back(nullptr);

    // Each child leads a process group of its own, so that a kill reaches
    // whatever it started.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Zero makes the group id equal to the child's pid, which is why kill(-pid_) works elsewhere.
    posix_spawnattr_setpgroup(&attributes, 0);

    pid_t pid = -1;
    // The error comes back as the return value, not through errno.
    const int error = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), env.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // No Child exists yet to delete the files, so it is done here.
    if (error != 0) {
        unlink(outPath.c_str());
        unlink(errPath.c_str());
        return std::nullopt;
    }
    return Child(pid, std::move(outPath), std::move(errPath));
}

Child::Child(pid_t pid, std::string outPath, std::string errPath)
    : pid_(pid), outPath_(std::move(outPath)), errPath_(std::move(errPath)) {}

Child::Child(Child&& other) noexcept
    : pid_(other.pid_), ending_(other.ending_), outPath_(std::move(other.outPath_)),
      errPath_(std::move(other.errPath_)) {
    // Marks the source as empty. Otherwise its destructor would kill the child and delete files
    // that now belong to the new object.
    other.pid_ = -1;
}

Child::~Child() {
    if (pid_ <= 0) return;
    // Once an ending is stored the pid has been reaped and may belong to another process, so it
    // must not be signalled.
    if (!ending_) {
        kill(-pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    unlink(outPath_.c_str());
    unlink(errPath_.c_str());
}

// A status can be collected only once, so the first result is kept and later calls answer from it.
bool Child::running() {
    if (ending_) return false;
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done != pid_) return true;
    Ending ending;
    ending.exited = WIFEXITED(status);
    ending.code = ending.exited ? WEXITSTATUS(status) : 0;
    ending.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    ending_ = ending;
    return false;
}

// Returns at once when the child has already ended. The timeout is also a kill limit: with 1ms, as
// expectWindow passes, a program still running is ended and reported as timed out.
Ending Child::wait(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(-pid_, SIGKILL);
            running();
            while (running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // ending_ is filled only when running() has reaped the child, so the flag has to wait
            // until after the loop above.
            ending_->timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return *ending_;
}

// Reaches the child alone, not its group, unlike the kills above.
void Child::signal(int number) {
    if (!ending_) kill(pid_, number);
}

std::string Child::output() const { return readFile(outPath_); }
std::string Child::errors() const { return readFile(errPath_); }

// An empty result can mean that the program did not start or that it printed nothing. The exit
// code is not looked at, and after a timeout the text printed so far is returned.
std::string runForOutput(const std::vector<std::string>& argv, const Environment& environment,
                         std::chrono::milliseconds timeout) {
    std::optional<Child> child = Child::start(argv, environment);
    if (!child) return "";
    child->wait(timeout);
    return child->output();
}

// Empty lines are dropped, so "a\n\nb\n" gives two entries and a count of one means one line with
// text.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace lanzhou::stress
