// Which faces draw the program's Chinese text.

#include <string>
#include <vector>

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "forms/form_definition.h"
#include "forms/qt/fonts.h"
#include "tests/support/program_toolkit_test.h"

namespace lanzhou::forms::qt {
namespace {

// The faces that draw a text in a font, in the order of the text (in lower
// case: the font files do not all spell their names as fontconfig does).
std::vector<std::string> facesDrawing(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::vector<std::string> faces;
    for (const QGlyphRun& run : layout.glyphRuns()) faces.push_back(run.rawFont().familyName().toLower().toStdString());
    return faces;
}

std::string lower(const QString& face) {
    return face.toLower().toStdString();
}

class FontsTest : public testsupport::ProgramToolkitTest {};

TEST_F(FontsTest, SongTextIsDrawnInTheFirstInstalledSongFace) {
    const std::string face = lower(songFace());
    if (face.empty()) GTEST_SKIP() << "no Song, Ming or CJK face installed";
    const QFont song = toQFont(Font{"宋体", 16, 400, false, false, false});
    EXPECT_EQ(facesDrawing(QString::fromUtf8("等差数列求和"), song), std::vector<std::string>{face});
}

// One CJK face for the whole program: the default font's Han text falls back
// to the face "宋体" stands for, not to another CJK face of the system, and
// its Latin text stays in the desktop's own face.
TEST_F(FontsTest, HanTextOfTheDefaultFontIsDrawnInTheSongFace) {
    const std::string face = lower(songFace());
    if (face.empty()) GTEST_SKIP() << "no Song, Ming or CJK face installed";
    const std::string desktop = lower(QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family());
    if (desktop == face) GTEST_SKIP() << "the desktop's font is the Song face itself";
    const QFont font = QApplication::font();
    EXPECT_EQ(facesDrawing(QString::fromUtf8("功能"), font), std::vector<std::string>{face});
    EXPECT_EQ(facesDrawing(QString::fromUtf8("Sum 5050"), font), std::vector<std::string>{desktop});
}

}  // namespace
}  // namespace lanzhou::forms::qt
