#include "forms/qt/look/fonts.h"

#include <QApplication>
#include <QByteArray>
#include <QFontDatabase>
#include <QFontInfo>
#include <QResource>
#include <QStringList>

namespace lanzhou::forms::qt {

namespace {

// The program's own cut of AR PL UMing CN first: it holds every character of
// the fixed texts, so they look the same whichever CJK faces the desktop has.
// Then Song faces (Windows' own, then the closest free relatives) and CJK
// faces of other styles, for characters the cut does not hold.
const QStringList& songFaces() {
#ifdef _WIN32
    // On Windows 宋体 is SimSun itself, where it is installed (every Chinese
    // Windows has it); the cut stands in where it is not.
    static const QStringList faces{"SimSun", embeddedFaceFamily, "NSimSun", "Microsoft YaHei"};
#else
    static const QStringList faces{embeddedFaceFamily, "SimSun", "NSimSun", "AR PL UMing CN", "AR PL SungtiL GB",
                                   "Noto Serif CJK SC", "Noto Sans CJK SC", "WenQuanYi Zen Hei"};
#endif
    return faces;
}

}  // namespace

namespace {

bool addResourceFont(const QString& path) {
    const QResource face(path);
    if (!face.isValid()) return false;
    // Stored uncompressed: the database reads the bytes where they are mapped.
    const QByteArray bytes =
        face.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()), qsizetype(face.size()))
            : face.uncompressedData();
    return QFontDatabase::addApplicationFontFromData(bytes) >= 0;
}

}  // namespace

// Both faces are in one collection: the font database registers each face
// of it, reading the glyphs they share from the one place.
bool installEmbeddedFace() {
    static const bool installed = addResourceFont(QStringLiteral(":/lanzhou/fonts/lanzhou-uming.ttc"));
    return installed;
}

void installFontSubstitutions() {
    static const bool installed = [] {
        installEmbeddedFace();
        QFont::insertSubstitutions(QString::fromUtf8("宋体"), songFaces());
        QStringList simSun = songFaces();
        simSun.removeAll("SimSun");
        QFont::insertSubstitutions("SimSun", simSun);
        return true;
    }();
    (void)installed;
}

QString songFace() {
    installEmbeddedFace();
    for (const QString& face : songFaces()) {
        if (QFontDatabase::hasFamily(face)) return face;
    }
    return {};
}

void installDefaultFontFallback() {
    QFont font = QApplication::font();
    const QStringList given = font.families();
    if (given.contains(QString::fromLatin1(embeddedFaceFamily)) || given.contains(QString::fromLatin1(embeddedHanFamily)))
        return;
    // The face the default font stands for, by name: a generic name such as
    // "Sans Serif" is no family of the font database, so Qt would pass over
    // it to the next family in the list and draw the Latin text in that too.
    const QString desktop = QFontInfo(font).family();
    QStringList families;
    if (installEmbeddedFace()) {
        // A desktop face that is itself a CJK face (Noto Sans CJK on a Chinese
        // desktop) would bring its own line height into every text, Latin
        // letters and access keys included: the built-in face then draws
        // those too, as 宋体 does on a Chinese Windows desktop.
        const bool cjkDesktop = QFontDatabase::writingSystems(desktop).contains(QFontDatabase::SimplifiedChinese);
        families = {QString::fromLatin1(cjkDesktop ? embeddedFaceFamily : embeddedHanFamily), desktop};
    } else {
        const QString face = songFace();
        if (face.isEmpty() || desktop == face) return;
        families = {desktop, face};
    }
    if (font.families() == families) return;
    font.setFamilies(families);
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
