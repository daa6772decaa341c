// tst_reviewwindow.cpp: the review window offscreen, over fixture histories: a game's rows with
// the coach's figures, shown at once and the rows to expect filled in when worked out, the games
// without rows, a history that cannot be shown, stepping between games, the keyboard and the
// screen reader, and the coach given back on closing.
#include "coach/analyst.h"
#include "coach/coach.h"
#include "coach/strategy.h"
#include "fakes.h"
#include "layouts/shapewidget.h"
#include "lookback/review.h"
#include "lookback/reviewwindow.h"
#include "platform/history.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace quorvane;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(quorvane::GameRecord)
Q_DECLARE_METATYPE(quorvane::HistoryRead::Status)

namespace {

constexpr Digits kSecret{5, 3, 8, 4};

GameRecord recordedGame(GameOutcome outcome, const QList<Digits> &guesses)
{
    GameRecord game;
    game.started = QDateTime(QDate(2026, 3, 14), QTime(15, 30), Qt::UTC);
    game.seconds = 95;
    game.outcome = outcome;
    game.rowsUsed = int(guesses.size());
    game.rowsKept = true;
    game.secret = kSecret;
    for (const Digits &guess : guesses)
        game.rows << PlayedGuess{guess, evaluateRow(kSecret, guess)};
    return game;
}

// Won in row 3: a guess of four different digits, one with a repeated digit, the secret.
GameRecord wonInThree()
{
    return recordedGame(GameOutcome::Won, {{1, 2, 3, 4}, {5, 5, 6, 6}, kSecret});
}

// A history that reads as it is told.
class ScriptedHistory : public GameHistory
{
public:
    bool record(const GameRecord &) override { return false; }
    HistoryRead readAll() override { return read; }
    bool startNew() override { return false; }
    HistoryRead read{HistoryRead::Status::Read};
};

} // namespace

class TestReviewWindow : public QObject
{
    Q_OBJECT

    ScriptedHistory history;
    test::FakeClipboard clipboard;
    std::unique_ptr<ReviewWindow> window;

    void open(const QList<GameRecord> &games,
              HistoryRead::Status status = HistoryRead::Status::Read, bool withClipboard = false)
    {
        history.read = {status, games};
        window = std::make_unique<ReviewWindow>(history);
        if (withClipboard)
            window->setClipboard(&clipboard);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    QString label(const char *name) const
    {
        return window->findChild<QLabel *>(QLatin1String(name))->text();
    }
    QPushButton *button(const char *name) const
    {
        return window->findChild<QPushButton *>(QLatin1String(name));
    }
    QTableWidget *table() const { return window->findChild<QTableWidget *>(u"rowsTable"_s); }
    QString cell(int row, int column) const { return table()->item(row, column)->text(); }

private slots:
    // Figures in the C locale's spelling, whatever the machine's.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void cleanup()
    {
        window.reset();
        clipboard.text.clear();
    }

    void rowsOfAWonGame()
    {
        history.read = {HistoryRead::Status::Read, {wonInThree()}};
        window = std::make_unique<ReviewWindow>(history);
        window->show();
        // Shown at once, before the coach has worked out its rows to expect: their cells are
        // empty and say so to a screen reader.
        QCOMPARE(table()->rowCount(), 3);
        QCOMPARE(cell(0, 8), QString());
        QCOMPARE(table()->item(0, 8)->data(Qt::AccessibleTextRole).toString(),
                 u"Being worked out"_s);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->windowTitle(), QStringLiteral("The Quorvane - Review"));
        QCOMPARE(window->page(), ReviewWindow::Page::Rows);
        QCOMPARE(label("outcomeLabel"), QStringLiteral("Won in row 3"));
        QVERIFY2(label("dateLabel").startsWith(QStringLiteral("Played on ")),
                 qPrintable(label("dateLabel")));

        // Row by row: its number and guess, what it left possible, whether it could have been
        // the secret. Before row 1 every secret is possible; after the winning row one is.
        const QStringList guesses{u"1 2 3 4"_s, u"5 5 6 6"_s, u"5 3 8 4"_s};
        const QStringList could{u"yes"_s, u"no"_s, u"yes"_s};
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(cell(r, 0), QString::number(r + 1));
            QCOMPARE(cell(r, 1), guesses[r]);
            QCOMPARE(cell(r, 6), could[r]);
            if (r > 0)
                QCOMPARE(cell(r, 4), cell(r - 1, 5));
        }
        // Read in order, the red 3 before the green 4 leaves 240 secrets; read by counts, 480.
        QCOMPARE(cell(0, 4), QStringLiteral("3024"));
        QCOMPARE(cell(0, 5), QStringLiteral("240"));
        QCOMPARE(Coach(Coach::boardAlphabet(), Marking::Counts)
                     .consistentCount({{{1, 2, 3, 4}, evaluateRow(kSecret, {1, 2, 3, 4})}}),
                 480);
        QCOMPARE(cell(2, 5), QStringLiteral("1"));

        // What the player's guess leaves, as the coach figures it.
        const Coach coach;
        const GameReview review = coach.review(kSecret, {{1, 2, 3, 4}, {5, 5, 6, 6}, kSecret});
        for (int r = 0; r < 3; ++r) {
            const RowReview &figures = review.rows[std::size_t(r)];
            QCOMPARE(cell(r, 5), QString::number(figures.consistentAfter));
            QCOMPARE(cell(r, 7), QString::number(figures.played.expectedLeft, 'f', 1));
        }

        // The rows to expect come in; each is the analyst's, unless the time ran out first,
        // which the figure then says.
        QTRY_VERIFY_WITH_TIMEOUT(window->figuresReady(), 20000);
        QCOMPARE(label("progressLabel"), u"The coach's figures are complete."_s);
        const Strategy strategy = Strategy::shipped();
        Analyst analyst(strategy);
        std::vector<PlayedRow> position;
        for (int r = 0; r < 3; ++r) {
            const Digits guess = wonInThree().rows[r].guess;
            const ReviewedVerdict expected = verdictTexts(
                analyst.verdict(position, guess, QDeadlineTimer(QDeadlineTimer::Forever)));
            position.push_back({guess, evaluateRow(kSecret, guess)});
            QVERIFY(table()->item(r, 8)->data(Qt::AccessibleTextRole).isNull());
            for (int column : {8, 10, 11})
                QVERIFY2(!cell(r, column).isEmpty(), qPrintable(QString::number(column)));
            if (!cell(r, 8).contains(u"not proven"_s))
                QCOMPARE(cell(r, 8), expected.playerRows);
            if (!cell(r, 10).contains(u"not proven"_s)) {
                QCOMPARE(cell(r, 9), expected.coachGuess);
                QCOMPARE(cell(r, 10), expected.coachRows);
            }
            if (!cell(r, 11).contains(u"not proven"_s))
                QCOMPARE(cell(r, 11), expected.cost);
        }
        // The first row: every first guess of four different digits is alike, and costs nothing.
        QCOMPARE(cell(0, 8), cell(0, 10));
        QVERIFY2(cell(0, 11).startsWith(u"0.00"_s), qPrintable(cell(0, 11)));
        QCOMPARE(label("summaryLabel"),
                 QStringLiteral("Found in row 3. The coach's own play finds this secret in row %1.")
                     .arg(strategy.play(kSecret).size()));
    }

    // The markers drawn as the board draws them, in the shapes setting, and read out in order.
    void markers_data()
    {
        QTest::addColumn<bool>("shapes");
        QTest::newRow("plain") << false;
        QTest::newRow("with shapes") << true;
    }
    void markers()
    {
        QFETCH(bool, shapes);
        history.read = {HistoryRead::Status::Read, {wonInThree()}};
        window = std::make_unique<ReviewWindow>(history);
        window->setMarkerShapes(shapes);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        // Row 1, 1 2 3 4 against 5 3 8 4: the 3 elsewhere, the 4 in place, in the secret's order.
        QWidget *drawn = table()->cellWidget(0, 2);
        QVERIFY(drawn);
        const QList<ShapeWidget *> shown = drawn->findChildren<ShapeWidget *>();
        QCOMPARE(shown.size(), 4);
        const QList<QColor> colours{QColor(255, 0, 0), QColor(0, 192, 0), QColor(), QColor()};
        using Pattern = ShapeWidget::Pattern;
        const QList<Pattern> patterns = shapes ? QList<Pattern>{Pattern::Ring, Pattern::Bullseye,
                                                                Pattern::Plain, Pattern::Plain}
                                               : QList<Pattern>(4, Pattern::Plain);
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(shown[k]->backColor(), colours[k]);
            QCOMPARE(shown[k]->pattern(), patterns[k]);
            QCOMPARE(shown[k]->shape(), ShapeWidget::Shape::Circle);
        }
        QCOMPARE(table()->item(0, 2)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("not in place, in place"));
        QCOMPARE(table()->item(1, 2)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("in place"));
        QCOMPARE(table()->item(2, 2)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("in place, in place, in place, in place"));

        // Turned over while the window shows a game.
        window->setMarkerShapes(!shapes);
        const QList<ShapeWidget *> again = table()->cellWidget(0, 2)->findChildren<ShapeWidget *>();
        QCOMPARE(again[1]->pattern(), shapes ? Pattern::Plain : Pattern::Bullseye);
    }

    void gamesWithoutRows_data()
    {
        QTest::addColumn<GameRecord>("game");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("message");
        GameRecord before = wonInThree();
        before.rowsKept = false;
        before.rows.clear();
        before.secret = {};
        QTest::newRow("played before reviews")
            << before << u"Won in row 3"_s << u"This game was played before reviews were kept."_s;
        QTest::newRow("given up before row 1")
            << recordedGame(GameOutcome::GaveUp, {}) << u"Given up"_s << u"No rows were played."_s;
        QTest::newRow("closed before row 1")
            << recordedGame(GameOutcome::Quit, {}) << u"Closed during play"_s
            << u"No rows were played."_s;
        // Cut off by a crash: neither lost nor given up.
        QTest::newRow("cut off before row 1")
            << recordedGame(GameOutcome::Unfinished, {})
            << u"Not finished: the game stopped during play"_s << u"No rows were played."_s;
    }
    void gamesWithoutRows()
    {
        QFETCH(GameRecord, game);
        QFETCH(QString, outcome);
        QFETCH(QString, message);
        open({game});
        QCOMPARE(window->page(), ReviewWindow::Page::Message);
        QCOMPARE(label("outcomeLabel"), outcome);
        QVERIFY(label("dateLabel").startsWith(QStringLiteral("Played on ")));
        QCOMPARE(label("messageText"), message);
    }

    void historyNotShown_data()
    {
        QTest::addColumn<HistoryRead::Status>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("in use") << HistoryRead::Status::InUse
                                << u"The game history is in use. Try again in a moment."_s;
        QTest::newRow("unreadable")
            << HistoryRead::Status::Unreadable << u"The game history cannot be read."_s;
        QTest::newRow("a later version's")
            << HistoryRead::Status::Newer
            << u"The game history was written by a newer version of Quorvane. This version "
               u"leaves it as it is."_s;
    }
    void historyNotShown()
    {
        QFETCH(HistoryRead::Status, status);
        QFETCH(QString, message);
        open({}, status);
        QCOMPARE(window->page(), ReviewWindow::Page::Message);
        QCOMPARE(label("messageText"), message);
        QVERIFY(!button("olderButton")->isEnabled());
        QVERIFY(!button("newerButton")->isEnabled());
        // Nothing here moves or starts a history, nor is there a game to copy.
        QCOMPARE(window->findChildren<QPushButton *>().size(), 4);
        QVERIFY(!button("copyButton")->isEnabled());
    }

    void olderAndNewer()
    {
        const GameRecord lost = recordedGame(GameOutcome::UsedUp, QList<Digits>(10, {1, 2, 6, 7}));
        const GameRecord gaveUp = recordedGame(GameOutcome::GaveUp, {{1, 2, 3, 4}});
        open({lost, gaveUp, wonInThree()});
        QCOMPARE(window->shownGame(), 0);
        QCOMPARE(label("outcomeLabel"), QStringLiteral("Won in row 3"));
        QVERIFY(!button("newerButton")->isEnabled());
        QVERIFY(button("olderButton")->isEnabled());

        QTest::mouseClick(button("olderButton"), Qt::LeftButton);
        QCOMPARE(window->shownGame(), 1);
        QCOMPARE(label("outcomeLabel"), QStringLiteral("Given up"));
        QCOMPARE(table()->rowCount(), 1);
        QCOMPARE(label("summaryLabel"),
                 QStringLiteral("The secret, 5 3 8 4, was not found. The coach's own play finds "
                                "it in row %1.")
                     .arg(Strategy::shipped().play(kSecret).size()));

        QTest::mouseClick(button("olderButton"), Qt::LeftButton);
        QCOMPARE(window->shownGame(), 2);
        QCOMPARE(label("outcomeLabel"), QStringLiteral("Not found in ten rows"));
        QCOMPARE(table()->rowCount(), 10);
        QVERIFY(!button("olderButton")->isEnabled());
        QVERIFY(button("newerButton")->isEnabled());

        QTest::mouseClick(button("newerButton"), Qt::LeftButton);
        QCOMPARE(window->shownGame(), 1);
    }

    void keyboardAndScreenReader()
    {
        open({recordedGame(GameOutcome::GaveUp, {{1, 2, 3, 4}}), wonInThree()});
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Tab reaches the rows, then the buttons; Alt+O and Alt+N step between games.
        table()->setFocus(Qt::TabFocusReason);
        QStringList order;
        for (int i = 0; i < 4; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order,
                 (QStringList{u"rowsTable"_s, u"olderButton"_s, u"closeButton"_s, u"rowsTable"_s}));
        // A button pressed by its key shows itself pressed first.
        QTest::keyClick(window.get(), Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(window->shownGame(), 1);
        QTest::keyClick(window.get(), Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(window->shownGame(), 0);

        // A screen reader reads every figure of a row, the markers in order, with the headers.
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(table());
        QVERIFY(access && access->tableInterface());
        QAccessibleTableInterface *grid = access->tableInterface();
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->columnCount(), 12);
        QCOMPARE(grid->cellAt(0, 2)->text(QAccessible::Name),
                 QStringLiteral("not in place, in place"));
        QCOMPARE(grid->cellAt(0, 4)->text(QAccessible::Name), QStringLiteral("3024"));
        QCOMPARE(grid->columnDescription(4), QStringLiteral("Possible\nbefore"));
        for (const char *name : {"olderButton", "newerButton", "closeButton"})
            QVERIFY(!button(name)->accessibleName().isEmpty());

        QTest::keyClick(window.get(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }

    // Which game it was, the day's with its date in the player's long format, and whether in
    // hard mode; shown for a game without rows as well.
    void whichGame_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("hardMode");
        QTest::addColumn<QString>("text");
        const QDate day(2026, 12, 18);
        QTest::newRow("a random game") << QDate() << false << u"A random game"_s;
        QTest::newRow("a random game in hard mode")
            << QDate() << true << u"A random game, in hard mode"_s;
        QTest::newRow("the day's game")
            << day << false << u"The day's game of Friday, 18 December 2026"_s;
        QTest::newRow("the day's game in hard mode")
            << day << true << u"The day's game of Friday, 18 December 2026, in hard mode"_s;
    }
    void whichGame()
    {
        QFETCH(QDate, day);
        QFETCH(bool, hardMode);
        QFETCH(QString, text);
        GameRecord rows = wonInThree();
        GameRecord none = recordedGame(GameOutcome::GaveUp, {});
        for (GameRecord *game : {&rows, &none}) {
            game->day = day;
            game->hardMode = hardMode;
        }
        // A random game shown after the day's, and the other way round: nothing stays behind.
        GameRecord other = wonInThree();
        other.day = day.isValid() ? QDate() : QDate(2027, 1, 1);
        other.hardMode = !hardMode;
        open({none, rows, other});
        QTest::mouseClick(button("olderButton"), Qt::LeftButton);
        QCOMPARE(window->page(), ReviewWindow::Page::Rows);
        QCOMPARE(label("whichGameLabel"), text);
        QTest::mouseClick(button("olderButton"), Qt::LeftButton);
        QCOMPARE(window->page(), ReviewWindow::Page::Message);
        QCOMPARE(label("whichGameLabel"), text);
    }

    // The help asked for, on the row that was open then; help in the row open when the game
    // ended, which was never submitted, in a line of its own.
    void helpByRow_data()
    {
        QTest::addColumn<GameRecord>("game");
        QTest::addColumn<QStringList>("cells"); // the Help column, row by row
        QTest::addColumn<QString>("elsewhere"); // the line under the rows; empty: none shown

        QTest::newRow("no help") << wonInThree() << QStringList{{}, {}, {}} << QString();
        GameRecord helped = wonInThree();
        helped.help = {
            {0, HelpKind::Count}, {2, HelpKind::List}, {2, HelpKind::Hint}, {0, HelpKind::Count}};
        QTest::newRow("help on submitted rows, in the order asked")
            << helped << QStringList{u"count, count"_s, {}, u"list, hint"_s} << QString();
        GameRecord gaveUp = recordedGame(GameOutcome::GaveUp, {{1, 2, 3, 4}, {5, 6, 7, 8}});
        gaveUp.help = {{2, HelpKind::Count}, {1, HelpKind::Hint}, {2, HelpKind::Hint}};
        QTest::newRow("help in the row left open")
            << gaveUp << QStringList{{}, u"hint"_s}
            << u"Help in row 3, never submitted: count, hint"_s;
        GameRecord before = recordedGame(GameOutcome::Quit, {});
        before.help = {{0, HelpKind::List}};
        QTest::newRow("help before the first row")
            << before << QStringList() << u"Help in row 1, never submitted: list"_s;
    }
    void helpByRow()
    {
        QFETCH(GameRecord, game);
        QFETCH(QStringList, cells);
        QFETCH(QString, elsewhere);
        open({game});
        QCOMPARE(table()->horizontalHeaderItem(3)->text(), u"Help"_s);
        QCOMPARE(window->page(),
                 cells.isEmpty() ? ReviewWindow::Page::Message : ReviewWindow::Page::Rows);
        if (!cells.isEmpty()) {
            QStringList shown;
            for (int r = 0; r < table()->rowCount(); ++r)
                shown << cell(r, 3);
            QCOMPARE(shown, cells);
        }
        auto *line = window->findChild<QLabel *>(u"helpElsewhereLabel"_s);
        QCOMPARE(line->isVisible(), !elsewhere.isEmpty());
        if (!elsewhere.isEmpty()) {
            QCOMPARE(line->text(), elsewhere);
            QCOMPARE(line->accessibleName(), elsewhere);
        }
    }

    // The text to share of the game shown, its markers drawn as the review draws them.
    void copyResult_data()
    {
        QTest::addColumn<bool>("shapes");
        QTest::addColumn<bool>("older");
        QTest::addColumn<QString>("text");
        QTest::newRow("the day's game") << false << false
                                        << u"Quorvane, the day's game of 2026-03-14: 3/10\n"
                                           u"Time played: 0:01:35\n"
                                           u"Hard mode\n"
                                           u"Help: 1 hint\n"
                                           u"🔴🟢⚪⚪\n🟢⚪⚪⚪\n🟢🟢🟢🟢"_s;
        QTest::newRow("the day's game, with shapes")
            << true << false
            << u"Quorvane, the day's game of 2026-03-14: 3/10\n"
               u"Time played: 0:01:35\n"
               u"Hard mode\n"
               u"Help: 1 hint\n"
               u"⭕🟢➖➖\n🟢➖➖➖\n🟢🟢🟢🟢"_s;
        QTest::newRow("the older game shown") << false << true
                                              << u"Quorvane, a random game: not found\n"
                                                 u"Time played: 0:01:35\n"
                                                 u"🔴🟢⚪⚪"_s;
    }
    void copyResult()
    {
        QFETCH(bool, shapes);
        QFETCH(bool, older);
        QFETCH(QString, text);
        GameRecord day = wonInThree();
        day.day = QDate(2026, 3, 14);
        day.hardMode = true;
        day.help = {{1, HelpKind::Hint}};
        open({recordedGame(GameOutcome::GaveUp, {{1, 2, 3, 4}}), day}, HistoryRead::Status::Read,
             true);
        window->setMarkerShapes(shapes);
        if (older)
            QTest::mouseClick(button("olderButton"), Qt::LeftButton);
        QVERIFY(button("copyButton")->isVisible());
        QCOMPARE(label("copiedLabel"), QString());
        QTest::mouseClick(button("copyButton"), Qt::LeftButton);
        QCOMPARE(clipboard.text, text);
        QCOMPARE(label("copiedLabel"), u"Copied."_s);
        // Another game shown: what was copied is no longer said.
        QTest::mouseClick(button(older ? "newerButton" : "olderButton"), Qt::LeftButton);
        QCOMPARE(label("copiedLabel"), QString());
    }

    // A game recorded before the history kept its rows has none to share: the button shows
    // but cannot be pressed. Without a clipboard, there is no button.
    void notCopied_data()
    {
        QTest::addColumn<GameRecord>("game");
        QTest::addColumn<bool>("withClipboard");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");
        GameRecord before = wonInThree();
        before.rowsKept = false;
        before.rows.clear();
        QTest::newRow("played before reviews") << before << true << true << false;
        QTest::newRow("kept, given up before row 1")
            << recordedGame(GameOutcome::GaveUp, {}) << true << true << true;
        QTest::newRow("no clipboard") << wonInThree() << false << false << false;
    }
    void notCopied()
    {
        QFETCH(GameRecord, game);
        QFETCH(bool, withClipboard);
        QFETCH(bool, visible);
        QFETCH(bool, enabled);
        // Shown after a game that can be copied.
        open({game, wonInThree()}, HistoryRead::Status::Read, withClipboard);
        QCOMPARE(button("copyButton")->isVisible(), visible);
        QVERIFY(!visible || button("copyButton")->isEnabled());
        QTest::mouseClick(button("olderButton"), Qt::LeftButton);
        QCOMPARE(window->shownGame(), 1);
        QCOMPARE(button("copyButton")->isVisible(), visible);
        QCOMPARE(visible && button("copyButton")->isEnabled(), enabled);
        QTest::mouseClick(button("copyButton"), Qt::LeftButton);
        window->copyResult();
        QCOMPARE(clipboard.text.isEmpty(), !enabled);
    }

    // The button is reached by Tab and by Alt+R, and is named for a screen reader.
    void copyFromTheKeyboard()
    {
        open({wonInThree()}, HistoryRead::Status::Read, true);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        table()->setFocus(Qt::TabFocusReason);
        QStringList order;
        for (int i = 0; i < 4; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order,
                 (QStringList{u"rowsTable"_s, u"copyButton"_s, u"closeButton"_s, u"rowsTable"_s}));
        QPushButton *copy = button("copyButton");
        QCOMPARE(copy->accessibleName(), u"Copy result"_s);
        QVERIFY(!copy->accessibleDescription().isEmpty());
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(copy);
        QCOMPARE(access->text(QAccessible::Name), u"Copy result"_s);
        QCOMPARE(access->role(), QAccessible::Button);

        QTest::keyClick(window.get(), Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(clipboard.text.startsWith(u"Quorvane, a random game: 3/10"_s));
        clipboard.text.clear();
        copy->setFocus(Qt::TabFocusReason);
        QTest::keyClick(copy, Qt::Key_Space);
        QVERIFY(clipboard.text.startsWith(u"Quorvane, a random game: 3/10"_s));
        auto *copied = window->findChild<QLabel *>(u"copiedLabel"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(copied)->text(QAccessible::Name),
                 u"Copied."_s);
    }

    // The coach lives while the window shows a game and is given back when it closes; shown
    // again, the window reads the history afresh.
    void coachGivenBackOnClose()
    {
        open({wonInThree()});
        QVERIFY(window->holdsCoach());
        window->close();
        QVERIFY(!window->holdsCoach());
        history.read.games << recordedGame(GameOutcome::GaveUp, {});
        window->show();
        QCOMPARE(label("messageText"), QStringLiteral("No rows were played."));
    }

    // Closed while the review's thread, and the threads its search shares a set's guesses
    // with, work on figures that take far longer than the test: the rows after a guess that
    // repeats a digit are searched among every guess of four different digits, and the budget
    // is an hour. Closed at once, or once the first row's figures (the shipped strategy's)
    // are in and the second row's search is under way. The window gives everything back as it
    // closes (every thread stopped and joined, or close() would not return), and does so again
    // when shown anew.
    void closedMidAnalysis_data()
    {
        QTest::addColumn<bool>("waitForFirstRow");
        QTest::newRow("at once") << false;
        QTest::newRow("first row in") << true;
    }
    void closedMidAnalysis()
    {
        QFETCH(bool, waitForFirstRow);
        history.read = {HistoryRead::Status::Read,
                        {recordedGame(GameOutcome::GaveUp, {{1, 2, 3, 4}, {1, 1, 2, 3}})}};
        window = std::make_unique<ReviewWindow>(history);
        window->setAnalysisBudget(3600 * 1000);
        for (int shown = 0; shown < 2; ++shown) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            QVERIFY(window->holdsCoach());
            if (waitForFirstRow)
                QTRY_VERIFY_WITH_TIMEOUT(!cell(0, 8).isEmpty(), 20000);
            window->close();
            QVERIFY(!window->holdsCoach());
            QVERIFY(window->figuresReady());
        }
    }
};

QTEST_MAIN(TestReviewWindow)
#include "tst_reviewwindow.moc"
