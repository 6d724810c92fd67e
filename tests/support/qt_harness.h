#pragma once
// Support for GUI tests on the real Qt toolkit (offscreen platform).
//
// A modal load, a message box and a pop-up menu each block in a nested event
// loop, so a test acts inside them through steps queued beforehand: whenShown,
// whenMessageBox, whenPopup. Every test runs under a watchdog, so a test stuck
// in a nested loop fails instead of hanging.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QPoint>
#include <Qt>
#include <gtest/gtest.h>

#include "forms/definition_store.h"
#include "forms/handler_registry.h"
#include "forms/identifiers.h"
#include "forms/qt/live/qt_toolkit.h"
#include "tests/support/toolkit_probe.h"

class QMenu;
class QWidget;

namespace lanzhou::testsupport {

// Runs `step` from whichever event loop runs next (a modal load's nested
// loop, a message box's, a pop-up menu's, the main loop), after `delayMs`.
void runSoon(std::function<void()> step, int delayMs = 0);

// Processes events until `done` holds or `timeoutMs` has passed; returns done().
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000);

// Processes the events already posted (queued commands, deferred destruction).
void processEvents();

// The watchdog's limit for the test that is running (default 30 s, or the
// environment's LANZHOU_TEST_WATCHDOG_SECONDS). Past it, the watchdog reports
// the test and ends the test program with exit code 1.
void setWatchdogSeconds(int seconds);

// A fixture with a definition store, a handler registry and a QtToolkit on
// it. Override makeStore() with the definitions (ProgramToolkitTest has the
// program's ten windows) and registerHandlers() to bind handlers; both run in
// SetUp. defaultIcon() is the icon of windows without one (default: testIcon()).
class ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    virtual forms::DefinitionStore makeStore() = 0;
    virtual std::string_view defaultIcon();
    virtual void registerHandlers(forms::HandlerRegistry& registry);

    forms::qt::QtToolkit& toolkit() { return *toolkit_; }
    // The toolkit's insides that tests look at.
    ToolkitProbe& probe() { return *probe_; }
    const forms::DefinitionStore& store() const { return *store_; }
    forms::HandlerRegistry& handlers() { return registry_; }

    // Live widgets; nullptr when the window is not open.
    QWidget* window(forms::WindowRef window) const;
    QWidget* widget(forms::WindowRef window, forms::UnitId control) const;

    // User input, delivered synchronously: a click on a button whose handler
    // loads a window returns only once that window is gone.
    void click(forms::WindowRef window, forms::UnitId control, QPoint at = QPoint(-1, -1));
    // Gives the control the focus, then the key (press and release).
    void pressKey(forms::WindowRef window, forms::UnitId control, Qt::Key key,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Gives the control the focus, then types the text key by key.
    void typeText(forms::WindowRef window, forms::UnitId control, std::string_view text);
    // The close box of the window (a close request).
    void closeWindow(forms::WindowRef window);
    // The unit whose control has the focus in the window, 0 for none.
    forms::UnitId focusedControl(forms::WindowRef window) const;

    // One-shot steps, run from inside the nested loop once the thing is on screen.
    void whenShown(forms::WindowRef window, std::function<void()> step);
    // Loads the window modally, runs `body` inside its modal run, then closes it.
    void inWindow(forms::WindowRef window, std::function<void()> body);
    // A message box with no step queued is dismissed at once; after a step
    // it is dismissed if still open. Every text shown is recorded.
    void whenMessageBox(std::function<void(const std::string& text)> step);
    const std::vector<std::string>& messageBoxTexts() const { return messageTexts_; }
    // A pop-up menu with no step queued is closed without a choice; after a
    // step it is closed if still open. Captions are recorded.
    void whenPopup(std::function<void(QMenu& menu)> step);
    static std::vector<std::string> captionsOf(const QMenu& menu);  // "-" for separators
    static bool choose(QMenu& menu, std::string_view caption);

    // Windows shown so far, in order.
    const std::vector<forms::WindowRef>& shownWindows() const { return shown_; }

private:
    std::unique_ptr<forms::DefinitionStore> store_;
    forms::HandlerRegistry registry_;
    std::unique_ptr<forms::qt::QtToolkit> toolkit_;
    std::unique_ptr<ToolkitProbe> probe_;
    std::multimap<forms::WindowId, std::function<void()>> shownSteps_;
    std::vector<std::function<void(const std::string&)>> messageSteps_;
    std::vector<std::function<void(QMenu&)>> popupSteps_;
    std::vector<std::string> messageTexts_;
    std::vector<forms::WindowRef> shown_;
};

}  // namespace lanzhou::testsupport
