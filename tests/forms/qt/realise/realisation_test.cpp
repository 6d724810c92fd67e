// Realising a definition: frame and client geometry, centring, stacking,
// clipping by the parent, fonts, texts, icons and the menu bar.

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "forms/properties.h"
#include "forms/qt/realise/frame_metrics.h"
#include "tests/forms/qt/fixture_test.h"

namespace lanzhou::forms::qt::fixtures {
namespace {

// Each test loads the hub or the panel fixture as the start-up window, then compares the live Qt
// widgets with the stored definition or with literal values. The load has to come first, because
// the tests look up the windows and widgets it has realised. Placement checks go through the child
// named clientArea, the parent of controls that name no parent of their own. Some values are also
// read back through the toolkit's properties, so both views must agree.
class RealisationTest : public FixtureTest {};

// The outer size counts the frame, the caption and any menu bar; the test derives the client size
// from it.
struct GeometryCase {
    WindowRef window;
    int outerWidth, outerHeight;
    bool menuBar;
};

TEST_F(RealisationTest, ClientAreaIsTheOuterSizeLessTheFrameAndTheMenuBar) {
    const GeometryCase cases[] = {
        {hub::window, hub::width, hub::height, true},
        {panel::window, panel::width, panel::height, false},
    };
    // This is the whole screen, not availableGeometry(), so space reserved by a desktop panel does
    // not shift the expected centre.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << raw(c.window.window));
        toolkit().loadStartupWindow(c.window);
        QWidget* top = window(c.window);
        ASSERT_NE(top, nullptr);
        const int border = fixedFrame.border, caption = fixedFrame.caption;
        const int menu = c.menuBar ? menuBarHeight : 0;
        const QWidget* client = top->findChild<QWidget*>("clientArea");
        ASSERT_NE(client, nullptr);
        // The border comes off both sides, the caption and menu bar once. With a border of 3 and a
        // caption and menu of 20 each, for illustration, an outer 400 by 300 would leave 394 by
        // 254.
        EXPECT_EQ(client->size(), QSize(c.outerWidth - 2 * border, c.outerHeight - caption - 2 * border - menu));
        EXPECT_EQ(client->pos(), QPoint(0, top->height() - client->height())) << "below the menu bar";
        const QMenuBar* bar = top->findChild<QMenuBar*>();
        EXPECT_EQ(bar != nullptr, c.menuBar);
        if (bar) {
            EXPECT_GE(bar->height(), menuBarHeight);
            // QRect::bottom() is y + height - 1: a bar at 0 that is 20 high has its bottom at 19,
            // and the client must start at 20, with no gap or overlap.
            EXPECT_EQ(bar->geometry().bottom() + 1, client->y());
            for (QAction* title : bar->actions()) {
                EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(title))) << "the titles fit the bar";
            }
        }
        EXPECT_EQ(top->minimumSize(), top->maximumSize()) << "fixed size";
        // Centred by the outer size, integer division; Qt places a window by its frame.
        EXPECT_EQ(top->pos(), QPoint(screen.x() + (screen.width() - c.outerWidth) / 2,
                                     screen.y() + (screen.height() - c.outerHeight) / 2));
        // The outer size reads back through the window's own properties.
        EXPECT_EQ(readInt(toolkit(), c.window, c.window.unit, prop::Width), c.outerWidth);
        EXPECT_EQ(readInt(toolkit(), c.window, c.window.unit, prop::Height), c.outerHeight);
    }
}

TEST_F(RealisationTest, ControlsSitInTheirParentsAtTheirStoredPlaces) {
    toolkit().loadStartupWindow(panel::window);
    const QWidget* client = window(panel::window)->findChild<QWidget*>("clientArea");
    for (const ControlDef& control : store().find(panel::window.window)->controls) {
        SCOPED_TRACE(control.name);
        const QWidget* live = widget(panel::window, control.id);
        ASSERT_NE(live, nullptr);
        // QWidget::geometry() is relative to the parent widget, so the stored place of a nested
        // control counts from its container, not from the client area.
        EXPECT_EQ(live->geometry(), QRect(control.left, control.top, control.width, control.height));
        const QWidget* parent = control.parent ? widget(panel::window, *control.parent) : client;
        EXPECT_EQ(live->parentWidget(), parent);
    }
}

TEST_F(RealisationTest, EarlierControlsLieInFront) {
    toolkit().loadStartupWindow(hub::window);
    const QWidget* client = window(hub::window)->findChild<QWidget*>("clientArea");
    // Qt keeps siblings back to front.
    std::vector<const QObject*> stack(client->children().begin(), client->children().end());
    // The result is an index into the children, higher meaning nearer the front. For controls A,
    // B, C the children should run C, B, A, giving A 2 and C 0. A widget that is not a direct
    // child of the client area gives stack.size(), so the comparison needs controls placed
    // straight in it.
    auto depth = [&](UnitId unit) {
        return std::find(stack.begin(), stack.end(), widget(hub::window, unit)) - stack.begin();
    };
    const std::vector<ControlDef>& controls = store().find(hub::window.window)->controls;
    // Comparing neighbours is enough to prove the whole order. Writing front + 1 < size() also
    // keeps an empty list from wrapping round, as size() - 1 would.
    for (std::size_t front = 0; front + 1 < controls.size(); ++front) {
        EXPECT_GT(depth(controls[front].id), depth(controls[front + 1].id)) << controls[front].name;
    }
}

TEST_F(RealisationTest, AControlAtANegativePlaceIsClippedByItsParent) {
    toolkit().loadStartupWindow(panel::window);
    QWidget* client = window(panel::window)->findChild<QWidget*>("clientArea");
    const QImage image = client->grab().toImage();
    // The coordinates are image pixels, which match widget coordinates only at a device pixel
    // ratio of 1.
    auto black = [&](int x, int y) { return image.pixelColor(x, y) == QColor(Qt::black); };
    // The shape box's outline runs from -2 to 97 across and -2 to 57 down:
    // only its right and bottom edges fall inside the client area.
    EXPECT_TRUE(black(97, 30)) << "right edge";
    EXPECT_TRUE(black(50, 57)) << "bottom edge";
    EXPECT_FALSE(black(0, 30)) << "the left edge lies outside";
    EXPECT_FALSE(black(50, 0)) << "the top edge lies outside";
    // Without this check a box filled with black would also pass the two edge checks.
    EXPECT_FALSE(black(50, 30)) << "the inside shows the dialog face";
}

TEST_F(RealisationTest, StoredFontsHaveTheirPixelHeightWeightAndASongFace) {
    toolkit().loadStartupWindow(panel::window);
    const QFont button = widget(panel::window, panel::compute)->font();
    // QFont::pixelSize() gives -1 for a font set in points, so this also proves that the height
    // was set in pixels.
    EXPECT_EQ(button.pixelSize(), 16);
    EXPECT_EQ(button.weight(), QFont::Normal);
    const QFont caption = widget(panel::window, panel::caption)->font();
    EXPECT_EQ(caption.pixelSize(), 12);
    EXPECT_EQ(caption.weight(), QFont::Bold);
    // "宋体" is not known to fontconfig here; it must come out in a Song/Ming or CJK face.
    const QString family = QFontInfo(button).family();
    // QFontInfo names the face that was actually matched, while QFont would only repeat the
    // requested family. One of the four names is enough, as the match depends on the installed
    // fonts.
    EXPECT_TRUE(family.contains("Ming") || family.contains("CJK") || family.contains("SimSun") ||
                family.contains("Song"))
        << family.toStdString();
    // Controls without a stored font keep the default user-interface font.
    EXPECT_EQ(widget(panel::window, panel::plain)->font(), QApplication::font());
}

TEST_F(RealisationTest, LabelTextsBreakAtCrLfAndWrapFromTheTop) {
    toolkit().loadStartupWindow(panel::window);
    const auto* label = static_cast<QLabel*>(widget(panel::window, panel::caption));
    EXPECT_EQ(label->text(), QString::fromUtf8("第一行\n第二行"));
    EXPECT_TRUE(label->wordWrap());
    EXPECT_TRUE(label->alignment() & Qt::AlignTop);
    // The label shows a bare line feed, but the property must still return the stored CR LF.
    EXPECT_EQ(readText(toolkit(), panel::window, panel::caption, label::Caption), "第一行\r\n第二行");
    const auto* box = static_cast<QGroupBox*>(widget(panel::window, panel::groupBox));
    EXPECT_EQ(box->title(), QString::fromUtf8("形状"));
}

TEST_F(RealisationTest, TitleBarHasOnlyTheCloseBoxAndEveryWindowAnIcon) {
    toolkit().loadStartupWindow(hub::window);
    const QWidget* top = window(hub::window);
    const Qt::WindowFlags flags = top->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(top->windowTitle(), QString::fromUtf8("枢纽"));
    EXPECT_FALSE(top->windowIcon().isNull()) << "the program icon by default";
    // QIcon::name() is filled for icons taken from a theme by name; one built from a pixmap would
    // give an empty string here.
    EXPECT_EQ(top->windowIcon().name(), QLatin1String("lanzhou-math")) << "the program's own set";
    EXPECT_TRUE(top->windowIcon().availableSizes().contains(QSize(32, 32)));
}

// Taking a QWidget lets one helper serve both the bar and its menus, since actions() belongs to
// QWidget. It lists a single level: a submenu appears as its title, and its entries need a call of
// their own.
std::vector<std::string> menuCaptions(const QWidget& menu) {
    std::vector<std::string> captions;
    for (const QAction* action : menu.actions()) {
        captions.push_back(action->isSeparator() ? std::string("-") : action->text().toStdString());
    }
    return captions;
}

TEST_F(RealisationTest, MenuBarFollowsTheFlatListWithLevelsAndSeparators) {
    toolkit().loadStartupWindow(hub::window);
    const QMenuBar* bar = probe().menuBar(hub::window);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(menuCaptions(*bar), (std::vector<std::string>{"功能（&G）", "帮助（&B）"}));
    const QMenu* functions = bar->actions().at(0)->menu();
    ASSERT_NE(functions, nullptr);
    EXPECT_EQ(menuCaptions(*functions),
              (std::vector<std::string>{"打开（&D）", "-", "显示（&X）", "隐藏（&Y）", "更多", "退出（&T）"}));
    // Separators count as actions, so 更多 is at index 4, after 打开, the separator, 显示 and 隐藏.
    const QMenu* more = functions->actions().at(4)->menu();
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(menuCaptions(*more), std::vector<std::string>{"深处"});
}

}  // namespace
}  // namespace lanzhou::forms::qt::fixtures
