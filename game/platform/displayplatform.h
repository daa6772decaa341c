// displayplatform.h: the window system both programs run on, chosen before Qt starts.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace quorvane {

// The window systems a desktop of this kind may offer. A Linux desktop may run X, Wayland or both;
// Windows has one, which Qt's "windows" plug-in serves whatever the environment says (a Wayland
// session's variables reach a program under Wine too).
enum class WindowSystems {
    XOrWayland,
    OnlyOne,
};

// The window systems of the system this program was built for.
WindowSystems thisSystemsWindowSystems();

// The platform to hand Qt for this run, in QT_QPA_PLATFORM's form (plugin names in order of
// preference, separated by ';'), or an empty string when Qt's own choice stands.
//
// The player's choice always wins: a non-empty QT_QPA_PLATFORM, or a platform named on the
// command line ("-platform name" or "--platform name", which Qt reads itself, and
// "-platform=name" or "--platform=name", which Qt ignores and so is returned here).
//
// Otherwise a Wayland session (WAYLAND_DISPLAY set, or XDG_SESSION_TYPE=wayland) with an X
// server beside it (a non-empty DISPLAY) runs through X: a Wayland compositor places every
// window itself, and the windows stand where they are designed to only when the program places
// them. Wayland stays the fallback should the X server not answer. Without an X server, Qt picks
// Wayland by itself. Where there is only one window system, nothing is chosen between X and
// Wayland.
//
// arguments are the program's command line, its name first.
QString forcedDisplayPlatform(const QProcessEnvironment &environment, const QStringList &arguments,
                              WindowSystems systems = thisSystemsWindowSystems());

// Applies forcedDisplayPlatform() to this process from its real environment and command line.
// Called first thing in main(), before the application object exists. QT_QPA_PLATFORM is put
// back as it was as soon as Qt has chosen, so that the programs this one starts (the game, a
// document viewer) make their own choice and do not take ours for the player's.
void chooseDisplayPlatform(int argc, char *argv[]);

} // namespace quorvane
