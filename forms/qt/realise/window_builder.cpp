/*
 * Turns a window definition into a live Qt window. build() runs the steps in a fixed order,
 * because each one uses what earlier ones left in live_: createFrame makes live_.widget,
 * createControls fills live_.controls, and parenting, stacking and connecting work from that map.
 * The menu bar stays outside build(): completeMenuBar and rebuildMenuBar are called separately,
 * and differ in whether a bar must already exist.
 */
#include "forms/qt/realise/window_builder.h"

#include <utility>

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "forms/qt/access/accessible_names.h"
#include "forms/qt/realise/control_widgets.h"
#include "forms/qt/look/default_font.h"
#include "forms/qt/start/fatal_error.h"
#include "forms/qt/look/icons.h"
#include "forms/qt/look/program_icon_set.h"
#include "forms/qt/realise/property_values.h"

namespace lanzhou::forms::qt {

namespace {

// Title bars show one line.
QString titleText(const std::string& caption) {
    return displayText(toQString(caption)).trimmed().replace(QLatin1Char('\n'), QLatin1Char(' '));
}

Qt::WindowFlags windowFlags(const FormDefinition& definition) {
    // CustomizeWindowHint drops Qt's default title bar hints, so a window gets only the buttons
    // added below. Border 4, for example, gives a title, Qt::Tool and the fixed-size hint. Border
    // 1 gives a title without that hint, and becomes a Tool window only when it is kept off the
    // taskbar.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (definition.border == 0) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::WindowTitleHint;
        if (definition.controlButton) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (definition.minButton) flags |= Qt::WindowMinimizeButtonHint;
        if (definition.maxButton) flags |= Qt::WindowMaximizeButtonHint;
    }
    if (definition.border == 3 || definition.border == 4 || !definition.showInTaskbar) flags |= Qt::Tool;
    if (definition.border % 2 == 0) flags |= Qt::MSWindowsFixedSizeDialogHint;
    if (definition.topmost) flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

}  // namespace

// The window, the definition and the default icon are held by reference and must outlive the
// builder; only the wiring is its own.
WindowBuilder::WindowBuilder(LiveWindow& live, const FormDefinition& definition, const QIcon& defaultIcon,
                             WindowSignals wiring)
    : live_(live), definition_(definition), defaultIcon_(defaultIcon), wiring_(std::move(wiring)) {}

void WindowBuilder::build() {
    createFrame();
    createControls();
    parentControls();
    stackControls();
    connectControls();
    nameControls();
}

void WindowBuilder::createFrame() {
    live_.widget = std::make_unique<FormWindow>(live_);
    FormWindow& form = *live_.widget;
    form.setWindowFlags(windowFlags(definition_));
    form.setWindowTitle(titleText(definition_.caption));
    form.setWindowIcon(definition_.icon.empty() ? defaultIcon_ : windowIconFromIco(definition_.icon));
    // A negative colour leaves the palette alone. Otherwise the number is read as 0xRRGGBB:
    // 0x3366CC gives red 0x33, green 0x66 and blue 0xCC.
    if (definition_.backColour >= 0) {
        QPalette colours = form.palette();
        const int c = definition_.backColour;
        colours.setColor(QPalette::Window, QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF));
        form.setPalette(colours);
        form.setAutoFillBackground(true);
    }
    // hasMenuBar already counts here, although the bar itself is added later by completeMenuBar.
    form.setClientSize(innerWidth(live_.frame, definition_.width),
                       clientHeight(live_.frame, definition_.height, live_.hasMenuBar));
    placeFrame();
}

// The outer rectangle is what gets placed; Qt places a window by its frame.
void WindowBuilder::placeFrame() {
    FormWindow& form = *live_.widget;
    if (definition_.position == 0) {
        form.move(definition_.left, definition_.top);
    } else {
        // Every position but 0 centres the window, including 2 and 3, which then minimise or
        // maximise it. An 800 by 600 window on a 1920 by 1080 screen at the origin goes to (560,
        // 240).
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        form.move(screen.x() + (screen.width() - definition_.width) / 2,
                  screen.y() + (screen.height() - definition_.height) / 2);
    }
    if (definition_.position == 2) form.setWindowState(Qt::WindowMinimized);
    if (definition_.position == 3) form.setWindowState(Qt::WindowMaximized);
}

void WindowBuilder::createControls() {
    for (const ControlDef& control : definition_.controls) {
        LiveControl& created = live_.controls[control.id];
        createControlWidget(control, created, live_.widget->clientArea());
        // The reverse map leads from a widget back to its unit id.
        live_.unitOfWidget[created.widget] = control.id;
    }
}

// Containers may come later in the list than what they hold.
void WindowBuilder::parentControls() {
    for (const ControlDef& control : definition_.controls) {
        if (!control.parent) continue;
        auto container = live_.controls.find(*control.parent);
        if (container == live_.controls.end() || !isContainer(container->second.kind)) {
            fatalError("控件 " + control.name + " 的容器不存在");
        }
        QWidget* widget = live_.controls[control.id].widget;
        // setParent hides the widget and moves it to (0, 0) of the new parent, so geometry and
        // visibility have to be set after it. Left, top and size then count from the container. A
        // control without its own font would otherwise take on the container's.
        widget->setParent(container->second.widget);
        if (!control.font) useDefaultFont(*widget);
        widget->setGeometry(control.left, control.top, control.width, control.height);
        widget->setVisible(control.visible);
    }
}

// Earlier controls lie in front.
void WindowBuilder::stackControls() {
    // raise() works among siblings, so this has to follow parentControls. Controls A, B, C are
    // raised as C, B, A, which leaves A in front.
    for (auto it = definition_.controls.rbegin(); it != definition_.controls.rend(); ++it) {
        live_.controls[it->id].widget->raise();
    }
    if (QMenuBar* bar = live_.widget->menuBar()) bar->raise();
}

void WindowBuilder::connectControls() {
    // Connecting comes after creation and placing, so setting up the controls does not reach these
    // handlers.
    for (auto& [id, control] : live_.controls) kindWidgets(control.kind).connect(control, wiring_.controls);
    live_.widget->onCloseRequest = wiring_.closeRequested;
    live_.widget->onFocusStep = wiring_.focusStep;
}

void WindowBuilder::nameControls() {
    // The qualifier is needed: inside the class the plain name finds the member without parameters
    // and hides the namespace function.
    qt::nameControls(live_, definition_);
}

void completeMenuBar(LiveWindow& live, const FormDefinition& definition, const MenuChoice& chosen) {
    // Does nothing for a window without a menu bar or one that already has its bar, so a second
    // call is harmless.
    if (!live.hasMenuBar || live.widget->menuBar()) return;
    live.widget->replaceMenuBar(buildMenuBar(definition.menu, live.widget.get(), chosen));
}

void rebuildMenuBar(LiveWindow& live, const FormDefinition& definition, const MenuChoice& chosen) {
    if (!live.hasMenuBar || !live.widget->menuBar()) return;
    live.widget->replaceMenuBar(buildMenuBar(definition.menu, live.widget.get(), chosen));
}

}  // namespace lanzhou::forms::qt
