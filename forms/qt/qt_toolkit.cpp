/*
 * Runs the program's windows on top of Qt: builds widgets from form definitions, turns their
 * signals into calls of registered handlers, and queues closes and clicks for later. raise() gives
 * each handler call a number on activeDispatches_, and a request made during that call waits in
 * pending_ until the number is gone. A modal load holds back the other open windows and sits in a
 * nested event loop until destroyNow finds its window closed without a new one in its place. A
 * closed window whose handlers are still running is kept in closed_ and freed from a timer.
 */
#include "forms/qt/qt_toolkit.h"

#include <algorithm>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include "forms/events.h"
#include "forms/qt/accessible_names.h"
#include "forms/qt/control_kinds.h"
#include "forms/qt/control_widgets.h"
#include "forms/qt/fonts.h"
#include "forms/qt/live_window.h"
#include "forms/qt/menu_builder.h"
#include "forms/qt/message_box.h"
#include "forms/qt/qt_toolkit_internal.h"

namespace lanzhou::forms::qt {

// Marks a nested loop on the handler stack: what runs inside it was not
// asked for by the handler that entered the loop.
QtToolkit::NestedLoop::NestedLoop(QtToolkit& toolkit) : toolkit_(toolkit) {
    ++toolkit_.nestedLoops_;
    // destroyWindow and queueClick copy the top of this stack into their request, and 0 there
    // means that no handler has to return first. Without it, a close requested inside the loop
    // could wait for the handler that is itself waiting for the loop.
    toolkit_.activeDispatches_.push_back(0);
}

QtToolkit::NestedLoop::~NestedLoop() {
    toolkit_.activeDispatches_.pop_back();
    --toolkit_.nestedLoops_;
}

// A modal load waiting in its nested loop for its window, or for whatever
// replaced that window, to be gone.
struct QtToolkit::ModalRun {
    QEventLoop loop;
    std::uint64_t current = 0;           // serial of the window it waits on
    std::vector<std::uint64_t> blocked;  // windows it holds back
    // Set as well as leaving the loop, because the window may be gone before the loop has started,
    // and an exit() before exec() has no effect.
    bool finished = false;
};

namespace {

// Picks out what a blocked window must not receive. Paint, timer and close events are not among
// them, so such a window still repaints; its close request is turned down separately, in the
// onCloseRequest set by buildWidgets.
bool isInputEvent(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// Title bars show one line.
QString titleText(const std::string& caption) {
    // Trimming comes before replacing, so line breaks at the ends vanish and only those inside the
    // text become spaces.
    return displayText(toQString(caption)).trimmed().replace(QLatin1Char('\n'), QLatin1Char(' '));
}

Qt::WindowFlags windowFlags(const FormDefinition& definition) {
    // CustomizeWindowHint switches off the default title bar set, so a window shows only the
    // buttons added below.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (definition.border == 0) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::WindowTitleHint;
        if (definition.controlButton) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (definition.minButton) flags |= Qt::WindowMinimizeButtonHint;
        if (definition.maxButton) flags |= Qt::WindowMaximizeButtonHint;
    }
    // Tool windows get no taskbar entry of their own on Windows, which is why a window that must
    // stay out of the taskbar gets the same flag as borders 3 and 4.
    if (definition.border == 3 || definition.border == 4 || !definition.showInTaskbar) flags |= Qt::Tool;
    // Even border numbers have a fixed size: 4 gives a fixed tool window, 3 one that can be
    // resized.
    if (definition.border % 2 == 0) flags |= Qt::MSWindowsFixedSizeDialogHint;
    if (definition.topmost) flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

}  // namespace

// Raising a top-level window means nothing where there is no window stack
// (the offscreen platform of the tests), and Qt warns about it there.
void raiseWindow(QWidget& window) {
    // Worked out once, at the first call, so the application object must exist by then.
    static const bool stacked = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                                QGuiApplication::platformName() != QLatin1String("minimal");
    if (stacked) window.raise();
    window.activateWindow();
}

bool InputGate::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The filter sits on the application and sees the events of all its objects, so the cheap
    // tests come first. Returning false lets the event go on; returning true swallows it.
    if (!isInputEvent(type) || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    auto* form = dynamic_cast<FormWindow*>(widget->window());
    // Windows that are not forms, such as message boxes, are left alone.
    if (!form) return false;
    LiveWindow& live = form->live();
    if (toolkit_.isInputBlocked(live.ref) || live.closed) {
        // Only a press brings the holder forward; merely moving the mouse over a blocked window
        // must not.
        if (type == QEvent::MouseButtonPress && live.blockCount > 0 && !live.closed) toolkit_.bringHolderToFront();
        return true;
    }
    if (type != QEvent::KeyPress) return false;

    // A key press travels up the parents while nobody accepts it. The rules
    // run where it can arrive first: at a control that can hold the focus
    // (none holds another), or at the window itself, where only the window's
    // Esc and Tab apply, and those never travel on from a control.
    const auto unit = live.unitOfWidget.find(widget);
    const bool atControl = unit != live.unitOfWidget.end() && widget->focusPolicy() != Qt::NoFocus;
    const bool atWindow = widget == form || widget == form->clientArea();
    if (!atControl && !atWindow) return false;
    return toolkit_.handleKey(live, *widget, static_cast<QKeyEvent&>(*event));
}

QtToolkit::QtToolkit(DefinitionStore& store, HandlerRegistry& handlers)
    : store_(store), handlers_(handlers), gate_(std::make_unique<InputGate>(*this)) {
    Q_ASSERT(qApp);
    // Qt's rule goes by visible windows, but here a hidden window still counts as open. destroyNow
    // ends the main loop itself once open_ is empty.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutions();
    installDefaultFontFallback();
    qApp->installEventFilter(gate_.get());
}

QtToolkit::~QtToolkit() {
    // The filter goes first, so that events sent while the windows are torn down no longer reach a
    // toolkit that is half gone.
    qApp->removeEventFilter(gate_.get());
    trays_.clear();
    retiredTrays_.clear();
    closed_.clear();
    open_.clear();
}

LiveWindow* QtToolkit::live(WindowId window) const {
    auto it = open_.find(window);
    // Null also for a window that is being closed: destroyNow takes it out of open_ before doing
    // anything else with it.
    return it == open_.end() ? nullptr : it->second.get();
}

FormDefinition& QtToolkit::definitionOrFatal(WindowRef window) {
    FormDefinition* definition = store_.find(window.window);
    // A reference carries both a window and a unit, and one whose unit does not match is treated
    // like a window that does not exist. The code after the check relies on fatalError not
    // returning.
    if (!definition || definition->unit != window.unit) {
        fatalError("窗口 " + QString::asprintf("0x%08X", window.window).toStdString() + " 不存在");
    }
    return *definition;
}

// ---- Lifecycle ------------------------------------------------------------

LiveWindow& QtToolkit::createWindow(WindowRef window) {
    FormDefinition& definition = definitionOrFatal(window);
    auto owned = std::make_unique<LiveWindow>();
    LiveWindow& created = *owned;
    // The serial tells one opening of a window from the next, since the window id stays the same
    // when it is opened again.
    created.serial = nextSerial_++;
    created.ref = definition.ref();
    // Taken before any handler can change the working definition; destroyNow writes it back.
    created.saved = definition;
    created.frame = frameFor(definition.border);
    created.hasMenuBar = !definition.menu.empty();
    // Moving the pointer does not move the LiveWindow, so `created` stays valid. The id must not
    // be open already, as the assignment would destroy the window stored there.
    open_[window.window] = std::move(owned);
    buildWidgets(created, definition);
    // Runs before showWindow, which reads the definition afresh, so a change of `visible` made by
    // this handler still counts.
    raise(created, created.ref.unit, event::Created);
    return created;
}

void QtToolkit::buildWidgets(LiveWindow& live, const FormDefinition& definition) {
    live.widget = std::make_unique<FormWindow>(live);
    FormWindow& form = *live.widget;
    form.setWindowFlags(windowFlags(definition));
    form.setWindowTitle(titleText(definition.caption));
    form.setWindowIcon(definition.icon.empty() ? programQIcon() : iconFromIco(definition.icon));
    // A negative value leaves the palette's colour. Otherwise red is in the high byte: 0x336699
    // gives red 0x33, green 0x66 and blue 0x99.
    if (definition.backColour >= 0) {
        QPalette colours = form.palette();
        const int c = definition.backColour;
        colours.setColor(QPalette::Window, QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF));
        form.setPalette(colours);
        form.setAutoFillBackground(true);
    }
    form.setClientSize(innerWidth(live.frame, definition.width),
                       clientHeight(live.frame, definition.height, live.hasMenuBar));
    if (live.hasMenuBar) rebuildMenuBar(live);

    // The outer rectangle is what gets placed; Qt places a window by its frame.
    if (definition.position == 0) {
        form.move(definition.left, definition.top);
    } else {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Every position but 0 is centred on the primary screen, 2 and 3 included: 400 by 300 on
        // 1920 by 1080 at 0, 0 lands at 760, 390.
        form.move(screen.x() + (screen.width() - definition.width) / 2,
                  screen.y() + (screen.height() - definition.height) / 2);
    }
    if (definition.position == 2) form.setWindowState(Qt::WindowMinimized);
    if (definition.position == 3) form.setWindowState(Qt::WindowMaximized);

    // First all controls are created on the client area; only when each has its widget can the
    // second pass move them into their containers.
    for (const ControlDef& control : definition.controls) {
        LiveControl& created = live.controls[control.id];
        createControlWidget(control, created, form.clientArea());
        live.unitOfWidget[created.widget] = control.id;
    }
    // Containers may come later in the list than what they hold.
    for (const ControlDef& control : definition.controls) {
        if (!control.parent) continue;
        auto container = live.controls.find(*control.parent);
        if (container == live.controls.end() || !isContainer(container->second.kind)) {
            fatalError("控件 " + control.name + " 的容器不存在");
        }
        QWidget* widget = live.controls[control.id].widget;
        widget->setParent(container->second.widget);
        // setParent hides a widget and moves it to the new parent's corner, so place and
        // visibility have to be set again. They now count from the container.
        widget->setGeometry(control.left, control.top, control.width, control.height);
        widget->setVisible(control.visible);
    }
    // Earlier controls lie in front.
    for (auto it = definition.controls.rbegin(); it != definition.controls.rend(); ++it) {
        live.controls[it->id].widget->raise();
    }
    if (live.hasMenuBar) form.menuBar()->raise();

    for (auto& [id, control] : live.controls) {
        const UnitId unit = id;
        // The lambdas hold a plain pointer to the LiveWindow. Its address is fixed, and the
        // connections end with the widgets, which the window's own form holds.
        LiveWindow* owner = &live;
        switch (control.kind) {
        case ControlKind::Button:
            QObject::connect(static_cast<QPushButton*>(control.widget), &QPushButton::clicked,
                             control.widget, [this, owner, unit] { raise(*owner, unit, event::Clicked); });
            break;
        case ControlKind::RadioBox: {
            auto* box = static_cast<RadioBoxWidget*>(control.widget);
            box->onUserCheck = [this, owner, unit] { checkRadio(*owner, unit); };
            QObject::connect(box, &QRadioButton::clicked, box,
                             [this, owner, unit] { raise(*owner, unit, event::Clicked); });
            break;
        }
        case ControlKind::EditBox:
            // textEdited, not textChanged: program writes of Content raise nothing.
            QObject::connect(static_cast<QLineEdit*>(control.widget), &QLineEdit::textEdited, control.widget,
                             [this, owner, unit] { raise(*owner, unit, event::ContentChanged); });
            break;
        default:
            break;
        }
    }
    nameEditBoxes(live);
    form.onCloseRequest = [this, owner = &live] {
        // Closing goes through the request queue instead of happening inside Qt's close event, and
        // a window held back by a modal load ignores it.
        if (!owner->closed && !isInputBlocked(owner->ref)) requestClose(*owner);
    };
    form.onFocusStep = [this, owner = &live](bool next) { return moveFocus(*owner, next); };
}

// Edit boxes and shape boxes show no caption: an edit box is named by the
// caption next to it, else, like a shape box, by its own name.
void QtToolkit::nameEditBoxes(LiveWindow& live) {
    const FormDefinition* definition = store_.find(live.ref.window);
    if (!definition) return;
    for (const ControlDef& control : definition->controls) {
        if (control.kind != ControlKind::EditBox && control.kind != ControlKind::ShapeBox) continue;
        QString name = toQString(control.name);
        if (control.kind == ControlKind::ShapeBox) {
            live.controls.at(control.id).widget->setAccessibleName(name);
            continue;
        }
        if (const UnitId neighbour = captionedNeighbour(*definition, control)) {
            const LiveControl& caption = live.controls.at(neighbour);
            // A neighbour is either a label or a button, and the two keep their caption under
            // different property numbers.
            const int number = caption.kind == ControlKind::Label ? label::Caption : button::Caption;
            // Ampersands mark shortcut letters and would otherwise end up in the name given to a
            // screen reader.
            name = captionText(toQString(toText(readKindProperty(caption, number)))).remove(QLatin1Char('&'));
        }
        live.controls.at(control.id).widget->setAccessibleName(name);
    }
}

void QtToolkit::showWindow(LiveWindow& live) {
    const FormDefinition* definition = store_.find(live.ref.window);
    // Visibility is read from the working definition, so a window that the program has set
    // invisible is created but not shown.
    if (live.closed || !definition || !definition->visible) return;
    FormWindow& form = *live.widget;
    form.show();
    raiseWindow(form);
    // Showing a window again only raises it. The held tray icon, the first focus and the hook
    // belong to the first time.
    if (live.shownOnce) return;
    live.shownOnce = true;
    if (heldTray_ && heldTray_->window.window == live.ref.window) {
        afterFirstExposure(form, gate_.get(), [this] { addHeldTray(); });
    }
    const std::vector<UnitId> order = liveTabOrder(live);
    if (!order.empty()) live.controls[order.front()].widget->setFocus(Qt::OtherFocusReason);
    if (windowShownHook_) windowShownHook_(live.ref);
}

void QtToolkit::bringToFront(LiveWindow& live) {
    FormWindow& form = *live.widget;
    if (form.isMinimized()) form.showNormal();
    raiseWindow(form);
}

void QtToolkit::bringHolderToFront() {
    if (holders_.empty()) return;
    // The last holder is the innermost one: either a message box or a modal load, whose window is
    // looked up by serial below.
    if (MessageBoxWindow* const* box = std::get_if<MessageBoxWindow*>(&holders_.back())) {
        if ((*box)->isVisible()) raiseWindow(**box);
        return;
    }
    const std::uint64_t serial = std::get<ModalRun*>(holders_.back())->current;
    for (auto& [id, window] : open_) {
        // A modal window the program has hidden stays hidden.
        if (window->serial == serial && !window->widget->isHidden()) bringToFront(*window);
    }
}

void QtToolkit::loadStartupWindow(WindowRef window) {
    LiveWindow& created = createWindow(window);
    // The first start-up window decides when the program ends; 0 means that there is none yet.
    if (startupSerial_ == 0) startupSerial_ = created.serial;
    showWindow(created);
}

int QtToolkit::runEventLoop() {
    // With no window open nothing would ever reach the exit at the end of destroyNow, so the loop
    // is not entered.
    if (open_.empty()) return 0;
    QEventLoop loop;
    mainLoop_ = &loop;
    loop.exec();
    mainLoop_ = nullptr;
    return 0;
}

void QtToolkit::loadWindow(WindowRef window) {
    if (LiveWindow* open = live(window.window)) {
        bringToFront(*open);
        return;
    }
    // The handler calling this will not return until the new window is gone, so requests it has
    // already made, such as closing its own window, are carried out now.
    carryOutPending(true);
    if (LiveWindow* open = live(window.window)) {  // a command carried out just now opened it
        bringToFront(*open);
        return;
    }
    // A QPointer, because that window may be deleted while the load is waiting; it then turns
    // null.
    QPointer<QWidget> previous = QApplication::activeWindow();
    ModalRun run;
    runs_.push_back(&run);
    holders_.emplace_back(&run);
    LiveWindow& created = createWindow(window);
    run.current = created.serial;
    // Counts only the windows open at this moment; one created later is not held back by this
    // load.
    run.blocked = blockAllBut(created.serial);
    showWindow(created);
    if (!run.finished) {
        NestedLoop nested(*this);
        run.loop.exec();
    }
    // `run` lives in this call's frame, so its address must leave both lists before the function
    // returns.
    runs_.erase(std::find(runs_.begin(), runs_.end(), &run));
    std::erase(holders_, Holder(&run));
    unblock(run.blocked);
    if (previous && previous->isVisible()) previous->activateWindow();
}

void QtToolkit::replaceWindow(WindowRef current, WindowRef next) {
    if (!live(current.window)) {
        loadWindow(next);
        return;
    }
    // Has to be noted before the close is queued, since destroyNow looks here for a successor. If
    // it is called twice before the close, the later `next` wins while the close stays queued
    // once.
    replacements_[current.window] = next;
    destroyWindow(current);
}

void QtToolkit::destroyWindow(WindowRef window) {
    if (!live(window.window)) return;
    const bool queued = std::any_of(pending_.begin(), pending_.end(), [&](const Request& request) {
        return request.kind == Request::Destroy && request.window.window == window.window;
    });
    if (queued) return;
    // The request carries the number of the innermost running handler, or 0 outside of any.
    pending_.push_back({Request::Destroy, window, 0, activeDispatches_.empty() ? 0 : activeDispatches_.back()});
    schedulePending();
}

void QtToolkit::requestClose(LiveWindow& live) {
    const bool queued = std::any_of(pending_.begin(), pending_.end(), [&](const Request& request) {
        return request.kind == Request::Destroy && request.window.window == live.ref.window;
    });
    // A close by the user has requester 0, so unlike destroyWindow it does not wait for a running
    // handler to return.
    if (!queued) pending_.push_back({Request::Destroy, live.ref, 0, 0});
    schedulePending();
}

void QtToolkit::queueClick(WindowRef window, UnitId item) {
    // Clicks are not merged: two calls raise two clicks.
    pending_.push_back({Request::Click, window, item, activeDispatches_.empty() ? 0 : activeDispatches_.back()});
    schedulePending();
}

void QtToolkit::schedulePending() {
    if (pendingScheduled_) return;
    pendingScheduled_ = true;
    QTimer::singleShot(0, gate_.get(), [this] {
        // Cleared before the work starts, so that requests made meanwhile can schedule another
        // round.
        pendingScheduled_ = false;
        carryOutPending(false);
    });
}

// A request waits until the handler that made it has returned, unless a load
// asks for everything to be carried out.
void QtToolkit::carryOutPending(bool all) {
    for (std::size_t index = 0; index < pending_.size();) {
        const Request request = pending_[index];
        // If handler 7 asked for a close and 7 is still on the stack, the request is passed over.
        // When the handler returns, raise() schedules the queue again.
        const bool requesterDone =
            request.requester == 0 ||
            std::find(activeDispatches_.begin(), activeDispatches_.end(), request.requester) ==
                activeDispatches_.end();
        if (!all && !requesterDone) {
            ++index;
            continue;
        }
        // Removed before it is carried out, because what it runs may enter a nested loop and come
        // back here, and would then find the same request again.
        pending_.erase(pending_.begin() + std::ptrdiff_t(index));
        if (request.kind == Request::Destroy) {
            destroyNow(request.window.window);
        } else if (LiveWindow* owner = live(request.window.window)) {
            raise(*owner, request.item, event::Clicked);
        }
        index = 0;  // what ran may have changed the queue
    }
}

void QtToolkit::destroyNow(WindowId window) {
    auto it = open_.find(window);
    if (it == open_.end()) return;
    std::unique_ptr<LiveWindow> owned = std::move(it->second);
    const std::uint64_t serial = owned->serial;
    // From here on live() no longer finds the window, and a second call for the same id returns at
    // once.
    open_.erase(it);
    owned->closed = true;
    removeTray(window);
    owned->widget->hide();
    // The working copy is dropped: the definition is back as it was loaded.
    if (FormDefinition* definition = store_.find(window)) *definition = owned->saved;

    // Looks for a modal load waiting on this very opening of the window, by serial and not by id.
    auto run = std::find_if(runs_.begin(), runs_.end(),
                            [serial](const ModalRun* r) { return r->current == serial; });
    ModalRun* waiting = run == runs_.end() ? nullptr : *run;
    std::optional<WindowRef> next;
    if (auto replacement = replacements_.find(window); replacement != replacements_.end()) {
        next = replacement->second;
        replacements_.erase(replacement);
    }
    // `owned` is empty after this and the window may already be freed; what is needed later was
    // copied above.
    release(std::move(owned));

    if (next && live(next->window)) {  // already open: it only comes to the front
        bringToFront(*live(next->window));
        // A window that is already open does not take over the closed one's role, so a waiting
        // load ends, and the program too if this was the start-up window.
        next.reset();
    }
    const bool wasStartup = serial == startupSerial_;
    if (next) {
        LiveWindow& created = createWindow(*next);
        // The modal load goes on waiting, now for the replacement, and the start-up role is handed
        // on in the same way.
        if (waiting) waiting->current = created.serial;
        if (wasStartup) startupSerial_ = created.serial;
        showWindow(created);
    } else if (waiting) {
        waiting->finished = true;
        waiting->current = 0;
        waiting->loop.exit(0);
    }
    if (wasStartup && !next) {
        // The program ends with its start-up window: the windows opened over
        // it go too, innermost first, and every modal load returns.
        startupSerial_ = 0;
        // Without this, a replacement noted earlier would open a new window during the clean-up.
        // With startupSerial_ at 0, the nested calls do not enter this branch again.
        replacements_.clear();
        while (!open_.empty()) {
            auto newest = std::max_element(open_.begin(), open_.end(), [](const auto& a, const auto& b) {
                return a.second->serial < b.second->serial;
            });
            // Serials grow with each opening, so the largest is the newest: 4, 9 and 12 close as
            // 12, 9, 4.
            destroyNow(newest->first);
        }
    }
    if (open_.empty() && mainLoop_) mainLoop_->exit(0);
}

// Widgets whose handlers are still on the stack stay until those return.
void QtToolkit::release(std::unique_ptr<LiveWindow> live) {
    if (live->dispatchDepth == 0) return;  // freed here
    closed_.push_back(std::move(live));
}

void QtToolkit::reapClosed() {
    reapScheduled_ = false;
    // A window with a handler still running stays in the list; the return of its last handler
    // schedules another round.
    std::erase_if(closed_, [](const std::unique_ptr<LiveWindow>& w) { return w->dispatchDepth == 0; });
}

std::vector<std::uint64_t> QtToolkit::blockAllBut(std::uint64_t serial) {
    std::vector<std::uint64_t> blocked;
    for (auto& [id, window] : open_) {
        if (window->serial == serial) continue;
        // A count and not a flag, since loads can be nested: a window under two of them is free
        // again only when both have ended.
        ++window->blockCount;
        blocked.push_back(window->serial);
    }
    return blocked;
}

void QtToolkit::unblock(const std::vector<std::uint64_t>& serials) {
    for (auto& [id, window] : open_) {
        // Matched by serial, so a window closed and opened again in the meantime, which this load
        // never counted, does not have its count lowered.
        if (std::find(serials.begin(), serials.end(), window->serial) != serials.end()) --window->blockCount;
    }
}

// ---- Events ---------------------------------------------------------------

std::optional<bool> QtToolkit::raise(LiveWindow& live, UnitId unit, int event, int arg1, int arg2) {
    // An empty result means that no handler ran; otherwise the handler's own result is passed on.
    if (live.closed) return std::nullopt;
    const FormDefinition* definition = store_.find(live.ref.window);
    if (!definition) return std::nullopt;
    const std::string* handlerId = nullptr;
    auto bound = [event](const std::vector<EventBinding>& events) -> const std::string* {
        for (const EventBinding& binding : events) {
            // If an event is bound more than once, the first binding counts.
            if (binding.event == event) return &binding.handler;
        }
        return nullptr;
    };
    // The unit can be the window itself, a control or a menu item, tried in that order; a menu
    // item answers only to Clicked.
    if (unit == live.ref.unit) {
        handlerId = bound(definition->events);
    } else if (const ControlDef* control = store_.findControl(live.ref.window, unit)) {
        handlerId = bound(control->events);
    } else if (const MenuItemDef* item = store_.findMenuItem(live.ref.window, unit)) {
        if (event == event::Clicked) handlerId = &item->clickedHandler;
    }
    if (!handlerId || handlerId->empty()) return std::nullopt;
    const Handler* found = handlers_.find(*handlerId);
    if (!found) return std::nullopt;
    const Handler handler = *found;  // the registry may change while it runs

    const EventContext context{live.ref, unit, event, arg1, arg2};
    const std::uint64_t dispatch = nextSerial_++;
    // Keeps the LiveWindow alive while the handler runs: release() does not free a window whose
    // depth is above 0.
    ++live.dispatchDepth;
    activeDispatches_.push_back(dispatch);
    struct Unwind {
        QtToolkit& toolkit;
        LiveWindow& live;
        // A destructor, so that stack and depth are put right even if the handler throws.
        ~Unwind() {
            toolkit.activeDispatches_.pop_back();
            // The depth can be 2 when a handler's nested loop runs another handler of the same
            // window; only the outer one brings it to 0.
            if (--live.dispatchDepth == 0 && live.closed && !toolkit.reapScheduled_) {
                // Qt's own frames of this window are still below; free it once they return.
                toolkit.reapScheduled_ = true;
                QTimer::singleShot(0, toolkit.gate_.get(), [&t = toolkit] { t.reapClosed(); });
            }
            // Requests made by this handler had to wait for its number to leave the stack, which
            // has just happened, so the queue gets another round.
            if (!toolkit.pending_.empty()) toolkit.schedulePending();
        }
    } unwind{*this, live};
    return handler(*this, context);
}

}  // namespace lanzhou::forms::qt
