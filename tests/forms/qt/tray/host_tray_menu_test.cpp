// The tray menu a StatusNotifier host draws: the entries of a menu-bar title
// as they are stored, kept while the host's request to open it is answered,
// following the stored items otherwise; a chosen entry reaches the toolkit.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

#include "forms/qt/tray/host_tray_menu.h"

namespace lanzhou::forms::qt {
namespace {

MenuItemDef item(UnitId id, std::string caption, int level, bool hidden = false) {
    MenuItemDef def;
    def.id = id;
    def.caption = std::move(caption);
    def.level = level;
    def.hidden = hidden;
    return def;
}

constexpr UnitId functions{0x26010001}, show{0x26010002}, hide{0x26010003}, exit{0x26010004},
    help{0x26010005}, about{0x26010006}, separator{0x26010007};

std::vector<MenuItemDef> menuItems(bool shown) {
    return {item(functions, "功能（&G）", 0), item(show, "显示（&X）", 1, shown),
            item(hide, "隐藏（&Y）", 1, !shown), item(separator, "-", 1), item(exit, "退出（&T）", 1),
            item(help, "帮助（&B）", 0), item(about, "关于（&G）", 1)};
}

QStringList entries(const QSystemTrayIcon& icon) {
    QStringList texts;
    for (QAction* action : icon.contextMenu()->actions()) texts << (action->isSeparator() ? "-" : action->text());
    return texts;
}

class HostTrayMenuTest : public ::testing::Test {
protected:
    QSystemTrayIcon icon;
    std::vector<UnitId> chosen;
    std::function<void()> onOpening;
    HostTrayMenu* menu = new HostTrayMenu(
        icon, [this] { if (onOpening) onOpening(); }, [this](UnitId id) { chosen.push_back(id); });
};

TEST_F(HostTrayMenuTest, IsTheIconsContextMenuAndFoundThroughIt) {
    EXPECT_EQ(HostTrayMenu::of(&icon), menu);
    EXPECT_NE(icon.contextMenu(), nullptr);
    QSystemTrayIcon plain;
    EXPECT_EQ(HostTrayMenu::of(&plain), nullptr);
    EXPECT_EQ(HostTrayMenu::of(nullptr), nullptr);
}

TEST_F(HostTrayMenuTest, OffersTheVisibleEntriesOfTheTitle) {
    menu->fill(menuItems(true), functions);
    EXPECT_EQ(entries(icon), (QStringList{"隐藏（&Y）", "-", "退出（&T）"}));
    menu->fill(menuItems(false), functions);
    EXPECT_EQ(entries(icon), (QStringList{"显示（&X）", "-", "退出（&T）"}));
    menu->fill(menuItems(true), help);
    EXPECT_EQ(entries(icon), (QStringList{"关于（&G）"}));
}

TEST_F(HostTrayMenuTest, FollowsTheStoredItemsUnderTheLastTitle) {
    menu->follow(menuItems(true));  // nothing filled yet: no title to follow
    EXPECT_TRUE(entries(icon).isEmpty());
    menu->fill(menuItems(true), functions);
    menu->follow(menuItems(false));
    EXPECT_EQ(entries(icon), (QStringList{"显示（&X）", "-", "退出（&T）"}));
}

// The tray handler fills the menu from its pop-up call, then sets the pair to
// the row of a shown window: the host still gets what the pop-up found.
TEST_F(HostTrayMenuTest, WhileTheHostIsAnsweredTheEntriesStayAsFilled) {
    bool answering = false;
    onOpening = [&] {
        answering = menu->answeringHost();
        menu->fill(menuItems(false), functions);
        menu->follow(menuItems(true));
    };
    emit icon.contextMenu()->aboutToShow();
    EXPECT_TRUE(answering);
    EXPECT_FALSE(menu->answeringHost());
    EXPECT_EQ(entries(icon), (QStringList{"显示（&X）", "-", "退出（&T）"}));
}

TEST_F(HostTrayMenuTest, AChosenEntryReachesTheToolkit) {
    menu->fill(menuItems(false), functions);
    icon.contextMenu()->actions().at(0)->trigger();
    EXPECT_EQ(chosen, (std::vector<UnitId>{show}));
}

}  // namespace
}  // namespace lanzhou::forms::qt
