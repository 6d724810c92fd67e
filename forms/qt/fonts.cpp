#include "forms/qt/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace lanzhou::forms::qt {

namespace {

// Song faces first (Windows' own, then the closest free relatives), then
// CJK faces of other styles.
const QStringList& songFaces() {
    static const QStringList faces{"SimSun", "NSimSun", "AR PL UMing CN", "AR PL SungtiL GB",
                                   "Noto Serif CJK SC", "Noto Sans CJK SC", "WenQuanYi Zen Hei"};
    return faces;
}

}  // namespace

void installFontSubstitutions() {
    static const bool installed = [] {
        QFont::insertSubstitutions(QString::fromUtf8("宋体"), songFaces());
        QFont::insertSubstitutions("SimSun", songFaces().mid(1));
        return true;
    }();
    (void)installed;
}

QString songFace() {
    for (const QString& face : songFaces()) {
        if (QFontDatabase::hasFamily(face)) return face;
    }
    return {};
}

void installDefaultFontFallback() {
    const QString face = songFace();
    if (face.isEmpty()) return;
    QFont font = QApplication::font();
    if (font.families().contains(face)) return;
    // The face the default font stands for, by name: a generic name such as
    // "Sans Serif" is no family of the font database, so Qt would pass over
    // it to the next family in the list and draw the Latin text in that too.
    const QString latin = QFontInfo(font).family();
    if (latin == face) return;
    font.setFamilies({latin, face});
    QApplication::setFont(font);
}

QFont toQFont(const Font& font) {
    installFontSubstitutions();
    QFont result(QString::fromStdString(font.face));
    if (font.height > 0) result.setPixelSize(font.height);
    result.setWeight(font.weight >= 700 ? QFont::Bold : QFont::Normal);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikeOut);
    return result;
}

}  // namespace lanzhou::forms::qt
