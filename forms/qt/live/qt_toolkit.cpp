/*
 * Carries out the program's window commands and drives the life of each window: createWindow
 * builds it and raises Created, showWindow puts it on screen, destroyNow takes it down. Destroy
 * requests and menu clicks go through requests_ and are carried out by carryOutPending, so that a
 * handler does not normally lose its window under its feet. Modal loads and message boxes block
 * other windows by serial, register in modals_ and wait in a nested loop. A replacement takes over
 * both the waiting load and the start-up role of the window it follows.
 */
#include "forms/qt/live/qt_toolkit.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "forms/events.h"
#include "forms/qt/access/accessibility.h"
#include "forms/qt/access/accessible_names.h"
#include "forms/qt/access/spoken_changes.h"
#include "forms/qt/start/fatal_error.h"
#include "forms/qt/tray/first_exposure.h"
#include "forms/qt/input/focus_order.h"
#include "forms/qt/look/default_font.h"
#include "forms/qt/look/fonts.h"
#include "forms/qt/tray/host_tray_menu.h"
#include "forms/qt/look/icons.h"
#include "forms/qt/live/message_box.h"
#include "forms/qt/look/program_icon_set.h"
#include "forms/qt/realise/property_values.h"
#include "forms/qt/tray/tray_host_watch.h"
#include "forms/qt/live/window_showing.h"
#include "forms/qt/look/silver_style.h"

namespace lanzhou::forms::qt {

namespace {

void centre(QWidget& window) {
    // Uses the whole primary screen, panels included. On a 1920x1080 screen at the origin, a
    // 400x200 window goes to (760, 440).
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize size = window.frameGeometry().size();
    window.move(screen.x() + (screen.width() - size.width()) / 2,
                screen.y() + (screen.height() - size.height()) / 2);
}

}  // namespace

QtToolkit::QtToolkit(DefinitionStore& store, HandlerRegistry& handlers, std::string_view defaultIcon)
    : store_(store),
      defaultIcon_(windowIconFromIco(defaultIcon)),
      windows_(store),
      requests_([this] { carryOutPending(false); }),
      trays_([this](WindowRef window, int type) { onTray(window, type); }),
      dispatch_(*this, store, handlers, windows_,
                [this] {
                    if (!requests_.empty()) requests_.schedule();
                }),
      properties_(store, windows_,
                  {[this](LiveWindow& live) { showWindow(live); },
                   [this](LiveWindow& live) {
                       if (const FormDefinition* definition = store_.find(live.ref.window)) {
                           rebuildMenuBar(live, *definition, menuChoice(live.ref));
                           if (HostTrayMenu* host = HostTrayMenu::of(trays_.find(live.ref.window))) {
                               host->follow(definition->menu);
                           }
                       }
                   },
                   [this](LiveWindow& live) {
                       if (const FormDefinition* definition = store_.find(live.ref.window)) {
                           nameControls(live, *definition);
                       }
                   }}),
      keys_(store, dispatch_, [this](LiveWindow& live) { requestClose(live); }),
      gate_(windows_, keys_, [this] { modals_.bringInnermostToFront(windows_); }) {
    Q_ASSERT(qApp);
    // Windows may all be hidden while the tray icon lives on, so Qt must not end the program by
    // itself. destroyNow ends the main loop when no window is left open.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutions();
    installDefaultFontSize();
    installDefaultFontFallback();
    setFatalErrorBox([this](const QString& text, const QString& title) { showBox(text, title); });
    installAccessibleInterfaces();
}

QtToolkit::~QtToolkit() {
    // The installed callback captures this toolkit, so it must not outlast it.
    setFatalErrorBox(nullptr);
}

LiveWindow& QtToolkit::createWindow(WindowRef window) {
    FormDefinition& definition = properties_.definitionOrFatal(window);
    // The window is registered before it is built and before Created is raised, so handlers that
    // run then can already find it. The menu bar is completed last, from the definition as those
    // handlers left it.
    LiveWindow& created = windows_.open(definition);
    WindowBuilder(created, definition, defaultIcon_, signalsOf(created)).build();
    dispatch_.raise(created, created.ref.unit, event::Created);
    completeMenuBar(created, definition, menuChoice(created.ref));
    return created;
}

WindowSignals QtToolkit::signalsOf(LiveWindow& live) {
    LiveWindow* owner = &live;
    WindowSignals wiring;
    wiring.controls.raise = [this, owner](UnitId unit, int event) { dispatch_.raise(*owner, unit, event); };
    wiring.controls.radioChecked = [owner](UnitId box) { clearSiblingRadios(*owner, box); };
    wiring.menuChosen = menuChoice(live.ref);
    wiring.closeRequested = [this, owner] {
        // The widget can outlive its window while handlers unwind, hence the test of closed. The
        // close box of a held-back or disabled window does nothing.
        if (!owner->closed && !windows_.inputBlocked(owner->ref.window)) requestClose(*owner);
    };
    wiring.focusStep = [this, owner](bool next) { return moveFocus(store_, *owner, next); };
    return wiring;
}

MenuChoice QtToolkit::menuChoice(WindowRef window) {
    // Captures the reference rather than a LiveWindow pointer: a choice may arrive after the
    // window has gone, and is looked up again when it is carried out.
    return [this, window](UnitId item) { queueClick(window, item); };
}

void QtToolkit::showWindow(LiveWindow& live) {
    const FormDefinition* definition = store_.find(live.ref.window);
    // An invisible definition is not an error: the window stays created but hidden until its
    // visibility changes and this runs again.
    if (live.closed || !definition || !definition->visible) return;
    completeMenuBar(live, *definition, menuChoice(live.ref));  // shown by its own Created handlers
    FormWindow& form = *live.widget;
    showUnminimised(form);
    // A held-back window comes back beneath the window that holds it.
    if (live.blockCount > 0) {
        modals_.bringInnermostToFront(windows_);
    } else {
        raiseWindow(form);
    }
    // Everything below belongs to the first showing. Hiding and showing again must not move the
    // focus, add the tray icon or notify the observer a second time.
    if (live.shownOnce) return;
    live.shownOnce = true;
    if (trays_.holds(live.ref.window)) {
        // A tray icon set before the first showing was only held. It is added after the window's
        // first exposure, and connected only if addHeld() reports success.
        afterFirstExposure(form, &form, [this, window = live.ref] {
            if (trays_.addHeld()) connectTrayIcon(window);
        });
    }
    const std::vector<UnitId> order = liveTabOrder(store_, live);
    if (!order.empty()) live.controls[order.front()].widget->setFocus(Qt::OtherFocusReason);
    if (observers_.windowShown) observers_.windowShown(live.ref);
}

bool QtToolkit::bringToFrontIfOpen(WindowRef window) {
    LiveWindow* open = windows_.find(window.window);
    if (open) bringToFront(*open->widget);
    return open != nullptr;
}

void QtToolkit::loadStartupWindow(WindowRef window) {
    LiveWindow& created = createWindow(window);
    // Only the first start-up load takes the role; a later one finds the serial already set.
    if (windows_.startupSerial() == 0) windows_.setStartupSerial(created.serial);
    showWindow(created);
}

int QtToolkit::runEventLoop() {
    // destroyNow ends the loop when the last window goes. With none open, that moment has already
    // passed and the loop would wait for it in vain.
    if (windows_.empty()) return 0;
    QEventLoop loop;
    mainLoop_ = &loop;
    loop.exec();
    mainLoop_ = nullptr;
    return 0;
}

void QtToolkit::loadWindow(WindowRef window) {
    if (bringToFrontIfOpen(window)) return;
    // Passing true also carries out requests whose handlers are still running. Those handlers sit
    // below the nested loop about to start and would otherwise delay them until the load returns.
    carryOutPending(true);
    if (bringToFrontIfOpen(window)) return;  // a command carried out just now opened it
    QPointer<QWidget> previous = QApplication::activeWindow();
    ModalRun run;
    // Pushed before the window exists, so that boxes or loads started by its Created handlers lie
    // further in on the stack. Until the serial is set below, current is 0 and matches no window.
    modals_.push(&run);
    LiveWindow& created = createWindow(window);
    setOpenedModally(*created.widget);
    run.current = created.serial;
    run.blocked = windows_.blockAllBut(created.serial);
    showWindow(created);
    // Exiting a QEventLoop that is not running yet has no effect, so an end that came before
    // exec() is known only from this flag.
    if (!run.finished) {
        EventDispatch::NestedLoop nested(dispatch_);
        run.loop.exec();
    }
    // The run lives in this stack frame, so its pointer must leave the stack before the function
    // returns.
    modals_.remove(&run);
    windows_.unblock(run.blocked);
    // The QPointer is null if the previously active window was deleted during the loop, and a
    // window hidden meanwhile is not activated.
    if (previous && previous->isVisible()) previous->activateWindow();
}

void QtToolkit::replaceWindow(WindowRef current, WindowRef next) {
    // With nothing to replace, this is a plain modal load and returns only when that load ends.
    if (!windows_.find(current.window)) {
        loadWindow(next);
        return;
    }
    // Nothing opens here. destroyNow picks the replacement up once the queued destruction is
    // carried out.
    requests_.setReplacement(current.window, next);
    destroyWindow(current);
}

void QtToolkit::destroyWindow(WindowRef window) {
    if (windows_.find(window.window)) requests_.destroy(window, dispatch_.current());
}

void QtToolkit::requestClose(LiveWindow& live) {
    // Passes 0 where destroyWindow passes the current dispatch, so the request is not tied to a
    // handler.
    requests_.destroy(live.ref, 0);
}

void QtToolkit::queueClick(WindowRef window, UnitId item) {
    requests_.click(window, item, dispatch_.current());
}

// A request waits until the handler that made it has returned, unless a load
// asks for everything to be carried out. What runs may change the queue, so
// each round looks at it afresh.
void QtToolkit::carryOutPending(bool all) {
    const auto running = [this](std::uint64_t dispatch) { return dispatch_.running(dispatch); };
    while (const std::optional<Request> request = requests_.takeNext(all, running)) {
        if (request->kind == Request::Destroy) {
            destroyNow(request->window.window);
        } else if (LiveWindow* owner = windows_.find(request->window.window)) {
            // A click whose window has closed since it was queued finds no owner and is dropped.
            dispatch_.raise(*owner, request->item, event::Clicked);
        }
    }
}

void QtToolkit::destroyNow(WindowId window) {
    // Taking the window out of the open ones first makes a repeated request harmless: the second
    // call finds nothing and returns.
    std::unique_ptr<LiveWindow> owned = windows_.close(window);
    if (!owned) return;
    // Kept because release() below takes the window away, while the serial is still needed to
    // recognise the start-up window.
    const std::uint64_t serial = owned->serial;
    trays_.remove(window);
    owned->widget->hide();
    // The working copy is dropped: the definition is back as it was loaded.
    if (FormDefinition* definition = store_.find(window)) *definition = owned->saved;
    ModalRun* waiting = modals_.runWaitingOn(serial);
    std::optional<WindowRef> next = requests_.takeReplacement(window);
    windows_.release(std::move(owned));

    // A replacement that is already open counts as none from here on, so a load waiting on the old
    // window returns instead of moving to it.
    if (next && bringToFrontIfOpen(*next)) next.reset();  // already open: it only comes to the front
    const bool wasStartup = serial == windows_.startupSerial();
    if (next) {
        LiveWindow& created = createWindow(*next);
        if (waiting) setOpenedModally(*created.widget);
        // The waiting load passes to the replacement without leaving its loop. If it waited on
        // serial 5 and the new window has serial 6, current becomes 6 and only the end of window 6
        // releases it. The windows it holds back stay held.
        if (waiting) waiting->current = created.serial;
        if (wasStartup) windows_.setStartupSerial(created.serial);
        showWindow(created);
    } else if (waiting) {
        waiting->finished = true;
        waiting->current = 0;
        waiting->loop.exit(0);
    }
    // Reached after any waiting load has been told to exit. destroyAll calls back into this
    // function for each remaining window.
    if (wasStartup && !next) destroyAll();
    if (windows_.empty() && mainLoop_) mainLoop_->exit(0);
}

// The program ends with its start-up window: the windows opened over it go
// too, innermost first, and every modal load returns.
void QtToolkit::destroyAll() {
    // Cleared first so that the destroyNow calls below do not take a window for the start-up one
    // and start destroyAll again: serials begin at 1 and never equal 0.
    windows_.setStartupSerial(0);
    // A replacement left pending would open a new window while the loop below is emptying the
    // list.
    requests_.dropReplacements();
    while (LiveWindow* newest = windows_.newest()) destroyNow(newest->ref.window);
}

PropertyValue QtToolkit::readProperty(WindowRef window, UnitId unit, int number) {
    return properties_.read(window, unit, number);
}

void QtToolkit::writeProperty(WindowRef window, UnitId unit, int number, const PropertyValue& value) {
    properties_.write(window, unit, number, value);
    // A result written beside the box the user typed in is told aloud.
    if (number != edit::Content) return;
    if (LiveWindow* live = windows_.find(window.window)) {
        const auto control = live->controls.find(unit);
        if (control != live->controls.end() && control->second.kind == ControlKind::EditBox && control->second.widget) {
            speakChangeAwayFromFocus(*control->second.widget);
        }
    }
}

void QtToolkit::messageBox(std::string_view text) {
    showBox(toQString(std::string(text)), QString::fromUtf8("信息："));
}

void QtToolkit::showBox(const QString& text, const QString& title) {
    QPointer<QWidget> previous = QApplication::activeWindow();
    // Serial 0 spares no window, so the box holds back all that are open, including the one whose
    // handler asked for it.
    const std::vector<std::uint64_t> blocked = windows_.blockAllBut(0);
    MessageBoxWindow box(text, title);
    box.setWindowIcon(defaultIcon_);
    QEventLoop loop;
    bool dismissed = false;
    box.onDismissed = [&] {
        dismissed = true;
        loop.exit(0);
    };
    // The size must be settled before centring, which computes the position from it.
    box.adjustSize();
    centre(box);
    modals_.push(&box);
    box.show();
    raiseWindow(box);
    if (observers_.messageBox) observers_.messageBox(text.toStdString());
    // The box may have been dismissed already, for instance by the observer just called. The exit
    // sent then had no running loop to reach, and exec() would wait forever.
    if (!dismissed) {
        EventDispatch::NestedLoop nested(dispatch_);
        loop.exec();
    }
    // The box is a local object, so its pointer must be gone from the stack before it is
    // destroyed.
    modals_.remove(&box);
    windows_.unblock(blocked);
    if (previous && previous->isVisible()) previous->activateWindow();
}

void QtToolkit::setTrayIcon(WindowRef window, std::optional<std::string_view> icoBytes,
                            std::string_view tooltip) {
    properties_.definitionOrFatal(window);
    // Absent and empty bytes both mean removal of the icon.
    if (!icoBytes || icoBytes->empty()) {
        trays_.remove(window.window);
        return;
    }
    LiveWindow* owner = windows_.find(window.window);
    if (!owner) return;  // the icon lives with its window
    if (!owner->shownOnce) {
        trays_.hold(window, *icoBytes, tooltip);  // added once the window is on screen
        return;
    }
    // Read before set() creates the icon. Only a new icon is connected; changing the picture or
    // tooltip of an existing one must not connect it twice.
    const bool added = trays_.find(window.window) == nullptr;
    trays_.set(window, *icoBytes, tooltip);
    if (added) connectTrayIcon(window);
}

void QtToolkit::connectTrayIcon(WindowRef window) {
    QSystemTrayIcon* icon = trays_.find(window.window);
    if (!icon) return;  // none at all: a Wayland session without a StatusNotifier host
    // Hidden with no tray left to bring it back, the window is shown
    // minimised: the desktop's task list reaches it.
    whenTrayHostGoes(*icon, *windows_.find(window.window)->widget, [this, window] {
        // Looked up again because the host may go long after this call, when the window may be
        // closed. A visible window needs no rescue.
        LiveWindow* open = windows_.find(window.window);
        FormDefinition* definition = store_.find(window.window);
        if (!open || !definition || definition->visible) return;
        // The definition must agree with the screen, or the program would still read the window as
        // hidden.
        definition->visible = true;
        showMinimised(*open->widget);
    });
    // Where a StatusNotifier host draws the menu, it is exported.
    if (statusNotifierHostPresent()) {
        const FormDefinition& definition = properties_.definitionOrFatal(window);
        // No pointer is kept here; later calls reach the menu through HostTrayMenu::of with the
        // icon.
        auto* menu = new HostTrayMenu(
            *icon, [this, window] { trays_.raise(window, event::TrayContext); }, menuChoice(window));
        menu->fill(definition.menu, firstMenuTitle(definition.menu));
    }
}

void QtToolkit::onTray(WindowRef window, int type) {
    // The event goes to the window's own unit, with the type as its argument, and is dropped if
    // the window is no longer open.
    if (LiveWindow* owner = windows_.find(window.window)) {
        dispatch_.raise(*owner, owner->ref.unit, event::TrayEvent, type);
    }
}

bool QtToolkit::trayAvailable() const {
    return TrayIcons::available();
}

void QtToolkit::popupMenu(WindowRef window, UnitId menuTitle) {
    const FormDefinition& definition = properties_.definitionOrFatal(window);
    // Called for its check alone; the result is not used.
    properties_.liveOrFatal(window, menuTitle, 0);
    // The host draws the menu: it gets the entries as they are now.
    if (HostTrayMenu* host = HostTrayMenu::of(trays_.find(window.window)); host && host->takesPopups()) {
        host->fill(definition.menu, menuTitle);
        return;
    }
    // The choice is only noted while the menu is open and queued after its loop has ended. It
    // stays empty when the menu is closed without choosing.
    std::optional<UnitId> chosen;
    std::unique_ptr<QMenu> menu(buildPopupMenu(definition.menu, menuTitle, [&chosen](UnitId item) { chosen = item; }));
    if (!menu) fatalError("单元 " + hex(menuTitle) + " 不存在");
    if (observers_.popup) {
        // exec() below blocks, so the observer is called from a zero timer that fires inside the
        // menu's own loop. With the menu as context, the timer dies with it.
        QTimer::singleShot(0, menu.get(), [this, shown = menu.get()] {
            if (observers_.popup) observers_.popup(*shown);
        });
    }
    {
        EventDispatch::NestedLoop nested(dispatch_);
        // Opens slightly off the pointer: with the cursor at (100, 200), the menu's corner is
        // asked for at (103, 203).
        menu->exec(QCursor::pos() + QPoint(3, 3));
    }
    // The command runs after the handler that popped the menu up has returned.
    if (chosen) queueClick(window, *chosen);
}

void QtToolkit::setVisualStyle(int style) {
    // Any other style number leaves the look unchanged.
    if (style == silverStyle) applySilverStyle(*static_cast<QApplication*>(QCoreApplication::instance()));
}

void QtToolkit::minimiseWindow(WindowRef window) {
    if (LiveWindow* open = windows_.find(window.window)) open->widget->showMinimized();
}

}  // namespace lanzhou::forms::qt
