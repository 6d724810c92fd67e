// Long-text figure: SumWindow on the real toolkit and handlers, a text of
// 1, 3 and 16 MiB pasted into 首项 (zeros, then "1", so that 1 + 100 over 100
// terms still gives "5050"), then a keystroke in it, Enter, and the idle
// program with the long text holding the focus.
//
//   long_text_bench [MiB ...]        (default 1 3 16; run by bench/longtext/measure.sh)
//
// Each figure is the time from sending the input until the box that shows
// its effect has been painted, the median of several rounds; idle CPU is
// user + system time over 5 s of the event loop; RSS is VmRSS.

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include "forms/definition_store.h"
#include "forms/definitions/program_windows.h"
#include "forms/handler_registry.h"
#include "forms/program_icon.h"
#include "forms/properties.h"
#include "forms/qt/live/qt_toolkit.h"
#include "forms/units.h"
#include "forms/window_toolkit.h"
#include "numeric/arithmetic.h"
#include "progression/windows/progression_windows.h"

namespace {

using namespace lanzhou;
namespace sum = forms::units::SumWindow;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double residentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0;
}

double cpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Notes when a widget has been painted.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    void reset() { painted_ = false; }
    // Processes events until the widget has been painted; false after 60 s.
    bool wait() {
        const auto start = Clock::now();
        while (!painted_ && msSince(start) < 60'000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::processEvents();  // what the same input queued beside the paint
        return painted_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::Paint) painted_ = true;
        return false;
    }

private:
    QWidget* widget_;
    bool painted_ = false;
};

void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &down);
    QCoreApplication::sendEvent(widget, &up);
}

// The live widgets, found as the user sees them: the shown window by its
// title, a control by its place and size in the definition.
QWidget* shownWindow(const forms::FormDefinition& definition) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->windowTitle() == QString::fromStdString(definition.caption)) return top;
    }
    return nullptr;
}

QWidget* controlOf(QWidget* window, const forms::FormDefinition& definition, forms::UnitId unit) {
    const forms::ControlDef* control = nullptr;
    for (const forms::ControlDef& c : definition.controls) {
        if (c.id == unit) control = &c;
    }
    if (!window || !control) return nullptr;
    const QRect place(control->left, control->top, control->width, control->height);
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (child->geometry() == place && child->inherits("QLineEdit")) return child;
    }
    return nullptr;
}

void idle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Figures {
    int mib = 0;
    double pasteMs = 0, keyMs = 0, enterMs = 0, idleCpuMs = 0, rssBeforeMiB = 0, rssMiB = 0;
    std::string result;
};

Figures measure(forms::qt::QtToolkit& toolkit, QWidget* first, QWidget* result, int mib) {
    Figures figures;
    figures.mib = mib;
    forms::writeText(toolkit, sum::window, sum::编辑框2, forms::edit::Content, "100");
    forms::writeText(toolkit, sum::window, sum::编辑框3, forms::edit::Content, "100");
    forms::writeText(toolkit, sum::window, sum::编辑框1, forms::edit::Content, "");
    first->setFocus();
    QCoreApplication::processEvents();
    figures.rssBeforeMiB = residentMiB();

    const std::size_t bytes = std::size_t(mib) << 20;
    QApplication::clipboard()->setText(QString(qsizetype(bytes - 1), QLatin1Char('0')) + QLatin1Char('1'));
    PaintWatch firstPainted(first);
    PaintWatch resultPainted(result);
    auto start = Clock::now();
    press(first, Qt::Key_V, Qt::ControlModifier);
    firstPainted.wait();
    figures.pasteMs = msSince(start);
    QApplication::clipboard()->clear();

    // Keystrokes at the start of the text (a leading zero keeps the number).
    press(first, Qt::Key_Home);
    QCoreApplication::processEvents();
    std::vector<double> keys, enters;
    for (int round = 0; round < 9; ++round) {
        firstPainted.reset();
        start = Clock::now();
        press(first, Qt::Key_0, Qt::NoModifier, QStringLiteral("0"));
        firstPainted.wait();
        keys.push_back(msSince(start));
    }
    for (int round = 0; round < 9; ++round) {
        forms::writeText(toolkit, sum::window, sum::编辑框4, forms::edit::Content, "");
        QCoreApplication::processEvents();
        resultPainted.reset();
        start = Clock::now();
        press(first, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        resultPainted.wait();
        enters.push_back(msSince(start));
    }
    figures.keyMs = median(keys);
    figures.enterMs = median(enters);
    figures.result = forms::readText(toolkit, sum::window, sum::编辑框4, forms::edit::Content);
    figures.rssMiB = residentMiB();

    const double before = cpuMs();
    idle(5000);
    figures.idleCpuMs = cpuMs() - before;
    forms::writeText(toolkit, sum::window, sum::编辑框1, forms::edit::Content, "");
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {1, 3, 16};
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    forms::DefinitionStore store = forms::definitions::programWindows();
    numeric::resetFloatingPointUnit();
    forms::HandlerRegistry registry;
    progression::registerWindowHandlers(registry);
    forms::qt::QtToolkit toolkit(store, registry, forms::programIcon());

    std::vector<Figures> all;
    double shortIdleCpuMs = 0;
    const forms::FormDefinition& definition = *store.find(sum::window.window);
    // Runs inside the window's modal loop.
    QTimer::singleShot(0, [&] {
        QWidget* window = shownWindow(definition);
        while (!window) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            window = shownWindow(definition);
        }
        QWidget* first = controlOf(window, definition, sum::编辑框1);
        QWidget* result = controlOf(window, definition, sum::编辑框4);
        if (!first || !result) {
            std::fprintf(stderr, "SumWindow's boxes not found\n");
            std::exit(1);
        }
        window->activateWindow();
        const auto start = Clock::now();
        while (!window->isActiveWindow() && msSince(start) < 2000) QCoreApplication::processEvents();
        // The same box holding a short text, for comparison.
        forms::writeText(toolkit, sum::window, sum::编辑框1, forms::edit::Content, "1");
        first->setFocus();
        const double before = cpuMs();
        idle(5000);
        shortIdleCpuMs = cpuMs() - before;
        for (int mib : sizes) all.push_back(measure(toolkit, first, result, mib));
        toolkit.destroyWindow(sum::window);
    });
    toolkit.loadWindow(sum::window);

    std::printf("platform %s; idle CPU with \"1\" in 首项: %.0f ms over 5 s\n",
                qPrintable(QGuiApplication::platformName()), shortIdleCpuMs);
    std::printf("%8s %10s %12s %10s %14s %12s %10s  %s\n", "MiB", "paste ms", "keystroke ms", "Enter ms",
                "idle CPU/5 s", "RSS MiB", "RSS +MiB", "result");
    for (const Figures& f : all) {
        std::printf("%8d %10.1f %12.2f %10.2f %11.0f ms %12.1f %10.1f  %s\n", f.mib, f.pasteMs, f.keyMs, f.enterMs,
                    f.idleCpuMs, f.rssMiB, f.rssMiB - f.rssBeforeMiB, f.result.c_str());
    }
    return 0;
}
