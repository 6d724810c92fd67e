/*
 * Drives the program for the tests as a user would, on the real toolkit. registerHandlers wraps
 * the program's handlers so that the fixture answers their tray query, and start then loads
 * MainWindow, which the menu and tray helpers need. Those helpers reach menus and icon through the
 * probe, and the ones that choose an entry process events before returning, so that the queued
 * command has run by then.
 */
#include "tests/app/program_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "app/program_handlers.h"

namespace lanzhou::app::testing {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

// The title must match exactly, full-width brackets included. Null stands for no bar, no visible
// title of that text, or a title without a menu.
QMenu* menuOf(QMenuBar* bar, const std::string& title) {
    if (!bar) return nullptr;
    for (QAction* action : bar->actions())
        if (action->isVisible() && action->text() == qs(title)) return action->menu();
    return nullptr;
}

// The real toolkit in every call but the tray query.
class TrayAnswer final : public forms::WindowToolkit {
public:
    TrayAnswer(forms::WindowToolkit& real, bool present) : real_(real), present_(present) {}
    void loadStartupWindow(forms::WindowRef w) override { real_.loadStartupWindow(w); }
    int runEventLoop() override { return real_.runEventLoop(); }
    void loadWindow(forms::WindowRef w) override { real_.loadWindow(w); }
    void replaceWindow(forms::WindowRef a, forms::WindowRef b) override { real_.replaceWindow(a, b); }
    void destroyWindow(forms::WindowRef w) override { real_.destroyWindow(w); }
    forms::PropertyValue readProperty(forms::WindowRef w, forms::UnitId u, int n) override {
        return real_.readProperty(w, u, n);
    }
    void writeProperty(forms::WindowRef w, forms::UnitId u, int n, const forms::PropertyValue& v) override {
        real_.writeProperty(w, u, n, v);
    }
    void messageBox(std::string_view text) override { real_.messageBox(text); }
    void setTrayIcon(forms::WindowRef w, std::optional<std::string_view> ico, std::string_view tip) override {
        real_.setTrayIcon(w, ico, tip);
    }
    void popupMenu(forms::WindowRef w, forms::UnitId title) override { real_.popupMenu(w, title); }
    void setVisualStyle(int style) override { real_.setVisualStyle(style); }
    // The one answer that does not come from the real toolkit.
    bool trayAvailable() const override { return present_; }
    void minimiseWindow(forms::WindowRef w) override { real_.minimiseWindow(w); }

private:
    // Borrowed: the wrapper lives on the stack for a single handler call and must not be kept
    // beyond it.
    forms::WindowToolkit& real_;
    bool present_;
};

}  // namespace

// The program's own list; every handler then meets a toolkit whose tray
// question the test answers (only the shell's ask it).
void ProgramTest::registerHandlers(forms::HandlerRegistry& registry) {
    // Comes first, because the loop below wraps what is already registered.
    registerProgramHandlers(registry);
    for (const std::string& id : forms::boundHandlers(store())) {
        const forms::Handler* handler = registry.find(id);
        if (!handler) continue;
        // The inner handler is copied into the closure, so it does not depend on the registry
        // entry being written over. trayPresent is read at each call through this, so a test may
        // change it after registration.
        registry.add(id, [this, inner = *handler](forms::WindowToolkit& real, const forms::EventContext& context) {
            TrayAnswer toolkit(real, trayPresent);
            return inner(toolkit, context);
        });
    }
}

void ProgramTest::start() {
    toolkit().loadStartupWindow(mainRef);
    testsupport::processEvents();
}

int ProgramTest::runUntilEnd(std::function<void()> first) {
    // Queued before the loop starts, because runEventLoop blocks until the program ends.
    testsupport::runSoon(std::move(first));
    return toolkit().runEventLoop();
}

std::vector<std::string> ProgramTest::menuBarTitles() {
    std::vector<std::string> titles;
    if (QMenuBar* bar = probe().menuBar(mainRef))
        for (QAction* action : bar->actions())
            if (action->isVisible()) titles.push_back(action->text().toStdString());
    return titles;
}

std::vector<std::string> ProgramTest::menuBarEntries(const std::string& title) {
    QMenu* menu = menuOf(probe().menuBar(mainRef), title);
    // An unknown title gives a one-line placeholder, so the caller's comparison fails with the
    // title in its message instead of on a null menu.
    return menu ? captionsOf(*menu) : std::vector<std::string>{"<no menu " + title + ">"};
}

void ProgramTest::chooseFromMenuBar(const std::string& title, const std::string& entry) {
    QMenu* menu = menuOf(probe().menuBar(mainRef), title);
    // A fatal check leaves this helper only; the calling test goes on.
    ASSERT_NE(menu, nullptr) << title;
    for (QAction* action : menu->actions()) {
        if (action->isVisible() && action->text() == qs(entry)) {
            action->trigger();
            testsupport::processEvents();  // a menu command is queued behind the click
            return;
        }
    }
    // Reached only when no visible entry matched, since a match returns from the loop.
    ADD_FAILURE() << "no entry " << entry << " under " << title;
}

void ProgramTest::tray(QSystemTrayIcon::ActivationReason reason) {
    ASSERT_NE(probe().trayIcon(mainRef), nullptr) << "no tray icon";
    probe().simulateTrayActivation(mainRef, reason);
}

void ProgramTest::rightClickTray(std::function<void(QMenu&)> step) {
    // Has to be in place before the activation, because the popup opens during it.
    if (step) whenPopup(std::move(step));
    tray(QSystemTrayIcon::Context);
    testsupport::processEvents();  // the chosen command, queued behind the tray handler
}

void ProgramTest::chooseFromTray(const std::string& caption) {
    rightClickTray([caption](QMenu& menu) { EXPECT_TRUE(choose(menu, caption)) << caption; });
}

// False both for a hidden window and for one that is not loaded.
bool ProgramTest::mainShown() {
    QWidget* main = window(mainRef);
    return main && main->isVisible();
}

void ProgramTest::closeEverythingLater(int delayMs) {
    testsupport::runSoon(
        [this] {
            // The usual case: the program has ended in time and there is nothing to report.
            if (probe().openWindowCount() == 0) return;
            std::string open;
            // Names are gathered before anything is closed, so that the failure tells which
            // windows held the program up.
            for (const forms::FormDefinition& definition : store().windows())
                if (probe().isOpen(definition.ref())) open += " " + definition.name;
            ADD_FAILURE() << "still open:" << open << "; closing them";
            // The close box, as the user would: the innermost first.
            for (auto it = shownWindows().rbegin(); it != shownWindows().rend(); ++it) closeWindow(*it);
        },
        delayMs);
}

// Counts over the whole application, not only the toolkit's windows, so a stray popup or message
// box on screen counts too.
int visibleTopLevels() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible()) ++count;
    return count;
}

}  // namespace lanzhou::app::testing
