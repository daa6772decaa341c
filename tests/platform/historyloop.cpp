// historyloop.cpp: records games into one history over and over, and writes the number of
// each game to its output once the game is committed. The kill test kills it at random.
#include "loopgames.h"
#include "platform/history.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: quorvane_historyloop FILE\n", stderr);
        return 2;
    }
    quorvane::SqliteGameHistory history(QString::fromLocal8Bit(argv[1]));
    // Numbering goes on from the games an earlier, killed child left.
    const quorvane::HistoryRead earlier = history.readAll();
    if (earlier.status != quorvane::HistoryRead::Status::Read)
        return 1;
    for (qint64 n = earlier.games.size();; ++n) {
        if (!history.record(quorvane::test::loopGame(n)))
            return 1;
        std::printf("%lld\n", static_cast<long long>(n));
        std::fflush(stdout);
    }
}
