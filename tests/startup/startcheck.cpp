// startcheck.cpp: one game start's claim (the running game's lock and the marker check), started
// by the test in several processes at once. Waits for the "go" file so that the starts line up,
// prints its outcome, and keeps what it claimed until its standard input closes, as a game
// keeps its lock while it runs.
#include "platform/filestore.h"
#include "startup/openmarker.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <cstdio>
#include <iostream>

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
    const auto claim = quorvane::claimGameStart(files, quorvane::GamePaths{documents, {}, {}});
    const char *names[] = {"Proceed", "Refused", "Failed", "Running"};
    std::printf("%s\n", names[int(claim.check)]);
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
