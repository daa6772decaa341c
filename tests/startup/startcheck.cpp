// startcheck.cpp: one game start's marker check, started by the test in several processes at
// once. Waits for the "go" file so that the starts line up, then prints its outcome.
#include "platform/filestore.h"
#include "startup/openmarker.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 3;
    const QString documents = QString::fromLocal8Bit(argv[1]);
    const QString go = QString::fromLocal8Bit(argv[2]);
    while (!QFileInfo::exists(go))
        QThread::yieldCurrentThread();
    quorvane::DiskFileStore files;
    const auto outcome =
        quorvane::checkAndOpenMarkerExclusively(files, quorvane::GamePaths{documents, {}, {}});
    const char *names[] = {"Proceed", "Refused", "Failed"};
    std::printf("%s\n", names[int(outcome)]);
    return 0;
}
