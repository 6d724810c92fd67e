// Visual style 3: the silver theme's colours where its frames are drawn,
// idempotence, and that it leaves fonts and geometry as the toolkit set them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "forms/qt/look/silver_style.h"

namespace lanzhou::forms::qt {
namespace {

QApplication& application() { return *static_cast<QApplication*>(QCoreApplication::instance()); }

QImage render(QWidget& widget) {
    widget.ensurePolished();
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    widget.render(&image);
    return image;
}

class SilverStyleTest : public ::testing::Test {
protected:
    void SetUp() override { applySilverStyle(application()); }
};

TEST_F(SilverStyleTest, ApplyingTwiceKeepsTheOneStyleAndItsPalette) {
    QStyle* first = QApplication::style();
    ASSERT_NE(qobject_cast<SilverStyle*>(first), nullptr);
    applySilverStyle(application());
    EXPECT_EQ(QApplication::style(), first);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window).rgb(), silver::face);
    EXPECT_EQ(QApplication::palette().color(QPalette::Button).rgb(), silver::face);
}

TEST_F(SilverStyleTest, FontsAndGeometrySetPerWidgetSurvive) {
    QWidget window;
    auto* button = new QPushButton(QString::fromUtf8("待添加"), &window);
    QFont font(QStringLiteral("AR PL UMing CN"));
    font.setPixelSize(21);
    button->setFont(font);
    button->setGeometry(16, 64, 104, 32);
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(10, 10, 97, 21);
    // A second application of the theme re-polishes nothing it should not.
    QApplication::setStyle(new SilverStyle);
    applySilverStyle(application());
    window.ensurePolished();
    EXPECT_EQ(button->font().pixelSize(), 21);
    EXPECT_EQ(button->font().family(), font.family());
    EXPECT_EQ(button->geometry(), QRect(16, 64, 104, 32));
    EXPECT_EQ(edit->geometry(), QRect(10, 10, 97, 21));
}

TEST_F(SilverStyleTest, GroupBoxFrameIsDrawnInTheFrameColourAroundItsCaption) {
    QGroupBox box(QString::fromUtf8("图形"));
    box.resize(120, 80);
    const QImage image = render(box);
    EXPECT_EQ(image.pixel(0, 40), silver::frame) << "left edge";
    EXPECT_EQ(image.pixel(119, 40), silver::frame) << "right edge";
    EXPECT_EQ(image.pixel(60, 79), silver::frame) << "bottom edge";
    // The top edge runs through the caption's line, left clear behind the caption.
    const int top = box.fontMetrics().height() / 2;
    EXPECT_EQ(image.pixel(100, top), silver::frame) << "top edge";
    EXPECT_NE(image.pixel(12, top), silver::frame) << "the top edge crosses the caption";
}

TEST_F(SilverStyleTest, EditBoxHasASunkenEdgeAroundAWhiteField) {
    QLineEdit edit;
    edit.resize(97, 21);
    const QImage image = render(edit);
    EXPECT_EQ(image.pixel(0, 10), silver::outline);
    EXPECT_EQ(image.pixel(96, 10), silver::outline);
    EXPECT_EQ(image.pixel(48, 0), silver::outline);
    EXPECT_EQ(image.pixel(48, 12), qRgb(255, 255, 255));
    edit.setEnabled(false);
    const QImage disabled = render(edit);
    EXPECT_EQ(disabled.pixel(0, 10), silver::frame) << "a disabled box keeps only a faint edge";
    EXPECT_EQ(disabled.pixel(48, 12), silver::face);
}

TEST_F(SilverStyleTest, ButtonFaceIsShadedAndPressingDarkensIt) {
    QPushButton button(QStringLiteral(" "));
    button.resize(104, 32);
    const QImage up = render(button);
    EXPECT_GT(qGray(up.pixel(52, 4)), qGray(up.pixel(52, 28))) << "no gradient from top to bottom";
    EXPECT_EQ(up.pixel(0, 16), silver::outline);
    button.setDown(true);
    const QImage down = render(button);
    EXPECT_LT(qGray(down.pixel(52, 4)), qGray(up.pixel(52, 4)));
}

TEST_F(SilverStyleTest, RadioMarkShowsWhenChecked) {
    QRadioButton radio(QString::fromUtf8("长方形"));
    radio.resize(100, 20);
    const QImage off = render(radio);
    radio.setChecked(true);
    const QImage on = render(radio);
    // The mark stands left of the caption, in a square of the button's height.
    const QRect mark(0, 0, radio.height(), radio.height());
    int darker = 0;
    for (int y = mark.top(); y <= mark.bottom(); ++y)
        for (int x = mark.left(); x <= mark.right(); ++x)
            if (qGray(on.pixel(x, y)) + 60 < qGray(off.pixel(x, y))) ++darker;
    EXPECT_GT(darker, 4) << "no dot in the checked mark";
}

// The toolkit gives the menu bar 20 pixels; its titles must fit in them, or
// Qt moves them all into the bar's extension menu.
TEST_F(SilverStyleTest, MenuBarTitlesFitTwentyPixels) {
    QMenuBar bar;
    bar.addMenu(QString::fromUtf8("功能（&G）"));
    bar.addMenu(QString::fromUtf8("帮助（&B）"));
    EXPECT_LE(bar.sizeHint().height(), 20);
}

}  // namespace
}  // namespace lanzhou::forms::qt
