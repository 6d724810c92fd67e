#include "forms/qt/look/program_icon_set.h"

#include <string>

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "forms/qt/look/icons.h"

namespace lanzhou::forms::qt {

namespace {

constexpr int drawnSizes[] = {16, 22, 24, 48, 64, 128, 256};  // 32 comes from the .ico

QString drawnFile(int side) {
    return QStringLiteral(":/icons/hicolor/%1x%1/apps/%2.png").arg(side).arg(QLatin1String(programIconName));
}

// The drawn images belong to an icon whose 32 x 32 image is theirs.
bool isProgramIcon(const QIcon& icon) {
    if (!icon.availableSizes().contains(QSize(32, 32))) return false;
    const QImage drawn(drawnFile(32));
    const QImage own = icon.pixmap(QSize(32, 32)).toImage();
    return !drawn.isNull() && own.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                                  drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// An icon of fixed images that answers to a theme name: Qt's StatusNotifier
// item sends the name beside the images, where a plain image icon has none.
// For a scaled screen Qt asks for the size in device pixels and sets the
// ratio itself, so the engine's one pixmap call serves both.
class NamedIconEngine : public QIconEngine {
public:
    NamedIconEngine(QIcon images, QString name) : images_(std::move(images)), name_(std::move(name)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        images_.paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return images_.pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return images_.actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return images_.availableSizes(mode, state);
    }
    QString iconName() override { return name_; }
    QString key() const override { return QStringLiteral("lanzhou-named"); }
    QIconEngine* clone() const override { return new NamedIconEngine(images_, name_); }

private:
    QIcon images_;
    QString name_;
};

}  // namespace

QIcon programIconSet(const QIcon& base) {
    if (!isProgramIcon(base)) return base;
    QIcon images;
    for (const QSize& size : base.availableSizes()) images.addPixmap(base.pixmap(size));
    int drawn = 0;
    for (const int side : drawnSizes) {
        const QPixmap image(drawnFile(side));
        if (image.isNull()) continue;
        images.addPixmap(image);
        ++drawn;
    }
    if (drawn == 0) return base;
    return QIcon(new NamedIconEngine(images, QString::fromLatin1(programIconName)));
}

// Every window built from the same bytes shares one icon: a fresh icon each
// time would leave its scaled images in Qt's pixmap cache.
QIcon fullIconFromIco(std::string_view bytes) {
    static std::string lastBytes;
    static QIcon lastIcon;
    if (lastIcon.isNull() || bytes != lastBytes) {
        lastBytes.assign(bytes);
        lastIcon = programIconSet(iconFromIco(bytes));
    }
    return lastIcon;
}

}  // namespace lanzhou::forms::qt
