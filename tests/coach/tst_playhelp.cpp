// tst_playhelp.cpp: help during a game: the secrets still possible against a plain filter of
// every secret, the hint along the shipped strategy's play and off it, and hard mode's check of a
// guess with the player's message.
#include "coach/analyst.h"
#include "coach/duringplay.h"
#include "coach/optimum.h"
#include "coach/strategy.h"
#include "coachtestdata.h"
#include "evaluation/rowresult.h"
#include "testhome.h"

#include <QScopeGuard>

#include <memory>

using namespace Qt::StringLiterals;
using namespace quorvane;
using namespace quorvane::test;

namespace {

// The secrets that give every row exactly its markers, from the row evaluation itself.
std::vector<Digits> filtered(const std::vector<Digits> &secrets,
                             const std::vector<PlayedRow> &position)
{
    std::vector<Digits> kept;
    for (const Digits &s : secrets) {
        bool fits = true;
        for (const PlayedRow &row : position)
            fits = fits && evaluateRow(s, row.guess) == row.markers;
        if (fits)
            kept.push_back(s);
    }
    return kept;
}

bool differentDigits1to9(const Digits &d)
{
    for (qint16 x : d)
        if (x < 1 || x > 9)
            return false;
    return !hasRepeatedDigits(d);
}

} // namespace

class TestPlayHelp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void possible_data();
    void possible();
    void markersOutOfPlaceFitNothing();
    void hintAlongTheStrategy_data();
    void hintAlongTheStrategy();
    void hintOffTheStrategy_data();
    void hintOffTheStrategy();
    void hintAlikeOnAnyThreads_data();
    void hintAlikeOnAnyThreads();
    void hintPastItsDeadline_data();
    void hintPastItsDeadline();
    void hintWithNoSecretLeft();
    void hardModeConflict_data();
    void hardModeConflict();

private:
    std::unique_ptr<PlayHelp> m_help;
    std::unique_ptr<Strategy> m_strategy;
    std::unique_ptr<Analyst> m_analyst;
};

void TestPlayHelp::initTestCase()
{
    m_help = std::make_unique<PlayHelp>();
    m_strategy = std::make_unique<Strategy>(Strategy::shipped());
    m_analyst = std::make_unique<Analyst>(*m_strategy);
}

void TestPlayHelp::possible_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("count");

    QTest::newRow("before row 1") << QString() << 3024;
    // Each pair has the same counts of markers in another order, and leaves other secrets.
    QTest::newRow("1123, green then red") << u"1123:gr"_s << 150;
    QTest::newRow("1123, red then green") << u"1123:rg"_s << 210;
    QTest::newRow("1234 green then red, 1356 red then green") << u"1234:gr 1356:rg"_s << 4;
    QTest::newRow("1234 red then green, 1356 red then green") << u"1234:rg 1356:rg"_s << 28;
    // Guesses that repeat a digit: one marker per secret digit, by the digit's first place.
    QTest::newRow("1111, the 1 elsewhere") << u"1111:r"_s << 1008;
    QTest::newRow("2256, one green") << u"2256:g"_s << 360;
    QTest::newRow("1122 then 3344") << u"1122:rr 3344:g"_s << 40;
    QTest::newRow("two markers for one digit") << u"1111:gg"_s << 0;
    QTest::newRow("1234 deranged") << u"1234:rrrr"_s << 9;
    QTest::newRow("three greens, a red last") << u"1234:ggr"_s << 20;
    QTest::newRow("5384 after two rows") << u"1234:rg 5678:gr"_s << 24;
    QTest::newRow("a row won") << u"1234:rg 5384:gggg"_s << 1;
    QTest::newRow("a won row alone") << u"9876:gggg"_s << 1;
    QTest::newRow("rows that contradict each other") << u"1234:gggg 5678:g"_s << 0;
}

// The count and the list against the filter, the list in the order of the secrets' digits; and
// hard mode accepts exactly the secrets listed.
void TestPlayHelp::possible()
{
    QFETCH(QString, position);
    QFETCH(int, count);

    const std::vector<PlayedRow> rows = positionOf(position);
    const std::vector<Digits> &all = m_help->coach().allSecrets();
    const std::vector<Digits> expected = filtered(all, rows);
    QCOMPARE(qsizetype(expected.size()), count);
    QCOMPARE(m_help->possibleCount(rows), count);
    QCOMPARE(m_help->possibleSecrets(rows), expected);
    for (const Digits &s : all)
        QCOMPARE(!m_help->hardModeConflict(rows, s).has_value(),
                 std::binary_search(expected.begin(), expected.end(), s));
}

// Markers no evaluation gives, a blank before a marker: the coach, which reads only the markers
// there are, would take them for "green".
void TestPlayHelp::markersOutOfPlaceFitNothing()
{
    const std::vector<PlayedRow> rows{
        {{1, 2, 3, 4}, {Marker::Unchanged, Marker::InPlace, Marker::Unchanged, Marker::Unchanged}}};
    QCOMPARE(m_help->possibleCount(rows), 0);
    QVERIFY(m_help->possibleSecrets(rows).empty());
    QVERIFY(!m_help->hint(rows, false));
}

void TestPlayHelp::hintAlongTheStrategy_data()
{
    QTest::addColumn<QString>("secret");
    QTest::addColumn<bool>("hardMode");

    for (const char *secret : {"1234", "5384", "9876", "2759", "1238", "1278", "4321", "7295"}) {
        QTest::addRow("%s", secret) << QString::fromLatin1(secret) << false;
        QTest::addRow("%s, hard mode", secret) << QString::fromLatin1(secret) << true;
    }
}

// Along the strategy's own play the hint is the strategy's guess, row by row, as the parsed
// strategy plays it; in hard mode where that guess is a secret still possible, else another
// possible secret, no longer the strategy's.
void TestPlayHelp::hintAlongTheStrategy()
{
    QFETCH(QString, secret);
    QFETCH(bool, hardMode);

    const Digits s = digitsOf(secret);
    const std::vector<Digits> play = m_strategy->play(s);
    QVERIFY(!play.empty());
    QCOMPARE(play.back(), s);
    std::vector<PlayedRow> rows;
    for (const Digits &planned : play) {
        const std::optional<Hint> hint = m_help->hint(rows, hardMode);
        QVERIFY(hint);
        const std::vector<Digits> possible = m_help->possibleSecrets(rows);
        if (!hardMode || std::binary_search(possible.begin(), possible.end(), planned)) {
            QCOMPARE(textOf(hint->guess), textOf(planned));
            QVERIFY(hint->fromStrategy);
        } else {
            QVERIFY(std::binary_search(possible.begin(), possible.end(), hint->guess));
            QVERIFY(!hint->fromStrategy);
        }
        rows.push_back({planned, evaluateRow(s, planned)});
    }
}

void TestPlayHelp::hintOffTheStrategy_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("certain"); // the one secret left, if so

    // The strategy opens with 1234 and never repeats a digit.
    QTest::newRow("1122 first") << u"1122:r"_s << QString();
    QTest::newRow("5678 first") << u"5678:g"_s << QString();
    QTest::newRow("1234 twice") << u"1234:rg 1234:rg"_s << QString();
    QTest::newRow("after the strategy's first, a guess of its own")
        << u"1234:rr 9876:rg"_s << QString();
    QTest::newRow("84 left") << u"1234:rr 9876:rg"_s << QString();
    QTest::newRow("40 left") << u"1122:rr 3344:g"_s << QString();
    QTest::newRow("three left") << u"1234:rg 5678:gr 3684:g"_s << QString();
    QTest::newRow("two left") << u"1234:rg 5678:gr 3684:rg 1111:r"_s << QString();
    QTest::newRow("one left") << u"1234:rrrr 2143:rrrr 3412:rrrr"_s << u"4321"_s;
    QTest::newRow("found") << u"1123:r 5384:gggg"_s << u"5384"_s;
}

// Off the strategy's paths, in either mode: a guess of four different digits 1 to 9; in hard
// mode a secret still possible; with one secret left, that one. Where the search finished, its
// guess needs no more rows to expect than the coach's least, searched without a deadline.
void TestPlayHelp::hintOffTheStrategy()
{
    QFETCH(QString, position);
    QFETCH(QString, certain);

    const std::vector<PlayedRow> rows = positionOf(position);
    const std::vector<Digits> possible = m_help->possibleSecrets(rows);
    QVERIFY(!possible.empty());
    for (const bool hardMode : {false, true}) {
        const std::optional<Hint> hint = m_help->hint(rows, hardMode, QDeadlineTimer::Forever);
        QVERIFY(hint);
        QVERIFY(!hint->fromStrategy);
        QVERIFY2(differentDigits1to9(hint->guess), qPrintable(textOf(hint->guess)));
        if (!certain.isEmpty())
            QCOMPARE(textOf(hint->guess), certain);
        // Without a deadline the search finishes wherever it is tried.
        const qsizetype searched =
            hardMode ? PlayHelp::kSearchSecretsHard : PlayHelp::kSearchSecrets;
        QCOMPARE(hint->fewestRows, possible.size() > 1 && qsizetype(possible.size()) <= searched);
        if (hardMode) {
            QVERIFY(std::binary_search(possible.begin(), possible.end(), hint->guess));
            QVERIFY(!m_help->hardModeConflict(rows, hint->guess));
        } else if (hint->fewestRows) {
            const RowVerdict verdict =
                m_analyst->verdict(rows, hint->guess, QDeadlineTimer::Forever);
            QVERIFY(verdict.coach.proven && verdict.player.proven);
            QCOMPARE(verdict.player.rows, verdict.coach.rows);
        }
    }
}

// Where guesses tie at the fewest rows, the hint the search finds is the same on one thread and
// on four, each several times: it does not depend on which thread finished first. Without a
// deadline, so that every hint is the search's, proven.
void TestPlayHelp::hintAlikeOnAnyThreads_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<bool>("hardMode");
    QTest::newRow("40 left, 280 guesses tie") << u"1122:rr 3344:g"_s << false;
    QTest::newRow("40 left, hard mode") << u"1122:rr 3344:g"_s << true;
    QTest::newRow("84 left, hard mode") << u"1234:rr 9876:rg"_s << true;
}

void TestPlayHelp::hintAlikeOnAnyThreads()
{
    QFETCH(QString, position);
    QFETCH(bool, hardMode);
    const std::vector<PlayedRow> rows = positionOf(position);
    const auto cleanup = qScopeGuard([] { OptimumSearch::setPlayThreads(0); });
    QString first;
    for (const int threads : {1, 4}) {
        OptimumSearch::setPlayThreads(threads);
        for (int run = 0; run < 3; ++run) {
            const std::optional<Hint> hint = m_help->hint(rows, hardMode, QDeadlineTimer::Forever);
            QVERIFY(hint);
            QVERIFY(hint->fewestRows);
            if (first.isEmpty())
                first = textOf(hint->guess);
            QCOMPARE(textOf(hint->guess), first);
        }
    }
}

void TestPlayHelp::hintPastItsDeadline_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<bool>("hardMode");

    QTest::newRow("1122 first") << u"1122:r"_s << false;
    QTest::newRow("1122 first, hard mode") << u"1122:r"_s << true;
    QTest::newRow("40 left") << u"1122:rr 3344:g"_s << false;
    QTest::newRow("40 left, hard mode") << u"1122:rr 3344:g"_s << true;
}

// A search that has no time left gives way to the greedy guess, in hard mode among the secrets
// still possible.
void TestPlayHelp::hintPastItsDeadline()
{
    QFETCH(QString, position);
    QFETCH(bool, hardMode);

    const std::vector<PlayedRow> rows = positionOf(position);
    const std::optional<Hint> hint = m_help->hint(rows, hardMode, QDeadlineTimer(0));
    QVERIFY(hint);
    QVERIFY(!hint->fromStrategy);
    QVERIFY(!hint->fewestRows);
    const std::optional<GuessFigures> greedy =
        hardMode ? m_help->coach().bestPossibleGuess(rows) : m_help->coach().bestGuess(rows);
    QVERIFY(greedy);
    QCOMPARE(textOf(hint->guess), textOf(greedy->guess));
    if (hardMode)
        QVERIFY(greedy->couldBeSecret);
}

void TestPlayHelp::hintWithNoSecretLeft()
{
    QVERIFY(!m_help->hint(positionOf(u"1234:gggg 5678:g"_s), false));
    QVERIFY(!m_help->hint(positionOf(u"1234:gggr"_s), true));
}

void TestPlayHelp::hardModeConflict_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("guess");
    QTest::addColumn<QString>("message"); // empty: the guess could be the secret

    // 5384 fits both rows.
    QTest::newRow("fits") << u"1234:rg 5678:gr"_s << u"5384"_s << QString();
    QTest::newRow("fits a row that repeats a digit") << u"1122:rr"_s << u"2314"_s << QString();
    QTest::newRow("fits nothing played") << QString() << u"9876"_s << QString();
    QTest::newRow("breaks a count")
        << u"1234:rg"_s << u"5678"_s
        << u"Row 1 showed red, green, blank, blank; were this guess the secret, it would have "
           "shown blank, blank, blank, blank."_s;
    QTest::newRow("breaks only the order")
        << u"1234:rg"_s << u"1563"_s
        << u"Row 1 showed red, green, blank, blank; were this guess the secret, it would have "
           "shown green, red, blank, blank."_s;
    // 3584 gives 1234 red then green, as row 1 showed, but 5678 two reds.
    QTest::newRow("breaks the second row only")
        << u"1234:rg 5678:gr"_s << u"3584"_s
        << u"Row 2 showed green, red, blank, blank; were this guess the secret, it would have "
           "shown red, red, blank, blank."_s;
    QTest::newRow("breaks both rows: the first is named")
        << u"1234:rg 5678:gr"_s << u"9871"_s
        << u"Row 1 showed red, green, blank, blank; were this guess the secret, it would have "
           "shown red, blank, blank, blank."_s;
    QTest::newRow("a guess played before")
        << u"1234:rg 5678:gr"_s << u"1234"_s
        << u"Row 1 showed red, green, blank, blank; were this guess the secret, it would have "
           "shown green, green, green, green."_s;
    QTest::newRow("a repeated digit")
        << u"1234:rg"_s << u"5335"_s
        << u"This guess holds the 5 more than once; the secret's four digits are all "
           "different."_s;
    QTest::newRow("a repeated digit before any row")
        << QString() << u"1222"_s
        << u"This guess holds the 2 more than once; the secret's four digits are all "
           "different."_s;
}

// What hard mode tells: the first row the guess contradicts, with both sets of markers in the
// board's order, or the digit it repeats; nothing for a guess that could be the secret.
void TestPlayHelp::hardModeConflict()
{
    QFETCH(QString, position);
    QFETCH(QString, guess);
    QFETCH(QString, message);

    const std::vector<PlayedRow> rows = positionOf(position);
    const Digits g = digitsOf(guess);
    const std::optional<HardModeConflict> conflict = m_help->hardModeConflict(rows, g);
    QCOMPARE(conflict.has_value(), !message.isEmpty());
    if (!conflict)
        return;
    QCOMPARE(hardModeMessage(*conflict), message);
    if (conflict->kind == HardModeConflict::Kind::RepeatedDigit) {
        QVERIFY(hasRepeatedDigits(g));
        return;
    }
    QVERIFY(conflict->row >= 0 && conflict->row < int(rows.size()));
    const PlayedRow &row = rows[std::size_t(conflict->row)];
    QCOMPARE(markersText(conflict->shown), markersText(row.markers));
    QCOMPARE(markersText(conflict->wouldShow), markersText(evaluateRow(g, row.guess)));
    QVERIFY(conflict->shown != conflict->wouldShow);
    // The rows before it were all kept.
    const std::vector<PlayedRow> before(rows.begin(), rows.begin() + conflict->row);
    QVERIFY(!m_help->hardModeConflict(before, g));
}

QUORVANE_GUILESS_TEST_MAIN(TestPlayHelp)
#include "tst_playhelp.moc"
