// windowicon.h: the icon of the programs' windows, from pixels built into the program.
#pragma once

#include <QIcon>

namespace quorvane {

// The game's icon at the sizes desktops ask for a title bar and a task switcher.
QIcon builtInWindowIcon();

namespace windowicon {

// One size of the icon: side x side pixels, premultiplied ARGB, row by row.
struct Pixels
{
    int side;
    const quint32 *pixels;
};

// Written at build time by quorvane_picgen from the drawing of the icon.
extern const Pixels kSizes[];
extern const int kSizeCount;

} // namespace windowicon

} // namespace quorvane
