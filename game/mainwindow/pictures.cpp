// pictures.cpp: loading the installed pictures.
#include "mainwindow/pictures.h"

#include <QFileInfo>
#include <QImageReader>

namespace quorvane {

namespace {

// Pictures of the installation are small; a file claiming more is not one of ours.
constexpr int kMaxPictureSide = 4096;

std::optional<QImage> readImage(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide))
        return std::nullopt;
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return image;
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

} // namespace quorvane
