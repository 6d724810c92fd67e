#pragma once
// Child processes for the tests that start the real program (or an X server)
// with an environment of their own, and watch how it ends.

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lanzhou::stress {

// The environment of this process with some variables set and some removed.
class Environment {
public:
    Environment();  // a copy of this process's environment
    Environment& set(const std::string& name, const std::string& value);
    Environment& unset(const std::string& name);
    std::vector<std::string> entries() const;

private:
    std::map<std::string, std::string> variables_;
};

// How a child ended.
struct Ending {
    bool exited = false;  // by exit(): `code` holds the status
    int code = 0;
    int signal = 0;       // killed by a signal (a crash, or us after a timeout)
    bool timedOut = false;
    std::string describe() const;
};

// A child process; its stdout and stderr go to files read back by output().
// Killed (SIGKILL) if still running when destroyed.
class Child {
public:
    // `program` is looked up in PATH when it has no slash. Returns nothing
    // when it cannot be started (not installed). Descriptors in `keepOpen`
    // are inherited; standard streams (0, 1, 2) in `closed` start closed.
    static std::optional<Child> start(const std::vector<std::string>& argv, const Environment& environment,
                                      const std::vector<int>& keepOpen = {}, const std::vector<int>& closed = {});
    Child(Child&& other) noexcept;
    Child& operator=(Child&&) = delete;
    ~Child();

    pid_t pid() const { return pid_; }
    bool running();
    // Waits for the end; after `timeout` the child is killed and timedOut set.
    Ending wait(std::chrono::milliseconds timeout);
    void signal(int number);
    std::string output() const;  // stdout
    std::string errors() const;  // stderr

private:
    Child(pid_t pid, std::string outPath, std::string errPath);
    pid_t pid_ = -1;
    std::optional<Ending> ending_;
    std::string outPath_;
    std::string errPath_;
};

// Runs a program to its end and returns its stdout ("" when it cannot run).
std::string runForOutput(const std::vector<std::string>& argv, const Environment& environment,
                         std::chrono::milliseconds timeout = std::chrono::seconds(20));

// The lines of a text, without empty ones.
std::vector<std::string> linesOf(const std::string& text);

}  // namespace lanzhou::stress
