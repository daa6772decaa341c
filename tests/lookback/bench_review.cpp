// bench_review.cpp: the review window on a ten-row game: how long it takes from being asked for
// to showing its rows, and the heap it holds while shown and after it closed; and over many
// games, played by a player who always guesses a secret still possible and by one who guesses
// at random: the time to show, the time until every figure is in, and how many are proven.
// QUORVANE_BENCH_GAMES sets how many games of each player (20 unless told), and
// QUORVANE_BENCH_THREADS how many threads the review's search shares a set's guesses between
// (the machine's cores, at most 8, unless told). Printed, not judged.
#include "coach/coach.h"
#include "coach/optimum.h"
#include "lookback/reviewwindow.h"
#include "platform/history.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <malloc.h>

using namespace quorvane;

namespace {

// Ten rows without the secret: the longest review there is.
GameRecord tenRowGame()
{
    constexpr Digits secret{5, 3, 8, 4};
    const QList<Digits> guesses{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 1, 5, 3}, {3, 5, 4, 8},
                                {5, 3, 4, 8}, {5, 4, 8, 3}, {5, 8, 3, 4}, {4, 3, 8, 5},
                                {8, 3, 5, 4}, {5, 3, 8, 9}};
    GameRecord game;
    game.started = QDateTime(QDate(2026, 3, 14), QTime(15, 30), Qt::UTC);
    game.outcome = GameOutcome::UsedUp;
    game.rowsUsed = 10;
    game.rowsKept = true;
    game.secret = secret;
    for (const Digits &guess : guesses)
        game.rows << PlayedGuess{guess, evaluateRow(secret, guess)};
    return game;
}

class OneGameHistory : public GameHistory
{
public:
    bool record(const GameRecord &) override { return false; }
    HistoryRead readAll() override { return {HistoryRead::Status::Read, {game}}; }
    bool startNew() override { return false; }
    GameRecord game = tenRowGame();
};

// A game against a random secret: each guess a secret still possible, or any four different
// digits; ten rows at most.
GameRecord playedGame(const Coach &coach, QRandomGenerator &random, bool possible)
{
    const std::vector<Digits> &all = coach.allSecrets();
    GameRecord game;
    game.started = QDateTime(QDate(2026, 3, 14), QTime(15, 30), Qt::UTC);
    game.rowsKept = true;
    game.secret = all[random.bounded(quint32(all.size()))];
    std::vector<PlayedRow> position;
    game.outcome = GameOutcome::UsedUp;
    while (game.rows.size() < kBoardRows) {
        const std::vector<Digits> left = coach.consistentSecrets(position);
        const Digits guess = possible ? left[random.bounded(quint32(left.size()))]
                                      : all[random.bounded(quint32(all.size()))];
        const RowMarkers markers = evaluateRow(game.secret, guess);
        game.rows << PlayedGuess{guess, markers};
        position.push_back({guess, markers});
        if (guess == game.secret) {
            game.outcome = GameOutcome::Won;
            break;
        }
    }
    game.rowsUsed = int(game.rows.size());
    return game;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size())))];
}

// The heap in use once everything the window let go of is deleted.
qint64 heapInUse()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    return qint64(mallinfo2().uordblks);
}

} // namespace

class BenchReview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsSet("QUORVANE_BENCH_THREADS"))
            OptimumSearch::setPlayThreads(qEnvironmentVariableIntValue("QUORVANE_BENCH_THREADS"));
        qInfo("the search on %d threads", OptimumSearch::playThreads());
    }

    // From the window being shown to its ten rows filled in: what F5 waits for.
    void reviewTenRows()
    {
        OneGameHistory history;
        ReviewWindow window(history);
        QBENCHMARK
        {
            window.show();
            window.close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        window.show();
        QCOMPARE(window.findChild<QTableWidget *>(QStringLiteral("rowsTable"))->rowCount(), 10);
    }

    // Many games, each shown in the window as F5 shows it: the time until it shows its rows
    // (what the window does before the event loop paints it), and until the coach's last
    // figure is in; and the share of rows whose figures are all proven.
    void manyGames_data()
    {
        QTest::addColumn<bool>("possible");
        QTest::newRow("guessing a possible secret") << true;
        QTest::newRow("guessing at random") << false;
    }
    void manyGames()
    {
        QFETCH(bool, possible);
        const int games = qEnvironmentVariableIsSet("QUORVANE_BENCH_GAMES")
                              ? qEnvironmentVariableIntValue("QUORVANE_BENCH_GAMES")
                              : 20;
        const Coach coach;
        QRandomGenerator random(possible ? 28 : 82);
        OneGameHistory history;
        ReviewWindow window(history);
        std::vector<double> shown, ready;
        int rows = 0, proven = 0;
        for (int g = 0; g < games; ++g) {
            history.game = playedGame(coach, random, possible);
            QElapsedTimer clock;
            clock.start();
            window.show();
            shown.push_back(double(clock.nsecsElapsed()) / 1e6);
            QTRY_VERIFY_WITH_TIMEOUT(window.figuresReady(), 30000);
            ready.push_back(double(clock.nsecsElapsed()) / 1e6);
            auto *table = window.findChild<QTableWidget *>(QStringLiteral("rowsTable"));
            for (int r = 0; r < table->rowCount(); ++r) {
                ++rows;
                bool all = true;
                for (int column = 8; column < table->columnCount(); ++column)
                    all = all && !table->item(r, column)->text().contains(u"not proven");
                proven += all;
            }
            window.close();
        }
        qInfo("%d games, %d rows: shown in %.1f ms (median), %.1f ms (worst); every figure in "
              "%.0f ms (median), %.0f ms (99th percentile), %.0f ms (worst); rows proven %.1f%%",
              games, rows, percentile(shown, 0.5), percentile(shown, 1.0), percentile(ready, 0.5),
              percentile(ready, 0.99), percentile(ready, 1.0), rows ? 100.0 * proven / rows : 0.0);
    }

    // The heap the review holds while shown, and what stays once it is closed. The first
    // showing builds the window's own look (fonts, styles), which stays with it.
    void heapGivenBack()
    {
        OneGameHistory history;
        ReviewWindow window(history);
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(window.figuresReady(), 30000);
        window.close();
        const qint64 closed = heapInUse();
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(window.figuresReady(), 30000);
        const qint64 shown = heapInUse();
        window.close();
        const qint64 closedAgain = heapInUse();
        qInfo("heap while the review shows: %+lld bytes; after it closed: %+lld bytes",
              shown - closed, closedAgain - closed);
    }
};

QTEST_MAIN(BenchReview)
#include "bench_review.moc"
