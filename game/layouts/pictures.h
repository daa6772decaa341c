// pictures.h: loading the installed pictures, sharp on high-density screens.
#pragma once

#include <QPixmap>
#include <QString>

#include <optional>

namespace quorvane {

// Loads a picture file for a screen of the given device pixel ratio, preferring the file's
// "@2x" variant above a ratio of 1. nullopt when the file is missing or unreadable.
std::optional<QPixmap> loadPicture(const QString &path, qreal devicePixelRatio);

} // namespace quorvane
