// helppictures.h: the pictures of the help document, drawn with QPainter like the game's own.
#pragma once

#include <QImage>
#include <QString>

namespace quorvane::help {

enum class MarkerKind { InPlace, OutOfPlace, None };

// Every picture is drawn at `scale` device pixels per logical pixel, so that it stays sharp
// when the page is printed or zoomed.

// One round marker of a board row, as the game paints it.
QImage marker(MarkerKind kind, int scale);

// The main window in the middle of a game: three rows played, the fourth open.
QImage mainWindow(int scale, const QString &version);

// The digit tray, with the selection frame around one digit.
QImage tray(int scale);

} // namespace quorvane::help
