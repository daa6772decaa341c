// displayplatform.cpp: the window system both programs run on, chosen before Qt starts.
#include "platform/displayplatform.h"

#include <QCoreApplication>

#include <optional>

namespace quorvane {

namespace {

constexpr char kPlatformVariable[] = "QT_QPA_PLATFORM";

// X first, where the windows are placed as designed; Wayland if the X server does not answer.
const QString kThroughX = QStringLiteral("xcb;wayland");

struct PlatformArgument
{
    // Qt reads "-platform name" itself; "-platform=name" it passes over.
    bool readByQt = false;
    QString name;
};

std::optional<PlatformArgument> platformArgument(const QStringList &arguments)
{
    const QString option = QStringLiteral("-platform");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString argument = arguments.at(i);
        if (argument.startsWith(QStringLiteral("--")))
            argument.remove(0, 1);
        if (argument == option && i + 1 < arguments.size())
            return PlatformArgument{true, arguments.at(i + 1)};
        if (argument.startsWith(option + QLatin1Char('=')) && argument.size() > option.size() + 1)
            return PlatformArgument{false, argument.mid(option.size() + 1)};
    }
    return std::nullopt;
}

// What QT_QPA_PLATFORM held before this process changed it, put back once Qt has read it.
std::optional<QByteArray> s_playerVariable;

void restorePlatformVariable()
{
    if (s_playerVariable)
        qputenv(kPlatformVariable, *s_playerVariable);
    else
        qunsetenv(kPlatformVariable);
}

} // namespace

WindowSystems thisSystemsWindowSystems()
{
#ifdef Q_OS_WIN
    return WindowSystems::OnlyOne;
#else
    return WindowSystems::XOrWayland;
#endif
}

QString forcedDisplayPlatform(const QProcessEnvironment &environment, const QStringList &arguments,
                              WindowSystems systems)
{
    // The command line outranks the variable, as it does in Qt.
    if (const auto argument = platformArgument(arguments))
        return argument->readByQt ? QString() : argument->name;
    if (!environment.value(QString::fromLatin1(kPlatformVariable)).isEmpty())
        return {};
    if (systems != WindowSystems::XOrWayland)
        return {};

    // Qt prefers Wayland as soon as either of these says a Wayland session runs, even an empty
    // WAYLAND_DISPLAY.
    const bool wayland =
        environment.contains(QStringLiteral("WAYLAND_DISPLAY")) ||
        environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QStringLiteral("wayland");
    const bool xServer = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    return wayland && xServer ? kThroughX : QString();
}

void chooseDisplayPlatform(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QString platform =
        forcedDisplayPlatform(QProcessEnvironment::systemEnvironment(), arguments);
    if (platform.isEmpty())
        return;
    if (qEnvironmentVariableIsSet(kPlatformVariable))
        s_playerVariable = qgetenv(kPlatformVariable);
    qputenv(kPlatformVariable, platform.toLocal8Bit());
    // Pre-routines run while the application object is built, after it has loaded its platform.
    qAddPreRoutine(restorePlatformVariable);
}

} // namespace quorvane
