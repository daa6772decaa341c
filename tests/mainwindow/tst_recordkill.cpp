// tst_recordkill.cpp: the score file and the history kept level. A game goes into the history,
// with the score it leads to, before the score file takes that score; a start finds a score
// file left behind the history's last game and brings it level. Played in a real main window
// with a real history, and killed, in a child, over and over.
#include "buildpaths.h"
#include "mainwindow/score.h"
#include "platform/history.h"
#include "testhome.h"
#include "windowfixture.h"

#include <QFileSystemWatcher>
#include <QProcess>
#include <QRandomGenerator>

using namespace quorvane;
using namespace quorvane::test;

namespace {

GameRecord gaveUp(double before, double after)
{
    GameRecord game;
    game.started = QDateTime::fromMSecsSinceEpoch(1'800'000'000'000, Qt::UTC);
    game.outcome = GameOutcome::GaveUp;
    game.scoreChange = after - before;
    game.scoreAfter = after;
    game.rowsKept = true;
    game.secret = {1, 2, 3, 4};
    return game;
}

bool sameScore(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

} // namespace

class TestRecordKill : public QObject
{
    Q_OBJECT

private slots:
    void startBringsScoreLevel_data();
    void startBringsScoreLevel();
    void killsLeaveScoreAndHistoryLevel();
};

void TestRecordKill::startBringsScoreLevel_data()
{
    QTest::addColumn<QByteArray>("file");         // the score file at the start
    QTest::addColumn<QList<GameRecord>>("games"); // the history
    QTest::addColumn<QByteArray>("after");        // the score file after the start

    const GameRecord last = gaveUp(10.25, 6.25);
    QTest::newRow("behind the last game")
        << QByteArray("10.25") << QList{last} << QByteArray("6.25");
    QTest::newRow("level") << QByteArray("6.25") << QList{last} << QByteArray("6.25");
    // A score the history cannot account for is the player's: the history was begun anew, or
    // belongs to another score file.
    QTest::newRow("neither before nor after the last game")
        << QByteArray("12") << QList{last} << QByteArray("12");
    QTest::newRow("no history") << QByteArray("10.25") << QList<GameRecord>()
                                << QByteArray("10.25");
    GameRecord cutOff = gaveUp(10.25, 10.25);
    cutOff.outcome = GameOutcome::Unfinished;
    QTest::newRow("the last game not finished")
        << QByteArray("10.25") << QList{last, cutOff} << QByteArray("10.25");
    // Only the last game counts: a file behind an earlier one is not the last game's doing.
    QTest::newRow("behind an earlier game")
        << QByteArray("10.25") << QList{last, gaveUp(6.25, 2.25)} << QByteArray("10.25");
}

void TestRecordKill::startBringsScoreLevel()
{
    QFETCH(QByteArray, file);
    QFETCH(QList<GameRecord>, games);
    QFETCH(QByteArray, after);
    QLocale::setDefault(QLocale::c());
    GameFixture game;
    game.history.games = games;
    const auto window = openMainWindow(game, file);
    QCOMPARE(GameFixture::readFile(game.services.paths.scoreFile()), after);
    QCOMPARE(window->state().score, parseScoreText(after).value());
    QVERIFY(game.messages.shown.isEmpty());
}

// A child plays game after game and is killed: at the save of the score file right after the
// history took the game, or at a random moment around the two writes. Whatever the moment, the
// next start leaves the score file with the score of the history's last game.
void TestRecordKill::killsLeaveScoreAndHistoryLevel()
{
#ifndef Q_OS_UNIX
    QSKIP("QProcess::kill is a hard kill on Unix only");
#endif
    QLocale::setDefault(QLocale::c());
    GameFixture game;
    const QString historyFile = game.home.path() + QStringLiteral("/data/history.sqlite");
    SqliteGameHistory history(historyFile);
    game.services.history = &history;
    const QString scoreFile = game.services.paths.scoreFile();
    GameFixture::writeFile(scoreFile, "10");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), game.home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), game.home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), game.home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), game.home.path() + QStringLiteral("/cache"));

    QFileSystemWatcher changes;
    QDir().mkpath(QFileInfo(historyFile).path());
    changes.addPath(QFileInfo(historyFile).path());
    changes.addPath(game.documents());
    QSignalSpy changed(&changes, &QFileSystemWatcher::directoryChanged);

    int behind = 0;
    qint64 games = 0;
    constexpr int kRounds = 16;
    for (int round = 0; round < kRounds; ++round) {
        // Even rounds die at the score's save of their first, second or third game; odd rounds
        // are killed at a change of either folder, after a game or two.
        const bool atSave = round % 2 == 0;
        QStringList arguments{game.documents(), game.install.path(), historyFile};
        if (atSave)
            arguments << QString::number(1 + round / 2 % 3);
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(buildPath(QUORVANE_RECORD_LOOP), arguments);
        QVERIFY2(child.waitForStarted(10000), qPrintable(child.errorString()));
        if (atSave) {
            QVERIFY(child.waitForFinished(30000));
        } else {
            int reports = 0;
            const int wanted = 1 + round / 2 % 2;
            while (reports < wanted) {
                if (!child.canReadLine())
                    QVERIFY2(child.waitForReadyRead(30000), "the child reports no game");
                while (child.canReadLine() && child.readLine().size())
                    ++reports;
            }
            QCoreApplication::processEvents();
            changed.clear();
            QVERIFY2(changed.wait(30000), "the child writes nothing");
            // A moment later than the change itself, varied from round to round.
            for (quint32 spin = QRandomGenerator::global()->bounded(200000u); spin > 0; --spin)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 0);
            child.kill();
            QVERIFY(child.waitForFinished(10000));
        }
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        const HistoryRead last = SqliteGameHistory(historyFile).readAll();
        QCOMPARE(last.status, HistoryRead::Status::Read);
        QVERIFY(last.games.size() >= games);
        games = last.games.size();
        if (last.games.isEmpty())
            continue;
        const GameRecord &lastGame = last.games.last();
        const double before = parseScoreText(GameFixture::readFile(scoreFile)).value();
        if (!sameScore(before, lastGame.scoreAfter)) {
            // Behind by the last game: never anything else.
            QVERIFY2(sameScore(before, lastGame.scoreAfter - lastGame.scoreChange),
                     qPrintable(QStringLiteral("round %1: the score file holds %2, the history's "
                                               "last game ended at %3")
                                    .arg(round)
                                    .arg(before)
                                    .arg(lastGame.scoreAfter)));
            ++behind;
        } else {
            // A kill at the save itself is after the history's commit, before the file's.
            QVERIFY2(!atSave, qPrintable(QStringLiteral("round %1: killed at the score's save, "
                                                        "the score file was level")
                                             .arg(round)));
        }

        // The next start.
        game.messages.shown.clear();
        {
            const auto window = openMainWindow(game, "<missing>");
            QVERIFY(sameScore(window->state().score, lastGame.scoreAfter));
        }
        QVERIFY(sameScore(parseScoreText(GameFixture::readFile(scoreFile)).value(),
                          lastGame.scoreAfter));
        QVERIFY(game.messages.shown.isEmpty());
    }
    qInfo("%d of %d kills left the score file behind the history, %lld games", behind, kRounds,
          games);
}

QUORVANE_TEST_MAIN(TestRecordKill)
#include "tst_recordkill.moc"
