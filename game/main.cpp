// main.cpp: Quorvane, a number-deduction game. Builds the real services and starts the game
// on its welcome window.
#include "layouts/deferredicons.h"
#include "layouts/layoutfonts.h"
#include "platform/desktop.h"
#include "platform/displayplatform.h"
#include "platform/filestore.h"
#include "platform/language.h"
#include "platform/networkmodule.h"
#include "platform/paths.h"
#include "platform/services.h"
#include "platform/session.h"
#include "startup/gamestart.h"

#include <QApplication>

#include <optional>

int main(int argc, char *argv[])
{
    quorvane::settleHomeFolder();
    quorvane::keepSessionBusFromStarting();
    quorvane::chooseDisplayPlatform(argc, argv);
    QApplication app(argc, argv);
    QApplication::setStyle(new quorvane::DeferredIconStyle);
    QApplication::setOrganizationName(QStringLiteral("TELMORANS"));
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(QUORVANE_VERSION_MAJOR)
                                            .arg(QUORVANE_VERSION_MINOR)
                                            .arg(QUORVANE_VERSION_PATCH));

    quorvane::DiskFileStore files;
    quorvane::QtMessageBoxes messages;
    quorvane::DesktopOpener opener;
    quorvane::DesktopClipboard clipboard;
    // The history is first read when the main window loads, after the welcome window's wait:
    // its last game, to bring a score file left behind it level.
    quorvane::SqliteGameHistory history;
    quorvane::Services services;
    services.paths = quorvane::GamePaths::forThisRun();
    services.paths.language = quorvane::installTranslations(services.paths.translations());
    quorvane::useFacesOfLanguage(services.paths.language);
    services.settings = quorvane::GameSettings::load();
    // Qt Network is loaded from the installation's module folder the first time the game goes
    // online.
    quorvane::NetworkModule network(quorvane::installFolders().modules, services.settings.server);
    services.files = &files;
    services.messages = &messages;
    services.http = &network;
    services.connectivity = &network;
    services.opener = &opener;
    services.clipboard = &clipboard;
    services.history = &history;

    std::optional<quorvane::GameStart> start(std::in_place, services);
    // Listening before the start takes its lock: a second start may ask at once.
    quorvane::onForwardRequest(&*start, [&start] { start->bringForward(); });
    switch (start->begin()) {
    case quorvane::GameStart::Outcome::Refused:
    case quorvane::GameStart::Outcome::AlreadyRunning:
        return 0;
    case quorvane::GameStart::Outcome::Running:
    case quorvane::GameStart::Outcome::Failed:
        break;
    }
    quorvane::onSessionEnd(&*start, [&start] { start->endSession(); });
    const int code = app.exec();
    // The windows go, and with them the marker's "File closed" and the lock.
    start.reset();
    return quorvane::leaveWindowSystem(code);
}
