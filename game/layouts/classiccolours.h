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
// children inherit the rest. Windows the game does not lay out (message boxes) keep following
// the desktop.
void applyClassicColours(QWidget *window);

// The classic values for the main window's menus, which drop from its light menu bar: light
// with black text, and the window colour, which draws the outline of a check item's box,
// dark enough that an unticked box reads at 3:1 against the menu.
QPalette classicMenuPalette();

} // namespace quorvane
