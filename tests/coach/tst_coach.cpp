// tst_coach.cpp: the coach: consistent secrets, splits, best guesses, its play and its strength,
// on the game's digits 1 to 9 and on the classic 0 to 9.
#include "coach/coach.h"
#include "coachtestdata.h"
#include "evaluation/rowresult.h"
#include "testhome.h"

#include <map>
#include <memory>

using namespace Qt::StringLiterals;
using namespace quorvane;
using namespace quorvane::test;

namespace {

using Split = std::map<std::pair<int, int>, qsizetype>;

// The split as the row evaluation itself gives it, secret by secret.
Split splitByRows(const std::vector<Digits> &secrets, const Digits &guess)
{
    Split split;
    for (const Digits &s : secrets) {
        const MarkerCounts c = countMarkers(evaluateRow(s, guess));
        ++split[{c.inPlace, c.outOfPlace}];
    }
    return split;
}

// The sum of the squares of the parts' sizes, from the row evaluation.
qint64 squaresByRows(const std::vector<Digits> &secrets, const Digits &guess)
{
    std::array<qint64, 25> parts{};
    for (const Digits &s : secrets) {
        const MarkerCounts c = countMarkers(evaluateRow(s, guess));
        ++parts[std::size_t(c.inPlace * 5 + c.outOfPlace)];
    }
    qint64 sum = 0;
    for (qint64 size : parts)
        sum += size * size;
    return sum;
}

} // namespace

class TestCoach : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void consistentCount_data();
    void consistentCount();
    void split_data();
    void split();
    void figures_data();
    void figures();
    void bestGuess_data();
    void bestGuess();
    void bestGuessMatchesExhaustiveSearch_data();
    void bestGuessMatchesExhaustiveSearch();
    void strength_data();
    void strength();
    void review_data();
    void review();

private:
    const Coach &coach(bool classic) const { return classic ? *m_classic : *m_board; }

    std::unique_ptr<Coach> m_board, m_classic;
};

void TestCoach::initTestCase()
{
    m_board = std::make_unique<Coach>();
    m_classic = std::make_unique<Coach>(Coach::classicAlphabet());
    QCOMPARE(m_board->secretCount(), 3024);
    QCOMPARE(m_classic->secretCount(), 5040);
}

void TestCoach::consistentCount_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("count");

    const struct
    {
        const char *name;
        bool classic;
        const char *position;
        int count;
    } rows[] = {
        {"before row 1", false, "", 3024},
        {"classic before row 1", true, "", 5040},
        {"none of 1234: 5*4*3*2", false, "1234:00", 120},
        {"classic, none of 0123: 6*5*4*3", true, "0123:00", 360},
        {"the secret", false, "1234:40", 1},
        {"1234 deranged", false, "1234:04", 9},
        {"1234 with one pair swapped", false, "1234:22", 6},
        {"three of 1234 in place, a new digit in the fourth place: 4*5", false, "1234:30", 20},
        {"three in place and one not cannot be", false, "1234:31", 0},
        // A repeated digit gets one marker, by its first place.
        {"1 in place 0: 8*7*6", false, "1111:10", 336},
        {"1 in place 1, 2 or 3: 3*8*7*6", false, "1111:01", 1008},
        {"no 1: 8*7*6*5", false, "1111:00", 1680},
        {"one digit gives one marker", false, "1111:20", 0},
        // 1 not in place 0, 2 not in place 2: 7 ways to place them, then 7*6.
        {"1 and 2, neither where first guessed", false, "1122:02", 294},
        // 2 in place 0, 5 in place 2 or 6 in place 3, the other two absent: 3 * 6*5*4.
        {"one of 2, 5, 6 in its first place", false, "2256:10", 360},
        {"only the 9 left", false, "1234:00 5678:00", 0},
        {"5678 deranged", false, "1234:00 5678:04", 9},
        {"the 9 in one of four places", false, "1234:30 5678:00", 4},
        // The 0 matches nothing: one of 1, 2, 3 in its place, the other two absent: 3 * 6*5*4.
        {"a digit the board does not have", false, "0123:10", 360},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << r.classic << QString::fromLatin1(r.position) << r.count;
}

void TestCoach::consistentCount()
{
    QFETCH(bool, classic);
    QFETCH(QString, position);
    QFETCH(int, count);

    const std::vector<PlayedRow> rows = positionOf(position);
    QCOMPARE(coach(classic).consistentCount(rows), count);
    const std::vector<Digits> secrets = coach(classic).consistentSecrets(rows);
    QCOMPARE(qsizetype(secrets.size()), count);
    for (const Digits &s : secrets)
        for (const PlayedRow &row : rows) {
            const MarkerCounts c = countMarkers(evaluateRow(s, row.guess));
            QCOMPARE(c.inPlace, row.counts.inPlace);
            QCOMPARE(c.outOfPlace, row.counts.outOfPlace);
        }
}

void TestCoach::split_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("guess");

    QTest::newRow("1234 before row 1") << false << QString() << u"1234"_s;
    QTest::newRow("1111") << false << QString() << u"1111"_s;
    QTest::newRow("2256, the 2 twice") << false << QString() << u"2256"_s;
    QTest::newRow("6996, a pair at each end") << false << QString() << u"6996"_s;
    QTest::newRow("5633, a pair at the end") << false << QString() << u"5633"_s;
    QTest::newRow("0129, a digit the board does not have") << false << QString() << u"0129"_s;
    QTest::newRow("1243 after 1234") << false << u"1234:10"_s << u"1243"_s;
    QTest::newRow("2121 after 1122") << false << u"1122:02"_s << u"2121"_s;
    QTest::newRow("a guess no secret left can be") << false << u"1234:04"_s << u"5678"_s;
    QTest::newRow("classic 0123") << true << QString() << u"0123"_s;
    QTest::newRow("classic 4567 after 0123") << true << u"0123:00"_s << u"4567"_s;
}

void TestCoach::split()
{
    QFETCH(bool, classic);
    QFETCH(QString, position);
    QFETCH(QString, guess);

    const Coach &c = coach(classic);
    const std::vector<PlayedRow> rows = positionOf(position);
    const Digits g = digitsOf(guess);
    const std::vector<SplitPart> parts = c.split(rows, g);

    Split split;
    qsizetype total = 0;
    for (const SplitPart &part : parts) {
        QVERIFY(part.secrets > 0);
        split[{part.counts.inPlace, part.counts.outOfPlace}] = part.secrets;
        total += part.secrets;
        // Each part is what the position leaves once the guess got its markers.
        std::vector<PlayedRow> next = rows;
        next.push_back({g, part.counts});
        QCOMPARE(c.consistentCount(next), part.secrets);
    }
    QCOMPARE(qsizetype(split.size()), qsizetype(parts.size()));
    QCOMPARE(total, c.consistentCount(rows));
    const std::vector<Digits> secrets = c.consistentSecrets(rows);
    QCOMPARE(split, splitByRows(secrets, g));
    for (const Digits &s : secrets) {
        const MarkerCounts byCoach = c.markerCounts(s, g);
        const MarkerCounts byRow = countMarkers(evaluateRow(s, g));
        QCOMPARE(byCoach.inPlace, byRow.inPlace);
        QCOMPARE(byCoach.outOfPlace, byRow.outOfPlace);
    }
}

void TestCoach::figures_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("guess");
    QTest::addColumn<double>("expectedLeft");
    QTest::addColumn<bool>("couldBeSecret");

    // Parts of 336 (1 in place 0), 1008 (1 elsewhere) and 1680 (no 1).
    QTest::newRow("1111 before row 1")
        << QString() << u"1111"_s << (336.0 * 336 + 1008.0 * 1008 + 1680.0 * 1680) / 3024 << false;
    // Against the nine derangements of 1234: itself, four with two in place, four with none.
    QTest::newRow("2143 among the derangements") << u"1234:04"_s << u"2143"_s << 33.0 / 9 << true;
    QTest::newRow("a guess that tells nothing") << u"1234:00"_s << u"1234"_s << 120.0 << false;
    QTest::newRow("the only secret") << u"1234:04 2143:04 3415:30"_s << u"3412"_s << 1.0 << true;
    QTest::newRow("no secret left") << u"1234:31"_s << u"1234"_s << 0.0 << false;
}

void TestCoach::figures()
{
    QFETCH(QString, position);
    QFETCH(QString, guess);
    QFETCH(double, expectedLeft);
    QFETCH(bool, couldBeSecret);

    const GuessFigures f = m_board->figures(positionOf(position), digitsOf(guess));
    QCOMPARE(textOf(f.guess), guess);
    QCOMPARE(f.expectedLeft, expectedLeft);
    QCOMPARE(f.couldBeSecret, couldBeSecret);
}

void TestCoach::bestGuess_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("guess"); // empty: no secret is consistent
    QTest::addColumn<double>("expectedLeft");
    QTest::addColumn<bool>("couldBeSecret");

    // Every guess of four different digits splits the secrets alike: the first one.
    QTest::newRow("row 1") << false << QString() << u"1234"_s << 1625782.0 / 3024 << true;
    QTest::newRow("classic row 1") << true << QString() << u"0123"_s << 4694294.0 / 5040 << true;
    // 2341 against the other derangements: two with two in place, four with one, two with none.
    QTest::newRow("derangements") << false << u"1234:04"_s << u"2341"_s << 25.0 / 9 << true;
    // 3412 3421 4312 4321 are left; each of them leaves a pair (two in place) with another.
    // 3415 tells all four apart and comes first of the guesses that do.
    QTest::newRow("four secrets, none of them best")
        << false << u"1234:04 2143:04"_s << u"3415"_s << 1.0 << false;
    QTest::newRow("two secrets: the first")
        << false << u"1234:04 2143:04 3412:22"_s << u"3421"_s << 1.0 << true;
    QTest::newRow("found") << false << u"1234:40"_s << u"1234"_s << 1.0 << true;
    QTest::newRow("no secret left") << false << u"1234:31"_s << QString() << 0.0 << false;
}

void TestCoach::bestGuess()
{
    QFETCH(bool, classic);
    QFETCH(QString, position);
    QFETCH(QString, guess);
    QFETCH(double, expectedLeft);
    QFETCH(bool, couldBeSecret);

    const std::optional<GuessFigures> best = coach(classic).bestGuess(positionOf(position));
    QCOMPARE(best.has_value(), !guess.isEmpty());
    if (!best)
        return;
    QCOMPARE(textOf(best->guess), guess);
    QCOMPARE(best->expectedLeft, expectedLeft);
    QCOMPARE(best->couldBeSecret, couldBeSecret);
}

// The coach tries one guess of each family that the position's symmetry makes alike, drops a
// guess once it cannot win and stops at a split that cannot be bettered. Whatever it skipped,
// its guess is the one a search of every guess with the row evaluation finds.
void TestCoach::bestGuessMatchesExhaustiveSearch_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<QString>("position");

    const struct
    {
        const char *name;
        bool classic;
        const char *position;
    } rows[] = {
        {"no digit of 1234", false, "1234:00"},
        {"two of 1234 in place", false, "1234:20"},
        {"three of 1234 in place", false, "1234:30"},
        {"1234 deranged", false, "1234:04"},
        {"1 in place 0", false, "1111:10"},
        {"1 and 2 not where first guessed", false, "1122:02"},
        {"two rows", false, "1234:10 1243:10"},
        {"a repeated digit, then a swap", false, "1123:11 2113:02"},
        {"three rows", false, "1234:01 5678:11 1526:01"},
        {"classic, two of 4567 not in place", true, "0123:00 4567:02"},
        {"classic, three rows", true, "0123:01 4567:01 8904:02"},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << r.classic << QString::fromLatin1(r.position);
}

void TestCoach::bestGuessMatchesExhaustiveSearch()
{
    QFETCH(bool, classic);
    QFETCH(QString, position);

    const Coach &c = coach(classic);
    const std::vector<PlayedRow> rows = positionOf(position);
    const std::vector<Digits> secrets = c.consistentSecrets(rows);
    QVERIFY(!secrets.empty());

    // The fewest secrets to expect; on a tie a guess that could be the secret, then the first.
    qint64 bestSquares = std::numeric_limits<qint64>::max();
    bool bestConsistent = false;
    Digits best{};
    for (const Digits &g : c.allSecrets()) {
        const qint64 sq = squaresByRows(secrets, g);
        const bool consistent = std::binary_search(secrets.begin(), secrets.end(), g);
        if (sq < bestSquares || (sq == bestSquares && consistent && !bestConsistent)) {
            bestSquares = sq;
            bestConsistent = consistent;
            best = g;
        }
    }

    const std::optional<GuessFigures> coachBest = c.bestGuess(rows);
    QVERIFY(coachBest);
    QCOMPARE(textOf(coachBest->guess), textOf(best));
    QCOMPARE(coachBest->expectedLeft, double(bestSquares) / double(secrets.size()));
    QCOMPARE(coachBest->couldBeSecret, bestConsistent);
}

void TestCoach::strength_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<qint64>("totalRows");
    QTest::addColumn<int>("worstRows");
    QTest::addColumn<QList<qsizetype>>("secretsByRows"); // from row 1

    // 15029 / 3024 = 4.9699 rows on average.
    QTest::newRow("board") << false << qint64(15029) << 7
                           << QList<qsizetype>{1, 2, 62, 612, 1703, 633, 11};
    // 26551 / 5040 = 5.2681 rows on average; the best possible is 26274 / 5040 = 5.2131.
    QTest::newRow("classic") << true << qint64(26551) << 7
                             << QList<qsizetype>{1, 4, 59, 574, 2430, 1885, 87};
}

void TestCoach::strength()
{
    QFETCH(bool, classic);
    QFETCH(qint64, totalRows);
    QFETCH(int, worstRows);
    QFETCH(QList<qsizetype>, secretsByRows);

    const Coach &c = coach(classic);
    const CoachStrength s = c.strength();
    QCOMPARE(s.secrets, c.secretCount());
    QCOMPARE(s.totalRows, totalRows);
    QCOMPARE(s.worstRows, worstRows);
    QCOMPARE(QList<qsizetype>(s.secretsByRows.begin() + 1, s.secretsByRows.end()), secretsByRows);
    QVERIFY(s.averageRows() <= (classic ? 5.27 : 4.97));

    // Played one secret at a time, the coach needs the rows its tree gives.
    QCOMPARE(qsizetype(s.rowsBySecret.size()), c.secretCount());
    for (std::size_t i = 0; i < s.rowsBySecret.size(); i += 97) {
        const Digits &secret = c.allSecrets()[i];
        const std::vector<Digits> play = c.play(secret);
        QVERIFY2(!play.empty() && play.back() == secret, qPrintable(textOf(secret)));
        QCOMPARE(int(play.size()), s.rowsBySecret[i]);
    }
}

void TestCoach::review_data()
{
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("guesses");

    QTest::newRow("ten rows, repeats among them")
        << u"7295"_s << u"1234 1243 5678 1122 6587 2759 9275 3468 7925 7295"_s;
    QTest::newRow("found in row 1") << u"1234"_s << u"1234"_s;
    QTest::newRow("given up") << u"9876"_s << u"1111 2222 1357"_s;
}

void TestCoach::review()
{
    QFETCH(QString, secret);
    QFETCH(QString, guesses);

    const Digits s = digitsOf(secret);
    const std::vector<Digits> played = guessesOf(guesses);
    const GameReview review = m_board->review(s, played);
    QCOMPARE(review.rows.size(), played.size());

    std::vector<PlayedRow> position;
    for (std::size_t i = 0; i < played.size(); ++i) {
        const RowReview &row = review.rows[i];
        QCOMPARE(textOf(row.row.guess), textOf(played[i]));
        const MarkerCounts markers = countMarkers(evaluateRow(s, played[i]));
        QCOMPARE(row.row.counts.inPlace, markers.inPlace);
        QCOMPARE(row.row.counts.outOfPlace, markers.outOfPlace);

        QCOMPARE(row.consistentBefore, m_board->consistentCount(position));
        const GuessFigures figures = m_board->figures(position, played[i]);
        QCOMPARE(row.played.expectedLeft, figures.expectedLeft);
        QCOMPARE(row.played.couldBeSecret, figures.couldBeSecret);
        const GuessFigures best = *m_board->bestGuess(position);
        QCOMPARE(textOf(row.best.guess), textOf(best.guess));
        QCOMPARE(row.best.expectedLeft, best.expectedLeft);
        QVERIFY(row.best.expectedLeft <= row.played.expectedLeft || hasRepeatedDigits(played[i]));

        position.push_back(row.row);
        QCOMPARE(row.consistentAfter, m_board->consistentCount(position));
        QVERIFY(row.consistentAfter >= 1);
    }
    QCOMPARE(review.coachGuesses, m_board->play(s));
}

QUORVANE_GUILESS_TEST_MAIN(TestCoach)
#include "tst_coach.moc"
