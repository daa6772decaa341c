// tst_coach.cpp: the coach: consistent secrets, splits, best guesses, its play and its strength,
// on the game's digits 1 to 9 with the markers read in order as the board shows them (and by
// counts, to show what the order tells), and on the classic 0 to 9 by counts.
#include "coach/coach.h"
#include "coach/symmetry.h"
#include "coachtestdata.h"
#include "evaluation/rowresult.h"
#include "testhome.h"

#include <map>
#include <memory>
#include <set>

using namespace Qt::StringLiterals;
using namespace quorvane;
using namespace quorvane::test;

namespace {

using Split = std::map<QString, qsizetype>;

// The markers of a row as a coach of `marking` reads them, from the row evaluation itself:
// in order, or the greens then the reds.
QString readAs(Marking marking, const RowMarkers &markers)
{
    if (marking == Marking::Ordered)
        return markersText(markers);
    const MarkerCounts c = countMarkers(markers);
    const QString text = QString(c.inPlace, u'g') + QString(c.outOfPlace, u'r');
    return text.isEmpty() ? u"-"_s : text;
}

// The split as the row evaluation itself gives it, secret by secret.
Split splitByRows(Marking marking, const std::vector<Digits> &secrets, const Digits &guess)
{
    Split split;
    for (const Digits &s : secrets)
        ++split[readAs(marking, evaluateRow(s, guess))];
    return split;
}

// The sum of the squares of the parts' sizes, from the row evaluation.
qint64 squaresByRows(Marking marking, const std::vector<Digits> &secrets, const Digits &guess)
{
    qint64 sum = 0;
    for (const auto &[markers, size] : splitByRows(marking, secrets, guess))
        sum += qint64(size) * size;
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
    void symmetryStandsForEveryGuess_data();
    void symmetryStandsForEveryGuess();
    void strength_data();
    void strength();
    void review_data();
    void review();

private:
    const Coach &coach(bool classic) const { return classic ? *m_classic : *m_board; }

    std::unique_ptr<Coach> m_board, m_boardCounts, m_classic;
};

void TestCoach::initTestCase()
{
    m_board = std::make_unique<Coach>();
    m_boardCounts = std::make_unique<Coach>(Coach::boardAlphabet(), Marking::Counts);
    m_classic = std::make_unique<Coach>(Coach::classicAlphabet(), Marking::Counts);
    QCOMPARE(m_board->secretCount(), 3024);
    QCOMPARE(m_board->marking(), Marking::Ordered);
    QCOMPARE(m_classic->secretCount(), 5040);
}

void TestCoach::consistentCount_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("count");         // the markers read in order (classic: by counts)
    QTest::addColumn<int>("countByCounts"); // the same rows read by counts only

    const struct
    {
        const char *name;
        bool classic;
        const char *position;
        int count, countByCounts;
    } rows[] = {
        {"before row 1", false, "", 3024, 3024},
        {"classic before row 1", true, "", 5040, 5040},
        {"none of 1234: 5*4*3*2", false, "1234:-", 120, 120},
        {"classic, none of 0123: 6*5*4*3", true, "0123:-", 360, 360},
        {"the secret", false, "1234:gggg", 1, 1},
        {"1234 deranged", false, "1234:rrrr", 9, 9},
        // By counts 1243, 1324, 1432, 2134, 3214 and 4231; in order only 1243 shows g g r r.
        {"1234 with one pair swapped", false, "1234:ggrr", 1, 6},
        // Secret 5384 played as 1234 then 5678: the red 3 stands before the green 4 in the
        // secret, the green 5 before the red 8; either order halves what the counts leave.
        {"red then green", false, "1234:rg", 240, 480},
        {"green then red", false, "1234:gr", 240, 480},
        {"5384 after two rows", false, "1234:rg 5678:gr", 24, 96},
        {"three greens, a new digit in the fourth place: 4*5", false, "1234:ggg", 20, 20},
        {"two greens and a red, the red last", false, "1234:ggr", 20, 60},
        {"three in place and one not cannot be", false, "1234:gggr", 0, 0},
        // A repeated digit gets one marker, by its first place.
        {"1 in place 0: 8*7*6", false, "1111:g", 336, 336},
        {"1 in place 1, 2 or 3: 3*8*7*6", false, "1111:r", 1008, 1008},
        {"no 1: 8*7*6*5", false, "1111:-", 1680, 1680},
        {"one digit gives one marker", false, "1111:gg", 0, 0},
        // 1 not in place 0, 2 not in place 2: 7 ways to place them, then 7*6.
        {"1 and 2, neither where first guessed", false, "1122:rr", 294, 294},
        // 2 in place 0, 5 in place 2 or 6 in place 3, the other two absent: 3 * 6*5*4.
        {"one of 2, 5, 6 in its first place", false, "2256:g", 360, 360},
        {"only the 9 left", false, "1234:- 5678:-", 0, 0},
        {"5678 deranged", false, "1234:- 5678:rrrr", 9, 9},
        {"the 9 in one of four places", false, "1234:ggg 5678:-", 4, 4},
        // The 0 matches nothing: one of 1, 2, 3 in its place, the other two absent: 3 * 6*5*4.
        {"a digit the board does not have", false, "0123:g", 360, 360},
        // The classic game reads counts: the order the markers are given in tells nothing.
        {"classic, red then green", true, "0123:rg", 720, 720},
        {"classic, green then red", true, "0123:gr", 720, 720},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << r.classic << QString::fromLatin1(r.position) << r.count
                              << r.countByCounts;
}

void TestCoach::consistentCount()
{
    QFETCH(bool, classic);
    QFETCH(QString, position);
    QFETCH(int, count);
    QFETCH(int, countByCounts);

    const std::vector<PlayedRow> rows = positionOf(position);
    const Coach &c = coach(classic);
    QCOMPARE(c.consistentCount(rows), count);
    const std::vector<Digits> secrets = c.consistentSecrets(rows);
    QCOMPARE(qsizetype(secrets.size()), count);
    for (const Digits &s : secrets)
        for (const PlayedRow &row : rows)
            QCOMPARE(readAs(c.marking(), evaluateRow(s, row.guess)),
                     readAs(c.marking(), row.markers));
    if (!classic)
        QCOMPARE(m_boardCounts->consistentCount(rows), countByCounts);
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
    QTest::newRow("1243 after 1234") << false << u"1234:g"_s << u"1243"_s;
    QTest::newRow("5678 after 1234, red then green") << false << u"1234:rg"_s << u"5678"_s;
    QTest::newRow("2121 after 1122") << false << u"1122:rr"_s << u"2121"_s;
    QTest::newRow("a guess no secret left can be") << false << u"1234:rrrr"_s << u"5678"_s;
    QTest::newRow("classic 0123") << true << QString() << u"0123"_s;
    QTest::newRow("classic 4567 after 0123") << true << u"0123:-"_s << u"4567"_s;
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
        split[markersText(part.markers)] = part.secrets;
        total += part.secrets;
        // Each part is what the position leaves once the guess got its markers.
        std::vector<PlayedRow> next = rows;
        next.push_back({g, part.markers});
        QCOMPARE(c.consistentCount(next), part.secrets);
    }
    QCOMPARE(qsizetype(split.size()), qsizetype(parts.size()));
    QCOMPARE(total, c.consistentCount(rows));
    const std::vector<Digits> secrets = c.consistentSecrets(rows);
    QCOMPARE(split, splitByRows(c.marking(), secrets, g));
    for (const Digits &s : secrets)
        QCOMPARE(markersText(c.markers(s, g)), readAs(c.marking(), evaluateRow(s, g)));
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
    // Against the nine derangements of 1234: itself, four that the order tells apart (each two
    // in place) and four with none in place.
    QTest::newRow("2143 among the derangements") << u"1234:rrrr"_s << u"2143"_s << 21.0 / 9 << true;
    QTest::newRow("a guess that tells nothing") << u"1234:-"_s << u"1234"_s << 120.0 << false;
    QTest::newRow("the only secret")
        << u"1234:rrrr 2143:rrrr 3412:rrrr"_s << u"4321"_s << 1.0 << true;
    QTest::newRow("no secret left") << u"1234:gggr"_s << u"1234"_s << 0.0 << false;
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
    QTest::newRow("row 1") << false << QString() << u"1234"_s << 1486504.0 / 3024 << true;
    QTest::newRow("classic row 1") << true << QString() << u"0123"_s << 4694294.0 / 5040 << true;
    QTest::newRow("derangements") << false << u"1234:rrrr"_s << u"2341"_s << 11.0 / 9 << true;
    // 3412 3421 4312 4321 are left; 3412 tells them all apart.
    QTest::newRow("four secrets, one of them tells all")
        << false << u"1234:rrrr 2143:rrrr"_s << u"3412"_s << 1.0 << true;
    QTest::newRow("5384 after two rows")
        << false << u"1234:rg 5678:gr"_s << u"3684"_s << 7.0 / 3 << true;
    QTest::newRow("three greens") << false << u"1234:ggg"_s << u"1354"_s << 17.0 / 5 << false;
    QTest::newRow("found") << false << u"1234:gggg"_s << u"1234"_s << 1.0 << true;
    QTest::newRow("no secret left") << false << u"1234:gggr"_s << QString() << 0.0 << false;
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
    QCOMPARE(coach(classic).bestPossibleGuess(positionOf(position)).has_value(), !guess.isEmpty());
    if (!best)
        return;
    QCOMPARE(textOf(best->guess), guess);
    QCOMPARE(best->expectedLeft, expectedLeft);
    QCOMPARE(best->couldBeSecret, couldBeSecret);
}

// The coach tries one guess of each family that the position's symmetry makes alike, drops a
// guess once it cannot win and stops at a split that cannot be bettered. Whatever it skipped,
// its guess is the one a search of every guess with the row evaluation finds, and so is its
// guess among the secrets still possible.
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
        {"no digit of 1234", false, "1234:-"},
        {"two of 1234 in place", false, "1234:gg"},
        {"two of 1234 not in place, the largest part", false, "1234:rr"},
        {"1 in place 0", false, "1111:g"},
        {"1 and 2 not where first guessed", false, "1122:rr"},
        {"two rows", false, "1234:g 1243:g"},
        {"a repeated digit, then a swap", false, "1123:gr 2113:rr"},
        {"three rows", false, "1234:r 5678:gr 1526:r"},
        {"classic, two of 4567 not in place", true, "0123:- 4567:rr"},
        {"classic, three rows", true, "0123:r 4567:r 8904:rr"},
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
        const qint64 sq = squaresByRows(c.marking(), secrets, g);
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

    // Among the secrets still possible only: the fewest to expect, on a tie the first.
    qint64 possibleSquares = std::numeric_limits<qint64>::max();
    Digits possibleBest{};
    for (const Digits &g : secrets) {
        const qint64 sq = squaresByRows(c.marking(), secrets, g);
        if (sq < possibleSquares) {
            possibleSquares = sq;
            possibleBest = g;
        }
    }
    const std::optional<GuessFigures> coachPossible = c.bestPossibleGuess(rows);
    QVERIFY(coachPossible);
    QCOMPARE(textOf(coachPossible->guess), textOf(possibleBest));
    QCOMPARE(coachPossible->expectedLeft, double(possibleSquares) / double(secrets.size()));
    QVERIFY(coachPossible->couldBeSecret);
}

// The guesses a symmetry keeps stand for every guess of four different digits: each splits the
// position's secrets into parts of the sizes, the win's among them, some guess kept does. A
// symmetry taken where the position has none leaves out guesses that split it otherwise: an
// exchange of places that moves a repeated digit's first place, or reading backwards where the
// markers do not read the same backwards.
void TestCoach::symmetryStandsForEveryGuess_data()
{
    QTest::addColumn<bool>("counts"); // the markers counted, places exchanged
    QTest::addColumn<QString>("position");
    QTest::addColumn<bool>("symmetric"); // some guesses are left out as alike

    QTest::newRow("in order, no row") << false << QString() << true;
    QTest::newRow("in order, alike backwards") << false << u"1234:rr 5678:gg"_s << true;
    QTest::newRow("in order, not alike backwards") << false << u"1234:gr 5678:rg"_s << false;
    QTest::newRow("in order, a repeated digit backwards") << false << u"1221:rr 3443:-"_s << true;
    QTest::newRow("in order, every digit played") << false << u"1234:r 5678:rg 9156:rr"_s << false;
    QTest::newRow("by counts, no row") << true << QString() << true;
    QTest::newRow("by counts, a repeated digit") << true << u"1123:gr 4567:r"_s << true;
    QTest::newRow("by counts, repeated digits, every digit played")
        << true << u"1123:gr 4456:r 7789:g"_s << true;
}

void TestCoach::symmetryStandsForEveryGuess()
{
    QFETCH(bool, counts);
    QFETCH(QString, position);
    QFETCH(bool, symmetric);
    const Coach &c = counts ? *m_boardCounts : *m_board;
    const std::vector<PlayedRow> rows = positionOf(position);
    std::vector<Digits> played;
    for (const PlayedRow &row : rows)
        played.push_back(row.guess);
    std::vector<quint16> set;
    for (const Digits &s : c.consistentSecrets(rows))
        set.push_back(quint16(std::lower_bound(c.allSecrets().begin(), c.allSecrets().end(), s) -
                              c.allSecrets().begin()));
    const Symmetry symmetry(played, c.alphabet(),
                            counts ? PlaceMoves::Exchange : PlaceMoves::Reverse, c.allSecrets(),
                            set);

    const auto splitOf = [&](const Digits &guess) {
        std::vector<qsizetype> parts;
        for (const SplitPart &part : c.split(rows, guess))
            parts.push_back(part.markers == markersOfCode(winCode(c.marking()), c.marking())
                                ? -part.secrets
                                : part.secrets);
        std::sort(parts.begin(), parts.end());
        return parts;
    };
    std::set<std::vector<qsizetype>> kept;
    int firsts = 0;
    for (const Digits &g : c.allSecrets())
        if (symmetry.isFirst(g)) {
            kept.insert(splitOf(g));
            ++firsts;
        }
    for (const Digits &g : c.allSecrets())
        QVERIFY2(kept.count(splitOf(g)), qPrintable(textOf(g)));
    QCOMPARE(firsts < c.secretCount(), symmetric);
}

void TestCoach::strength_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<qint64>("totalRows");
    QTest::addColumn<int>("worstRows");
    QTest::addColumn<QList<qsizetype>>("secretsByRows"); // from row 1

    // 13986 / 3024 = 4.625 rows on average; by counts it needed 15029 (4.970), worst 7.
    QTest::newRow("board") << false << qint64(13986) << 6
                           << QList<qsizetype>{1, 20, 147, 1034, 1564, 258};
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
    const CoachStrength s = c.greedyStrength();
    QCOMPARE(s.secrets, c.secretCount());
    QCOMPARE(QList<qsizetype>(s.secretsByRows.begin() + 1, s.secretsByRows.end()), secretsByRows);
    QCOMPARE(s.totalRows, totalRows);
    QCOMPARE(s.worstRows, worstRows);

    // Played one secret at a time, the greedy guess needs the rows its tree gives.
    QCOMPARE(qsizetype(s.rowsBySecret.size()), c.secretCount());
    for (std::size_t i = 0; i < s.rowsBySecret.size(); i += 97) {
        const Digits &secret = c.allSecrets()[i];
        const std::vector<Digits> play = c.greedyPlay(secret);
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
    QTest::newRow("5384, the order telling") << u"5384"_s << u"1234 5678 3684 5384"_s;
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
        QCOMPARE(markersText(row.row.markers), markersText(evaluateRow(s, played[i])));

        QCOMPARE(row.consistentBefore, m_board->consistentCount(position));
        const GuessFigures figures = m_board->figures(position, played[i]);
        QCOMPARE(row.played.expectedLeft, figures.expectedLeft);
        QCOMPARE(row.played.couldBeSecret, figures.couldBeSecret);
        QVERIFY(m_board->bestGuess(position)->expectedLeft <= row.played.expectedLeft ||
                hasRepeatedDigits(played[i]));

        position.push_back(row.row);
        QCOMPARE(row.consistentAfter, m_board->consistentCount(position));
        QVERIFY(row.consistentAfter >= 1);
    }
}

QUORVANE_GUILESS_TEST_MAIN(TestCoach)
#include "tst_coach.moc"
