// classiccolours.h: the light system colours the layouts were drawn against.
#pragma once

#include <QPalette>

class QWidget;

namespace quorvane {

// The classic light values of the system colours: window text black, window background
// white, button face light grey, and so on. Disabled text is the darker grey that still reads
// on a button face (4.5:1), not the faint one of some desktops.
QPalette classicPalette();

// Gives a window of the game the classic values for every colour its layout leaves to the
// system, so that a dark or high-contrast desktop palette cannot turn its black texts light
// on the layouts' own pale colours. The roles the layout sets on the window itself stay;
// children inherit the rest. Windows the game does not lay out (message boxes, menus) keep
// following the desktop.
void applyClassicColours(QWidget *window);

// For a menu that follows the desktop's palette: that palette's window colour changed only as
// far as an unticked check item's box, outlined in it, needs to read at 3:1 or more against
// the menu. Fusion draws a menu on the base colour and a box's outline in the window colour,
// darkened; a dark desktop gives both nearly the same dark grey. Only that role is set: the
// rest still follows the desktop.
QPalette menuPalette(const QPalette &desktop);

} // namespace quorvane
