// session.h: the end of the desktop session, as the game hears of it.
#pragma once

#include <QObject>

#include <functional>

namespace quorvane {

// Calls `handler` on the event loop when the process receives SIGTERM, SIGHUP or SIGINT, and
// when the desktop session asks the application to save its data before a logout.
void onSessionEnd(QObject *context, std::function<void()> handler);

} // namespace quorvane
