/*
 * Starts a program, collects its stdout and stderr through two pipes and returns them with its
 * exit status; the platform picks one of two runChild versions at compile time. Both follow the
 * same order: create the pipes, start the child, close the parent's write ends, read both streams
 * side by side until they end, then wait for the process. Windows reads with a second thread,
 * POSIX with a poll loop. If the set-up fails, a test failure is recorded and the result keeps its
 * status of -1.
 */
#include "tests/tools/child_process.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>

#include <thread>
#else
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>
#endif

namespace lanzhou::testsupport {

#ifdef _WIN32

namespace {

std::wstring widen(const std::string& text) {
    // MultiByteToWideChar treats a length of 0 as an error, so empty text is answered here.
    if (text.empty()) {
        return {};
    }
    // The first call only measures. As the length is passed explicitly, the size counts no
    // terminating null.
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size);
    return result;
}

// One argument quoted the way CommandLineToArgvW reads it back: backslashes
// are literal except before a quote, where they and the quote are escaped.
std::wstring quoted(const std::wstring& arg) {
    std::wstring result = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are held back until the next character shows their meaning. One backslash
        // before a quote becomes 2 * 1 + 1 = 3 and then the quote; before a letter it stays one.
        result.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        result += c;
    }
    result.append(2 * backslashes, L'\\');
    return result + L"\"";
}

// Takes over the handle and closes it. ReadFile fails once the last write handle is closed, which
// is the normal end of the loop.
void drain(HANDLE pipe, std::string& sink) {
    char buffer[4096];
    DWORD n = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &n, nullptr) && n > 0) {
        sink.append(buffer, n);
    }
    CloseHandle(pipe);
}

}  // namespace

Captured runChild(const std::string& program, const std::vector<std::string>& args, const ChildSetup& setup) {
    Captured run;
    if (setup.out != Sink::Pipe || setup.err != Sink::Pipe || setup.closeInput || !setup.localeEnvironment.empty()) {
        ADD_FAILURE() << "this child set-up exists only on POSIX";
        return run;
    }
    std::wstring commandLine = quoted(widen(program));
    for (const std::string& arg : args) {
        commandLine += L" " + quoted(widen(arg));
    }
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE outRead, outWrite, errRead, errWrite;
    if (!CreatePipe(&outRead, &outWrite, &inherit, 0) || !CreatePipe(&errRead, &errWrite, &inherit, 0)) {
        ADD_FAILURE() << "CreatePipe failed";
        return run;
    }
    // The child should inherit only the write ends; a read end held by the child would keep the
    // pipe alive after this process closes its own.
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, hence the mutable buffer. With no
    // application name given, the program is taken from the first quoted word.
    const BOOL started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                        &startup, &process);
    // While this process holds a write end, the reads below would never see the end of the stream.
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    if (!started) {
        ADD_FAILURE() << "cannot start " << program;
        CloseHandle(outRead);
        CloseHandle(errRead);
        return run;
    }
    // Reading one stream after the other could deadlock: a child blocked on a full stderr pipe
    // never closes stdout.
    std::thread errReader(drain, errRead, std::ref(run.err));
    drain(outRead, run.out);
    errReader.join();
    // A child may close its streams before it exits, so the exit code is final only after this
    // wait.
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    run.status = static_cast<int>(code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    return run;
}

#else

namespace {

// "LANG=" includes the equals sign and so does not cover LANGUAGE; the bare "LC_" prefix covers
// LC_ALL, LC_CTYPE and the rest.
bool isLocaleVariable(const char* entry) {
    return std::strncmp(entry, "LANG=", 5) == 0 || std::strncmp(entry, "LC_", 3) == 0 ||
           std::strncmp(entry, "LANGUAGE=", 9) == 0 || std::strncmp(entry, "LOCPATH=", 8) == 0;
}

// Points descriptor at the sink; a pipe's write end comes from pipeEnd.
void direct(posix_spawn_file_actions_t& actions, int descriptor, Sink sink, int pipeEnd) {
    switch (sink) {
    case Sink::Pipe:
    case Sink::BrokenPipe:
        // The duplicate does not carry the close-on-exec flag, so it survives into the program
        // while the original pipe end is closed.
        posix_spawn_file_actions_adddup2(&actions, pipeEnd, descriptor);
        break;
    case Sink::Closed:
        posix_spawn_file_actions_addclose(&actions, descriptor);
        break;
    case Sink::Full:
        posix_spawn_file_actions_addopen(&actions, descriptor, "/dev/full", O_WRONLY, 0);
        break;
    }
}

}  // namespace

Captured runChild(const std::string& program, const std::vector<std::string>& args, const ChildSetup& setup) {
    std::vector<std::string> argvStrings{program};
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // Pointers are taken only once argvStrings is complete, since growing it could move the
    // strings they point to.
    for (auto& s : argvStrings) {
        argv.push_back(s.data());
    }
    argv.push_back(nullptr);

    std::vector<std::string> envStrings = setup.localeEnvironment;
    std::vector<char*> envp;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        // Without replacements the environment passes through whole; with them, inherited locale
        // entries are dropped so that no name appears twice with different values.
        if (setup.localeEnvironment.empty() || !isLocaleVariable(*entry)) {
            envp.push_back(*entry);
        }
    }
    for (auto& s : envStrings) {
        envp.push_back(s.data());
    }
    envp.push_back(nullptr);

    Captured run;
    int outPipe[2], errPipe[2];
    // Close-on-exec keeps the raw pipe ends out of the child. A child holding its own read end
    // would never get a broken pipe error.
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe2 failed";
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (setup.closeInput) {
        posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
    }
    direct(actions, STDOUT_FILENO, setup.out, outPipe[1]);
    direct(actions, STDERR_FILENO, setup.err, errPipe[1]);
    // The reader of a broken pipe is gone before the child writes anything.
    for (auto [sink, readEnd] : {std::pair{setup.out, &outPipe[0]}, std::pair{setup.err, &errPipe[0]}}) {
        if (sink == Sink::BrokenPipe) {
            close(*readEnd);
            *readEnd = -1;
        }
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    // An ignored signal stays ignored across exec, so the default action has to be asked for.
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // The read loop ends only when no write end is left open, this process's included.
    close(outPipe[1]);
    close(errPipe[1]);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0];
        if (outPipe[0] >= 0) close(outPipe[0]);
        if (errPipe[0] >= 0) close(errPipe[0]);
        return run;
    }
    // poll skips negative descriptors, so the slot of a broken pipe stays in the array unused.
    std::array<pollfd, 2> fds{{{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}}};
    std::array<std::string*, 2> sinks{&run.out, &run.err};
    int open = int(outPipe[0] >= 0) + int(errPipe[0] >= 0);
    while (open > 0) {
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            // Any event leads to a read, a hang-up too: the read then returns the remaining data
            // or 0 for the end.
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int waitStatus = 0;
    while (waitpid(pid, &waitStatus, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has no exit code and is reported as -1.
    run.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
    return run;
}

#endif

}  // namespace lanzhou::testsupport
