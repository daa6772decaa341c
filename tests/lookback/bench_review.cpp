// bench_review.cpp: the review window on a ten-row game: how long it takes from being asked for
// to showing every row's figures, and the heap it holds while shown and after it closed.
#include "lookback/reviewwindow.h"
#include "platform/history.h"

#include <QTableWidget>
#include <QtTest>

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
    HistoryRead readAll() override { return {HistoryRead::Status::Read, {tenRowGame()}}; }
    bool startNew() override { return false; }
};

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

    // The heap the review holds while shown, and what stays once it is closed. The first
    // showing builds the window's own look (fonts, styles), which stays with it.
    void heapGivenBack()
    {
        OneGameHistory history;
        ReviewWindow window(history);
        window.show();
        window.close();
        const qint64 closed = heapInUse();
        window.show();
        const qint64 shown = heapInUse();
        window.close();
        const qint64 closedAgain = heapInUse();
        qInfo("heap while the review shows: %+lld bytes; after it closed: %+lld bytes",
              shown - closed, closedAgain - closed);
    }
};

QTEST_MAIN(BenchReview)
#include "bench_review.moc"
