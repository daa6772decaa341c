// tst_optimum.cpp: the fewest rows: the search against an exhaustive look at every guess, the
// shipped strategy walked against every secret, and the rows to expect the review shows.
#include "buildpaths.h"
#include "coach/analyst.h"
#include "coach/optimum.h"
#include "coach/strategy.h"
#include "coachtestdata.h"
#include "evaluation/rowresult.h"
#include "testhome.h"

#include <QScopeGuard>

#include <map>
#include <memory>
#include <set>
#include <thread>

using namespace Qt::StringLiterals;
using namespace quorvane;
using namespace quorvane::test;

namespace {

// The least cost of `secrets` by plain recursion over every guess of four different digits,
// marked by the row evaluation itself: no bound, no symmetry, no shortcut.
class BruteForce
{
public:
    explicit BruteForce(const std::vector<Digits> &guesses) : m_guesses(guesses) {}

    int cost(const std::vector<Digits> &secrets)
    {
        if (secrets.size() <= 1)
            return int(secrets.size());
        if (const auto found = m_known.find(secrets); found != m_known.end())
            return found->second;
        int best = std::numeric_limits<int>::max();
        for (const Digits &g : m_guesses) {
            std::map<QString, std::vector<Digits>> parts;
            for (const Digits &s : secrets)
                if (s != g)
                    parts[markersText(evaluateRow(s, g))].push_back(s);
            if (parts.size() == 1 && parts.begin()->second.size() == secrets.size())
                continue; // tells nothing
            int sum = int(secrets.size());
            for (const auto &[markers, part] : parts) {
                sum += cost(part);
                if (sum >= best)
                    break;
            }
            best = std::min(best, sum);
        }
        m_known[secrets] = best;
        return best;
    }

private:
    const std::vector<Digits> &m_guesses;
    std::map<std::vector<Digits>, int> m_known;
};

SecretSet idsOf(const CodeGame &game, const std::vector<Digits> &secrets)
{
    SecretSet ids;
    for (const Digits &s : secrets)
        ids.push_back(quint16(std::lower_bound(game.secrets.begin(), game.secrets.end(), s) -
                              game.secrets.begin()));
    return ids;
}

std::vector<Digits> guessesOfPosition(const std::vector<PlayedRow> &rows)
{
    std::vector<Digits> guesses;
    for (const PlayedRow &row : rows)
        guesses.push_back(row.guess);
    return guesses;
}

// The cost of `set` when `guess` is played next and each part is played at its least; -1 for a
// guess that tells nothing.
int costAfterGuess(OptimumSearch &search, const CodeGame &game, const SecretSet &set,
                   const std::vector<Digits> &played, int guess)
{
    std::vector<Digits> next = played;
    next.push_back(game.guesses[std::size_t(guess)]);
    const std::vector<SecretSet> parts = search.split(set, guess);
    int cost = int(set.size());
    for (int code = 0; code < kMarkerCodes; ++code) {
        const SecretSet &part = parts[std::size_t(code)];
        if (part.size() == set.size())
            return -1;
        if (code != game.winCode)
            cost += search.solve(part, next, OptimumSearch::kUnsolvable);
    }
    return cost;
}

// The play the search keeps for `set`, from its table: every set's guess, depth first in the
// order of the markers, "?" for a set the table holds no guess for.
void keptPlay(const OptimumSearch &search, const CodeGame &game, const SecretSet &set,
              QStringList *play)
{
    if (set.size() <= 1)
        return;
    const int guess = search.bestGuess(set);
    if (guess < 0) {
        *play << u"?"_s;
        return;
    }
    *play << textOf(game.guesses[std::size_t(guess)]);
    const std::vector<SecretSet> parts = search.split(set, guess);
    for (int code = 0; code < kMarkerCodes; ++code)
        if (code != game.winCode)
            keptPlay(search, game, parts[std::size_t(code)], play);
}

} // namespace

class TestOptimum : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void leastCostMatchesBruteForce_data();
    void leastCostMatchesBruteForce();
    void bestGuessBeatsEveryGuess_data();
    void bestGuessBeatsEveryGuess();
    void guessesTriedCoverEveryGuess_data();
    void guessesTriedCoverEveryGuess();
    void shippedStrategy();
    void strategyRead_data();
    void strategyRead();
    void boundsSaturate_data();
    void boundsSaturate();
    void rowLimitedSearchSumsUnsolvableParts();
    void searchStopsAtItsDeadline_data();
    void searchStopsAtItsDeadline();
    void verdicts_data();
    void verdicts();
    void verdictStopsAtItsDeadline();
    void parallelSearchGivesSerialFigures_data();
    void parallelSearchGivesSerialFigures();
    void searchesShareOneTable();
    void sharedSearchStopsEveryThread();
    void tiedGuessesKeptAlike_data();
    void tiedGuessesKeptAlike();
    void reviewAlikeOnAnyThreads_data();
    void reviewAlikeOnAnyThreads();
    void tableKeepsWhatIsKnown_data();
    void tableKeepsWhatIsKnown();

private:
    std::unique_ptr<Coach> m_coach;
    std::unique_ptr<CodeGame> m_game;
    std::unique_ptr<Strategy> m_strategy;
};

void TestOptimum::initTestCase()
{
    m_coach = std::make_unique<Coach>();
    m_game = std::make_unique<CodeGame>(makeDigitGame(Coach::boardAlphabet(), Marking::Ordered));
    QCOMPARE(m_game->secretCount(), 3024);
    QCOMPARE(m_game->guessCount(), 3024);
    m_strategy = std::make_unique<Strategy>(Strategy::shipped());
}

// Small positions, where a search without any shortcut ends in a moment.
void TestOptimum::leastCostMatchesBruteForce_data()
{
    QTest::addColumn<QString>("position");
    QTest::newRow("1234 deranged, 9 secrets") << u"1234:rrrr"_s;
    QTest::newRow("four derangements left") << u"1234:rrrr 2143:rrrr"_s;
    QTest::newRow("the 9 in one of four places") << u"1234:ggg 5678:-"_s;
    QTest::newRow("5678 deranged") << u"1234:- 5678:rrrr"_s;
    QTest::newRow("three rows, 7 secrets") << u"1234:r 5678:rgr 3879:rr"_s;
    // Read backwards, green then red is red then green: no symmetry of the places here.
    QTest::newRow("markers not alike backwards, 12 secrets") << u"1234:gr 5678:gg"_s;
}

void TestOptimum::leastCostMatchesBruteForce()
{
    QFETCH(QString, position);
    const std::vector<PlayedRow> rows = positionOf(position);
    const std::vector<Digits> secrets = m_coach->consistentSecrets(rows);
    QVERIFY(!secrets.empty());
    const int expected = BruteForce(m_coach->allSecrets()).cost(secrets);

    OptimumSearch search(*m_game);
    bool exact = false;
    const SecretSet set = idsOf(*m_game, secrets);
    QCOMPARE(search.solveExact(set, guessesOfPosition(rows), &exact), expected);
    QVERIFY(exact);
    // Below its least a set is cut with a bound that is no more than the least.
    const int cut = search.solve(set, guessesOfPosition(rows), expected - 1);
    QVERIFY(cut >= expected - 1 && cut <= expected);
    QCOMPARE(Analyst(*m_strategy).leastRows(rows).rows, double(expected) / double(set.size()));
}

// Larger positions: every guess, each followed by the least of the sets it leaves; none does
// better than the search's, and the search's guess does that well.
void TestOptimum::bestGuessBeatsEveryGuess_data()
{
    QTest::addColumn<QString>("position");
    QTest::newRow("three greens, 20 secrets") << u"1234:ggg"_s;
    QTest::newRow("four rows, 13 secrets") << u"1234:r 5678:rg 9156:rr 2345:r"_s;
    // Rows whose markers read the same backwards: the places read backwards are a symmetry.
    QTest::newRow("alike backwards, 42 secrets") << u"1234:rr 5678:gg"_s;
}

void TestOptimum::bestGuessBeatsEveryGuess()
{
    QFETCH(QString, position);
    const std::vector<PlayedRow> rows = positionOf(position);
    const std::vector<Digits> played = guessesOfPosition(rows);
    const SecretSet set = idsOf(*m_game, m_coach->consistentSecrets(rows));
    QVERIFY(set.size() > 10);

    OptimumSearch search(*m_game);
    bool exact = false;
    const int least = search.solveExact(set, played, &exact);
    QVERIFY(exact);
    const int best = search.bestGuess(set);
    QVERIFY(best >= 0);

    int lowest = std::numeric_limits<int>::max();
    int ofBest = -1;
    for (int g = 0; g < m_game->guessCount(); ++g) {
        const std::vector<SecretSet> parts = search.split(set, g);
        int cost = int(set.size());
        bool tellsNothing = false;
        for (int code = 0; code < kMarkerCodes; ++code) {
            const SecretSet &part = parts[std::size_t(code)];
            if (code == m_game->winCode || part.empty())
                continue;
            tellsNothing = part.size() == set.size();
            std::vector<Digits> next = played;
            next.push_back(m_game->guesses[std::size_t(g)]);
            cost += search.solve(part, next, OptimumSearch::kUnsolvable);
        }
        if (tellsNothing)
            continue;
        lowest = std::min(lowest, cost);
        if (g == best)
            ofBest = cost;
    }
    QCOMPARE(lowest, least);
    QCOMPARE(ofBest, least);
}

// The guesses the search tries stand for every guess that tells something: each one splits the
// set into parts of the sizes some guess tried does. A symmetry taken where the position has
// none leaves out guesses that split it otherwise.
void TestOptimum::guessesTriedCoverEveryGuess_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<bool>("symmetric"); // some guesses are left out as alike
    QTest::newRow("no row") << QString() << true;
    QTest::newRow("two reds, alike backwards") << u"1234:rr"_s << true;
    QTest::newRow("green then red") << u"1234:gr"_s << true;
    QTest::newRow("red then green, then two greens") << u"1234:rg 5678:gg"_s << false;
    QTest::newRow("three rows") << u"1234:r 5678:rg 9156:rr"_s << false;
}

void TestOptimum::guessesTriedCoverEveryGuess()
{
    QFETCH(QString, position);
    QFETCH(bool, symmetric);
    const std::vector<PlayedRow> rows = positionOf(position);
    const SecretSet set = idsOf(*m_game, m_coach->consistentSecrets(rows));
    OptimumSearch search(*m_game);
    const auto sizes = [&](int guess) {
        std::vector<qsizetype> parts;
        for (const SecretSet &part : search.split(set, guess))
            parts.push_back(part.size());
        std::sort(parts.begin(), parts.end());
        return parts;
    };
    const std::vector<int> tried = search.rankedGuesses(set, guessesOfPosition(rows));
    std::set<std::vector<qsizetype>> splits;
    for (int g : tried)
        splits.insert(sizes(g));
    int tellSomething = 0;
    for (int g = 0; g < m_game->guessCount(); ++g) {
        const std::vector<qsizetype> parts = sizes(g);
        if (parts.back() == qsizetype(set.size()))
            continue;
        ++tellSomething;
        QVERIFY2(splits.count(parts), qPrintable(textOf(m_game->guesses[std::size_t(g)])));
    }
    QCOMPARE(int(tried.size()) < tellSomething, symmetric);
}

// The coach's own play: walked here against every secret with the row evaluation itself.
void TestOptimum::shippedStrategy()
{
    qint64 total = 0;
    int worst = 0;
    QList<qsizetype> byRows(11, 0);
    for (const Digits &secret : m_coach->allSecrets()) {
        const std::vector<Digits> play = m_strategy->play(secret);
        QVERIFY2(!play.empty() && play.back() == secret && play.size() <= 10,
                 qPrintable(textOf(secret)));
        // Every guess after the first is one the strategy makes in the position it leaves.
        std::vector<PlayedRow> position;
        for (const Digits &guess : play) {
            QCOMPARE(m_strategy->guessAfter(position), std::optional<Digits>(guess));
            position.push_back({guess, evaluateRow(secret, guess)});
        }
        // Read from the text alone, as the review window does, the play is the same.
        if (total % 7 == 0)
            QCOMPARE(Strategy::shippedPlay(secret), play);
        total += qint64(play.size());
        worst = std::max(worst, int(play.size()));
        ++byRows[qsizetype(play.size())];
    }
    while (byRows.size() > worst + 1)
        byRows.removeLast();
    byRows.removeFirst();

    // The figures the strategy was searched to: the fewest rows in all, proven so (its lower
    // bound, the least total no strategy can beat, is its own total).
    QCOMPARE(total, qint64(13803));
    QCOMPARE(worst, 6);
    QCOMPARE(byRows, (QList<qsizetype>{1, 17, 207, 1084, 1479, 236}));
    QCOMPARE(m_strategy->figures().totalRows, total);
    QCOMPARE(m_strategy->lowerBound(), qint64(13803));
    QVERIFY(m_strategy->proven());
    // Better than the greedy coach reading the markers in order, by counts or by order.
    QVERIFY(total < m_coach->greedyStrength().totalRows);
}

// The shipped file with one line changed: every figure of the header is checked against the
// walk, and a file that states one the walk does not give is refused, saying which.
void TestOptimum::strategyRead_data()
{
    QTest::addColumn<QString>("change"); // one line replaced: "from=>to"
    QTest::addColumn<QString>("error");  // a part of the reason given; empty: read
    QTest::newRow("as shipped") << QString() << QString();
    QTest::newRow("a total that is not walked") << u"total =>total 1"_s << u"header says"_s;
    QTest::newRow("a worst row that is not walked") << u"worst =>worst 9"_s << u"header says"_s;
    QTest::newRow("a lower bound above the total") << u"lower =>lower 99999"_s << u"header says"_s;
    QTest::newRow("the first guess missing") << u"node - =>"_s << u"no guess at -"_s;
    QTest::newRow("a line that is not one") << u"secrets =>secret"_s << u"cannot be read"_s;
    QTest::newRow("a secret missing") << u"secrets =>secrets 3023"_s << u"3023 secrets"_s;
    QTest::newRow("a part's rows altered")
        << u"part 13 =>part 13 60 184 183"_s << u"part 13: the header says 60 secrets and 184"_s;
    QTest::newRow("a part's secrets altered")
        << u"part 30 =>part 30 10 18 18"_s << u"part 30: the header says 10 secrets"_s;
    QTest::newRow("a part missing") << u"part 13 =>"_s << u"part 13 is missing"_s;
    QTest::newRow("a part the first guess does not make")
        << u"part 27 =>part 15 1 1 1"_s << u"part 15 that the first guess"_s;
    QTest::newRow("a part twice") << u"part 27 =>part 25 1 1 1"_s << u"cannot be read"_s;
    QTest::newRow("a part's bound above its rows")
        << u"part 13 =>part 13 60 183 184"_s << u"part 13: a lower bound above"_s;
    QTest::newRow("the bound not the sum of the parts'")
        << u"lower =>lower 13802"_s << u"lower bound 13802 is not"_s;
    QTest::newRow("a part's bound not in the sum")
        << u"part 13 =>part 13 60 183 182"_s
        << u"is not the secrets and the parts' bounds, 13802"_s;
}

void TestOptimum::strategyRead()
{
    QFETCH(QString, change);
    QFETCH(QString, error);
    const bool read = error.isEmpty();
    QFile file(buildPath(QUORVANE_STRATEGY_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!change.isEmpty()) {
        const QStringList fromTo = change.split(u"=>"_s);
        bool changed = false;
        for (QByteArray &line : lines)
            if (!changed && line.startsWith(fromTo[0].toLatin1())) {
                line = fromTo[1].toLatin1();
                changed = true;
            }
        QVERIFY(changed);
    }
    QString reason;
    const std::optional<Strategy> strategy = Strategy::parse(lines.join('\n'), &reason);
    QCOMPARE(strategy.has_value(), read);
    QVERIFY2(read ? reason.isEmpty() : reason.contains(error), qPrintable(reason));
}

// Sums of bounds stop at kUnsolvable: the parts a search limited in rows cannot solve are each
// kUnsolvable, 2^29, and four of them overflowed an int.
void TestOptimum::boundsSaturate_data()
{
    QTest::addColumn<QList<int>>("bounds");
    QTest::addColumn<int>("sum");
    constexpr int never = OptimumSearch::kUnsolvable;
    QTest::newRow("small") << QList<int>{12, 30, 7} << 49;
    QTest::newRow("up to kUnsolvable") << QList<int>{never - 5, 5} << never;
    QTest::newRow("one part that cannot be") << QList<int>{60, never, 3} << never;
    QTest::newRow("four parts that cannot be")
        << QList<int>{60, never, never, never, never} << never;
    QTest::newRow("26 parts that cannot be") << QList<int>(27, never) << never;
}

void TestOptimum::boundsSaturate()
{
    QFETCH(QList<int>, bounds);
    QFETCH(int, sum);
    int total = 0;
    for (int b : bounds)
        total = addBounds(total, b);
    QCOMPARE(total, sum);
}

// Searched within four more rows, green then red (240 secrets) meets guesses whose parts the
// table knows cannot be solved in the rows left, four and more of them: their bounds once
// overflowed the sum (a sanitizer build said so); the least within four rows is 822, two more
// than without a limit.
void TestOptimum::rowLimitedSearchSumsUnsolvableParts()
{
    const std::vector<PlayedRow> rows = positionOf(u"1234:gr"_s);
    const SecretSet set = idsOf(*m_game, m_coach->consistentSecrets(rows));
    OptimumSearch search(*m_game);
    QVERIFY(search.solve(set, guessesOfPosition(rows), 821, 4) >= 821);
    QCOMPARE(search.solve(set, guessesOfPosition(rows), 823, 4), 822);
}

// A search whose deadline has passed stops before it rates a guess; the quick strategy that
// stands in for it under a deadline marks no more secrets than it is given.
void TestOptimum::searchStopsAtItsDeadline_data()
{
    QTest::addColumn<QString>("position");
    QTest::newRow("one red, 720 secrets") << u"1234:r"_s;
    QTest::newRow("two reds, 840 secrets") << u"1234:rr"_s;
    QTest::newRow("no marker, 120 secrets") << u"1234:-"_s;
}

void TestOptimum::searchStopsAtItsDeadline()
{
    QFETCH(QString, position);
    const std::vector<PlayedRow> rows = positionOf(position);
    const SecretSet set = idsOf(*m_game, m_coach->consistentSecrets(rows));
    OptimumSearch search(*m_game);
    search.setDeadline(QDeadlineTimer(0));
    bool exact = true;
    const int lower = search.solveExact(set, guessesOfPosition(rows), &exact);
    QVERIFY(!exact);
    QVERIFY(search.stopped());
    QCOMPARE(lower, search.sizeBound(int(set.size())));
    QCOMPARE(search.stats().nodes, 0);
    QCOMPARE(search.stats().rated, 0);

    qint64 work = 2 * qint64(set.size()); // two guesses rated at the set, then first secrets
    const int quick = search.quickCost(set, guessesOfPosition(rows), &work);
    QCOMPARE(search.stats().rated, 2);
    QVERIFY(work >= 0);
    QVERIFY(quick >= lower); // a strategy all the same
}

// The rows to expect a row of the review shows: the coach's from the shipped strategy where it
// knows the position (rows 1 and 2, under any relabelling of the digits), else searched; the
// player's from the least of every set its guess leaves. Each checked by a search of its own.
void TestOptimum::verdicts_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("guess");
    QTest::newRow("row 2, the strategy's own first guess") << u"1234:-"_s << u"5678"_s;
    QTest::newRow("row 2 after another first guess") << u"9185:-"_s << u"2346"_s;
    QTest::newRow("row 2, relabelled, 20 secrets") << u"5384:ggr"_s << u"5381"_s;
    QTest::newRow("row 3") << u"1234:rg 5678:gr"_s << u"3684"_s;
    QTest::newRow("row 3, a repeated digit") << u"1234:rg 5678:gr"_s << u"3366"_s;
    QTest::newRow("row 3, a digit the board does not have") << u"1234:rg 5678:gr"_s << u"0684"_s;
}

void TestOptimum::verdicts()
{
    QFETCH(QString, position);
    QFETCH(QString, guess);
    const std::vector<PlayedRow> rows = positionOf(position);
    Analyst analyst(*m_strategy);
    const RowVerdict verdict =
        analyst.verdict(rows, digitsOf(guess), QDeadlineTimer(QDeadlineTimer::Forever));

    const qsizetype secrets = m_coach->consistentCount(rows);
    const bool partProven = [&] {
        if (rows.size() != 1)
            return true;
        const Strategy::Part part =
            m_strategy->parts().value(markerCode(rows[0].markers, Marking::Ordered));
        return part.rows == part.lower;
    }();
    QCOMPARE(verdict.coach.proven, partProven);
    if (partProven) {
        QCOMPARE(verdict.coach.rows, analyst.leastRows(rows).rows);
        QVERIFY(verdict.player.proven);
        QVERIFY(verdict.cost() >= -1e-9);
    }
    // The coach's guess does what it says, and the player's guess as much as it says.
    OptimumSearch search(*m_game);
    const auto after = [&](const Digits &g) {
        std::vector<PlayedRow> next = rows;
        qint64 cost = secrets;
        for (const SplitPart &part : m_coach->split(rows, g)) {
            if (part.markers ==
                RowMarkers{Marker::InPlace, Marker::InPlace, Marker::InPlace, Marker::InPlace})
                continue;
            next.push_back({g, part.markers});
            cost += qint64(std::llround(analyst.leastRows(next).rows * double(part.secrets)));
            next.pop_back();
        }
        return double(cost) / double(secrets);
    };
    if (verdict.coach.proven)
        QCOMPARE(after(verdict.coachGuess), verdict.coach.rows);
    QCOMPARE(after(digitsOf(guess)), verdict.player.rows);
}

// Without time to search, a position of many secrets gets a quick strategy's figures, an upper
// bound of the least, said not to be proven.
void TestOptimum::verdictStopsAtItsDeadline()
{
    Analyst analyst(*m_strategy);
    // 1111 leaves parts of 336, 1008 and 1680 secrets, far beyond a search in no time.
    const RowVerdict verdict = analyst.verdict({}, {1, 1, 1, 1}, QDeadlineTimer(0));
    QVERIFY(!verdict.player.proven);
    QVERIFY(verdict.player.rows > verdict.coach.rows);
    QCOMPARE(verdict.coachGuess, m_strategy->guessAfter({}).value());
    // Past its deadline no set is searched, and the quick strategies stay within their work.
    QCOMPARE(analyst.searchStats().nodes, 0);
    QVERIFY(analyst.searchStats().marked <= OptimumSearch::kQuickWork);
}

// The guesses of every set of three secrets or more shared between four threads: the least cost
// is the serial search's and the brute force's, and the guess kept reaches it.
void TestOptimum::parallelSearchGivesSerialFigures_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<bool>("bruteForce");
    QTest::newRow("1234 deranged, 9 secrets") << u"1234:rrrr"_s << true;
    QTest::newRow("three rows, 7 secrets") << u"1234:r 5678:rgr 3879:rr"_s << true;
    // The brute force takes long here under the sanitizers: the serial search is checked
    // against it above.
    QTest::newRow("markers not alike backwards, 12 secrets") << u"1234:gr 5678:gg"_s << false;
    QTest::newRow("three greens, 20 secrets") << u"1234:ggg"_s << false;
    QTest::newRow("no marker, 120 secrets") << u"1234:-"_s << false;
    QTest::newRow("one green, 240 secrets") << u"1234:g"_s << false;
}

void TestOptimum::parallelSearchGivesSerialFigures()
{
    QFETCH(QString, position);
    QFETCH(bool, bruteForce);
    const std::vector<PlayedRow> rows = positionOf(position);
    const std::vector<Digits> played = guessesOfPosition(rows);
    const std::vector<Digits> secrets = m_coach->consistentSecrets(rows);
    const SecretSet set = idsOf(*m_game, secrets);

    OptimumSearch serial(*m_game);
    bool exact = false;
    const int least = serial.solveExact(set, played, &exact);
    QVERIFY(exact);
    if (bruteForce)
        QCOMPARE(least, BruteForce(m_coach->allSecrets()).cost(secrets));

    OptimumSearch parallel(*m_game);
    parallel.setThreads(4, 3);
    exact = false;
    QCOMPARE(parallel.solveExact(set, played, &exact), least);
    QVERIFY(exact);
    // A cut below the least is a lower bound, no more than the least.
    OptimumSearch cut(*m_game);
    cut.setThreads(4, 3);
    const int bound = cut.solve(set, played, least - 1);
    QVERIFY(bound >= least - 1 && bound <= least);

    const int guess = parallel.bestGuess(set);
    QVERIFY(guess >= 0);
    std::vector<Digits> next = played;
    next.push_back(m_game->guesses[std::size_t(guess)]);
    int cost = int(set.size());
    const std::vector<SecretSet> parts = serial.split(set, guess);
    for (int code = 0; code < kMarkerCodes; ++code)
        if (code != m_game->winCode)
            cost += serial.solveExact(parts[std::size_t(code)], next);
    QCOMPARE(cost, least);
}

// Two searches, each on threads of its own, solve sets on one table at once: each gets the
// least the other would have found alone.
void TestOptimum::searchesShareOneTable()
{
    const auto table = std::make_shared<SolvedTable>();
    const std::vector<PlayedRow> rowsA = positionOf(u"1234:g"_s), rowsB = positionOf(u"1234:-"_s);
    const SecretSet a = idsOf(*m_game, m_coach->consistentSecrets(rowsA));
    const SecretSet b = idsOf(*m_game, m_coach->consistentSecrets(rowsB));
    int costA = 0, costB = 0;
    std::thread other([&] {
        OptimumSearch search(*m_game, table);
        search.setThreads(2, 3);
        costA = search.solveExact(a, guessesOfPosition(rowsA));
    });
    OptimumSearch search(*m_game, table);
    search.setThreads(2, 3);
    costB = search.solveExact(b, guessesOfPosition(rowsB));
    other.join();
    // The least of each part, as the strategy's header states them.
    QCOMPARE(costA, 806);
    QCOMPARE(costB, 375);
    QCOMPARE(search.solveExact(a, guessesOfPosition(rowsA)), 806);
    QVERIFY(search.bestGuess(a) >= 0);
}

// Past its deadline every thread of a set shared between them stops, and the search says it did;
// a cancel asked before it starts stops it before it searches a set.
void TestOptimum::sharedSearchStopsEveryThread()
{
    const std::vector<PlayedRow> rows = positionOf(u"1234:r"_s);
    const SecretSet set = idsOf(*m_game, m_coach->consistentSecrets(rows));
    OptimumSearch search(*m_game);
    search.setThreads(4);
    search.setDeadline(QDeadlineTimer(200));
    bool exact = true;
    const int lower = search.solveExact(set, guessesOfPosition(rows), &exact);
    QVERIFY(!exact);
    QVERIFY(search.stopped());
    QVERIFY(lower >= search.sizeBound(int(set.size())));
    QVERIFY(lower <= 2759); // its least

    const std::atomic<bool> cancel{true};
    OptimumSearch cancelled(*m_game);
    cancelled.setThreads(4);
    cancelled.setCancel(&cancel);
    QCOMPARE(cancelled.solveExact(set, guessesOfPosition(rows), &exact),
             search.sizeBound(int(set.size())));
    QVERIFY(!exact);
    QVERIFY(cancelled.stopped());
    QCOMPARE(cancelled.stats().nodes, 0);
}

// Where several guesses reach a set's least, the search keeps the same one however it went: on
// one thread or on four (every set of three secrets or more shared between them, so that which
// thread finishes first varies), on a table of its own or on one that searches of other sets
// filled first (so that bounds from the table reorder the guesses), each several times. So does
// every set below it, down to the last row: the whole play kept is the same. Every figure here
// is proven: the searches have no deadline.
void TestOptimum::tiedGuessesKeptAlike_data()
{
    QTest::addColumn<QString>("position");
    QTest::newRow("three greens, 20 secrets") << u"1234:ggg"_s;
    QTest::newRow("row 3 of a review, 24 secrets") << u"1234:rg 5678:gr"_s;
    QTest::newRow("alike backwards, 42 secrets") << u"1234:rr 5678:gg"_s;
    QTest::newRow("four rows, 13 secrets") << u"1234:r 5678:rg 9156:rr 2345:r"_s;
}

void TestOptimum::tiedGuessesKeptAlike()
{
    QFETCH(QString, position);
    const std::vector<PlayedRow> rows = positionOf(position);
    const std::vector<Digits> played = guessesOfPosition(rows);
    const SecretSet set = idsOf(*m_game, m_coach->consistentSecrets(rows));

    OptimumSearch first(*m_game);
    bool exact = false;
    const int least = first.solveExact(set, played, &exact);
    QVERIFY(exact);
    const int kept = first.bestGuess(set);
    QStringList play;
    keptPlay(first, *m_game, set, &play);
    QVERIFY(!play.contains(u"?"_s));
    // The guess kept reaches the least, and so do others: up to three of them, in the order of
    // digits.
    QCOMPARE(costAfterGuess(first, *m_game, set, played, kept), least);
    std::vector<int> tied;
    for (int g = 0; g < m_game->guessCount() && tied.size() < 3; ++g)
        if (g != kept && costAfterGuess(first, *m_game, set, played, g) == least)
            tied.push_back(g);
    QVERIFY2(!tied.empty(), "no other guess ties at the least");

    for (const int threads : {1, 4}) {
        for (const bool filled : {false, true}) {
            for (int run = 0; run < 3; ++run) {
                OptimumSearch search(*m_game);
                if (threads > 1)
                    search.setThreads(threads, 3);
                // The parts the other guesses that tie leave, solved first.
                if (filled)
                    for (const int g : tied)
                        costAfterGuess(search, *m_game, set, played, g);
                exact = false;
                QCOMPARE(search.solveExact(set, played, &exact), least);
                QVERIFY(exact);
                QCOMPARE(textOf(m_game->guesses[std::size_t(search.bestGuess(set))]),
                         textOf(m_game->guesses[std::size_t(kept)]));
                QStringList again;
                keptPlay(search, *m_game, set, &again);
                QCOMPARE(again, play);
            }
        }
    }
}

// The review's rows of a game, one verdict after another on one analyst as the review makes
// them, on one thread and on four, several times each: the same coach's guesses and the same
// figures, every one proven. The rows from row 3 on, which are searched; each of these games
// reaches a position where guesses tie at the least.
void TestOptimum::reviewAlikeOnAnyThreads_data()
{
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("guesses");
    QTest::newRow("a possible secret each row") << u"5384"_s << u"1234 5678 3684 5384"_s;
    QTest::newRow("a repeated digit, then a guess of its own")
        << u"4628"_s << u"1234 5678 2266 4218 4628"_s;
}

void TestOptimum::reviewAlikeOnAnyThreads()
{
    QFETCH(QString, secret);
    QFETCH(QString, guesses);
    std::vector<PlayedRow> game;
    for (const Digits &guess : guessesOf(guesses))
        game.push_back({guess, evaluateRow(digitsOf(secret), guess)});
    const auto cleanup = qScopeGuard([] { OptimumSearch::setPlayThreads(0); });
    QStringList first;
    for (const int threads : {1, 4}) {
        OptimumSearch::setPlayThreads(threads);
        for (int run = 0; run < 3; ++run) {
            Analyst analyst(*m_strategy);
            QStringList review;
            for (std::size_t row = 2; row < game.size(); ++row) {
                const std::vector<PlayedRow> position(game.begin(), game.begin() + qsizetype(row));
                const RowVerdict verdict = analyst.verdict(position, game[row].guess,
                                                           QDeadlineTimer(QDeadlineTimer::Forever));
                QVERIFY(verdict.coach.proven);
                QVERIFY(verdict.player.proven);
                review << u"%1 %2 %3"_s.arg(textOf(verdict.coachGuess))
                              .arg(verdict.coach.rows, 0, 'g', 17)
                              .arg(verdict.player.rows, 0, 'g', 17);
            }
            if (first.isEmpty())
                first = review;
            QCOMPARE(review, first);
        }
    }
}

// What the table is told only adds to what it knew, whatever order it is told in.
void TestOptimum::tableKeepsWhatIsKnown_data()
{
    QTest::addColumn<QList<int>>("stores"); // bound, guess (-1: a lower bound only), ...
    QTest::addColumn<int>("bound");
    QTest::addColumn<bool>("exact");
    QTest::newRow("a bound rises") << QList<int>{40, -1, 45, -1} << 45 << false;
    QTest::newRow("a bound does not fall") << QList<int>{45, -1, 40, -1} << 45 << false;
    QTest::newRow("a cost replaces a bound") << QList<int>{40, -1, 47, 3} << 47 << true;
    QTest::newRow("a cost stays") << QList<int>{47, 3, 50, -1, 49, 5} << 47 << true;
}

void TestOptimum::tableKeepsWhatIsKnown()
{
    QFETCH(QList<int>, stores);
    QFETCH(int, bound);
    QFETCH(bool, exact);
    SolvedTable table;
    const SolvedTable::Key key{7, 11};
    for (qsizetype i = 0; i + 1 < stores.size(); i += 2)
        table.store(key, {stores[i], stores[i + 1], stores[i + 1] >= 0});
    const std::optional<SolvedTable::Entry> entry = table.find(key);
    QVERIFY(entry.has_value());
    QCOMPARE(entry->bound, bound);
    QCOMPARE(entry->exact, exact);
    QCOMPARE(table.size(), 1);
    QVERIFY(!table.find({7, 12}).has_value());
}

QUORVANE_GUILESS_TEST_MAIN(TestOptimum)
#include "tst_optimum.moc"
