// gamestart.h: the game's start-up, from the welcome window's load to the main window, and
// the end of the session.
//
// begin() first takes the running game's lock: while another copy of the game holds it, that
// copy's window comes forward and this start ends without a word. Then it runs the welcome
// window's load: the score file and the open marker are created when missing, a marker that
// says "File open" (left by a game that ended without closing it) refuses the start, otherwise
// it is set to "File open", the hidden marker window is loaded and the welcome window shown.
// The lock is held for as long as this start's windows live. 2.5 seconds
// later handOver() shows the main window and closes the welcome window. A start-up that fails
// says so and shows the administrator notice instead.
#pragma once

#include "platform/services.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace quorvane {

class MainWindow;
class RunLock;
class MarkerWindow;
class NoticeWindow;
class WelcomeWindow;

class GameStart : public QObject
{
    Q_OBJECT

public:
    enum class Outcome { Running, Refused, Failed, AlreadyRunning };

    explicit GameStart(const Services &services);
    ~GameStart() override;

    Outcome begin();
    void handOver();

    // The session ends (a signal, a logout): the game closes through the main window's
    // ordinary close path, or, before the hand-over, clears its marker.
    void endSession();

    // Another start asked for this game's window: the window the player deals with now (a
    // message box, the main window, the welcome window or the notice) is restored when
    // minimised, raised and activated.
    void bringForward();

    MainWindow *mainWindow() const { return m_main.get(); }
    WelcomeWindow *welcomeWindow() const;
    MarkerWindow *markerWindow() const { return m_marker.get(); }
    NoticeWindow *noticeWindow() const;

private:
    Services m_services;
    std::unique_ptr<RunLock> m_lock;
    QPointer<WelcomeWindow> m_welcome;
    QPointer<NoticeWindow> m_notice;
    std::unique_ptr<MarkerWindow> m_marker;
    std::unique_ptr<MainWindow> m_main;
};

} // namespace quorvane
