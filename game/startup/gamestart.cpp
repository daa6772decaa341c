// gamestart.cpp: the game's start-up and the end of the session.
#include "startup/gamestart.h"

#include "mainwindow/mainwindow.h"
#include "startup/markerwindow.h"
#include "startup/noticewindow.h"
#include "startup/openmarker.h"
#include "startup/welcomewindow.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace quorvane {

GameStart::GameStart(const Services &services) : m_services(services)
{}

GameStart::~GameStart()
{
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
            QStringLiteral("The Quorvane already open./ Run Quorvane Repair from startup menu"));
        return Outcome::Refused;
    case StartCheck::Failed:
        m_services.messages->ask(
            nullptr, MessageBoxes::Icon::Information, QStringLiteral("TELMORANS : ERROR"),
            QStringLiteral("Run \"Repair The Quorvane.\" from start >All Programs./Installed "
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
    connect(m_welcome, &WelcomeWindow::handOverDue, this, &GameStart::handOver);
    m_welcome->show();
    return Outcome::Running;
}

void GameStart::handOver()
{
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
    if (m_main)
        m_main->close();
    else if (m_marker)
        m_marker->close();
    if (m_welcome)
        m_welcome->close();
    QCoreApplication::quit();
}

#ifdef Q_OS_UNIX
namespace {
int signalPipe[2] = {-1, -1};

void forwardSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}
} // namespace
#endif

void onSessionEnd(QObject *context, std::function<void()> handler)
{
    auto shared = std::make_shared<std::function<void()>>(std::move(handler));
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        QObject::connect(app, &QGuiApplication::commitDataRequest, context,
                         [shared](QSessionManager &) { (*shared)(); });
    }
#ifdef Q_OS_UNIX
    // Signal handlers may only write a byte; the event loop reads it and closes the game.
    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [shared, notifier] {
        char byte;
        [[maybe_unused]] const auto got = ::read(signalPipe[0], &byte, 1);
        notifier->setEnabled(false);
        (*shared)();
    });
    struct sigaction action = {};
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(sig, &action, nullptr);
#endif
}

} // namespace quorvane
