// tst_reviewfrommain.cpp: reviews opened from the main window, offscreen: File > "Review last
// game..." (F5) only between games and once one was recorded, and every game the main window
// records reviewed row by row.
#include "lookback/reviewwindow.h"
#include "testhome.h"
#include "windowfixture.h"

#include <QAction>
#include <QLabel>
#include <QTableWidget>

using namespace quorvane;
using namespace quorvane::test;
using namespace Qt::StringLiterals;

class TestReviewFromMain : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;
    // Opened on the fixture, so it is destroyed before it; cleanup() keeps that order explicitly.
    std::unique_ptr<MainWindow> window;

    QAction *reviewItem() const { return window->findChild<QAction *>(u"rvwgm"_s); }

private slots:
    // The C locale writes 3024 without a group separator, as the row check below expects.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init()
    {
        game = std::make_unique<GameFixture>();
        window = openMainWindow(*game, "10");
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        window.reset();
        game.reset();
    }

    // Follows the menu item through its states: disabled with nothing recorded, disabled during a
    // game, enabled once the game ends. Then the same review window is followed as games start and
    // end around it.
    void reviewOnlyBetweenGames()
    {
        QCOMPARE(reviewItem()->text(), u"Review last game..."_s);
        QCOMPARE(reviewItem()->shortcut(), QKeySequence(Qt::Key_F5));
        QVERIFY(!reviewItem()->isEnabled()); // nothing recorded yet
        window->newGame();
        QVERIFY(!reviewItem()->isEnabled());
        // One row is played before giving up, so that the review has a row to show and opens on
        // its Rows page rather than on a message.
        playRow(*window, u"5678");
        window->giveUp();
        QVERIFY(reviewItem()->isEnabled());

        // A shortcut only fires in the active window, so the key press has to wait for that.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_F5);
        auto *review = window->findChild<ReviewWindow *>();
        QVERIFY(review);
        QTRY_VERIFY(review->isVisible());
        QCOMPARE(review->page(), ReviewWindow::Page::Rows);
        QCOMPARE(review->findChild<QLabel *>(u"outcomeLabel"_s)->text(), u"Given up"_s);

        // A new game closes the review and gives its coach back; closing the game closes it.
        window->newGame();
        // The pointer found above is used again here, which relies on the review being hidden, not
        // deleted, when it closes.
        QVERIFY(!review->isVisible());
        QVERIFY(!review->holdsCoach());
        // Disabled although a game is recorded by now: a game in progress is enough to rule the
        // review out.
        QVERIFY(!reviewItem()->isEnabled());
        window->giveUp();
        window->showReview();
        QVERIFY(review->isVisible());
        window->close();
        QVERIFY(!review->isVisible());
    }

    // The fixture's secret is 1 2 3 4.
    void everyRecordedGameIsReviewed_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("giveUp");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("summary");
        QTest::newRow("won in row 3") << QStringList{u"5678"_s, u"4321"_s, u"1234"_s} << false
                                      << u"Won in row 3"_s << u"Found in row 3."_s;
        // 5678 shares no digit with the secret, so ten of them use up the board without a win.
        QTest::newRow("board used up")
            << QStringList(10, u"5678"_s) << false << u"Not found in ten rows"_s
            << u"The secret, 1 2 3 4, was not found."_s;
        // All four of the secret's digits, with two swapped: close, but not a win.
        QTest::newRow("given up in row 2") << QStringList{u"1243"_s} << true << u"Given up"_s
                                           << u"The secret, 1 2 3 4, was not found."_s;
        // The summary is left empty because the test returns before reading it when no row was
        // played.
        QTest::newRow("given up before row 1")
            << QStringList() << true << u"Given up"_s << QString();
    }
    void everyRecordedGameIsReviewed()
    {
        QFETCH(QStringList, rows);
        QFETCH(bool, giveUp);
        QFETCH(QString, outcome);
        QFETCH(QString, summary);
        window->newGame();
        // A win or a tenth row ends the game by itself; only the rows marked giveUp need the call
        // below.
        for (const QString &row : rows)
            playRow(*window, row);
        if (giveUp)
            window->giveUp();
        // Exactly one record, whichever way the game ended, and already there before the review is
        // asked for.
        QCOMPARE(game->history.games.size(), 1);

        window->showReview();
        auto *review = window->findChild<ReviewWindow *>();
        QVERIFY(review && review->isVisible());
        QCOMPARE(review->findChild<QLabel *>(u"outcomeLabel"_s)->text(), outcome);
        // Without rows the review is a message, so the table and the summary are not looked at.
        if (rows.isEmpty()) {
            QCOMPARE(review->page(), ReviewWindow::Page::Message);
            QCOMPARE(review->findChild<QLabel *>(u"messageText"_s)->text(),
                     u"No rows were played."_s);
            return;
        }
        QCOMPARE(review->page(), ReviewWindow::Page::Rows);
        auto *table = review->findChild<QTableWidget *>(u"rowsTable"_s);
        QCOMPARE(table->rowCount(), rows.size());
        // Splitting 5678 at the empty string gives its digits plus an empty part at each end.
        // Skipping those leaves 5 6 7 8, spaced as the table shows a guess.
        for (int r = 0; r < rows.size(); ++r) {
            const QString &digits = rows[r];
            QCOMPARE(table->item(r, 1)->text(),
                     QStringList(digits.split(QString(), Qt::SkipEmptyParts)).join(u' '));
        }
        // Before the first row every secret is still possible: four different digits out of nine,
        // 9 x 8 x 7 x 6 = 3024.
        QCOMPARE(table->item(0, 4)->text(), u"3024"_s);
        // Only the beginning is compared, as the summary may go on to say in which row the coach's
        // own play finds the secret.
        QVERIFY(review->findChild<QLabel *>(u"summaryLabel"_s)->text().startsWith(summary));
    }
};

QTEST_MAIN(TestReviewFromMain)
#include "tst_reviewfrommain.moc"
