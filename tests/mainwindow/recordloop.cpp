// recordloop.cpp: plays games in a real main window, offscreen, over and over: New Game and
// Give up, each game recorded in a real history and its score saved in a real score file, and
// writes the number of each game to its output once both are done. The kill test kills it at
// random moments; given a number k, it kills itself at the k-th save of the score file, the
// moment after the history has taken the game.
#include "fakes.h"
#include "mainwindow/mainwindow.h"
#include "platform/history.h"

#include <QApplication>

#include <csignal>
#include <cstdio>

using namespace quorvane;
using namespace quorvane::test;

namespace {

class DyingFileStore : public DiskFileStore
{
public:
    DyingFileStore(QString scoreFile, int dieAtSave)
        : m_scoreFile(std::move(scoreFile)), m_dieAtSave(dieAtSave)
    {}
    WriteResult replace(const QString &path, const QByteArray &content,
                        Links links = Links::Replace) override
    {
        if (path == m_scoreFile && ++m_saves == m_dieAtSave)
            std::raise(SIGKILL);
        return DiskFileStore::replace(path, content, links);
    }

private:
    QString m_scoreFile;
    int m_dieAtSave = 0;
    int m_saves = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 4 && argc != 5) {
        std::fputs("usage: quorvane_recordloop DOCUMENTS INSTALL HISTORY [DIE-AT-SAVE]\n", stderr);
        return 2;
    }
    Services services;
    services.paths =
        GamePaths{QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), {}};
    DyingFileStore files(services.paths.scoreFile(), argc == 5 ? std::atoi(argv[4]) : 0);
    FakeMessageBoxes messages;
    SqliteGameHistory history(QString::fromLocal8Bit(argv[3]));
    services.files = &files;
    services.messages = &messages;
    services.history = &history;
    services.newRandom = [] {
        return std::make_unique<FixedUniform>(FixedUniform::forSecret(1, 2, 3, 4));
    };
    services.newTicker = [](int) { return std::make_unique<ManualTicker>(); };

    MainWindow window(services);
    window.load();
    for (long long n = 0;; ++n) {
        window.newGame();
        window.giveUp();
        if (!messages.shown.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(messages.shown.last().text));
            return 1;
        }
        std::printf("%lld\n", n);
        std::fflush(stdout);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
