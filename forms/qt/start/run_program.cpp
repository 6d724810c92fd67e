#include "forms/qt/start/run_program.h"

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QGuiApplication>
#include <QByteArray>
#include <QLibraryInfo>
#include <QString>
#include <QtGlobal>

#include "forms/qt/live/qt_toolkit.h"
#include "forms/qt/look/qt_translation.h"
#include "forms/qt/start/printable_text.h"
#include "forms/qt/start/session_environment.h"

namespace lanzhou::forms::qt {

namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

}  // namespace

#ifdef _WIN32
bool displayUsable(std::string&) {
    // A Windows desktop is the display itself; a DISPLAY variable there would
    // be Wine's, never a real PC's.
    return true;
}
#else
namespace {

bool xcbUsable(std::string& problem) {
    const std::string_view display = environment("DISPLAY");
    if (display.empty()) {
        problem = "cannot open display: DISPLAY is not set";
        return false;
    }
    // Whether the server answers is left to Qt's own connection, the
    // program's only one: its failure ends the start in one line (below).
    return true;
}

// Whether a platform plugin for the name is installed where Qt looks for one
// (libqxcb.so for "xcb", libqwayland-generic.so for "wayland", ...).
bool platformPluginInstalled(const std::string& name) {
    std::vector<std::string> folders;
    if (const std::string_view own = environment("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.empty())
        folders.emplace_back(own);
    const std::string base = QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString();
    folders.push_back(base + "/platforms");
    const std::string_view extra = environment("QT_PLUGIN_PATH");
    for (std::size_t start = 0; start < extra.size();) {
        const std::size_t end = std::min(extra.find(':', start), extra.size());
        folders.push_back(std::string(extra.substr(start, end - start)) + "/platforms");
        start = end + 1;
    }
    const std::string prefix = "libq" + name;
    for (const std::string& folder : folders) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (entry.path().filename().string().rfind(prefix, 0) == 0) return true;
        }
    }
    return false;
}

// A Wayland compositor listens on a socket in the runtime directory.
bool waylandUsable(std::string& problem) {
    const std::string_view display = environment("WAYLAND_DISPLAY");
    std::string socketPath = display.empty() ? std::string("wayland-0") : std::string(display);
    if (socketPath.front() != '/') socketPath = std::string(environment("XDG_RUNTIME_DIR")) + "/" + socketPath;
    if (!platformPluginInstalled("wayland")) {
        problem = "cannot open display: Qt's Wayland platform plugin is not installed";
        return false;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.size() >= sizeof address.sun_path) {
        problem = "cannot open display \"" + printableText(socketPath) + "\"";
        return false;
    }
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool connected =
        socket >= 0 && ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (socket >= 0) ::close(socket);
    if (!connected) problem = "cannot open display \"" + printableText(socketPath) + "\"";
    return connected;
}

}  // namespace

bool displayUsable(std::string& problem) {
    // The platforms Qt will try, in its order: the environment's choice, else
    // Wayland first in a Wayland session, falling back to X11.
    std::vector<std::string> platforms;
    const std::string_view chosen = environment("QT_QPA_PLATFORM");
    if (!chosen.empty()) {
        for (std::size_t start = 0; start <= chosen.size();) {
            const std::size_t end = std::min(chosen.find(';', start), chosen.size());
            platforms.emplace_back(chosen.substr(start, end - start));
            start = end + 1;
        }
    } else {
        if (environment("XDG_SESSION_TYPE") == "wayland") platforms.emplace_back("wayland");
        platforms.emplace_back("xcb");
    }
    for (const std::string& candidate : platforms) {
        const std::string name = candidate.substr(0, candidate.find(':'));
        if (name == "xcb") {
            if (xcbUsable(problem)) return true;
        } else if (name.rfind("wayland", 0) == 0) {
            if (waylandUsable(problem)) return true;
        } else if (platformPluginInstalled(name)) {
            return true;  // offscreen, vnc, eglfs...: not probed further
        } else {
            problem = "cannot open display: no Qt platform plugin \"" + printableText(name) + "\" is installed";
        }
    }
    return false;
}
#endif

namespace {

// While the application object connects to the display, the platform's own
// complaints are held back: if the connection fails after all (the display
// went away after the probe, say), the program ends with the first of them on
// one line and exit code 255 instead of Qt's abort.
QtMessageHandler previousHandler = nullptr;
QByteArray firstComplaint;
// Its private runtime directory goes even when the start fails.
SessionEnvironment* startingSession = nullptr;

void startupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool platform = context.category && std::string_view(context.category).rfind("qt.qpa", 0) == 0;
    if (type != QtFatalMsg) {
        if (!platform) {
            // Qt's warnings quote the environment too (a runtime directory's path).
            const std::string printable = printableText(message.toLocal8Bit().toStdString());
            if (previousHandler) previousHandler(type, context, QString::fromLocal8Bit(printable));
            else std::fprintf(stderr, "%s\n", printable.c_str());
        } else if (firstComplaint.isEmpty()) {
            firstComplaint = message.toLocal8Bit();
        }
        return;
    }
    const QByteArray text = firstComplaint.isEmpty() ? message.section(QLatin1Char('\n'), 0, 0).toLocal8Bit()
                                                     : firstComplaint;
    if (firstComplaint.startsWith("could not connect to display")) {
        std::fprintf(stderr, "lanzhou-math: cannot open display \"%s\"\n", printableText(environment("DISPLAY")).c_str());
        std::fflush(stderr);
        std::_Exit(255);
    }
    std::fprintf(stderr, "lanzhou-math: cannot start: %s\n", printableText(text.toStdString()).c_str());
    std::fflush(stderr);
    if (startingSession) startingSession->releaseRuntimeDirectory();
    std::_Exit(255);
}

class StartupMessages {
public:
    explicit StartupMessages(SessionEnvironment& session) {
        startingSession = &session;
        previousHandler = qInstallMessageHandler(startupMessageHandler);
    }
    ~StartupMessages() {
        qInstallMessageHandler(previousHandler);
        startingSession = nullptr;
        // A warning that did not end the start is still worth its line.
        if (!firstComplaint.isEmpty())
            std::fprintf(stderr, "%s\n", printableText(firstComplaint.toStdString()).c_str());
        firstComplaint.clear();
    }
    StartupMessages(const StartupMessages&) = delete;
    StartupMessages& operator=(const StartupMessages&) = delete;
};

}  // namespace

int runProgram(int argc, char** argv, const DefinitionStore& store, HandlerRegistry& handlers, WindowRef startup,
               std::string_view defaultIcon, std::string_view desktopId) {
    std::string problem;
    if (!displayUsable(problem)) {
        std::fprintf(stderr, "lanzhou-math: %s\n", problem.c_str());
        return 255;
    }
    // The program takes no command line, so Qt is given none: its own options
    // (-stylesheet FILE, -platform, -style, -reverse, ...) would act otherwise.
    static char fallbackName[] = "lanzhou-math";
    static char nameOption[] = "-name";
    // xcb takes WM_CLASS's instance half from -name, which desktops match to
    // the entry by its id; Wayland's app_id is the desktop file's name. The
    // application's name (WM_CLASS's class half) stays the program's: it is
    // also the name AT-SPI gives screen readers.
    std::string instanceName(desktopId);
    int qtArgc = 1;
    char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nameOption, instanceName.data(), nullptr};
    if (!desktopId.empty()) {
        qtArgc = 3;
        QGuiApplication::setDesktopFileName(
            QString::fromUtf8(desktopId.data(), static_cast<qsizetype>(desktopId.size())));
    }
    SessionEnvironment session;
    std::optional<StartupMessages> startupMessages(std::in_place, session);
    QApplication application(qtArgc, qtArgv);
    startupMessages.reset();
    session.releaseRuntimeDirectory();
    installQtTranslation();
    QtToolkit toolkit(store, handlers, defaultIcon);
    toolkit.loadStartupWindow(startup);
    return toolkit.runEventLoop();
}

}  // namespace lanzhou::forms::qt
