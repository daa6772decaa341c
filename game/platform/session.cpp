// session.cpp: the end of the desktop session (termination signals and the logout request), a
// second start's request for the window, the session bus, and the end on Wayland.
#include "platform/session.h"

#include <QFile>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cstdio>
#include <cstdlib>
#include <memory>

#ifdef Q_OS_UNIX
#include <cctype>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quorvane {

#ifdef Q_OS_UNIX
namespace {

// Signal handlers may only write a byte; the event loop reads it and acts on it.
struct SignalPipe
{
    int ends[2] = {-1, -1};

    bool open() { return ends[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) == 0; }
};

SignalPipe endPipe;
SignalPipe forwardPipe;

void forwardEnd(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(endPipe.ends[1], &byte, 1);
}

void forwardForwardRequest(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(forwardPipe.ends[1], &byte, 1);
}

void handleSignals(std::initializer_list<int> numbers, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : numbers)
        ::sigaction(sig, &action, nullptr);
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
    if (!endPipe.open())
        return;
    auto *notifier = new QSocketNotifier(endPipe.ends[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [shared, notifier] {
        char byte;
        [[maybe_unused]] const auto got = ::read(endPipe.ends[0], &byte, 1);
        notifier->setEnabled(false);
        (*shared)();
    });
    handleSignals({SIGTERM, SIGHUP, SIGINT}, forwardEnd);
#endif
}

void onForwardRequest(QObject *context, std::function<void()> handler)
{
#ifdef Q_OS_UNIX
    if (!forwardPipe.open())
        return;
    auto *notifier = new QSocketNotifier(forwardPipe.ends[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context,
                     [handler = std::move(handler)] {
                         // Requests that came together are answered once.
                         char bytes[64];
                         [[maybe_unused]] const auto got =
                             ::recv(forwardPipe.ends[0], bytes, sizeof bytes, MSG_DONTWAIT);
                         handler();
                     });
    handleSignals({SIGUSR1}, forwardForwardRequest);
#else
    Q_UNUSED(context);
    Q_UNUSED(handler);
#endif
}

void keepSessionBusFromStarting()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        const QByteArray socket = runtime + "/bus";
        struct stat info = {};
        if (::stat(socket.constData(), &info) == 0 && S_ISSOCK(info.st_mode) &&
            info.st_uid == ::getuid()) {
            // The user's bus, named as the D-Bus library would find it: in an address every
            // byte but letters, digits and "-_/.\*" is written %XX.
            QByteArray address = "unix:path=";
            for (const char c : socket) {
                const auto u = static_cast<unsigned char>(c);
                if (std::isalnum(u) || std::strchr("-_/.\\*", c))
                    address += c;
                else
                    address += '%' + QByteArray::number(u, 16).rightJustified(2, '0');
            }
            qputenv("DBUS_SESSION_BUS_ADDRESS", address);
            return;
        }
    }
    // An address of a kind that no bus has: asking for the bus fails at once, and nothing is
    // started to answer.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
#endif
}

int leaveWindowSystem(int code)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

} // namespace quorvane
