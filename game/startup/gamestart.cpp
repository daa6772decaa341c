// gamestart.cpp: the game's start-up and the end of the session.
#include "startup/gamestart.h"

#include "mainwindow/mainwindow.h"
#include "startup/markerwindow.h"
#include "startup/noticewindow.h"
#include "startup/openmarker.h"
#include "startup/welcomewindow.h"

#include <QCoreApplication>

namespace quorvane {

// Takes the game from the welcome window to the main window and shuts it down again. begin()
// checks the open marker and, if the start may proceed, leaves the welcome window's tick to call
// handOver(). The marker window exists only after a passed check, and endSession() relies on that.
GameStart::GameStart(const Services &services) : m_services(services)
{}

GameStart::~GameStart()
{
    // Both windows delete themselves on close; the QPointers are then null and these deletes do
    // nothing.
    delete m_welcome;
    delete m_notice;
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
    auto timer =
        m_services.newTicker ? m_services.newTicker(2500) : std::make_unique<TimerTicker>(2500);
    m_welcome = new WelcomeWindow(m_services.settings.contactEmail, std::move(timer));
    m_welcome->setAttribute(Qt::WA_DeleteOnClose);

    switch (checkAndOpenMarkerExclusively(*m_services.files, m_services.paths)) {
    case StartCheck::Refused:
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
    case StartCheck::Proceed:
        break;
    }

    m_marker = std::make_unique<MarkerWindow>(*m_services.files, m_services.paths);
    // Connected only now: the timer has run since the window was built, and a tick before the
    // check has passed must not open the main window.
    connect(m_welcome, &WelcomeWindow::handOverDue, this, &GameStart::handOver);
    m_welcome->show();
    return Outcome::Running;
}

void GameStart::handOver()
{
    // A second call must not replace a main window that is already running.
    if (m_main)
        return;
    m_main = std::make_unique<MainWindow>(m_services);
    m_main->setCompanions(m_welcome, m_marker.get());
    m_main->load();
    m_main->show();
    if (m_welcome)
        m_welcome->close();
}

void GameStart::endSession()
{
    // Before the hand-over the marker window is closed directly, which records "File closed".
    // After a refused start neither window exists, so the other run's marker keeps "File open".
    if (m_main)
        m_main->close();
    else if (m_marker)
        m_marker->close();
    if (m_welcome)
        m_welcome->close();
    QCoreApplication::quit();
}

} // namespace quorvane
