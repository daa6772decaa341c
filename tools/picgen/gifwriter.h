// gifwriter.h: writes pictures as GIF files, which Qt reads but cannot write.
#pragma once

#include <QImage>
#include <QString>

namespace quorvane::artwork {

// Writes an 8-bit GIF. Images with more than 256 colours are reduced by median cut; alpha is
// ignored. Returns false when the image is null or too large for GIF, or the file cannot be
// written.
bool writeGif(const QImage &image, const QString &path);

} // namespace quorvane::artwork
