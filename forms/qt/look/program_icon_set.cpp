#include "forms/qt/look/program_icon_set.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <QIconEngine>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPixmap>

#include "forms/qt/look/icon/program_icon_pixels.h"
#include "forms/qt/look/icons.h"

namespace lanzhou::forms::qt {

namespace {

// What window managers and task bars draw a window's icon at; Qt writes
// every size an icon offers into the window's icon property, which the
// window manager reads before it maps the window.
constexpr int windowSizes[] = {16, 24, 32, 48};

// The images are made into pixmaps one by one as sizes are asked for, and
// then kept; copies of an engine share them.
struct PixmapCache {
    std::vector<QIcon> made = std::vector<QIcon>(programIconImages().size());  // one per image
};

// The smallest image at least `side` pixels, else the largest.
std::size_t imageFor(int side) {
    const auto images = programIconImages();
    for (std::size_t index = 0; index < images.size(); ++index) {
        if (images[index].side >= side) return index;
    }
    return images.size() - 1;
}

// An icon of fixed images that answers to a theme name: Qt's StatusNotifier
// item sends the name beside the images, where a plain image icon has none.
// For a scaled screen Qt asks for the size in device pixels and sets the
// ratio itself, so the engine's one pixmap call serves both.
class ProgramIconEngine : public QIconEngine {
public:
    ProgramIconEngine(std::span<const int> offered, std::shared_ptr<PixmapCache> cache)
        : offered_(offered), cache_(std::move(cache)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        imageIcon(std::max(rect.width(), rect.height()) * ratio).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return imageIcon(std::max(size.width(), size.height())).pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return imageIcon(std::max(size.width(), size.height())).actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : offered_) sizes.append(QSize(side, side));
        return sizes;
    }
    QString iconName() override { return QString::fromLatin1(programIconName); }
    QString key() const override { return QStringLiteral("lanzhou-program"); }
    QIconEngine* clone() const override { return new ProgramIconEngine(offered_, cache_); }

private:
    // A plain icon of the one image drawn for `side`, which scales it and
    // makes the disabled and selected looks as for any other image.
    const QIcon& imageIcon(qreal side) {
        const std::size_t index = imageFor(int(side + 0.5));
        QIcon& made = cache_->made.at(index);
        if (made.isNull()) {
            const ProgramIconImage& image = programIconImages()[index];
            if (image.argb) {
                // The image reads the built-in pixels where they are; the pixmap copies them.
                const QImage pixels(reinterpret_cast<const uchar*>(image.argb), image.side, image.side,
                                    QImage::Format_ARGB32);
                made.addPixmap(QPixmap::fromImage(pixels));
            } else {
                made.addPixmap(QPixmap(QString::fromLatin1(programIconFilePattern).arg(image.side)));
            }
        }
        return made;
    }

    std::span<const int> offered_;
    std::shared_ptr<PixmapCache> cache_;
};

// Both sets draw from one cache, so the window's and the tray's icons never
// make the same pixmap twice.
const std::shared_ptr<PixmapCache>& sharedCache() {
    static const auto cache = std::make_shared<PixmapCache>();
    return cache;
}

// Every size there is an image for.
std::span<const int> everySize() {
    static const std::vector<int> sides = [] {
        std::vector<int> all;
        for (const ProgramIconImage& image : programIconImages()) all.push_back(image.side);
        return all;
    }();
    return sides;
}

QIcon iconOfIco(std::string_view bytes, std::span<const int> offered) {
    if (bytes == programIconIco()) return QIcon(new ProgramIconEngine(offered, sharedCache()));
    // Every window built from the same bytes shares one icon: a fresh icon
    // each time would leave its scaled images in Qt's pixmap cache.
    static std::string lastBytes;
    static QIcon lastIcon;
    if (lastIcon.isNull() || bytes != lastBytes) {
        lastBytes.assign(bytes);
        lastIcon = iconFromIco(bytes);
    }
    return lastIcon;
}

}  // namespace

QIcon programIconSet() {
    return QIcon(new ProgramIconEngine(everySize(), sharedCache()));
}

QIcon fullIconFromIco(std::string_view bytes) {
    return iconOfIco(bytes, everySize());
}

QIcon windowIconFromIco(std::string_view bytes) {
    return iconOfIco(bytes, windowSizes);
}

}  // namespace lanzhou::forms::qt
