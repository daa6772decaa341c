// main.cpp: the repair tool's entry: the real services and the one window.
#include "layouts/layoutfonts.h"
#include "platform/displayplatform.h"
#include "platform/language.h"
#include "platform/paths.h"
#include "platform/session.h"
#include "repairwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    quorvane::settleHomeFolder();
    quorvane::keepSessionBusFromStarting();
    quorvane::chooseDisplayPlatform(argc, argv);
    QApplication app(argc, argv);
    // The translations are the game's, in its data folder.
    quorvane::useFacesOfLanguage(quorvane::installTranslations(quorvane::installFolders().data +
                                                               QStringLiteral("/translations")));
    quorvane::DiskFileStore files;
    quorvane::ProcessLauncher launcher;
    quorvane::RepairWindow window(files, launcher, quorvane::GamePaths::forRepairTool());
    QObject::connect(&window, &quorvane::RepairWindow::closed, &app, &QCoreApplication::quit);
    window.show();
    return app.exec();
}
