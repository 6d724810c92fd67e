#include "forms/qt/fonts.h"

#include <QStringList>

namespace lanzhou::forms::qt {

void installFontSubstitutions() {
    static const bool installed = [] {
        const QStringList songFaces{"SimSun", "NSimSun", "AR PL UMing CN", "AR PL SungtiL GB",
                                    "Noto Serif CJK SC", "Noto Sans CJK SC", "WenQuanYi Zen Hei"};
        QFont::insertSubstitutions(QString::fromUtf8("宋体"), songFaces);
        QFont::insertSubstitutions("SimSun", songFaces.mid(1));
        return true;
    }();
    (void)installed;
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
