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
#include "forms/qt/look/fonts.h"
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

// The default font's Han text is drawn in the built-in face whichever CJK
// faces the desktop has; its Latin text stays in the desktop's own face,
// unless that is a CJK face with its own line height, when the built-in face
// draws it as well.
TEST_F(FontsTest, HanTextOfTheDefaultFontIsDrawnInTheBuiltInFace) {
    ASSERT_TRUE(installEmbeddedFace()) << "the program is built with its face";
    const QString desktop = QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
    const bool cjkDesktop = QFontDatabase::writingSystems(desktop).contains(QFontDatabase::SimplifiedChinese);
    const QFont font = QApplication::font();
    const std::string han = lower(cjkDesktop ? embeddedFaceFamily : embeddedHanFamily);
    EXPECT_EQ(facesDrawing(QString::fromUtf8("功能（"), font), std::vector<std::string>{han});
    EXPECT_EQ(facesDrawing(QString::fromUtf8("Sum 5050"), font),
              std::vector<std::string>{cjkDesktop ? han : lower(desktop)});
}

// A character outside the built-in face still shows, in a face of the system.
TEST_F(FontsTest, CharactersOutsideTheBuiltInFaceComeFromTheSystem) {
    const QFont song = toQFont(Font{"宋体", 16, 400, false, false, false});
    const std::vector<std::string> faces = facesDrawing(QString::fromUtf8("龘"), song);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_NE(faces[0], lower(embeddedFaceFamily));
    EXPECT_NE(faces[0], lower(embeddedHanFamily));
}

}  // namespace
}  // namespace lanzhou::forms::qt
