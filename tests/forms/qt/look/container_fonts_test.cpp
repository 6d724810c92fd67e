// Controls without a stored font inside containers that store one.

#include <QApplication>
#include <QFont>
#include <QString>

#include "forms/units.h"
#include "tests/support/program_toolkit_test.h"

namespace lanzhou::forms::qt {
namespace {

namespace plane = units::PlaneFigureWindow;

class ContainerFontsTest : public testsupport::ProgramToolkitTest {};

// The plane figure window's group boxes are bold 12-pixel 宋体; the radio
// boxes inside them store no font of their own.
TEST_F(ContainerFontsTest, RadioBoxesInsideABoldGroupBoxUseTheDefaultFont) {
    toolkit().loadStartupWindow(plane::window);
    const QFont group = widget(plane::window, plane::分组框1)->font();
    ASSERT_EQ(group.weight(), QFont::Bold);
    ASSERT_EQ(group.pixelSize(), 12);
    const QFont expected = QApplication::font();
    for (const UnitId radio : {UnitId(plane::长方形), UnitId(plane::三角形), UnitId(plane::梯形), UnitId(plane::圆),
                               UnitId(plane::周长), UnitId(plane::面积), UnitId(plane::无选项)}) {
        const QFont font = widget(plane::window, radio)->font();
        SCOPED_TRACE(QString::asprintf("0x%08X ", raw(radio)).toStdString() + font.toString().toStdString());
        EXPECT_EQ(font.weight(), expected.weight());
        EXPECT_EQ(font.pointSizeF(), expected.pointSizeF());
        EXPECT_EQ(font.pixelSize(), expected.pixelSize());
        EXPECT_EQ(font.families(), expected.families());
    }
}

}  // namespace
}  // namespace lanzhou::forms::qt
