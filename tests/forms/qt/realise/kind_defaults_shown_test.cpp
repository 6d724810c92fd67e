// Controls with nothing stored but their place, realised: what the user sees
// and can do is what the kinds' defaults describe. The expectations come from
// the description of each kind, not from the defaults table.

#include <cstdlib>

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "forms/definition_builder.h"
#include "forms/definition_store.h"
#include "tests/support/qt_harness.h"

namespace lanzhou::forms::qt::fixtures {
namespace {

namespace bare {
inline constexpr WindowRef window{WindowId{0x52010905}, UnitId{0x06010905}};
inline constexpr NamedUnit edit{UnitId{0x16010961}, "编辑框1"};
inline constexpr NamedUnit caption{UnitId{0x16010962}, "标签1"};
inline constexpr NamedUnit radio{UnitId{0x16010963}, "单选框1"};
inline constexpr NamedUnit group{UnitId{0x16010964}, "分组框1"};
inline constexpr NamedUnit shape{UnitId{0x16010965}, "外形框1"};
inline constexpr NamedUnit button{UnitId{0x16010966}, "按钮1"};
inline constexpr Rect shapePlace{20, 150, 80, 60};
inline constexpr Rect buttonPlace{160, 150, 120, 60};
}  // namespace bare

class KindDefaultsShownTest : public testsupport::ToolkitTest {
protected:
    DefinitionStore makeStore() override {
        FormDefinition form = makeWindow(bare::window, "BareWindow", "默认", 320, 260);
        form.controls = {
            Control(ControlKind::EditBox, bare::edit, {20, 20, 120, 24}),
            Control(ControlKind::Label, bare::caption, {20, 60, 120, 24}),
            Control(ControlKind::RadioBox, bare::radio, {20, 90, 120, 24}),
            Control(ControlKind::GroupBox, bare::group, {160, 20, 120, 100}),
            Control(ControlKind::ShapeBox, bare::shape, bare::shapePlace),
            // A caption to see where it goes; nothing else stored.
            Control(ControlKind::Button, bare::button, bare::buttonPlace).text("中"),
        };
        return DefinitionStore({form});
    }
};

TEST_F(KindDefaultsShownTest, AnEditBoxIsAnEmptyFramedBlackOnWhiteLineThatTakesAnyText) {
    toolkit().loadStartupWindow(bare::window);
    auto& box = static_cast<QLineEdit&>(*widget(bare::window, bare::edit));
    EXPECT_EQ(box.text(), QString());
    EXPECT_TRUE(box.hasFrame());
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(box.palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_TRUE(box.alignment() & Qt::AlignLeft);
    EXPECT_EQ(box.echoMode(), QLineEdit::Normal);
    // Normal input: no filter, no change of case, no limit short of long texts.
    typeText(bare::window, bare::edit, "aB-3.5");
    EXPECT_EQ(box.text(), QString("aB-3.5"));
    EXPECT_FALSE(box.isReadOnly());
}

TEST_F(KindDefaultsShownTest, ALabelIsOneBlackLineCentredVerticallyFromTheLeft) {
    toolkit().loadStartupWindow(bare::window);
    auto& label = static_cast<QLabel&>(*widget(bare::window, bare::caption));
    EXPECT_EQ(label.alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_FALSE(label.wordWrap());
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(label.focusPolicy(), Qt::NoFocus);
}

TEST_F(KindDefaultsShownTest, ARadioBoxIsUncheckedAndAGroupBoxCaptionOnTheLeft) {
    toolkit().loadStartupWindow(bare::window);
    EXPECT_FALSE(static_cast<QRadioButton&>(*widget(bare::window, bare::radio)).isChecked());
    EXPECT_TRUE(static_cast<QGroupBox&>(*widget(bare::window, bare::group)).alignment() & Qt::AlignLeft);
}

// A one-pixel solid black rectangle along the inside of its own rectangle,
// not filled, over the dialog face colour.
TEST_F(KindDefaultsShownTest, AShapeBoxIsAOnePixelBlackRectangleOverTheFace) {
    toolkit().loadStartupWindow(bare::window);
    const QImage shot = widget(bare::window, bare::shape)->grab().toImage();
    const QImage client = window(bare::window)->grab().toImage();
    const int w = bare::shapePlace.width, h = bare::shapePlace.height;
    for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)}) {
        EXPECT_EQ(QColor(shot.pixel(corner)), QColor(Qt::black)) << corner.x() << "," << corner.y();
    }
    const QColor face = client.pixelColor(client.width() - 3, client.height() - 3);  // no control there
    EXPECT_EQ(QColor(shot.pixel(1, 1)), face);
    EXPECT_EQ(QColor(shot.pixel(w / 2, h / 2)), face);
}

// The caption's ink, found inside the bevel, sits in the middle both ways.
TEST_F(KindDefaultsShownTest, AButtonsCaptionIsCentredBothWays) {
    toolkit().loadStartupWindow(bare::window);
    const QImage shot = widget(bare::window, bare::button)->grab().toImage();
    const int inset = 4;
    QRect ink;
    for (int y = inset; y < shot.height() - inset; ++y) {
        for (int x = inset; x < shot.width() - inset; ++x) {
            if (QColor(shot.pixel(x, y)).lightness() < 100) ink |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(ink.isEmpty()) << "no caption drawn";
    const QPoint middle(shot.width() / 2, shot.height() / 2);
    EXPECT_LE(std::abs(ink.center().x() - middle.x()), 3) << ink.x() << "+" << ink.width();
    EXPECT_LE(std::abs(ink.center().y() - middle.y()), 3) << ink.y() << "+" << ink.height();
}

}  // namespace
}  // namespace lanzhou::forms::qt::fixtures
