// Message boxes, the tray icon and its events, pop-up menus, the visual style.

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTest>

#include "forms/events.h"
#include "forms/properties.h"
#include "forms/qt/look/silver_style.h"
#include "tests/forms/qt/fixture_test.h"
#include "tests/support/test_icon.h"

namespace lanzhou::forms::qt::fixtures {
namespace {

using testsupport::processEvents;

// Checks what the toolkit offers besides plain windows: message boxes, the tray icon, pop-up menus
// and the visual style. The tray and menu handlers append to one trace, and the tests compare it
// to see which events ran and in what order. Message boxes and pop-ups block their caller, so
// whenMessageBox and whenPopup must be set before the call that opens one. A command chosen from a
// pop-up runs only when events are processed after the tray handler has returned.
class ServicesTest : public FixtureTest {
protected:
    void registerHandlers(HandlerRegistry& registry) override {
        registry.add(hubTray, [this](WindowToolkit& tk, const EventContext& context) {
            trace.push_back("tray " + std::to_string(context.arg1));
            if (context.arg1 == event::TrayContext) {
                // Returns once the menu is gone, whether or not an entry was chosen, so "popup
                // returned" marks the end of the blocking call.
                tk.popupMenu(hub::window, hub::menuFile);
                trace.push_back("popup returned");
            }
            trace.push_back("tray end");
            return std::optional<bool>();
        });
        registry.add(hubMenu, [this](WindowToolkit&, const EventContext& context) {
            // Keeps only the low byte of the unit id, which is enough to tell the menu entries
            // apart: 0x28 is traced as "menu 40".
            trace.push_back("menu " + std::to_string(raw(context.unit) & 0xFF));
            return std::optional<bool>();
        });
    }

    void installTray(std::string_view tooltip = "托盘提示") {
        toolkit().setTrayIcon(hub::window, testsupport::testIcon(), tooltip);
    }

    // Shared by both handlers and filled across the whole test; a test that goes through several
    // cases has to clear it between them.
    std::vector<std::string> trace;
};

TEST_F(ServicesTest, AMessageBoxShowsItsTextWithOneOkButtonAndBlocksEveryWindow) {
    toolkit().loadStartupWindow(hub::window);
    toolkit().loadStartupWindow(panel::window);
    // The expectations sit in a callback, so without this flag the test would pass if no box ever
    // appeared.
    bool checked = false;
    whenMessageBox([&](const std::string& text) {
        checked = true;
        EXPECT_EQ(text, "请输入首项！");
        QWidget* box = probe().messageBoxWidget();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QString::fromUtf8("信息："));
        const auto buttons = box->findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 1);
        EXPECT_EQ(buttons[0]->text(), QString::fromUtf8("确定"));
        // Two windows are open and neither is the box's caller: it is opened from the test itself,
        // and still holds back both.
        EXPECT_TRUE(probe().isInputBlocked(hub::window));
        EXPECT_TRUE(probe().isInputBlocked(panel::window));
    });
    toolkit().messageBox("请输入首项！");
    EXPECT_TRUE(checked);
    EXPECT_FALSE(probe().isInputBlocked(hub::window));
    EXPECT_FALSE(probe().isInputBlocked(panel::window));
}

TEST_F(ServicesTest, EscEnterAndOkDismissAMessageBox) {
    // Escape goes to the box itself, while Return and the mouse click go to its only button.
    const std::function<void(QWidget&)> dismissals[] = {
        [](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); },
        [](QWidget& box) { QTest::keyClick(box.findChild<QPushButton*>(), Qt::Key_Return); },
        [](QWidget& box) { QTest::mouseClick(box.findChild<QPushButton*>(), Qt::LeftButton); },
    };
    for (const auto& dismiss : dismissals) {
        bool open = false;
        whenMessageBox([&](const std::string&) {
            open = probe().messageBoxWidget() != nullptr;
            dismiss(*probe().messageBoxWidget());
            // The box is hidden at once, but the probe still hands it out here; it becomes null
            // only after messageBox has returned.
            EXPECT_EQ(probe().messageBoxWidget()->isVisible(), false);
        });
        toolkit().messageBox("x");
        EXPECT_TRUE(open);
        EXPECT_EQ(probe().messageBoxWidget(), nullptr);
    }
}

TEST_F(ServicesTest, TrayIconCarriesItsTooltipAndGoesWithItsWindow) {
    toolkit().loadStartupWindow(hub::window);
    installTray("岚舟等差数列求和");
    QSystemTrayIcon* icon = probe().trayIcon(hub::window);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_FALSE(icon->icon().isNull());
    EXPECT_EQ(icon->toolTip(), QString::fromUtf8("岚舟等差数列求和"));
    // Passing no icon removes the present one while the window stays open.
    toolkit().setTrayIcon(hub::window, std::nullopt, "");
    EXPECT_EQ(probe().trayIcon(hub::window), nullptr);
    // Puts an icon back, so that closing the window has one to remove.
    installTray();
    closeWindow(hub::window);
    processEvents();
    EXPECT_EQ(probe().trayIcon(hub::window), nullptr) << "destroying the window removes its icon";
}

TEST_F(ServicesTest, TrayTooltipKeepsAtMost62BytesInTheProgramsCodePage) {
    std::string forty;
    for (int i = 0; i < 40; ++i) forty += "汉";  // two bytes each in the code page
    // The limit counts bytes in the code page, the expectation counts characters. Seventy letters
    // are cut to 62; the eight characters of the program's name take 16 bytes and stay whole;
    // forty two-byte characters are 80 bytes, of which 31 x 2 = 62 fit.
    const struct {
        std::string tooltip;
        qsizetype kept;  // characters
    } cases[] = {
        {std::string(70, 'a'), 62},
        {"岚舟等差数列求和", 8},
        {forty, 31},
        {"a" + forty, 31},  // 1 + 30 x 2 = 61: a 31st character would pass 62
    };
    toolkit().loadStartupWindow(hub::window);
    for (const auto& c : cases) {
        installTray(c.tooltip);
        // A QString's size is in UTF-16 units, and each character used here takes one, so the size
        // is the character count.
        EXPECT_EQ(probe().trayIcon(hub::window)->toolTip().size(), c.kept) << c.tooltip;
    }
}

TEST_F(ServicesTest, TrayActivationsRaiseTrayEventWithTheirTypes) {
    // The number after "tray" is the event's first argument. Only the context activation opens the
    // pop-up, and a middle click raises no event at all.
    const struct {
        QSystemTrayIcon::ActivationReason reason;
        std::vector<std::string> trace;
    } cases[] = {
        {QSystemTrayIcon::Trigger, {"tray 1", "tray end"}},
        {QSystemTrayIcon::DoubleClick, {"tray 2", "tray end"}},
        {QSystemTrayIcon::Context, {"tray 3", "popup returned", "tray end"}},
        {QSystemTrayIcon::MiddleClick, {}},
    };
    toolkit().loadStartupWindow(hub::window);
    installTray();
    for (const auto& c : cases) {
        // Drops the entries of the previous case, which would otherwise be compared again.
        trace.clear();
        probe().simulateTrayActivation(hub::window, c.reason);
        EXPECT_EQ(trace, c.trace) << "reason " << c.reason;
    }
}

TEST_F(ServicesTest, TrayAnswersWhileAModalWindowIsOpen) {
    on(hubOpen, [](WindowToolkit& tk, const EventContext&) { tk.loadWindow(panel::window); });
    toolkit().loadStartupWindow(hub::window);
    installTray();
    whenShown(panel::window, [&] {
        // Confirms that the hub really is held back, so the trace below shows that tray events get
        // through where mouse and keyboard input would not.
        ASSERT_TRUE(probe().isInputBlocked(hub::window));
        probe().simulateTrayActivation(hub::window, QSystemTrayIcon::DoubleClick);
        closeWindow(panel::window);
    });
    click(hub::window, hub::topLeft);
    EXPECT_EQ(trace, (std::vector<std::string>{"tray 2", "tray end"}));
}

TEST_F(ServicesTest, PopupListsTheVisibleEntriesAtThePointerAndRunsTheChoiceAfterTheHandler) {
    toolkit().loadStartupWindow(hub::window);
    installTray();
    // The hidden entry must be missing from the captions read below, not just greyed out.
    writeBool(toolkit(), hub::window, hub::menuShow, menu::Visible, false);
    QCursor::setPos(100, 120);
    std::vector<std::string> captions;
    QPoint place;
    // Set before the activation, because the tray handler stays in popupMenu until this step has
    // made its choice.
    whenPopup([&](QMenu& menu) {
        captions = captionsOf(menu);
        place = menu.pos();
        EXPECT_TRUE(choose(menu, "退出（&T）"));
    });
    probe().simulateTrayActivation(hub::window, QSystemTrayIcon::Context);
    EXPECT_EQ(captions, (std::vector<std::string>{"打开（&D）", "-", "隐藏（&Y）", "更多", "退出（&T）"}));
    // The menu opens 3 pixels right of and below the pointer: (103, 123) for a pointer at (100,
    // 120). The position is read back from the cursor rather than repeated from the call above.
    EXPECT_EQ(place, QCursor::pos() + QPoint(3, 3));
    EXPECT_EQ(trace, (std::vector<std::string>{"tray 3", "popup returned", "tray end"}))
        << "the command waits for the tray handler";
    processEvents();
    EXPECT_EQ(trace.back(), "menu 40");  // menuExit, 0x28
}

TEST_F(ServicesTest, APopupDismissedWithoutAChoiceRunsNothing) {
    toolkit().loadStartupWindow(hub::window);
    installTray();
    whenPopup([](QMenu& menu) { menu.close(); });
    probe().simulateTrayActivation(hub::window, QSystemTrayIcon::Context);
    // A chosen command would arrive only now, so the trace has to be compared after this round of
    // events, not before it.
    processEvents();
    EXPECT_EQ(trace, (std::vector<std::string>{"tray 3", "popup returned", "tray end"}));
}

TEST_F(ServicesTest, MenuBarCommandsRaiseClicked) {
    toolkit().loadStartupWindow(hub::window);
    QAction* open = probe().menuBar(hub::window)->actions().at(0)->menu()->actions().at(0);
    // Triggers the first entry of the first menu through its action, without opening the menu on
    // screen.
    open->trigger();
    processEvents();
    EXPECT_EQ(trace, std::vector<std::string>{"menu 34"});  // menuOpen, 0x22
}

TEST_F(ServicesTest, VisualStyleThreeIsTheSilverTheme) {
    toolkit().setVisualStyle(3);
    // Looks at the style's type on the application object, so the theme holds for the whole
    // application and not for one window.
    EXPECT_NE(dynamic_cast<const SilverStyle*>(QApplication::style()), nullptr);
}

}  // namespace
}  // namespace lanzhou::forms::qt::fixtures
