// main.cpp: the repair tool's entry: the real services and the one window.
#include "platform/displayplatform.h"
#include "repairwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    quorvane::chooseDisplayPlatform(argc, argv);
    QApplication app(argc, argv);
    quorvane::DiskFileStore files;
    quorvane::ProcessLauncher launcher;
    quorvane::RepairWindow window(files, launcher, quorvane::GamePaths::forRepairTool());
    QObject::connect(&window, &quorvane::RepairWindow::closed, &app, &QCoreApplication::quit);
    window.show();
    return app.exec();
}
