// artwork.h: the game's own pictures, drawn with QPainter.
#pragma once

#include "shapes.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <array>

namespace quorvane::artwork {

// A digit tile fills the client area of a 525 x 585 twip cell inside its one-pixel border.
inline constexpr QSize kTileSize{33, 37};
// The hidden tile fills a 525 x 600 twip secret slot inside its one-pixel border.
inline constexpr QSize kHiddenTileSize{33, 38};
// The main window's client area, for the win picture.
inline constexpr QSize kWinPictureSize{404, 619};
// The sizes of the icon theme's application icons.
inline constexpr std::array<int, 7> kIconSizes{16, 24, 32, 48, 64, 128, 256};

// Every picture is drawn at `scale` device pixels per logical pixel (1, or 2 for high-DPI
// screens) and carries that device pixel ratio; its pixel size is the logical size times
// `scale`. Drawing needs a QGuiApplication for the fonts.

// The tile of digit 1 to 9; a null image for any other digit.
QImage digitTile(int digit, int scale = 1);
// The covered tile shown on the secret slots during a game.
QImage hiddenTile(int scale = 1);
// The main window's background after a win, shown behind its controls.
QImage winPicture(int scale = 1);
// The game's icon, described once for a size x size canvas (8 to 1024) with a transparent
// surround; no shapes for other sizes. Its geometry falls on whole pixels at every size, so
// that the small icons stay sharp rather than being the large one scaled down. Every form of
// the icon comes from this description: the theme's PNGs, the window icon built into the
// programs and the scalable SVG.
Shapes iconShapes(int size);
// The icon's description painted, size x size pixels; a null image for sizes it does not have.
QImage gameIcon(int size);

// The scalable icon is the description at this size, written as SVG.
inline constexpr int kScalableIconSize = 256;
QByteArray scalableIcon();

// The sizes of the icon the programs give their windows, for the title bar and the task
// switcher; its pixels are built into them (see the "windowicon" mode of quorvane_picgen).
inline constexpr std::array<int, 5> kWindowIconSizes{16, 24, 32, 48, 64};

} // namespace quorvane::artwork
