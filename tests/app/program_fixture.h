#pragma once
// The whole program on the real toolkit: the ten definitions, every
// subsystem's handlers, MainWindow loaded as the entry loads it.

#include <string>
#include <vector>

#include <QSystemTrayIcon>

#include "forms/units.h"
#include "tests/support/program_toolkit_test.h"

class QAction;

namespace lanzhou::app::testing {

namespace main_window = forms::units::MainWindow;
inline constexpr forms::WindowRef mainRef = main_window::window;

class ProgramTest : public testsupport::ProgramToolkitTest {
protected:
    void registerHandlers(forms::HandlerRegistry& registry) override;

    // Loads MainWindow as the entry does (not modal; Created runs first).
    void start();

    // Runs the toolkit's loop with `first` queued; returns the loop's result
    // once no window is left.
    int runUntilEnd(std::function<void()> first);

    // The menu bar: its titles, and the visible entries under one title.
    std::vector<std::string> menuBarTitles();
    std::vector<std::string> menuBarEntries(const std::string& title);
    // Chooses an entry of the menu bar, as a click on it would.
    void chooseFromMenuBar(const std::string& title, const std::string& entry);

    // A tray activation as Qt delivers it.
    void tray(QSystemTrayIcon::ActivationReason reason);
    // A right click on the icon whose popup runs `step` (or is dismissed).
    void rightClickTray(std::function<void(QMenu&)> step = nullptr);
    // A right click on the icon, choosing `caption` in the popup.
    void chooseFromTray(const std::string& caption);

    bool mainShown();

    // Whether the shell's handlers find a notification area. The offscreen
    // platform has none, so by default the tests tell them there is one.
    bool trayPresent = true;
    // Ends, within the loop running now, whatever a failed test left open.
    void closeEverythingLater(int delayMs);
};

// Every top-level widget of the application that is on screen.
int visibleTopLevels();

// How long a test's program may take to end before closeEverythingLater steps
// in: generous, since a sanitizer build on a busy two-core machine is slow.
constexpr int rescueAfterMs = 30'000;

}  // namespace lanzhou::app::testing
