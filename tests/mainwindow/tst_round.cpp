// tst_round.cpp: one round of the game as a rule: every change of the score, the rows, the end
// of a game and its record.
#include "fakes.h"
#include "mainwindow/round.h"
#include "testhome.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace quorvane;
using namespace quorvane::test;

Q_DECLARE_METATYPE(quorvane::GameOutcome)

namespace {

const QDateTime kStarted(QDate(2026, 3, 14), QTime(15, 9, 26), Qt::UTC);

Digits digits(const char *text)
{
    Digits d{};
    for (int i = 0; i < 4; ++i)
        d[i] = qint16(text[i] - '0');
    return d;
}

bool near(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

// A round on a state with the given score, started with the secret 1 2 3 4.
struct Played
{
    explicit Played(double score)
    {
        state.score = score;
        FixedUniform secret = FixedUniform::forSecret(1, 2, 3, 4);
        round.start(secret, kStarted);
    }
    RoundUpdate guess(const char *text)
    {
        state.currentGuess = digits(text);
        return round.submit();
    }
    GameState state;
    Round round{state};
};

} // namespace

class TestRound : public QObject
{
    Q_OBJECT

private slots:
    void startOpensRowOne();
    void scoreChanges_data();
    void scoreChanges();
    void rowsOpenOneAfterAnother();
    void endedGameRecords_data();
    void endedGameRecords();
    void recordHoldsItsOwnRows();
    void quitWithoutGameChangesNothing();
    void helpIsRecordedNotScored_data();
    void helpIsRecordedNotScored();
    void kindIsRecorded();
    void markerCounts();
    void spokenResult_data();
    void spokenResult();
    void recordOfStartChangesNothing();
};

void TestRound::startOpensRowOne()
{
    GameState state;
    state.score = -7.5;
    state.currentRow = 6;
    state.clockSeconds = 41;
    state.clockMinutes = 7;
    state.clockHours = 1;
    state.startBonusGiven = 1;
    state.currentGuess = digits("5678");
    Round round(state);
    FixedUniform secret = FixedUniform::forSecret(9, 3, 7, 1);
    round.start(secret, kStarted);
    QCOMPARE(state.secretDigits, digits("9371"));
    QCOMPARE(state.currentRow, qint16(0));
    QCOMPARE(state.currentGuess, digits("1111"));
    QVERIFY(state.gameInProgress);
    QCOMPARE(state.startBonusGiven, qint16(0));
    QCOMPARE(state.clockSeconds + state.clockMinutes + state.clockHours, 0);
    QCOMPARE(state.score, -7.5); // New Game itself costs nothing
    QVERIFY(!round.endedGame());
}

// The score table, computed in one place: +0.25 at a game's first second, -0.001 every second,
// 7 - k for the secret found in row k, -4 for giving up or closing during a game.
void TestRound::scoreChanges_data()
{
    QTest::addColumn<QStringList>("moves"); // ticks (u"t"_s), guesses, u"give up"_s, u"quit"_s
    QTest::addColumn<double>("change");
    QTest::addColumn<bool>("saved"); // the last move stores the score
    QTest::addColumn<bool>("shown"); // the last move refreshes the score label

    const auto misses = [](int n) {
        QStringList rows;
        for (int i = 0; i < n; ++i)
            rows << u"5678"_s;
        return rows;
    };
    QTest::newRow("first tick") << QStringList{u"t"_s} << 0.249 << false << true;
    QTest::newRow("second tick") << QStringList{u"t"_s, u"t"_s} << 0.248 << false << true;
    QTest::newRow("an hour") << QStringList(3600, u"t"_s) << 0.25 - 3.6 << false << true;
    QTest::newRow("miss") << QStringList{u"5678"_s} << 0.0 << false << false;
    QTest::newRow("win in row 1") << QStringList{u"1234"_s} << 6.0 << true << true;
    QTest::newRow("win in row 2") << (misses(1) << u"1234"_s) << 5.0 << true << true;
    QTest::newRow("win in row 7") << (misses(6) << u"1234"_s) << 0.0 << true << true;
    QTest::newRow("win in row 10") << (misses(9) << u"1234"_s) << -3.0 << true << true;
    QTest::newRow("win after a minute")
        << (QStringList(60, u"t"_s) << u"1234"_s) << 6.0 + 0.25 - 0.06 << true << true;
    QTest::newRow("board used up") << misses(10) << 0.0 << false << false;
    QTest::newRow("give up") << QStringList{u"give up"_s} << -4.0 << true << true;
    QTest::newRow("give up twice")
        << QStringList{u"give up"_s, u"give up"_s} << -4.0 << true << true;
    QTest::newRow("give up after a win")
        << QStringList{u"1234"_s, u"give up"_s} << 6.0 << true << true;
    QTest::newRow("give up after a used-up board")
        << (misses(10) << u"give up"_s) << 0.0 << true << true;
    QTest::newRow("quit") << QStringList{u"t"_s, u"quit"_s} << 0.249 - 4.0 << true << false;
    QTest::newRow("quit after a win") << QStringList{u"1234"_s, u"quit"_s} << 6.0 << false << false;
}

void TestRound::scoreChanges()
{
    QFETCH(QStringList, moves);
    QFETCH(double, change);
    QFETCH(bool, saved);
    QFETCH(bool, shown);

    Played game(10.0);
    RoundUpdate last;
    for (const QString &move : std::as_const(moves)) {
        if (move == QLatin1String("t"))
            last = game.round.tick();
        else if (move == QLatin1String("give up"))
            last = game.round.giveUp();
        else if (move == QLatin1String("quit"))
            last = game.round.quit();
        else
            last = game.guess(qPrintable(move));
    }
    QVERIFY2(near(game.state.score, 10.0 + change),
             qPrintable(QString::number(game.state.score, 'g', 17)));
    QCOMPARE(last.saveScore, saved);
    QCOMPARE(last.scoreChanged, shown);
}

void TestRound::rowsOpenOneAfterAnother()
{
    Played game(0.0);
    for (int r = 0; r < kBoardRows - 1; ++r) {
        const RoundUpdate update = game.guess("5671");
        QVERIFY(update.row);
        QCOMPARE(update.row->row, r);
        QCOMPARE(update.row->nextRow, r + 1);
        QCOMPARE(update.row->markers, (RowMarkers{Marker::OutOfPlace, Marker::Unchanged,
                                                  Marker::Unchanged, Marker::Unchanged}));
        QCOMPARE(game.state.currentRow, qint16(r + 1));
        QCOMPARE(game.state.currentGuess, digits("1111"));
        QVERIFY(!update.ended);
        QVERIFY(game.state.gameInProgress);
    }
    // The tenth row opens nothing and ends the game; the row stays the last one.
    const RoundUpdate last = game.guess("4321");
    QCOMPARE(last.row->row, kBoardRows - 1);
    QCOMPARE(last.row->nextRow, -1);
    QCOMPARE(last.ended, std::optional(GameOutcome::UsedUp));
    QCOMPARE(game.state.currentRow, qint16(kBoardRows - 1));
    QCOMPARE(game.state.currentGuess, digits("1111"));
    QVERIFY(!game.state.gameInProgress);

    // A win in a row before the tenth still opens the next row, and keeps the winning digits.
    Played won(0.0);
    won.guess("5678");
    const RoundUpdate win = won.guess("1234");
    QCOMPARE(win.row->nextRow, 2);
    QCOMPARE(win.ended, std::optional(GameOutcome::Won));
    QCOMPARE(won.state.currentRow, qint16(2));
    QCOMPARE(won.state.currentGuess, digits("1234"));
    QVERIFY(!won.state.gameInProgress);
}

void TestRound::endedGameRecords_data()
{
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<GameOutcome>("outcome");
    QTest::addColumn<int>("rowsUsed");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<double>("change");

    QStringList minute(61, u"t"_s);
    QTest::newRow("won in row 3") << (QStringList(minute) << u"5678"_s << u"4321"_s << u"1234"_s)
                                  << GameOutcome::Won << 3 << qint64(61) << 4.0 + 0.25 - 0.061;
    QStringList ten(10, u"5678"_s);
    QTest::newRow("used up") << ten << GameOutcome::UsedUp << 10 << qint64(0) << 0.0;
    QTest::newRow("given up in row 2") << QStringList{u"t"_s, u"5678"_s, u"give up"_s}
                                       << GameOutcome::GaveUp << 1 << qint64(1) << 0.249 - 4.0;
    QTest::newRow("given up at once")
        << QStringList{u"give up"_s} << GameOutcome::GaveUp << 0 << qint64(0) << -4.0;
    QTest::newRow("quit in row 4")
        << QStringList{u"t"_s, u"t"_s, u"5678"_s, u"5678"_s, u"5678"_s, u"quit"_s}
        << GameOutcome::Quit << 3 << qint64(2) << 0.248 - 4.0;
    QStringList hour(3601, u"t"_s);
    QTest::newRow("quit after an hour")
        << (hour << u"quit"_s) << GameOutcome::Quit << 0 << qint64(3601) << 0.25 - 3.601 - 4.0;
}

void TestRound::endedGameRecords()
{
    QFETCH(QStringList, moves);
    QFETCH(GameOutcome, outcome);
    QFETCH(int, rowsUsed);
    QFETCH(qint64, seconds);
    QFETCH(double, change);

    Played game(2.5);
    QList<PlayedGuess> shown; // each row as the board showed it
    for (const QString &move : std::as_const(moves)) {
        QVERIFY2(!game.round.endedGame(), "a record before the game ended");
        if (move == QLatin1String("t")) {
            game.round.tick();
        } else if (move == QLatin1String("give up")) {
            game.round.giveUp();
        } else if (move == QLatin1String("quit")) {
            game.round.quit();
        } else {
            const RoundUpdate update = game.guess(qPrintable(move));
            QVERIFY(update.row);
            shown.append({digits(qPrintable(move)), update.row->markers});
        }
    }
    const std::optional<GameRecord> record = game.round.endedGame();
    QVERIFY(record);
    QCOMPARE(record->outcome, outcome);
    QCOMPARE(record->started, kStarted);
    QCOMPARE(record->rowsUsed, rowsUsed);
    QCOMPARE(record->seconds, seconds);
    QVERIFY2(near(record->scoreChange, change),
             qPrintable(QString::number(record->scoreChange, 'g', 17)));
    QCOMPARE(record->scoreAfter, game.state.score);
    // What a review shows: the secret, and every row as the board showed it. A game given up
    // before its first row is kept with its rows all the same: none.
    QVERIFY(record->rowsKept);
    QCOMPARE(record->secret, digits("1234"));
    QCOMPARE(record->rows, shown);
    // The record is of the call that ended the game only.
    game.round.giveUp();
    QVERIFY(!game.round.endedGame());
}

// A game's record holds its own rows: not the rows of the game before, nor a row submitted
// after it ended (the next row still opens after a win).
void TestRound::recordHoldsItsOwnRows()
{
    Played game(0.0);
    game.guess("5678");
    game.guess("1234");
    QCOMPARE(game.round.endedGame()->rows.size(), 2);
    game.guess("4321");

    FixedUniform secret = FixedUniform::forSecret(9, 3, 7, 1);
    game.round.start(secret, kStarted.addSecs(60));
    const RoundUpdate row = game.guess("9317");
    game.round.giveUp();
    const std::optional<GameRecord> record = game.round.endedGame();
    QVERIFY(record);
    QCOMPARE(record->secret, digits("9371"));
    QCOMPARE(record->rows, QList<PlayedGuess>({{digits("9317"), row.row->markers}}));
    QCOMPARE(row.row->markers, (RowMarkers{Marker::InPlace, Marker::InPlace, Marker::OutOfPlace,
                                           Marker::OutOfPlace}));
}

void TestRound::quitWithoutGameChangesNothing()
{
    GameState state;
    state.score = 3.0;
    Round round(state);
    const RoundUpdate update = round.quit();
    QVERIFY(!update.saveScore && !update.scoreChanged && !update.ended);
    QCOMPARE(state.score, 3.0);
    // Give up before any game stores and shows the score all the same, unchanged.
    const RoundUpdate givenUp = round.giveUp();
    QVERIFY(givenUp.saveScore && givenUp.scoreChanged);
    QCOMPARE(givenUp.ended, std::optional(GameOutcome::GaveUp)); // the reveal, New Game ...
    QCOMPARE(state.score, 3.0);
    QVERIFY(!round.endedGame());
}

void TestRound::helpIsRecordedNotScored_data()
{
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QList<HelpUse>>("help");

    QTest::newRow("none") << QStringList{u"t"_s, u"5678"_s, u"1234"_s} << QList<HelpUse>{};
    QTest::newRow("by the row open") << QStringList{u"count"_s, u"t"_s,    u"5678"_s, u"hint"_s,
                                                    u"count"_s, u"list"_s, u"4321"_s, u"1234"_s}
                                     << QList<HelpUse>{{0, HelpKind::Count},
                                                       {1, HelpKind::Hint},
                                                       {1, HelpKind::Count},
                                                       {1, HelpKind::List}};
    // Help in the row left open when the game ends belongs to the game too.
    QTest::newRow("the row never submitted")
        << QStringList{u"5678"_s, u"hint"_s, u"give up"_s} << QList<HelpUse>{{1, HelpKind::Hint}};
    // Help asked for again in the same row is the same help, once per kind and row; in the next
    // row it counts again.
    const std::pair<QString, HelpKind> kinds[] = {
        {u"count"_s, HelpKind::Count}, {u"list"_s, HelpKind::List}, {u"hint"_s, HelpKind::Hint}};
    for (const auto &[move, kind] : kinds)
        QTest::addRow("%s asked again in the same row", qPrintable(move))
            << QStringList{move, move, u"t"_s, move, u"5678"_s, move, move, u"1234"_s}
            << QList<HelpUse>{{0, kind}, {1, kind}};
}

// Help is kept with the game, by the row that was open, and the score is what the same moves
// without it give.
void TestRound::helpIsRecordedNotScored()
{
    QFETCH(QStringList, moves);
    QFETCH(QList<HelpUse>, help);

    const auto play = [&](bool withHelp) {
        Played game(1.5);
        for (const QString &move : std::as_const(moves)) {
            if (move == QLatin1String("t"))
                game.round.tick();
            else if (move == QLatin1String("give up"))
                game.round.giveUp();
            else if (move == QLatin1String("count"))
                withHelp &&game.round.noteHelp(HelpKind::Count);
            else if (move == QLatin1String("list"))
                withHelp &&game.round.noteHelp(HelpKind::List);
            else if (move == QLatin1String("hint"))
                withHelp &&game.round.noteHelp(HelpKind::Hint);
            else
                game.guess(qPrintable(move));
        }
        // Help after the game's end is no help in it.
        game.round.noteHelp(HelpKind::Hint);
        return std::pair(*game.round.endedGame(), game.state.score);
    };
    const auto [helped, helpedScore] = play(true);
    const auto [plain, plainScore] = play(false);
    QCOMPARE(helped.help, help);
    QCOMPARE(helped.usedHelp(), !help.isEmpty());
    QCOMPARE(helpedScore, plainScore);
    QCOMPARE(helped.scoreChange, plain.scoreChange);
    QVERIFY(plain.help.isEmpty());

    // The next game starts without the help of the last.
    Played next(0.0);
    next.round.noteHelp(HelpKind::Count);
    FixedUniform secret = FixedUniform::forSecret(9, 3, 7, 1);
    next.round.start(secret, kStarted);
    next.round.giveUp();
    QVERIFY(next.round.endedGame()->help.isEmpty());
}

// A day's game and hard mode are chosen at New Game and kept with the game.
void TestRound::kindIsRecorded()
{
    GameState state;
    Round round(state);
    const QDate day(2027, 1, 4);
    round.start(digits("5384"), kStarted, Round::Kind{day, true});
    QCOMPARE(state.secretDigits, digits("5384"));
    QCOMPARE(round.kind().day, day);
    QVERIFY(round.kind().hardMode);
    round.giveUp();
    QCOMPARE(round.endedGame()->day, day);
    QVERIFY(round.endedGame()->hardMode);

    FixedUniform secret = FixedUniform::forSecret(9, 3, 7, 1);
    round.start(secret, kStarted);
    QVERIFY(!round.kind().day.isValid());
    QVERIFY(!round.kind().hardMode);
    round.quit();
    QVERIFY(!round.endedGame()->day.isValid());
    QVERIFY(!round.endedGame()->hardMode);
}

void TestRound::markerCounts()
{
    const MarkerCounts counts =
        countMarkers({Marker::OutOfPlace, Marker::InPlace, Marker::OutOfPlace, Marker::Unchanged});
    QCOMPARE(counts.inPlace, 1);
    QCOMPARE(counts.outOfPlace, 2);
}

void TestRound::spokenResult_data()
{
    QTest::addColumn<QStringList>("guesses");
    QTest::addColumn<bool>("giveUp");
    QTest::addColumn<QString>("said");
    QTest::newRow("a row") << QStringList{u"5634"_s} << false
                           << u"Row 1: 2 in place, 0 not in place"_s;
    QTest::newRow("the secret found") << QStringList{u"5634"_s, u"1234"_s} << false
                                      << u"Row 2: 4 in place, 0 not in place. Found in row 2"_s;
    QStringList ten(9, u"5678"_s);
    ten << u"4321"_s;
    QTest::newRow("the tenth row") << ten << false
                                   << u"Row 10: 0 in place, 4 not in place. Not found: the "
                                      "secret was 1 2 3 4"_s;
    QTest::newRow("given up") << QStringList{} << true << u"Given up: the secret was 1 2 3 4"_s;
}

// What a screen reader hears after a row and at the end of a game, one whole sentence each.
void TestRound::spokenResult()
{
    QFETCH(QStringList, guesses);
    QFETCH(bool, giveUp);
    Played game(0.0);
    RoundUpdate update = game.round.tick();
    QCOMPARE(game.round.spokenResult(update), QString()); // a tick says nothing
    for (const QString &guess : std::as_const(guesses))
        update = game.guess(qPrintable(guess));
    if (giveUp)
        update = game.round.giveUp();
    QTEST(game.round.spokenResult(update), "said");
}

// The record the day's game is kept with before it starts: the game's, with nothing of the
// round or its state changed.
void TestRound::recordOfStartChangesNothing()
{
    GameState state;
    state.score = 3.5;
    Round round(state);
    const Round::Kind kind{QDate(2027, 1, 5), true};
    const GameRecord kept = round.recordOfStart(digits("5384"), kStarted, kind);
    QCOMPARE(kept.secret, digits("5384"));
    QCOMPARE(kept.day, kind.day);
    QVERIFY(kept.hardMode);
    QCOMPARE(kept.outcome, GameOutcome::Unfinished);
    QVERIFY(!state.gameInProgress);
    QVERIFY(!round.inPlay());
    round.start(digits("5384"), kStarted, kind);
    QCOMPARE(*round.inPlay(), kept);
}

QUORVANE_GUILESS_TEST_MAIN(TestRound)
#include "tst_round.moc"
