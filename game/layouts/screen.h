// screen.h: placing windows on the screen.
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace quorvane {

// Whether this window system lets the program place its top-level windows and bring one to the
// front. A Wayland compositor does both itself and is never asked: the windows stand where it
// puts them. Child widgets move freely everywhere.
inline bool canPlaceWindows()
{
    return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

// Centres a top-level window, frame included, on the primary screen's free area.
inline void centreOnScreen(QWidget *window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || !canPlaceWindows())
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace quorvane
