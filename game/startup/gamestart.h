// gamestart.h: the game's start-up, from the welcome window to the main window.
#pragma once
