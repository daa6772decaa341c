// tst_daily.cpp: the day's game as rules: the secret of a date, once a day, the runs of days
// and the text to share.
#include "daily/daily.h"
#include "evaluation/rowresult.h"
#include "testhome.h"

#include <QSet>
#include <QTest>

using namespace quorvane;
using namespace Qt::StringLiterals;

// Table-driven checks run secretNumbered, daySecret, dayGame, computeDayFigures and shareText on
// plain values. A slot ending in _data fills a table, and the slot of the same name without that
// ending then runs once per row and fetches its values by column name. Histories are written as
// short words that days() turns into records without rows, which is enough for dates and runs. The
// text to share needs rows too, so ended() builds a full record and has evaluateRow mark each
// guess. The metatype declarations let test columns hold these types.
Q_DECLARE_METATYPE(Digits)
Q_DECLARE_METATYPE(GameRecord)
Q_DECLARE_METATYPE(ShareSymbols)

namespace {

// Turns "5384" into {5, 3, 8, 4} by subtracting the code of '0' from each character. The text must
// hold at least as many characters as Digits has places, since the loop reads that many without
// looking for the end.
Digits digits(const char *text)
{
    Digits d{};
    for (std::size_t i = 0; i < d.size(); ++i)
        d[i] = qint16(text[i] - '0');
    return d;
}

QDate date(const char *iso)
{
    // Text that is not an ISO date gives an invalid QDate rather than an error, so a mistyped date
    // shows up only as a failing comparison.
    return QDate::fromString(QLatin1String(iso), Qt::ISODate);
}

// The day's games of a history written as words, oldest first: "2026-12-18:W3" won in row 3,
// ":L" lost (the board used up); a word without a date is a game of a random secret.
QList<GameRecord> days(const QString &words)
{
    QList<GameRecord> games;
    for (const QString &word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = word.split(QLatin1Char(':'));
        GameRecord game;
        // "-" does not parse, so the day stays invalid, and that is what marks a random game in
        // these tests.
        game.day = QDate::fromString(parts[0], Qt::ISODate);
        // An undated game still gets a valid start, 9:00 UTC on a fixed date, so a record differs
        // from a day's game by its day and not by a missing start.
        game.started =
            QDateTime(game.day.isValid() ? game.day : QDate(2026, 1, 1), QTime(9, 0), Qt::UTC);
        // value(1) gives an empty string where the word has no colon, while parts[1] would be out
        // of range. A bare "-" therefore becomes a random game lost with the whole board used.
        const QString result = parts.value(1);
        // W won in that row, X cut off by a crash after a row, anything else lost.
        game.outcome = result.startsWith(QLatin1Char('W'))   ? GameOutcome::Won
                       : result.startsWith(QLatin1Char('X')) ? GameOutcome::Unfinished
                                                             : GameOutcome::UsedUp;
        // "W3" gives 3 from the text after the W. A W needs a row from 1 to kBoardRows after it:
        // without a number toInt() gives 0, and runsOfDays() would then index its array with -1.
        game.rowsUsed = game.outcome == GameOutcome::Won          ? result.mid(1).toInt()
                        : game.outcome == GameOutcome::Unfinished ? 1
                                                                  : kBoardRows;
        games.append(game);
    }
    return games;
}

// An ended game with its rows, against the given secret.
GameRecord ended(const char *secret, const QList<const char *> &guesses, GameOutcome outcome,
                 qint64 seconds, const QDate &day = {})
{
    // The start is the same for all these records, whatever day is passed, and a record without a
    // day is a random game. The number of guesses sets rowsUsed, so a won game must end its list
    // with the secret itself.
    GameRecord game;
    game.started = QDateTime(QDate(2026, 12, 18), QTime(20, 15), Qt::UTC);
    game.seconds = seconds;
    game.outcome = outcome;
    game.rowsUsed = int(guesses.size());
    game.rowsKept = true;
    // Set before the loop below, which marks each guess against game.secret.
    game.secret = digits(secret);
    for (const char *guess : guesses)
        game.rows.append({digits(guess), evaluateRow(game.secret, digits(guess))});
    game.day = day;
    return game;
}

} // namespace

class TestDaily : public QObject
{
    Q_OBJECT

private slots:
    void secretsAreNumberedInOrder();
    void pinnedDays_data();
    void pinnedDays();
    void everySecretComesOverTheYears();
    void onceADay_data();
    void onceADay();
    void runsOfDays_data();
    void runsOfDays();
    void sharedText_data();
    void sharedText();
};

void TestDaily::secretsAreNumberedInOrder()
{
    QCOMPARE(secretNumbered(0), digits("1234"));
    QCOMPARE(secretNumbered(1), digits("1235"));
    // With the first two digits fixed, 7 × 6 = 42 secrets remain, so numbers 0 to 41 begin with 12
    // and number 42 is the first that begins with 13.
    QCOMPARE(secretNumbered(42), digits("1324"));
    // One first digit covers 8 × 7 × 6 = 336 secrets, so number 336 is the first that begins with
    // 2.
    QCOMPARE(secretNumbered(336), digits("2134"));
    QCOMPARE(secretNumbered(kSecretCount - 1), digits("9876"));
    // Every number a different secret, in the order of the digits read as a number.
    int previous = 0;
    for (int n = 0; n < kSecretCount; ++n) {
        const Digits secret = secretNumbered(n);
        const int value = secret[0] * 1000 + secret[1] * 100 + secret[2] * 10 + secret[3];
        // Strictly greater, so a repeated secret fails as well as one out of order. Starting from
        // 0 lets the first value, 1234, pass.
        QVERIFY2(value > previous, qPrintable(QString::number(n)));
        // A set drops duplicates, so a secret such as 1123 would give size 3 and fail.
        QCOMPARE(QSet<qint16>(secret.begin(), secret.end()).size(), 4);
        QVERIFY(
            std::all_of(secret.begin(), secret.end(), [](qint16 d) { return d >= 1 && d <= 9; }));
        previous = value;
    }
}

void TestDaily::pinnedDays_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<Digits>("secret");

    // Fixed for good: every player, every system, every version gets these.
    QTest::newRow("the turn of the millennium") << date("2000-01-01") << digits("7624");
    QTest::newRow("a leap day") << date("2024-02-29") << digits("7485");
    QTest::newRow("a day in December") << date("2026-12-18") << digits("3856");
    QTest::newRow("the last day of a year") << date("2026-12-31") << digits("4856");
    QTest::newRow("the first day of the next") << date("2027-01-01") << digits("4372");
    QTest::newRow("the next leap day") << date("2028-02-29") << digits("9765");
    // 2100 is divisible by 100 but not by 400, so 1 March follows 28 February directly; a day
    // count that took it for a leap year would be one off from here on.
    QTest::newRow("after a century without a leap day") << date("2100-03-01") << digits("3567");
}

void TestDaily::pinnedDays()
{
    QFETCH(QDate, day);
    QFETCH(Digits, secret);
    QCOMPARE(daySecret(day), secret);
}

// Over two hundred years every secret is some day's, none much more often than the rest.
void TestDaily::everySecretComesOverTheYears()
{
    // Keyed by the secret read as a number, {3, 8, 5, 6} as 3856, with the number of days it came
    // up as the value.
    QHash<int, int> counts;
    const QDate first(2026, 1, 1);
    const QDate last(2225, 12, 31);
    // daysTo() leaves out one end of the range, hence the 1: 200 years of 365 days and 48 leap
    // days make 73048 days, 2100 and 2200 not being leap years.
    const qint64 total = first.daysTo(last) + 1;
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        const Digits s = daySecret(day);
        ++counts[s[0] * 1000 + s[1] * 100 + s[2] * 10 + s[3]];
    }
    // A secret that never came up has no entry, so one gap makes the size too small.
    QCOMPARE(counts.size(), kSecretCount);
    // 73048 days over 9 × 8 × 7 × 6 = 3024 secrets give about 24.2, so the limit below is about
    // 60.4: a secret may come up 60 times but not 61.
    const double mean = double(total) / kSecretCount; // about 24
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        QVERIFY2(it.value() < 2.5 * mean, qPrintable(QString::number(it.key())));
}

void TestDaily::onceADay_data()
{
    QTest::addColumn<QString>("history");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("played");

    QTest::newRow("nothing played") << QString() << date("2026-12-18") << false;
    QTest::newRow("today's game won") << u"2026-12-18:W4"_s << date("2026-12-18") << true;
    QTest::newRow("today's game lost") << u"2026-12-18:L"_s << date("2026-12-18") << true;
    // Cut off by a crash, it was played all the same.
    QTest::newRow("today's game not finished") << u"2026-12-18:X"_s << date("2026-12-18") << true;
    QTest::newRow("yesterday's, after midnight")
        << u"2026-12-17:W2"_s << date("2026-12-18") << false;
    QTest::newRow("random games only") << u"- - -"_s << date("2026-12-18") << false;
    // The clock set back to a date whose game was played: the history knows it.
    QTest::newRow("the clock set back to a day played")
        << u"2026-12-16:W3 2026-12-17:L 2026-12-18:W5"_s << date("2026-12-17") << true;
    QTest::newRow("the clock set back to a day not played")
        << u"2026-12-16:W3 2026-12-18:W5"_s << date("2026-12-17") << false;
}

void TestDaily::onceADay()
{
    QFETCH(QString, history);
    QFETCH(QDate, today);
    QFETCH(bool, played);
    // The optional holds its own copy of the record, so it stays valid after the temporary list
    // from days() is gone.
    const std::optional<GameRecord> game = dayGame(days(history), today);
    QCOMPARE(game.has_value(), played);
    // An empty optional must not be dereferenced, and for the rows that expect no game there is no
    // day to compare.
    if (game)
        QCOMPARE(game->day, today);
}

void TestDaily::runsOfDays_data()
{
    QTest::addColumn<QString>("history");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QList<int>>("figures"); // played, won, current run, best run

    QTest::newRow("none") << QString() << date("2026-12-18") << QList<int>{0, 0, 0, 0};
    QTest::newRow("three days won, today's too") << u"2026-12-16:W3 2026-12-17:W4 2026-12-18:W2"_s
                                                 << date("2026-12-18") << QList<int>{3, 3, 3, 3};
    // A day still open does not break the run: the wins of the 16th and 17th count as a current
    // run of 2 on the 18th.
    QTest::newRow("today's still to play")
        << u"2026-12-16:W3 2026-12-17:W4"_s << date("2026-12-18") << QList<int>{2, 2, 2, 2};
    QTest::newRow("a day not played ends the run") << u"2026-12-14:W3 2026-12-15:W3 2026-12-17:W4"_s
                                                   << date("2026-12-18") << QList<int>{3, 3, 1, 2};
    // Here the 17th was missed, so the current run is 0 on the 18th, while the best run keeps the
    // 2 days won before.
    QTest::newRow("yesterday not played")
        << u"2026-12-15:W3 2026-12-16:W3"_s << date("2026-12-18") << QList<int>{2, 2, 0, 2};
    QTest::newRow("a day lost ends the run")
        << u"2026-12-13:W1 2026-12-14:W3 2026-12-15:W2 2026-12-16:L 2026-12-17:W4"_s
        << date("2026-12-17") << QList<int>{5, 4, 1, 3};
    QTest::newRow("today lost") << u"2026-12-17:W4 2026-12-18:L"_s << date("2026-12-18")
                                << QList<int>{2, 1, 0, 1};
    // The unfinished day counts as played but not as won, which gives 3 played and 2 won, and it
    // splits the wins into two runs of 1.
    QTest::newRow("a day not finished ends the run")
        << u"2026-12-15:W1 2026-12-16:X 2026-12-17:W4"_s << date("2026-12-17")
        << QList<int>{3, 2, 1, 1};
    QTest::newRow("across the turn of the year") << u"2026-12-30:W5 2026-12-31:W6 2027-01-01:W3"_s
                                                 << date("2027-01-01") << QList<int>{3, 3, 3, 3};
    QTest::newRow("across a leap day") << u"2028-02-28:W5 2028-02-29:W6 2028-03-01:W3"_s
                                       << date("2028-03-01") << QList<int>{3, 3, 3, 3};
    // days() makes each "-" a lost game, so this also shows that a random loss between two days
    // won does not end their run.
    QTest::newRow("random games between days count for nothing")
        << u"2026-12-16:W3 - 2026-12-17:W4 -"_s << date("2026-12-17") << QList<int>{2, 2, 2, 2};
    // Played in the order the clock allowed: the dates make the runs, not the order.
    QTest::newRow("a day played late, the clock set back")
        << u"2026-12-16:W3 2026-12-18:W4 2026-12-17:W2"_s << date("2026-12-18")
        << QList<int>{3, 3, 3, 3};
    // Only a date's first game counts.
    QTest::newRow("a date played twice") << u"2026-12-17:L 2026-12-17:W2 2026-12-18:W3"_s
                                         << date("2026-12-18") << QList<int>{2, 1, 1, 1};
}

void TestDaily::runsOfDays()
{
    QFETCH(QString, history);
    QFETCH(QDate, today);
    QFETCH(QList<int>, figures);
    const QList<GameRecord> games = days(history);
    const DayFigures got = computeDayFigures(games, today);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE((QList<int>{got.played, got.won, got.currentRun, got.bestRun}), figures);
    // Counted in the text itself, without regard to dates, so a history in the table must not put
    // an X on a date that already has a game.
    QCOMPARE(got.unfinished, int(history.count(u":X"_s)));
    // The rows the days won took.
    std::array<int, kBoardRows> rows{};
    QSet<QDate> seen;
    for (const GameRecord &game : games) {
        if (!game.day.isValid() || seen.contains(game.day))
            continue;
        // Noted before the outcome is looked at, so a lost first game uses up its date: in
        // "2026-12-17:L 2026-12-17:W2" the later win is skipped.
        seen.insert(game.day);
        // Rows count from 1 and the array from 0, so a win in row 3 adds to rows[2].
        if (game.outcome == GameOutcome::Won)
            ++rows[std::size_t(game.rowsUsed - 1)];
    }
    QCOMPARE(got.winsByRow, rows);
}

void TestDaily::sharedText_data()
{
    QTest::addColumn<GameRecord>("game");
    QTest::addColumn<ShareSymbols>("symbols");
    QTest::addColumn<QString>("text");

    // Against 5384, the guess 1234 has its 3 in the wrong place (red) and its 4 in the right one
    // (green). The hits keep the order of the guess and the misses follow, so the line reads red,
    // green, white, white, and does not show which places were hit.
    const GameRecord win =
        ended("5384", {"1234", "5678", "5834", "5384"}, GameOutcome::Won, 95, date("2026-12-18"));
    QTest::newRow("the day's game won") << win << ShareSymbols::Colours
                                        << u"Quorvane, the day's game of 2026-12-18: 4/10\n"
                                           u"Time played: 0:01:35\n"
                                           u"🔴🟢⚪⚪\n"
                                           u"🟢🔴⚪⚪\n"
                                           u"🟢🔴🔴🟢\n"
                                           u"🟢🟢🟢🟢"_s;
    QTest::newRow("the day's game won, with shapes")
        << win << ShareSymbols::Shapes
        << u"Quorvane, the day's game of 2026-12-18: 4/10\n"
           u"Time played: 0:01:35\n"
           u"⭕🟢➖➖\n"
           u"🟢⭕➖➖\n"
           u"🟢⭕⭕🟢\n"
           u"🟢🟢🟢🟢"_s;
    // Ten guesses fill the board. "7722" has the digit 2 twice, but the secret 1234 holds one 2,
    // so the row gets a single red marker.
    const QList<const char *> tenMisses{"1256", "7891", "2143", "3412", "5678",
                                        "7722", "4321", "1243", "2134", "9876"};
    // 3725 seconds are 3600 + 2 × 60 + 5, shown as 1:02:05. Leaving out the day makes it a random
    // game.
    QTest::newRow("a random game lost")
        << ended("1234", tenMisses, GameOutcome::UsedUp, 3725) << ShareSymbols::Colours
        << u"Quorvane, a random game: not found\n"
           u"Time played: 1:02:05\n"
           u"🟢🟢⚪⚪\n🔴⚪⚪⚪\n🔴🔴🔴🔴\n🔴🔴🔴🔴\n⚪⚪⚪⚪\n"
           u"🔴⚪⚪⚪\n🔴🔴🔴🔴\n🟢🟢🔴🔴\n🔴🔴🟢🟢\n⚪⚪⚪⚪"_s;
    // With no rows the text ends after the time, without a trailing newline. The record's start is
    // still 2026-12-18, so the date in the first line has to come from its day.
    QTest::newRow("the day's game given up before a row")
        << ended("9876", {}, GameOutcome::GaveUp, 3, date("2027-01-01")) << ShareSymbols::Shapes
        << u"Quorvane, the day's game of 2027-01-01: not found\n"
           u"Time played: 0:00:03"_s;
    QTest::newRow("given up after two rows")
        << ended("2468", {"1357", "2486"}, GameOutcome::GaveUp, 61) << ShareSymbols::Shapes
        << u"Quorvane, a random game: not found\n"
           u"Time played: 0:01:01\n"
           u"➖➖➖➖\n🟢🟢⭕⭕"_s;

    // Help by kind, hints first, each use counted, the one asked in the row left open too.
    GameRecord helped = win;
    // The uses are out of row order on purpose of the case: the kinds alone add up to 2 hints and
    // 3 counts.
    helped.help = {{0, HelpKind::Count},
                   {2, HelpKind::Hint},
                   {2, HelpKind::Count},
                   {3, HelpKind::Hint},
                   {1, HelpKind::Count}};
    QTest::newRow("the day's game won with help")
        << helped << ShareSymbols::Colours
        << u"Quorvane, the day's game of 2026-12-18: 4/10\n"
           u"Time played: 0:01:35\n"
           u"Help: 2 hints, 3 counts\n"
           u"🔴🟢⚪⚪\n🟢🔴⚪⚪\n🟢🔴🔴🟢\n🟢🟢🟢🟢"_s;
    QTest::newRow("the day's game won with help, with shapes")
        << helped << ShareSymbols::Shapes
        << u"Quorvane, the day's game of 2026-12-18: 4/10\n"
           u"Time played: 0:01:35\n"
           u"Help: 2 hints, 3 counts\n"
           u"⭕🟢➖➖\n🟢⭕➖➖\n🟢⭕⭕🟢\n🟢🟢🟢🟢"_s;
    GameRecord hard = ended("2468", {"1357", "2486"}, GameOutcome::GaveUp, 61);
    hard.hardMode = true;
    QTest::newRow("hard mode without help") << hard << ShareSymbols::Colours
                                            << u"Quorvane, a random game: not found\n"
                                               u"Time played: 0:01:01\n"
                                               u"Hard mode\n"
                                               u"⚪⚪⚪⚪\n🟢🟢🔴🔴"_s;
    // The earlier table row holds its own copy of the record, so changing hard here does not alter
    // that case. One hint stays singular, two lists take the plural, and the kind that was not
    // used is left out.
    hard.help = {{1, HelpKind::List}, {2, HelpKind::Hint}, {2, HelpKind::List}};
    QTest::newRow("hard mode with one of each kind of help and two lists, with shapes")
        << hard << ShareSymbols::Shapes
        << u"Quorvane, a random game: not found\n"
           u"Time played: 0:01:01\n"
           u"Hard mode\n"
           u"Help: 1 hint, 2 lists\n"
           u"➖➖➖➖\n🟢🟢⭕⭕"_s;
    GameRecord oneCount = ended("9876", {}, GameOutcome::GaveUp, 3, date("2027-01-01"));
    oneCount.help = {{0, HelpKind::Count}};
    QTest::newRow("a count asked before the first row")
        << oneCount << ShareSymbols::Colours
        << u"Quorvane, the day's game of 2027-01-01: not found\n"
           u"Time played: 0:00:03\n"
           u"Help: 1 count"_s;
}

void TestDaily::sharedText()
{
    QFETCH(GameRecord, game);
    QFETCH(ShareSymbols, symbols);
    QFETCH(QString, text);
    const QString shared = shareText(game, symbols);
    QCOMPARE(shared, text);
    // No digit of the secret or of a guess is told: the rows' lines hold markers only.
    const QStringList lines = shared.split(QLatin1Char('\n'));
    // The lines above the rows hold dates and times, so only the last rows.size() lines are
    // checked: the plain win has 6 lines and 4 rows, so the check starts at index 2. With no rows
    // mid() gives an empty list and nothing is checked.
    for (const QString &line : lines.mid(lines.size() - game.rows.size()))
        for (QChar c : line)
            QVERIFY(!c.isDigit());
}

// The moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
QUORVANE_GUILESS_TEST_MAIN(TestDaily)
#include "tst_daily.moc"
