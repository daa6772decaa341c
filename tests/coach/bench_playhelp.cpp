// bench_playhelp.cpp: help during a game against its budget: the time of the count, the list and
// the hint (in both modes) at every row of many games, each call on a help made for it, as a
// window's first use makes it; the first call of the run apart. Games of the shipped strategy,
// of hard mode's hints, of random secrets still possible, of random guesses of four different
// digits and of random guesses that may repeat a digit. QUORVANE_BENCH_GAMES sets how many of
// each (40 unless told). Printed, not judged.
#include "coach/duringplay.h"
#include "coach/strategy.h"
#include "coachtestdata.h"
#include "state/gamerecord.h"
#include "testhome.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using namespace quorvane;
using namespace quorvane::test;

namespace {

enum class Player { Strategy, HardHints, Possible, Different, Repeats };

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(p * double(values.size())))];
}

// Milliseconds of `call` on a help made for it, the making included.
double timed(const std::function<void(const PlayHelp &)> &call)
{
    QElapsedTimer clock;
    clock.start();
    const PlayHelp help;
    call(help);
    return double(clock.nsecsElapsed()) / 1e6;
}

struct Times
{
    std::vector<double> count, list, hint, hardHint;
    int positions = 0, fromStrategy = 0, fewestRows = 0, greedy = 0, cutOff = 0;
};

} // namespace

class BenchPlayHelp : public QObject
{
    Q_OBJECT

private slots:
    void firstCallOfTheRun();
    void manyGames_data();
    void manyGames();
};

// Nothing of the coach made yet in this process: the help made and asked for a hint after rows
// that leave the search some work, then for the rest; and, for scale, the whole strategy read as
// Strategy::shipped() reads it, which the help does not do.
void BenchPlayHelp::firstCallOfTheRun()
{
    const std::vector<PlayedRow> position = positionOf(u"1122:rr 3344:g"_s);
    QElapsedTimer clock;
    clock.start();
    const PlayHelp help;
    const std::optional<Hint> hint = help.hint(position, false);
    const double first = double(clock.nsecsElapsed()) / 1e6;
    QVERIFY(hint);
    const auto ms = [&clock](const std::function<void()> &call) {
        clock.restart();
        call();
        return double(clock.nsecsElapsed()) / 1e6;
    };
    qsizetype count = 0;
    const double counting = ms([&] { count = help.possibleCount(position); });
    const double listing =
        ms([&] { QCOMPARE(qsizetype(help.possibleSecrets(position).size()), count); });
    const double hard = ms([&] { QVERIFY(help.hint(position, true)); });
    const double strategy = ms([] { QVERIFY(Strategy::shipped().figures().totalRows > 0); });
    qInfo("first use in the run, after 1122 and 3344 (%lld secrets): the help made and its hint "
          "%.2f ms (%s); then the count %.3f ms, the list %.3f ms, hard mode's hint %.2f ms; "
          "the whole strategy read %.2f ms",
          qlonglong(count), first, hint->fewestRows ? "the fewest rows" : "greedy", counting,
          listing, hard, strategy);
}

void BenchPlayHelp::manyGames_data()
{
    QTest::addColumn<Player>("player");
    QTest::newRow("the shipped strategy") << Player::Strategy;
    QTest::newRow("hard mode's hints") << Player::HardHints;
    QTest::newRow("a random secret still possible") << Player::Possible;
    QTest::newRow("random, four different digits") << Player::Different;
    QTest::newRow("random, digits may repeat") << Player::Repeats;
}

// Every position of each game, from before row 1 to after its last row: the count, the list (as
// asked for at any size, though a window lists 20 at most), the hint and hard mode's hint.
void BenchPlayHelp::manyGames()
{
    QFETCH(Player, player);
    const int games = qEnvironmentVariableIsSet("QUORVANE_BENCH_GAMES")
                          ? qEnvironmentVariableIntValue("QUORVANE_BENCH_GAMES")
                          : 40;
    const PlayHelp kept;
    const std::vector<Digits> &all = kept.coach().allSecrets();
    QRandomGenerator random(quint32(player) * 7919u + 11u);
    Times times;
    for (int g = 0; g < games; ++g) {
        const Digits secret = all[random.bounded(quint32(all.size()))];
        const std::vector<Digits> strategyPlay = Strategy::shippedPlay(secret);
        std::vector<PlayedRow> position;
        for (;;) {
            qsizetype count = 0;
            std::vector<Digits> possible;
            std::optional<Hint> hint, hardHint;
            times.count.push_back(
                timed([&](const PlayHelp &help) { count = help.possibleCount(position); }));
            times.list.push_back(
                timed([&](const PlayHelp &help) { possible = help.possibleSecrets(position); }));
            times.hint.push_back(
                timed([&](const PlayHelp &help) { hint = help.hint(position, false); }));
            times.hardHint.push_back(
                timed([&](const PlayHelp &help) { hardHint = help.hint(position, true); }));
            QCOMPARE(qsizetype(possible.size()), count);
            QVERIFY(hint && hardHint);
            ++times.positions;
            for (const bool hard : {false, true}) {
                const Hint &h = hard ? *hardHint : *hint;
                times.fromStrategy += h.fromStrategy;
                times.fewestRows += h.fewestRows;
                if (!h.fromStrategy && !h.fewestRows && count > 1) {
                    ++times.greedy;
                    times.cutOff +=
                        count <= (hard ? PlayHelp::kSearchSecretsHard : PlayHelp::kSearchSecrets);
                }
            }
            if (!position.empty() && position.back().guess == secret)
                break;
            if (position.size() == std::size_t(kBoardRows))
                break;

            Digits guess{};
            switch (player) {
            case Player::Strategy:
                guess = strategyPlay[position.size()];
                break;
            case Player::HardHints:
                guess = hardHint->guess;
                break;
            case Player::Possible:
                guess = possible[random.bounded(quint32(possible.size()))];
                break;
            case Player::Different:
                guess = all[random.bounded(quint32(all.size()))];
                break;
            case Player::Repeats:
                for (qint16 &d : guess)
                    d = qint16(random.bounded(1, 10));
                break;
            }
            position.push_back({guess, evaluateRow(secret, guess)});
        }
    }
    const auto line = [](const char *what, const std::vector<double> &ms) {
        qInfo("  %-18s median %6.3f ms, 99th percentile %6.3f ms, worst %6.3f ms", what,
              percentile(ms, 0.5), percentile(ms, 0.99), percentile(ms, 1.0));
    };
    qInfo("%d games, %d positions", games, times.positions);
    line("count", times.count);
    line("list", times.list);
    line("hint", times.hint);
    line("hard mode's hint", times.hardHint);
    qInfo("  hints (both modes): %d the strategy's, %d of the fewest rows, %d greedy (%d of them "
          "where the search was cut off)",
          times.fromStrategy, times.fewestRows, times.greedy, times.cutOff);
}

QUORVANE_GUILESS_TEST_MAIN(BenchPlayHelp)
#include "bench_playhelp.moc"
