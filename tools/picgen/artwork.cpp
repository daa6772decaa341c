// artwork.cpp: placeholder pictures until the artwork lands.
#include "artwork.h"

#include <QPainter>

namespace quorvane::artwork {

QImage digitTile(int digit)
{
    QImage image(kTileSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(28);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::number(digit));
    return image;
}

QImage hiddenTile()
{
    QImage image(kTileSize, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    return image;
}

QImage winPicture()
{
    QImage image(kWinPictureSize, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    return image;
}

QImage gameIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
}

bool writeGif(const QImage &, const QString &)
{
    return false;
}

} // namespace quorvane::artwork
