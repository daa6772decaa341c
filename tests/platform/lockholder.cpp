// lockholder.cpp: a process that takes the running game's lock at the path it is given and
// keeps it until its standard input closes, as a running game does. Prints the lock's state
// ("Held", "Busy", "Unavailable"); with "listen" it also answers requests to come forward,
// printing "forward" for each, and without it it leaves them to the lock's own care.
#include "platform/filelock.h"
#include "platform/session.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 3;
    if (argc > 2 && std::string(argv[2]) == "listen") {
        quorvane::onForwardRequest(&app, [] {
            std::printf("forward\n");
            std::fflush(stdout);
        });
    }
    const quorvane::RunLock lock(QString::fromLocal8Bit(argv[1]));
    const char *names[] = {"Held", "Busy", "Unavailable"};
    std::printf("%s\n", names[int(lock.state())]);
    std::fflush(stdout);
    std::thread([&app] {
        std::string line;
        while (std::getline(std::cin, line)) {
        }
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    }).detach();
    return app.exec();
}
