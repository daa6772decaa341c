// artwork.h: the game's own pictures, drawn with QPainter.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace quorvane::artwork {

// A digit tile fills the client area of a 525 x 585 twip cell inside its one-pixel border.
inline constexpr QSize kTileSize{33, 37};
// The main window's client area, for the win picture.
inline constexpr QSize kWinPictureSize{404, 619};

QImage digitTile(int digit);
QImage hiddenTile();
QImage winPicture();
QImage gameIcon(int size);

// Writes an 8-bit GIF (Qt reads GIF but has no writer).
bool writeGif(const QImage &image, const QString &path);

} // namespace quorvane::artwork
