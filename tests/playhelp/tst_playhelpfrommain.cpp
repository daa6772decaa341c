// tst_playhelpfrommain.cpp: help while playing from the main window, offscreen: the secrets
// still possible, the hint, hard mode's refusals (the row left as it was), the tray's notes at
// New Game, and that help is recorded and never changes the score.
#include "coach/strategy.h"
#include "entry/traywindow.h"
#include "evaluation/rowresult.h"
#include "platform/history.h"
#include "testhome.h"
#include "windowfixture.h"

#include <QAction>

using namespace quorvane;
using namespace quorvane::test;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(quorvane::MessageBoxes::Answer)

namespace {

Digits digits(QStringView text)
{
    Digits d{};
    for (int i = 0; i < 4; ++i)
        d[i] = qint16(text.at(i).digitValue());
    return d;
}

// Every secret of four different digits 1 to 9 that gives each guess its markers against
// `secret`, found by the row evaluation alone.
QStringList fitting(const QStringList &guesses, const Digits &secret)
{
    QStringList kept;
    for (int n = 1234; n <= 9876; ++n) {
        const QString text = QString::number(n);
        if (text.contains(u'0'))
            continue;
        const Digits candidate = digits(text);
        if (hasRepeatedDigits(candidate))
            continue;
        bool fits = true;
        for (const QString &guess : guesses)
            fits =
                fits && evaluateRow(candidate, digits(guess)) == evaluateRow(secret, digits(guess));
        if (fits)
            kept << text;
    }
    return kept;
}

} // namespace

class TestPlayHelpFromMain : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;
    std::unique_ptr<MainWindow> window;

    QAction *item(const char *name) const
    {
        return window->findChild<QAction *>(QString::fromLatin1(name));
    }
    QStringList rowNames(int row) const
    {
        QStringList names;
        for (int i = 0; i < kCells; ++i)
            names << window->cell(row, i)->accessibleName();
        for (int i = 0; i < kCells; ++i)
            names << window->marker(row, i)->accessibleName();
        return names;
    }
    void type(QStringView digitsOfRow)
    {
        const int row = window->state().currentRow;
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(window->cell(row, i),
                            Qt::Key(Qt::Key_0 + digitsOfRow.at(i).digitValue()));
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init()
    {
        game = std::make_unique<GameFixture>(); // the secret 1 2 3 4
        window = openMainWindow(*game, "10");
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        window.reset();
        game.reset();
    }

    void onlyDuringAGame()
    {
        QCOMPARE(item("pssbl")->shortcut(), QKeySequence(Qt::Key_F7));
        QCOMPARE(item("hnt")->shortcut(), QKeySequence(Qt::Key_F8));
        QVERIFY(item("hrdmd")->isCheckable());
        for (bool running : {false, true, false}) {
            if (running)
                window->newGame();
            else if (window->state().gameInProgress)
                window->giveUp();
            QCOMPARE(item("pssbl")->isEnabled(), running);
            QCOMPARE(item("hnt")->isEnabled(), running);
            QVERIFY(item("hrdmd")->isEnabled());
        }
        // Asked for between games, by a key that reached the window anyhow, nothing happens.
        window->showPossibleSecrets();
        window->giveHint();
        QVERIFY(game->messages.shown.isEmpty());
        QVERIFY(game->history.games.last().help.isEmpty());
    }

    // The count is of the secrets that fit the rows as the board shows them; twenty or fewer
    // are listed when the player asks.
    void possibleSecrets_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<MessageBoxes::Answer>("answer");
        QTest::addColumn<QList<HelpUse>>("help");
        QTest::newRow("before row 1")
            << QStringList() << MessageBoxes::Answer::Ok << QList<HelpUse>{{0, HelpKind::Count}};
        QTest::newRow("many left") << QStringList{u"5678"_s} << MessageBoxes::Answer::Ok
                                   << QList<HelpUse>{{1, HelpKind::Count}};
        QTest::newRow("few left, listed")
            << QStringList{u"1243"_s} << MessageBoxes::Answer::Yes
            << QList<HelpUse>{{1, HelpKind::Count}, {1, HelpKind::List}};
        QTest::newRow("few left, not listed") << QStringList{u"1243"_s} << MessageBoxes::Answer::No
                                              << QList<HelpUse>{{1, HelpKind::Count}};
    }
    void possibleSecrets()
    {
        QFETCH(QStringList, rows);
        QFETCH(MessageBoxes::Answer, answer);
        QFETCH(QList<HelpUse>, help);
        window->newGame();
        for (const QString &row : rows)
            playRow(*window, row);
        const QStringList left = fitting(rows, digits(u"1234"));
        game->messages.answerNext(answer);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_F7);

        const QString title = u"TELMORANS : Secrets still possible"_s;
        const QString counted = u"Secrets that fit every row played so far: %1."_s.arg(left.size());
        QVERIFY(!game->messages.shown.isEmpty());
        QCOMPARE(game->messages.shown[0].title, title);
        QVERIFY(game->messages.shown[0].text.startsWith(counted));
        QCOMPARE(game->messages.shown[0].buttons,
                 left.size() <= 20 ? MessageBoxes::Buttons::YesNo : MessageBoxes::Buttons::Ok);
        QCOMPARE(game->messages.shown.size(), answer == MessageBoxes::Answer::Yes ? 2 : 1);
        if (answer == MessageBoxes::Answer::Yes) {
            QCOMPARE(game->messages.shown[1].title, title);
            QVERIFY(game->messages.shown[1].text.endsWith(left.join(u"  "_s)));
        }
        // The board is as it was; the game goes on, and keeps what was asked for.
        QVERIFY(window->state().gameInProgress);
        QCOMPARE(window->state().currentRow, qint16(rows.size()));
        window->giveUp();
        QCOMPARE(game->history.games.last().help, help);
    }

    // Help asked for again in the same row is the same help: F7 and F8 pressed twice count once
    // per kind and row; the next row counts anew. "few" rows leave the secrets few enough to list.
    void helpAgainInTheSameRow_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<MessageBoxes::Answer>("answer"); // to the count's offer to list
        QTest::addColumn<QList<HelpKind>>("kinds");       // noted in each row
        QTest::newRow("hint") << Qt::Key_F8 << MessageBoxes::Answer::Ok
                              << QList<HelpKind>{HelpKind::Hint};
        QTest::newRow("count") << Qt::Key_F7 << MessageBoxes::Answer::No
                               << QList<HelpKind>{HelpKind::Count};
        QTest::newRow("count and list") << Qt::Key_F7 << MessageBoxes::Answer::Yes
                                        << QList<HelpKind>{HelpKind::Count, HelpKind::List};
    }
    void helpAgainInTheSameRow()
    {
        QFETCH(Qt::Key, key);
        QFETCH(MessageBoxes::Answer, answer);
        QFETCH(QList<HelpKind>, kinds);
        window->newGame();
        playRow(*window, u"1243"); // few left: the count offers the list
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        for (int row = 1; row <= 2; ++row) {
            for (int press = 0; press < 3; ++press) {
                game->messages.answerNext(answer);
                QTest::keyClick(window.get(), key);
            }
            if (row == 1)
                playRow(*window, u"1342");
        }
        window->giveUp();
        QList<HelpUse> help;
        for (int row = 1; row <= 2; ++row)
            for (HelpKind kind : kinds)
                help.append({row, kind});
        QCOMPARE(game->history.games.last().help, help);
    }

    // A hint is the shipped strategy's guess along its play, put into the open row as if typed;
    // the player still presses Ok. In hard mode it is a guess that hard mode accepts.
    void hintFillsTheOpenRow()
    {
        game->setSecret(9, 7, 5, 3);
        window->newGame();
        window->cell(0, 2)->setFocus();
        const std::vector<Digits> play = Strategy::shippedPlay(digits(u"9753"));
        QVERIFY(play.size() > 2);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        for (std::size_t r = 0; r < 2; ++r) {
            QTest::keyClick(window.get(), Qt::Key_F8);
            QCOMPARE(window->state().currentGuess, play[r]);
            for (int i = 0; i < kCells; ++i)
                QCOMPARE(window->cell(int(r), i)->accessibleName(),
                         u"Row %1, cell %2: %3"_s.arg(r + 1).arg(i + 1).arg(play[r][i]));
            QVERIFY(window->rowButton(int(r))->isEnabled()); // not submitted
            QCOMPARE(window->state().currentRow, qint16(r));
            window->rowButton(int(r))->click();
        }
        QCOMPARE(window->state().currentRow, qint16(2));
        window->giveUp();
        QCOMPARE(game->history.games.last().help,
                 (QList<HelpUse>{{0, HelpKind::Hint}, {1, HelpKind::Hint}}));

        // Off the strategy's play, in hard mode: a guess that could be the secret.
        item("hrdmd")->setChecked(true);
        window->newGame();
        playRow(*window, u"1567");
        window->giveHint();
        const Digits hint = window->state().currentGuess;
        QVERIFY(!hasRepeatedDigits(hint));
        QCOMPARE(evaluateRow(hint, digits(u"1567")), evaluateRow(digits(u"9753"), digits(u"1567")));
        window->rowButton(1)->click();
        QVERIFY(game->messages.shown.isEmpty()); // accepted
        QCOMPARE(window->state().currentRow, qint16(2));
    }

    // Row 1 with the secret 1 2 3 4: 1562 shows green, red (the 1 in its place, then the 2).
    void hardModeRefuses_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("guess");
        QTest::addColumn<QString>("says"); // empty: accepted
        QTest::newRow("a guess that fits") << QStringList{u"1562"_s} << u"1324"_s << QString();
        QTest::newRow("one that breaks a count")
            << QStringList{u"1562"_s} << u"5678"_s
            << u"Row 1 showed green, red, blank, blank; were this guess the secret, it would have "
               "shown red, red, blank, blank."_s;
        QTest::newRow("one that breaks only the order")
            << QStringList{u"1562"_s} << u"2534"_s
            << u"Row 1 showed green, red, blank, blank; were this guess the secret, it would have "
               "shown red, green, blank, blank."_s;
        QTest::newRow("one that breaks the second row")
            << QStringList{u"1562"_s, u"1327"_s} << u"1289"_s
            << u"Row 2 showed green, red, red, blank; were this guess the secret, it would have "
               "shown green, red, blank, blank."_s;
        QTest::newRow("a repeated digit")
            << QStringList{u"1562"_s} << u"1123"_s
            << u"This guess holds the 1 more than once; the secret's four digits are all "
               "different."_s;
    }
    void hardModeRefuses()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, guess);
        QFETCH(QString, says);
        item("hrdmd")->setChecked(true);
        window->newGame();
        for (const QString &row : rows)
            playRow(*window, row);
        const int row = int(rows.size());
        type(guess);
        const QStringList before = rowNames(row);
        window->rowButton(row)->click();
        if (says.isEmpty()) {
            QVERIFY(game->messages.shown.isEmpty());
            QCOMPARE(window->state().currentRow, qint16(row + 1));
            return;
        }
        // Told why, the row stays open as it was: its digits, no markers, nothing recorded.
        QCOMPARE(game->messages.shown.size(), 1);
        QCOMPARE(game->messages.shown[0].title, u"TELMORANS : Hard mode"_s);
        QVERIFY2(game->messages.shown[0].text.startsWith(says),
                 qPrintable(game->messages.shown[0].text));
        QCOMPARE(window->state().currentRow, qint16(row));
        QCOMPARE(window->state().currentGuess, digits(guess));
        QCOMPARE(rowNames(row), before);
        QVERIFY(window->rowButton(row)->isEnabled());
        QVERIFY(window->state().gameInProgress);
        QVERIFY(game->history.games.isEmpty());

        // The same guess without hard mode is the player's to make (repeated digits asked about).
        window->giveUp();
        item("hrdmd")->setChecked(false);
        window->newGame();
        for (const QString &played : rows)
            playRow(*window, played);
        type(guess);
        game->messages.shown.clear();
        game->messages.answerNext(MessageBoxes::Answer::Yes);
        window->rowButton(row)->click();
        QCOMPARE(window->state().currentRow, qint16(row + 1));
    }

    // The mode is chosen for the next game and remembered; the game that runs keeps its own.
    void hardModeAtTheNextGame()
    {
        window->newGame();
        item("hrdmd")->setChecked(true);
        QVERIFY(GameSettings::load().hardMode);
        playRow(*window, u"1562");
        playRow(*window, u"5678"); // contradicts row 1, but this game is not in hard mode
        QCOMPARE(window->state().currentRow, qint16(2));
        window->giveUp();
        QVERIFY(!game->history.games.last().hardMode);

        window->newGame();
        item("hrdmd")->setChecked(false);
        QVERIFY(!GameSettings::load().hardMode);
        playRow(*window, u"1562");
        playRow(*window, u"5678");
        QCOMPARE(window->state().currentRow, qint16(1)); // refused
        window->giveUp();
        QVERIFY(game->history.games.last().hardMode);

        // The next run starts with the choice remembered.
        item("hrdmd")->setChecked(true);
        game->services.settings = GameSettings::load();
        window = openMainWindow(*game, "10");
        QVERIFY(item("hrdmd")->isChecked());
    }

    // Help is kept with the game and never changes the score: the score file after a game with
    // help is the one the same game without it gives.
    void helpLeavesTheScoreAlone()
    {
        const auto play = [](bool withHelp) {
            GameFixture fixture;
            auto main = openMainWindow(fixture, "10");
            main->newGame();
            fixture.tickers[1000]->fire();
            if (withHelp) {
                main->showPossibleSecrets();
                main->giveHint();
            }
            playRow(*main, u"5678");
            fixture.tickers[1000]->fire();
            if (withHelp)
                main->showPossibleSecrets();
            playRow(*main, u"1234");
            return std::pair(GameFixture::readFile(fixture.services.paths.scoreFile()),
                             fixture.history.games.last());
        };
        const auto [helpedScore, helped] = play(true);
        const auto [plainScore, plain] = play(false);
        QCOMPARE(helpedScore, plainScore);
        QCOMPARE(helped.scoreChange, plain.scoreChange);
        QCOMPARE(helped.help,
                 (QList<HelpUse>{{0, HelpKind::Count}, {0, HelpKind::Hint}, {1, HelpKind::Count}}));
        QVERIFY(plain.help.isEmpty());
    }

    // What the history keeps of help and hard mode is there for the next run.
    void helpKeptThroughARestart()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(u"history.sqlite"_s);
        SqliteGameHistory history(file);
        game->services.history = &history;
        game->setSecret(9, 7, 5, 3);
        game->services.settings.hardMode = true;
        window = openMainWindow(*game, "10");
        window->newGame();
        window->giveHint();
        window->rowButton(0)->click();
        window->showPossibleSecrets();
        window->close();

        const HistoryRead read = SqliteGameHistory(file).readAll();
        QCOMPARE(read.status, HistoryRead::Status::Read);
        QCOMPARE(read.games.size(), 1);
        QCOMPARE(read.games[0].outcome, GameOutcome::Quit);
        QVERIFY(read.games[0].hardMode);
        QCOMPARE(read.games[0].help, (QList<HelpUse>{{0, HelpKind::Hint}, {1, HelpKind::Count}}));
    }

    // The notes are the player's for one game: New Game clears them. A noted digit is still
    // entered by a double click.
    void trayNotesLastOneGame()
    {
        window->newGame();
        TrayWindow *tray = window->tray();
        QVERIFY(tray);
        QTest::mouseClick(tray->square(4), Qt::RightButton);
        QTest::mouseClick(tray->square(6), Qt::RightButton);
        QTest::mouseClick(tray->square(6), Qt::RightButton);
        QCOMPARE(tray->note(5), TrayNote::RuledOut);
        QCOMPARE(tray->note(7), TrayNote::InSecret);
        window->cell(0, 1)->setFocus();
        QTest::mouseDClick(tray->square(4), Qt::LeftButton);
        QCOMPARE(window->state().currentGuess, digits(u"1511"));
        QCOMPARE(tray->note(5), TrayNote::RuledOut);

        window->giveUp();
        window->newGame();
        tray = window->tray();
        for (int digit = 1; digit <= 9; ++digit)
            QCOMPARE(tray->note(digit), TrayNote::None);
    }
};

QUORVANE_TEST_MAIN(TestPlayHelpFromMain)
#include "tst_playhelpfrommain.moc"
