// The program icon at every size: each size is the image drawn for it (none
// scaled from another), the 32 x 32 one is the .ico's, a 2x screen gets the
// image drawn for the doubled size, the set answers to its theme name, a
// window's icon offers only the small sizes, and only the program's own icon
// gets the drawn sizes.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QIcon>
#include <QImage>
#include <QImageWriter>
#include <QString>

#include "forms/program_icon.h"
#include "forms/qt/look/program_icon_set.h"
#include "forms/qt/look/icons.h"

namespace lanzhou::forms::qt {
namespace {

QImage drawn(int side) {
    const QString file = QStringLiteral(LANZHOU_ICON_DIR "/%1x%1/apps/lanzhou-math.png").arg(side);
    const QImage image(file);
    EXPECT_FALSE(image.isNull()) << file.toStdString();
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Pixmaps hold premultiplied pixels; the drawn files are compared in that form.
QImage argb(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

::testing::AssertionResult sameImage(const QImage& got, const QImage& expected) {
    if (got.size() != expected.size()) {
        return ::testing::AssertionFailure() << got.width() << "x" << got.height() << " instead of "
                                             << expected.width() << "x" << expected.height();
    }
    for (int y = 0; y < got.height(); ++y) {
        for (int x = 0; x < got.width(); ++x) {
            if (got.pixel(x, y) != expected.pixel(x, y)) {
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex
                                                     << got.pixel(x, y) << " instead of " << expected.pixel(x, y);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

class ProgramIconSetTest : public ::testing::Test {
protected:
    QIcon ico = iconFromIco(programIcon());
    QIcon set = fullIconFromIco(programIcon());
};

TEST_F(ProgramIconSetTest, EverySizeIsTheImageDrawnForIt) {
    for (const int side : {16, 22, 24, 48, 64, 128, 256}) {
        SCOPED_TRACE(side);
        EXPECT_TRUE(sameImage(argb(set.pixmap(QSize(side, side))), drawn(side)));
    }
}

TEST_F(ProgramIconSetTest, ThirtyTwoIsTheIcoImage) {
    EXPECT_TRUE(sameImage(argb(set.pixmap(QSize(32, 32))), argb(ico.pixmap(QSize(32, 32)))));
}

TEST_F(ProgramIconSetTest, DoubledScreenGetsTheImageDrawnForTheDoubledSize) {
    for (const int side : {16, 24, 32}) {
        SCOPED_TRACE(side);
        const QPixmap sharp = set.pixmap(QSize(side, side), 2.0);
        EXPECT_EQ(sharp.deviceIndependentSize().toSize(), QSize(side, side));
        EXPECT_TRUE(sameImage(argb(sharp), drawn(side * 2)));
    }
}

TEST_F(ProgramIconSetTest, AnswersToItsThemeNameWithEverySize) {
    EXPECT_EQ(set.name(), QLatin1String(programIconName));
    const QList<QSize> sizes = set.availableSizes();
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    }
}

// Qt writes every offered size into the window's icon property: a window
// is offered the sizes window managers draw, yet another one asked for by
// size is the image drawn for it.
TEST_F(ProgramIconSetTest, WindowIconOffersTheSmallSizesAndDrawsEvery) {
    const QIcon window = windowIconFromIco(programIcon());
    EXPECT_EQ(window.availableSizes(),
              (QList<QSize>{QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)}));
    EXPECT_EQ(window.name(), QLatin1String(programIconName));
    for (const int side : {16, 22, 48, 64, 256}) {
        SCOPED_TRACE(side);
        EXPECT_TRUE(sameImage(argb(window.pixmap(QSize(side, side))), drawn(side)));
    }
    EXPECT_TRUE(sameImage(argb(window.pixmap(QSize(32, 32))), argb(ico.pixmap(QSize(32, 32)))));
}

// A size between the drawn ones is the next larger image scaled down; a
// disabled look is made from the image as for any icon.
TEST_F(ProgramIconSetTest, OtherSizesAndLooksComeFromTheNextLargerImage) {
    EXPECT_EQ(set.pixmap(QSize(40, 40)).size(), QSize(40, 40));
    EXPECT_EQ(set.actualSize(QSize(40, 40)), QSize(40, 40));
    EXPECT_EQ(set.pixmap(QSize(512, 512)).size(), QSize(256, 256));
    const QImage disabled = argb(set.pixmap(QSize(48, 48), QIcon::Disabled));
    ASSERT_EQ(disabled.size(), QSize(48, 48));
    EXPECT_FALSE(sameImage(disabled, drawn(48)));
}

// The drawn sizes are the program's: another .ico gets none of them.
TEST_F(ProgramIconSetTest, AnotherIconStaysAsItIs) {
    QImage square(32, 32, QImage::Format_ARGB32);
    square.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&buffer, "ico").write(square));
    for (const QIcon& other : {fullIconFromIco(bytes.toStdString()), windowIconFromIco(bytes.toStdString())}) {
        EXPECT_EQ(other.availableSizes(), QList<QSize>{QSize(32, 32)});
        EXPECT_TRUE(other.name().isEmpty());
        EXPECT_EQ(other.pixmap(QSize(32, 32)).toImage().pixel(5, 5), QColor(Qt::red).rgba());
    }
}

}  // namespace
}  // namespace lanzhou::forms::qt
