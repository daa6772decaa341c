// session.h: the desktop session as the game meets it: the end of the session, a second start
// asking for the window, and the session bus.
#pragma once

#include <QObject>

#include <functional>

namespace quorvane {

// Calls `handler` on the event loop when the process receives SIGTERM, SIGHUP or SIGINT, and
// when the desktop session asks the application to save its data before a logout.
void onSessionEnd(QObject *context, std::function<void()> handler);

// Calls `handler` on the event loop each time another start of the game asks this one to bring
// its window forward (bringGameForward() in desktop.h): SIGUSR1 on Linux. On Windows the other
// start brings the window forward itself, and the handler is never called.
void onForwardRequest(QObject *context, std::function<void()> handler);

// Before the application object: with no session bus to be found, the D-Bus library would
// start one (dbus-launch and a dbus-daemon) the first time anything in the process asks for
// it, and that bus outlives the game. The bus is then turned off for this process and what it
// starts; a bus the session has (DBUS_SESSION_BUS_ADDRESS, or the user's bus in
// XDG_RUNTIME_DIR) is used as before.
void keepSessionBusFromStarting();

// The program's end, once its event loop has ended and its windows are gone: the exit code to
// return from main(). On Wayland, Qt 6.4 can wait for ever as it takes its display down, for its
// event thread that waits on the compositor; there the process ends at once instead, since
// nothing is left to write.
int leaveWindowSystem(int code);

} // namespace quorvane
