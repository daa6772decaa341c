// gamestart.cpp: the game's start-up and the end of the session.
#include "startup/gamestart.h"

#include "entry/traywindow.h"
#include "mainwindow/mainwindow.h"
#include "platform/desktop.h"
#include "platform/filelock.h"
#include "startup/markerwindow.h"
#include "startup/noticewindow.h"
#include "startup/openmarker.h"
#include "startup/welcomewindow.h"

#include <QApplication>

namespace quorvane {

// Copies the struct, but its pointers still lead to the caller's objects, which must outlive this
// one.
GameStart::GameStart(const Services &services) : m_services(services)
{}

GameStart::~GameStart()
{
    // Both are QPointers, so a window that has already closed and deleted itself reads as null
    // here, and deleting null does nothing.
    delete m_welcome;
    delete m_notice;
    // The windows go first: the lock is given up only once the marker says "File closed".
    m_main.reset();
    // Goes after the main window, which was given a raw pointer to it in handOver().
    m_marker.reset();
    m_lock.reset();
}

WelcomeWindow *GameStart::welcomeWindow() const
{
    return m_welcome;
}

NoticeWindow *GameStart::noticeWindow() const
{
    return m_notice;
}

GameStart::Outcome GameStart::begin()
{
    StartClaim claim = claimGameStart(*m_services.files, m_services.paths);
    // Kept before the outcome is looked at, so that a refused or failed start also holds whatever
    // lock it was given until this object is destroyed.
    m_lock = std::move(claim.lock);
    if (claim.check == StartCheck::Running) {
        bringGameForward(claim.runningGame);
        return Outcome::AlreadyRunning;
    }

    auto timer =
        m_services.newTicker ? m_services.newTicker(2500) : std::make_unique<TimerTicker>(2500);
    m_welcome = new WelcomeWindow(m_services.settings.contactEmail, std::move(timer));
    // Closing the window also deletes it and so clears m_welcome; the null checks in handOver(),
    // bringForward() and endSession() rely on that.
    m_welcome->setAttribute(Qt::WA_DeleteOnClose);

    switch (claim.check) {
    case StartCheck::Refused:
        // This path and the failed one return before a MarkerWindow exists, so endSession() has no
        // marker to clear after them.
        m_welcome->close();
        m_services.messages->ask(
            nullptr, MessageBoxes::Icon::Information, QStringLiteral("TELMORANS"),
            tr("The Quorvane already open./ Run Quorvane Repair from startup menu"));
        return Outcome::Refused;
    case StartCheck::Failed:
        m_services.messages->ask(
            nullptr, MessageBoxes::Icon::Information, tr("TELMORANS : ERROR"),
            tr("Run \"Repair The Quorvane.\" from start >All Programs./Installed "
               "files missing. Contact: TELMORANS\r\n"
               "*Please Run this program as an administrator."));
        m_welcome->close();
        m_notice = new NoticeWindow;
        m_notice->show();
        return Outcome::Failed;
    // Running has already returned above and is listed only to complete the switch.
    case StartCheck::Proceed:
    case StartCheck::Running:
        break;
    }

    m_marker = std::make_unique<MarkerWindow>(*m_services.files, m_services.paths);
    connect(m_welcome, &WelcomeWindow::handOverDue, this, &GameStart::handOver);
    m_welcome->show();
    return Outcome::Running;
}

void GameStart::handOver()
{
    // A repeated hand-over must not replace a main window that is already in play.
    if (m_main)
        return;
    m_main = std::make_unique<MainWindow>(m_services);
    m_main->setCompanions(m_welcome, m_marker.get());
    m_main->load();
    m_main->show();
    // Closed only after the main window is shown: by default Qt quits when the last visible window
    // closes.
    if (m_welcome)
        m_welcome->close();
}

void GameStart::bringForward()
{
    // An open message box blocks the windows behind it, so it comes first. Otherwise the loop
    // takes the first visible one of main window, welcome window and notice; a minimised window
    // still counts as visible.
    QWidget *window = QApplication::activeModalWidget();
    for (QWidget *candidate :
         {static_cast<QWidget *>(m_main.get()), static_cast<QWidget *>(m_welcome.data()),
          static_cast<QWidget *>(m_notice.data())}) {
        if (!window && candidate && candidate->isVisible())
            window = candidate;
    }
    if (!window)
        return;
    // A minimised main window is a paused game: coming forward resumes it, as restoring it
    // from the taskbar does.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    // The tray goes with the main window: it stands beside the board, above the window behind.
    if (window == m_main.get()) {
        if (QWidget *tray = m_main->tray(); tray && tray->isVisible())
            tray->raise();
    }
    window->raise();
    window->activateWindow();
}

void GameStart::endSession()
{
    // After the hand-over the main window's own close path is used. Before it, the marker window
    // is closed directly, and its closeEvent() writes the marker.
    if (m_main)
        m_main->close();
    else if (m_marker)
        m_marker->close();
    if (m_welcome)
        m_welcome->close();
    // After a failed start only the notice is left, which nothing above closes, so this call is
    // what ends the run.
    QCoreApplication::quit();
}

} // namespace quorvane
