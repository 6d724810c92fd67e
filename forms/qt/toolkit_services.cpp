// The toolkit's services around the windows: message boxes, the tray icon,
// pop-up menus, the visual style, the fatal error, and the hooks for tests.

#include <cstdio>
#include <cstdlib>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QEventLoop>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include "forms/events.h"
#include "forms/program_icon.h"
#include "forms/qt/control_kinds.h"
#include "forms/qt/live_window.h"
#include "forms/qt/menu_builder.h"
#include "forms/qt/message_box.h"
#include "forms/qt/qt_toolkit.h"
#include "forms/qt/qt_toolkit_internal.h"
#if LANZHOU_HAS_SILVER_STYLE
#include "forms/qt/silver_style.h"
#endif

namespace lanzhou::forms::qt {

// Gathers each image the ICO data yields into one QIcon, so that Qt can pick the size it needs.
// Data that cannot be decoded gives an empty icon, not an error. The buffer reads from `data`,
// which must therefore outlive it.
QIcon iconFromIco(std::string_view bytes) {
    QByteArray data(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QIcon icon;
    // imageCount() is 0 when the reader cannot tell the number, so one read is tried in any case.
    // The first image needs no jump.
    for (int index = 0; index < std::max(1, reader.imageCount()); ++index) {
        if (index > 0 && !reader.jumpToImage(index)) break;
        const QImage image = reader.read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

const QIcon& programQIcon() {
    static const QIcon icon = iconFromIco(programIcon());
    return icon;
}

namespace {

// The tray keeps at most 62 bytes of a tooltip in the program's code page,
// where a Chinese character takes two: whole characters up to that count.
QString trayTooltip(std::string_view tooltip) {
    const QString text = toQString(std::string(tooltip));
    int bytes = 0;
    qsizetype kept = 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar c = text.at(index);
        if (c.isLowSurrogate()) continue;
        // A surrogate pair counts 4 at its high half and is kept or dropped whole. Thirty-one
        // Chinese characters make 62 and all stay; after 61 bytes a Chinese character would make
        // 63, so the text ends there, even if a one-byte character follows.
        const int width = c.unicode() < 0x80 ? 1 : c.isHighSurrogate() ? 4 : 2;
        if (bytes + width > 62) break;
        bytes += width;
        kept = index + (c.isHighSurrogate() ? 2 : 1);
    }
    return text.left(kept);
}

std::optional<int> trayEventType(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger: return event::TrayClick;
    case QSystemTrayIcon::DoubleClick: return event::TrayDoubleClick;
    case QSystemTrayIcon::Context: return event::TrayContext;
    default: return std::nullopt;
    }
}

void centre(QWidget& window) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The frame's size counts, so showBox calls adjustSize() first. On a 1920 by 1080 screen at
    // 0,0 a 400 by 200 window goes to 760, 440.
    const QSize size = window.frameGeometry().size();
    window.move(screen.x() + (screen.width() - size.width()) / 2,
                screen.y() + (screen.height() - size.height()) / 2);
}

}  // namespace

// ---- Message box ----------------------------------------------------------

void QtToolkit::messageBox(std::string_view text) {
    showBox(toQString(std::string(text)), QString::fromUtf8("信息："));
}

// Holds up its caller while a nested event loop runs until the box is dismissed. The box lives on
// this stack frame, so its entries in boxes_ and holders_ must be gone before the return.
void QtToolkit::showBox(const QString& text, const QString& title) {
    // The window may be destroyed while the loop runs; the QPointer then turns null.
    QPointer<QWidget> previous = QApplication::activeWindow();
    const std::vector<std::uint64_t> blocked = blockAllBut(0);
    MessageBoxWindow box(text, title);
    box.setWindowIcon(programQIcon());
    QEventLoop loop;
    bool dismissed = false;
    box.onDismissed = [&] {
        dismissed = true;
        loop.exit(0);
    };
    box.adjustSize();
    centre(box);
    boxes_.push_back(&box);
    holders_.emplace_back(&box);
    box.show();
    raiseWindow(box);
    if (messageBoxHook_) messageBoxHook_(text.toStdString());
    // The hook may already have dismissed the box. loop.exit() does nothing before exec(), so
    // without the flag the loop would start with nothing left to end it.
    if (!dismissed) {
        NestedLoop nested(*this);
        loop.exec();
    }
    boxes_.erase(std::find(boxes_.begin(), boxes_.end(), &box));
    std::erase(holders_, Holder(&box));
    unblock(blocked);
    if (previous && previous->isVisible()) previous->activateWindow();
}

QWidget* QtToolkit::messageBoxWidget() const {
    return boxes_.empty() ? nullptr : boxes_.back();
}

std::string QtToolkit::messageBoxText() const {
    return boxes_.empty() ? std::string() : boxes_.back()->text().toStdString();
}

void QtToolkit::dismissMessageBox() {
    if (!boxes_.empty()) boxes_.back()->dismiss();
}

// ---- Fatal error ----------------------------------------------------------

void QtToolkit::fatalError(const std::string& detail) {
    // Set for good by the first report: an error raised while its box is open skips a second box
    // and ends the process at once. Without an application object there is only the stderr line.
    static bool reporting = false;
    std::fprintf(stderr, "lanzhou-math: 运行时出错! %s\n", detail.c_str());
    std::fflush(stderr);
    if (!reporting && qApp) {
        reporting = true;
        showBox(QString::fromUtf8("运行时出错!\n\n") + toQString(detail), QString::fromUtf8("错误"));
    }
    // _Exit() runs no destructors or atexit handlers and need not flush stdio, so pending output
    // is written here.
    std::fflush(stdout);
    std::_Exit(255);  // -1; nothing of the broken state is torn down
}

// ---- Tray -----------------------------------------------------------------

void QtToolkit::setTrayIcon(WindowRef window, std::optional<std::string_view> icoBytes,
                            std::string_view tooltip) {
    definitionOrFatal(window);
    if (!icoBytes || icoBytes->empty()) {
        removeTray(window.window);
        return;
    }
    LiveWindow* owner = live(window.window);
    if (!owner) return;  // the icon lives with its window
    // There is room for one held request, so a later one takes its place. Icon and tooltip are
    // copied because the views need not outlive this call.
    if (!owner->shownOnce) {
        // Added once the window is on screen (see first_exposure.h).
        heldTray_ = HeldTray{window, std::string(*icoBytes), std::string(tooltip)};
        return;
    }
    heldTray_.reset();  // this request replaces a held one
    installTray(window, *icoBytes, tooltip);
}

void QtToolkit::installTray(WindowRef window, std::string_view icoBytes, std::string_view tooltip) {
    // operator[] makes an empty slot for a new window. A later call finds the icon there and only
    // changes picture and tooltip, so the signal is connected once per icon.
    std::unique_ptr<QSystemTrayIcon>& icon = trays_[window.window];
    if (!icon) {
        icon = std::make_unique<QSystemTrayIcon>();
        QObject::connect(icon.get(), &QSystemTrayIcon::activated, gate_.get(),
                         [this, window](QSystemTrayIcon::ActivationReason reason) { onTray(window, reason); });
    }
    icon->setIcon(iconFromIco(icoBytes));
    icon->setToolTip(trayTooltip(tooltip));
    icon->show();
}

void QtToolkit::addHeldTray() {
    if (!heldTray_) return;
    // Moved out and cleared first, so the request is installed at most once; it is dropped if its
    // window has closed meanwhile.
    const HeldTray held = std::move(*heldTray_);
    heldTray_.reset();
    if (live(held.window.window)) installTray(held.window, held.icoBytes, held.tooltip);
}

void QtToolkit::removeTray(WindowId window) {
    // A held request may have no entry in trays_ yet, so it is dropped before the lookup can
    // return.
    if (heldTray_ && heldTray_->window.window == window) heldTray_.reset();
    auto it = trays_.find(window);
    if (it == trays_.end()) return;
    it->second->hide();
    // An icon whose activation is being handled goes once that returns.
    if (trayDepth_ > 0) retiredTrays_.push_back(std::move(it->second));
    trays_.erase(it);
}

void QtToolkit::onTray(WindowRef window, QSystemTrayIcon::ActivationReason reason) {
    const std::optional<int> type = trayEventType(reason);
    LiveWindow* owner = live(window.window);
    if (!type || !owner) return;
    // Handlers can nest when one runs its own event loop, so this is a count and not a flag. While
    // it is above 0, removeTray parks icons in retiredTrays_ instead of destroying the sender of a
    // signal still being delivered.
    ++trayDepth_;
    raise(*owner, owner->ref.unit, event::TrayEvent, *type);
    if (--trayDepth_ == 0 && !retiredTrays_.empty()) {
        // The icon's signal is still on the stack here, so deletion waits for the event loop. The
        // depth is tested again because another activation may be running when the timer fires.
        QTimer::singleShot(0, gate_.get(), [this] {
            if (trayDepth_ == 0) retiredTrays_.clear();
        });
    }
}

bool QtToolkit::trayAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtToolkit::simulateTrayActivation(WindowRef window, QSystemTrayIcon::ActivationReason reason) {
    addHeldTray();
    auto it = trays_.find(window.window);
    if (it != trays_.end()) {
        emit it->second->activated(reason);  // the same connection as a real activation
    }
}

QSystemTrayIcon* QtToolkit::trayIcon(WindowRef window) const {
    const_cast<QtToolkit*>(this)->addHeldTray();  // what the user sees right after the first map
    auto it = trays_.find(window.window);
    return it == trays_.end() ? nullptr : it->second.get();
}

// ---- Pop-up menu ----------------------------------------------------------

void QtToolkit::popupMenu(WindowRef window, UnitId menuTitle) {
    const FormDefinition& definition = definitionOrFatal(window);
    liveOrFatal(window, menuTitle, 0);
    std::optional<UnitId> chosen;
    std::unique_ptr<QMenu> menu(buildPopupMenu(definition.menu, menuTitle, [&chosen](UnitId item) { chosen = item; }));
    if (!menu) fatalError("单元 " + QString::asprintf("0x%08X", menuTitle).toStdString() + " 不存在");
    if (popupHook_) {
        // Posted so that it fires inside exec(), with the menu open. The menu as context cancels
        // the call if it is gone first.
        QTimer::singleShot(0, menu.get(), [this, shown = menu.get()] {
            if (popupHook_) popupHook_(*shown);
        });
    }
    {
        NestedLoop nested(*this);
        menu->exec(QCursor::pos() + QPoint(3, 3));
    }
    // The command runs after the handler that popped the menu up has returned.
    if (chosen) queueClick(window, *chosen);
}

// Picks an entry by way of the menu's own key handling. Only the menu's own level is searched, by
// exact caption; the first enabled match wins, and false means there was none.
bool QtToolkit::choosePopupEntry(QMenu& menu, std::string_view caption) {
    const QString wanted = toQString(std::string(caption));
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || action->text() != wanted || !action->isEnabled()) continue;
        menu.setActiveAction(action);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&menu, &press);
        return true;
    }
    return false;
}

// ---- Style and the rest ---------------------------------------------------

void QtToolkit::setVisualStyle(int style) {
#if LANZHOU_HAS_SILVER_STYLE
    if (style == 3) applySilverStyle(*static_cast<QApplication*>(QCoreApplication::instance()));
#else
    (void)style;
#endif
}

void QtToolkit::minimiseWindow(WindowRef window) {
    if (LiveWindow* open = live(window.window)) open->widget->showMinimized();
}

bool QtToolkit::isOpen(WindowRef window) const {
    return live(window.window) != nullptr;
}

int QtToolkit::openWindowCount() const {
    return int(open_.size());
}

QWidget* QtToolkit::windowWidget(WindowRef window) const {
    LiveWindow* open = live(window.window);
    return open ? open->widget.get() : nullptr;
}

QWidget* QtToolkit::controlWidget(WindowRef window, UnitId control) const {
    LiveWindow* open = live(window.window);
    if (!open) return nullptr;
    auto it = open->controls.find(control);
    return it == open->controls.end() ? nullptr : it->second.widget;
}

QMenuBar* QtToolkit::menuBar(WindowRef window) const {
    LiveWindow* open = live(window.window);
    return open ? open->widget->menuBar() : nullptr;
}

bool QtToolkit::isInputBlocked(WindowRef window) const {
    LiveWindow* open = live(window.window);
    // A window that is not open counts as blocked. An open one is blocked by a count above 0 or by
    // its definition's disabled flag, so lifting one does not lift the other.
    if (!open) return true;
    const FormDefinition* definition = store_.find(window.window);
    return open->blockCount > 0 || (definition && definition->disabled);
}

}  // namespace lanzhou::forms::qt
