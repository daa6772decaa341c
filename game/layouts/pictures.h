// pictures.h: loading the installed pictures, sharp on high-density screens.
#pragma once

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <optional>

namespace quorvane {

// Loads a picture file for a screen of the given device pixel ratio, preferring the file's
// "@2x" variant above a ratio of 1. nullopt when the file is missing or unreadable.
std::optional<QPixmap> loadPicture(const QString &path, qreal devicePixelRatio);

// Where the win picture's words stand on the main window, in its pixels: the strip right of
// the tips, from under the "Tips" heading down to the legend, between the picture's two stars.
inline constexpr QRect kWinWordsStrip{374, 166, 30, 412};

// The win picture with the words of the win drawn into it: along `strip`, read from the
// bottom up, as large as the strip lets them in `font` (bold, its size chosen here), centred,
// in a deep rose with a white outline. Text shaping and direction are the font engine's, so
// any script reads as it is written.
QPixmap withWinWords(const QPixmap &picture, const QString &words, const QRect &strip,
                     const QFont &font);

} // namespace quorvane
