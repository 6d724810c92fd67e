/*
 * Decodes the images of an .ico held in memory into one QIcon, leaving out those that fail to
 * decode.
 */
#include "forms/qt/look/icons.h"

#include <algorithm>

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>

namespace lanzhou::forms::qt {

QIcon iconFromIco(std::string_view bytes) {
    QByteArray data(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QIcon icon;
    // A reader that reports 0 images still gets one read() attempt.
    for (int index = 0; index < std::max(1, reader.imageCount()); ++index) {
        if (index > 0 && !reader.jumpToImage(index)) break;
        const QImage image = reader.read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace lanzhou::forms::qt
