// What the desktop and the user do to windows beyond the program's own steps:
// minimised windows shown again, presses on held-back windows, edit boxes
// left with a selection.

#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include "forms/properties.h"
#include "forms/window_toolkit.h"
#include "tests/forms/qt/fixture_test.h"

namespace lanzhou::forms::qt::fixtures {
namespace {

class WindowStatesTest : public FixtureTest {};

// Whether the window was hidden in between or not, showing it ends its
// minimised state: shown minimised it would come back as an icon only.
TEST_F(WindowStatesTest, ShowingAMinimisedWindowShowsItNormal) {
    for (const bool hiddenFirst : {false, true}) {
        SCOPED_TRACE(hiddenFirst ? "minimised, hidden, shown" : "minimised, shown");
        toolkit().loadStartupWindow(hub::window);
        QWidget& top = *window(hub::window);
        toolkit().minimiseWindow(hub::window);
        ASSERT_TRUE(top.windowState() & Qt::WindowMinimized);
        if (hiddenFirst) writeBool(toolkit(), hub::window, hub::window.unit, prop::Visible, false);
        writeBool(toolkit(), hub::window, hub::window.unit, prop::Visible, true);
        EXPECT_FALSE(top.windowState() & Qt::WindowMinimized);
        EXPECT_TRUE(top.isVisible());
        toolkit().destroyWindow(hub::window);
        testsupport::processEvents();
    }
}

// Hidden and shown again (the tray's pair), a window gives the focus back to
// the control that had it, not to the first of its tab order. On X11 Qt moves
// the focus to the first control once the window is hidden; the second pass
// does that by hand.
TEST_F(WindowStatesTest, ShowingAHiddenWindowGivesTheFocusBack) {
    for (const bool movedWhileHidden : {false, true}) {
        SCOPED_TRACE(movedWhileHidden ? "focus moved while hidden" : "focus left alone");
        toolkit().loadStartupWindow(hub::window);
        ASSERT_EQ(focusedControl(hub::window), hub::topLeft);
        widget(hub::window, hub::topRight)->setFocus(Qt::TabFocusReason);
        testsupport::processEvents();
        ASSERT_EQ(focusedControl(hub::window), hub::topRight);
        writeBool(toolkit(), hub::window, hub::window.unit, prop::Visible, false);
        testsupport::processEvents();
        if (movedWhileHidden) widget(hub::window, hub::topLeft)->setFocus(Qt::OtherFocusReason);
        writeBool(toolkit(), hub::window, hub::window.unit, prop::Visible, true);
        testsupport::processEvents();
        EXPECT_EQ(focusedControl(hub::window), hub::topRight);
        toolkit().destroyWindow(hub::window);
        testsupport::processEvents();
    }
}

// Qt moves the focus on a press before any widget sees it; the press reaches
// the window as the platform delivers it, to its QWindow.
TEST_F(WindowStatesTest, APressOnAHeldBackWindowMovesNoFocus) {
    on(hubOpen, [](WindowToolkit& tk, const EventContext&) { tk.loadWindow(panel::window); });
    toolkit().loadStartupWindow(hub::window);
    ASSERT_EQ(focusedControl(hub::window), hub::topLeft);
    whenShown(panel::window, [&] {
        QWidget* target = widget(hub::window, hub::topRight);
        QWindow* native = window(hub::window)->windowHandle();
        ASSERT_NE(native, nullptr);
        const QPoint at = target->mapTo(window(hub::window), target->rect().center());
        QTest::mousePress(native, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(native, Qt::LeftButton, Qt::NoModifier, at);
        testsupport::processEvents();
        EXPECT_EQ(focusedControl(hub::window), hub::topLeft);
        closeWindow(panel::window);
    });
    click(hub::window, hub::topLeft);
    EXPECT_FALSE(probe().isOpen(panel::window));
    EXPECT_EQ(focusedControl(hub::window), hub::topLeft);
}

// An edit box that loses the focus with a selection keeps the selection and
// draws as one that never had the focus: no second, steady text cursor.
TEST_F(WindowStatesTest, AnEditBoxThatLostTheFocusDrawsNoCursor) {
    toolkit().loadStartupWindow(panel::window);
    ASSERT_TRUE(testsupport::waitUntil([&] { return window(panel::window)->isActiveWindow(); }));
    writeText(toolkit(), panel::window, panel::digits, edit::Content, "5050");
    auto* box = static_cast<QLineEdit*>(widget(panel::window, panel::digits));
    box->setCursorPosition(4);  // where the cursor ends after Ctrl+A
    const QImage untouched = box->grab().toImage();
    box->setFocus(Qt::MouseFocusReason);
    pressKey(panel::window, panel::digits, Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(box->hasSelectedText());
    widget(panel::window, panel::plain)->setFocus(Qt::MouseFocusReason);
    ASSERT_FALSE(box->hasFocus());
    EXPECT_TRUE(box->hasSelectedText()) << "the selection is kept";
    EXPECT_EQ(box->grab().toImage(), untouched);
}

}  // namespace
}  // namespace lanzhou::forms::qt::fixtures
