#include "forms/qt/start/fatal_error.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include <QCoreApplication>
#include <QString>

#include "forms/qt/realise/property_values.h"

namespace lanzhou::forms::qt {

namespace {

std::function<void(const QString&, const QString&)>& fatalBox() {
    static std::function<void(const QString&, const QString&)> show;
    return show;
}

}  // namespace

void setFatalErrorBox(std::function<void(const QString& text, const QString& title)> show) {
    fatalBox() = std::move(show);
}

void fatalError(const std::string& detail) {
    static bool reporting = false;
    std::fprintf(stderr, "lanzhou-math: 运行时出错! %s\n", detail.c_str());
    std::fflush(stderr);
    // An error while the box is up ends the process without a second box.
    if (!reporting && qApp && fatalBox()) {
        reporting = true;
        fatalBox()(QString::fromUtf8("运行时出错!\n\n") + toQString(detail), QString::fromUtf8("错误"));
    }
    std::fflush(stdout);
    std::_Exit(255);  // -1; nothing of the broken state is torn down
}

}  // namespace lanzhou::forms::qt
