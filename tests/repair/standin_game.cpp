// standin_game.cpp: a stand-in for the game that only records that it ran, and where.
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Written whole or not at all, so that a test polling for the file never reads half of it.
    QSaveFile trace(QCoreApplication::applicationDirPath() + QStringLiteral("/started.txt"));
    if (!trace.open(QIODevice::WriteOnly))
        return 1;
    trace.write(QDir::currentPath().toUtf8());
    return trace.commit() ? 0 : 1;
}
