// pictures.cpp: loading the installed pictures.
#include "layouts/pictures.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

namespace quorvane {

namespace {

// Pictures of the installation are small; a file claiming more is not one of ours.
constexpr int kMaxPictureSide = 4096;

std::optional<QImage> readWith(QImageReader &reader)
{
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide))
        return std::nullopt;
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
}

std::optional<QImage> readImage(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    // First as the name says: a reader that guesses from the content loads every image
    // plugin there is to ask each one, which costs the start-up time and memory of libraries
    // the game's BMP and GIF files never need.
    QImageReader byName(path, info.suffix().toLatin1());
    byName.setAutoDetectImageFormat(false);
    if (auto image = readWith(byName))
        return image;
    // A picture whose name does not tell its format still loads.
    QImageReader byContent(path);
    return readWith(byContent);
}

} // namespace

std::optional<QPixmap> loadPicture(const QString &path, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1.0) {
        const QFileInfo info(path);
        const QString large = info.path() + QLatin1Char('/') + info.completeBaseName() +
                              QStringLiteral("@2x.") + info.suffix();
        if (auto image = readImage(large)) {
            QPixmap pixmap = QPixmap::fromImage(*image);
            pixmap.setDevicePixelRatio(2.0);
            // The @2x file only sharpens the picture; the plain file must still be there.
            if (QFileInfo(path).isFile())
                return pixmap;
        }
    }
    if (auto image = readImage(path))
        return QPixmap::fromImage(*image);
    return std::nullopt;
}

QPixmap withWinWords(const QPixmap &picture, const QString &words, const QRect &strip,
                     const QFont &font)
{
    if (picture.isNull() || words.trimmed().isEmpty() || strip.isEmpty())
        return picture;
    // Along the strip: its height is the words' length, its width their height.
    const qreal length = strip.height() * 0.94;
    const qreal thickness = strip.width() * 0.92;
    QFont face = font;
    face.setBold(true);
    QPainterPath path;
    // The largest size at which the words' ink fits the strip both ways.
    for (int pixels = qMax(8, int(thickness)); pixels >= 8; --pixels) {
        face.setPixelSize(pixels);
        path = QPainterPath();
        path.addText(0, 0, face, words);
        const QRectF ink = path.boundingRect();
        if (ink.width() <= length && ink.height() <= thickness)
            break;
    }
    const QRectF ink = path.boundingRect();

    QPixmap drawn = picture.copy();
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QRectF(strip).center());
    painter.rotate(-90);
    painter.translate(-ink.center());
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.fillPath(path, QColor(0xb0, 0x1e, 0x5a));
    return drawn;
}

} // namespace quorvane
