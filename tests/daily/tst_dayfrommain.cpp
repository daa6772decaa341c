// tst_dayfrommain.cpp: Today's game and Copy result from the main window, offscreen, on a clock
// the test sets: the day's secret, once a day across midnight and with the clock set back, which
// game the board shows, and the text that goes on the clipboard.
#include "daily/daily.h"
#include "entry/traywindow.h"
#include "platform/history.h"
#include "testhome.h"
#include "windowfixture.h"

#include <QAction>
#include <QLabel>

#include <sqlite3.h>

using namespace quorvane;
using namespace quorvane::test;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(quorvane::HistoryRead::Status)
Q_DECLARE_METATYPE(quorvane::HistoryWrite)

namespace {

QDateTime local(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime);
}

QString digitsOf(const Digits &d)
{
    return u"%1%2%3%4"_s.arg(d[0]).arg(d[1]).arg(d[2]).arg(d[3]);
}

} // namespace

class TestDayFromMain : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;
    std::unique_ptr<MainWindow> window;
    QDateTime now;

    QAction *item(const char *name) const
    {
        return window->findChild<QAction *>(QString::fromLatin1(name));
    }
    QString dayCaption() const { return window->findChild<QLabel *>(u"dylbl"_s)->text(); }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init()
    {
        game = std::make_unique<GameFixture>();
        now = local(2027, 1, 4, 20, 15);
        game->services.now = [this] { return now; };
        window = openMainWindow(*game, "10");
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        window.reset();
        game.reset();
    }

    // F6 starts the day's secret, says which game it is, and scores like any game.
    void todaysGameIsTheDays()
    {
        QCOMPARE(item("tdygm")->shortcut(), QKeySequence(Qt::Key_F6));
        QVERIFY(item("tdygm")->isEnabled());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_F6);
        QVERIFY(window->state().gameInProgress);
        const Digits secret = daySecret(QDate(2027, 1, 4));
        QCOMPARE(window->state().secretDigits, secret);
        QCOMPARE(dayCaption(), u"Today's game: 2027-01-04"_s);
        QCOMPARE(window->cell(0, 0)->accessibleDescription(), u"Today's game: 2027-01-04"_s);
        QVERIFY(!item("tdygm")->isEnabled());
        QVERIFY(!item("cpyrslt")->isEnabled());

        game->tickers[1000]->fire();
        playRow(*window, digitsOf(secret));
        QVERIFY(!window->state().gameInProgress);
        QCOMPARE(window->state().score, 10.0 + 0.249 + 6.0);
        QCOMPARE(game->history.games.size(), 1);
        QCOMPARE(game->history.games[0].day, QDate(2027, 1, 4));
        QCOMPARE(game->history.games[0].outcome, GameOutcome::Won);
        // The board still shows the day's game until the next one.
        QCOMPARE(dayCaption(), u"Today's game: 2027-01-04"_s);
        window->newGame();
        QCOMPARE(dayCaption(), QString());
        QCOMPARE(window->cell(0, 0)->accessibleDescription(), QString());
    }

    // The game belongs to the day it started on, and each date's game is played once: after a
    // win, a loss, giving up or closing the window during it, and with the clock set back.
    void onceADay_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("won") << u"won"_s;
        QTest::newRow("given up") << u"give up"_s;
        QTest::newRow("ten rows used") << u"used up"_s;
        QTest::newRow("window closed") << u"close"_s;
    }
    void onceADay()
    {
        QFETCH(QString, end);
        now = local(2027, 1, 4, 23, 59, 58);
        window->todaysGame();
        const Digits secret = window->state().secretDigits;
        game->tickers[1000]->fire();
        now = local(2027, 1, 5, 0, 0, 30); // past midnight before the game ends
        if (end == u"won"_s) {
            playRow(*window, digitsOf(secret));
        } else if (end == u"give up"_s) {
            window->giveUp();
        } else if (end == u"used up"_s) {
            const Digits wrong = secret[0] == 1 ? Digits{2, 2, 2, 2} : Digits{1, 1, 1, 1};
            for (int r = 0; r < kBoardRows; ++r) {
                game->messages.answerNext(MessageBoxes::Answer::Yes); // the repeated digits
                playRow(*window, digitsOf(wrong));
            }
        } else {
            window->close();
            window = openMainWindow(*game, "10"); // the next run
        }
        QVERIFY(!window->state().gameInProgress);
        QCOMPARE(game->history.games.size(), 1);
        QCOMPARE(game->history.games[0].day, QDate(2027, 1, 4));
        game->messages.shown.clear();

        // The next day's game is the next day's.
        window->todaysGame();
        QVERIFY(window->state().gameInProgress);
        QCOMPARE(window->state().secretDigits, daySecret(QDate(2027, 1, 5)));
        QCOMPARE(dayCaption(), u"Today's game: 2027-01-05"_s);
        window->giveUp();

        // That day again, and the clock set back to the day before: each was played.
        for (const QDateTime &when : {local(2027, 1, 5, 18, 0), local(2027, 1, 4, 12, 0)}) {
            now = when;
            game->messages.shown.clear();
            window->todaysGame();
            QVERIFY2(!window->state().gameInProgress, qPrintable(when.toString()));
            QCOMPARE(game->messages.shown.size(), 1);
            const auto &shown = game->messages.shown[0];
            QCOMPARE(shown.title, u"TELMORANS : Today's game"_s);
            QVERIFY(shown.text.startsWith(u"You have played today's game"_s));
            QVERIFY(
                shown.text.contains(u"the day's game of "_s + when.date().toString(Qt::ISODate)));
        }
        QCOMPARE(game->history.games.size(), 2);
    }

    // The day's result, shown on a second try, goes on the clipboard when the player says so.
    void resultShownIsCopied_data()
    {
        QTest::addColumn<MessageBoxes::Answer>("answer");
        QTest::addColumn<bool>("shapes");
        QTest::newRow("copied") << MessageBoxes::Answer::Yes << false;
        QTest::newRow("copied with shapes") << MessageBoxes::Answer::Yes << true;
        QTest::newRow("not copied") << MessageBoxes::Answer::No << false;
    }
    void resultShownIsCopied()
    {
        QFETCH(MessageBoxes::Answer, answer);
        QFETCH(bool, shapes);
        item("shapes")->setChecked(shapes);
        window->todaysGame();
        playRow(*window, u"1234"_s == digitsOf(daySecret(QDate(2027, 1, 4))) ? u"5678" : u"1234");
        window->giveUp();
        const GameRecord played = game->history.games.last();
        game->messages.answerNext(answer);
        window->todaysGame();
        QCOMPARE(game->messages.shown.last().buttons, MessageBoxes::Buttons::YesNo);
        const QString text =
            shareText(played, shapes ? ShareSymbols::Shapes : ShareSymbols::Colours);
        QVERIFY(game->messages.shown.last().text.contains(text));
        QCOMPARE(game->clipboard.text, answer == MessageBoxes::Answer::Yes ? text : QString());
    }

    // Without a history that can be read, nothing tells a second try from a first: the game
    // says why and does not start.
    void historyThatCannotTell_data()
    {
        QTest::addColumn<HistoryRead::Status>("status");
        QTest::addColumn<QString>("says");
        QTest::newRow("in use") << HistoryRead::Status::InUse << u"in use"_s;
        QTest::newRow("unreadable") << HistoryRead::Status::Unreadable << u"cannot be read"_s;
        QTest::newRow("newer") << HistoryRead::Status::Newer << u"newer version"_s;
    }
    void historyThatCannotTell()
    {
        QFETCH(HistoryRead::Status, status);
        QFETCH(QString, says);
        game->history.status = status;
        window->todaysGame();
        QVERIFY(!window->state().gameInProgress);
        QCOMPARE(game->messages.shown.size(), 1);
        QCOMPARE(game->messages.shown[0].title, u"TELMORANS : Today's game"_s);
        QVERIFY2(game->messages.shown[0].text.contains(says),
                 qPrintable(game->messages.shown[0].text));
        QCOMPARE(dayCaption(), QString());
    }

    // A day's game whose end the history could not keep is known all the same: to this run,
    // and to the next one by the start the history kept.
    void gameTheHistoryLostIsKnown()
    {
        window->todaysGame();
        QVERIFY(window->state().gameInProgress);
        game->history.fail = true;
        window->giveUp();
        QCOMPARE(game->messages.shown.size(), 1); // the game could not be recorded
        QCOMPARE(game->history.games.size(), 1);
        QCOMPARE(game->history.games[0].outcome, GameOutcome::Unfinished);
        game->messages.answerNext(MessageBoxes::Answer::No);
        window->todaysGame();
        QVERIFY(!window->state().gameInProgress);
        QVERIFY(game->messages.shown.last().text.startsWith(u"You have played today's game"_s));

        window.reset();
        window = openMainWindow(*game, "10"); // the next run
        game->messages.answerNext(MessageBoxes::Answer::No);
        window->todaysGame();
        QVERIFY(!window->state().gameInProgress);
        QVERIFY(game->messages.shown.last().text.startsWith(u"You have played today's game"_s));
    }

    // Where the history cannot take the day's game's start, the game does not start, the board
    // stays as it was, and the player is told why.
    void historyRefusesTheStart_data()
    {
        QTest::addColumn<HistoryWrite>("failure");
        QTest::addColumn<QString>("says");
        QTest::newRow("locked") << HistoryWrite::InUse << u"in use by another program"_s;
        QTest::newRow("read-only") << HistoryWrite::Unwritable << u"cannot be written"_s;
        QTest::newRow("unreadable") << HistoryWrite::Unusable << u"cannot be read"_s;
    }
    void historyRefusesTheStart()
    {
        QFETCH(HistoryWrite, failure);
        QFETCH(QString, says);
        window->newGame();
        playRow(*window, u"1234"); // the fixture's secret
        const GameState before = window->state();
        game->history.fail = true;
        game->history.failure = failure;
        game->messages.shown.clear();
        window->todaysGame();
        QCOMPARE(game->history.startAttempts, 1);
        QVERIFY(!window->state().gameInProgress);
        QCOMPARE(window->state().secretDigits, before.secretDigits);
        QCOMPARE(window->state().currentRow, before.currentRow);
        QCOMPARE(dayCaption(), QString());
        QVERIFY(!window->tray() || !window->tray()->isVisible());
        QVERIFY(item("tdygm")->isEnabled());
        QCOMPARE(game->messages.shown.size(), 1);
        QCOMPARE(game->messages.shown[0].title, u"TELMORANS : Today's game"_s);
        QVERIFY2(game->messages.shown[0].text.contains(says),
                 qPrintable(game->messages.shown[0].text));
        QCOMPARE(game->history.games.size(), 1); // the random game only

        // Once the history takes it, the day's game starts.
        game->history.fail = false;
        window->todaysGame();
        QVERIFY(window->state().gameInProgress);
        QCOMPARE(window->state().secretDigits, daySecret(QDate(2027, 1, 4)));
    }

    // The same with the game's own history, held by another program that has begun to write
    // to it: it reads, but takes no start; F6 says so, and works once the other lets go.
    void historyLockedByAnotherProgram()
    {
        const QString file = game->home.path() + u"/data/history.sqlite"_s;
        SqliteGameHistory history(file, 50);
        game->services.history = &history;
        window = openMainWindow(*game, "10");
        window->newGame();
        playRow(*window, u"1234");
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(file).constData(), &other, SQLITE_OPEN_READWRITE,
                                 nullptr),
                 SQLITE_OK);
        const auto closeOther = qScopeGuard([&] { sqlite3_close_v2(other); });
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        game->messages.shown.clear();
        window->todaysGame();
        QVERIFY(!window->state().gameInProgress);
        QCOMPARE(game->messages.shown.size(), 1);
        QVERIFY2(game->messages.shown[0].text.contains(u"in use by another program"_s),
                 qPrintable(game->messages.shown[0].text));
        QCOMPARE(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
        window->todaysGame();
        QVERIFY(window->state().gameInProgress);
        QCOMPARE(SqliteGameHistory(file).readAll().games.last().outcome, GameOutcome::Unfinished);
        window.reset();
        game->services.history = &game->history;
    }

    // The program stopped during the day's game (a crash, a kill): the history kept its start
    // and the rows played, so the next run finds the date played and shows the game as not
    // finished, and the score stays as it was before it.
    void stoppedDuringTheDaysGame()
    {
        window->todaysGame();
        const Digits secret = window->state().secretDigits;
        game->tickers[1000]->fire();
        const QString miss = secret[0] == 5 ? u"6789"_s : u"5678"_s;
        playRow(*window, miss);
        window->giveHint();
        QCOMPARE(game->history.games.size(), 1);
        const GameRecord kept = game->history.games[0];
        QCOMPARE(kept.outcome, GameOutcome::Unfinished);
        QCOMPARE(kept.rows.size(), 1);
        QCOMPARE(kept.help, (QList<HelpUse>{{1, HelpKind::Hint}}));
        QCOMPARE(kept.scoreAfter, 10.0);

        game->history.stopProgram();
        window.reset();
        window = openMainWindow(*game, "10"); // the next run
        QCOMPARE(window->state().score, 10.0);
        QVERIFY(item("cpyrslt")->isEnabled());
        window->copyResult();
        QVERIFY2(game->clipboard.text.startsWith(u"Quorvane, the day's game of 2027-01-04: not "
                                                 "finished"_s),
                 qPrintable(game->clipboard.text));
        game->messages.answerNext(MessageBoxes::Answer::No);
        window->todaysGame();
        QVERIFY(!window->state().gameInProgress);
        QCOMPARE(game->messages.shown.size(), 1);
        QVERIFY(game->messages.shown[0].text.startsWith(u"You have played today's game"_s));
        QVERIFY(game->messages.shown[0].text.contains(u"not finished"_s));
        QCOMPARE(game->history.games.size(), 1);
    }

    // Copy result takes the game that ended last, random or the day's, and only between games.
    void copyResultOfTheLastGame()
    {
        QCOMPARE(item("cpyrslt")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
        QVERIFY(!item("cpyrslt")->isEnabled()); // nothing ended yet
        window->newGame();                      // the fixture's secret, 1 2 3 4
        playRow(*window, u"5678");
        playRow(*window, u"1234");
        QVERIFY(item("cpyrslt")->isEnabled());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(game->clipboard.text,
                 shareText(game->history.games.last(), ShareSymbols::Colours));
        QVERIFY(game->clipboard.text.startsWith(u"Quorvane, a random game: 2/10"_s));

        window->todaysGame();
        QVERIFY(!item("cpyrslt")->isEnabled());
        window->giveUp();
        window->copyResult();
        QVERIFY(game->clipboard.text.startsWith(u"Quorvane, the day's game of 2027-01-04"_s));
    }

    // After a restart, Copy result offers the last game the history holds, as the review's
    // Copy result does; with none there, or one kept without its rows, there is nothing to copy.
    void copyResultAfterARestart_data()
    {
        QTest::addColumn<bool>("rowsKept");
        QTest::addColumn<bool>("offered");
        QTest::newRow("a game with its rows") << true << true;
        QTest::newRow("a game from before rows were kept") << false << false;
    }
    void copyResultAfterARestart()
    {
        QFETCH(bool, rowsKept);
        QFETCH(bool, offered);
        window->newGame();
        playRow(*window, u"5678");
        playRow(*window, u"1234");
        window->todaysGame();
        window->giveUp();
        window.reset();
        const GameRecord last = game->history.games.last();
        if (!rowsKept) {
            GameRecord &kept = game->history.games.last();
            kept.rowsKept = false;
            kept.rows.clear();
            kept.secret = {};
        }
        window = openMainWindow(*game, "10"); // the next run
        QCOMPARE(item("cpyrslt")->isEnabled(), offered);
        game->clipboard.text.clear();
        window->copyResult();
        QCOMPARE(game->clipboard.text,
                 offered ? shareText(last, ShareSymbols::Colours) : QString());

        game->history.games.clear();
        window = openMainWindow(*game, "10");
        QVERIFY(!item("cpyrslt")->isEnabled());
    }
};

QUORVANE_TEST_MAIN(TestDayFromMain)
#include "tst_dayfrommain.moc"
