// optimum.cpp: the play that needs the fewest rows, searched for and written as a strategy.
//
//   quorvane_optimum search GAME [options]   search GAME and print its figures
//       GAME: board (the game: digits 1 to 9, markers in order), board-counts (the same read
//             by counts), classic (digits 0 to 9, counts) or colours (6 colours, 4 pegs,
//             repeats allowed, black and white pegs)
//       --repeats          guesses may repeat a digit (board and classic)
//       --seconds N        give each part of the first guess at most N seconds (default: no limit)
//       --fewest-worst     among the strategies of the least total, look for the smallest worst
//       --parts A,B,...    only these parts of the first guess (by their marker codes)
//       --lower A=L,...    part A's least is known to be at least L (from an earlier run):
//                          the search's budgets start there
//       --then A=GUESS     part A's strategy, when not proven, starts with GUESS
//       --worst W          in those strategies, a set solved below the first guess takes at
//                          most W rows in all where it can at its least cost
//       --tries K          a part not proven in time: its strategy is the least of the K
//                          guesses of the best bounds, each followed by the parts searched
//                          (after the first, for half the part's time at most)
//       --write FILE       write the strategy found (board games only)
//       --threads N        search on N threads (default: one for each core): the parts side by
//                          side, then each part of 400 secrets or more on all of them; the
//                          guesses of a set of 20 secrets or more are shared out between the
//                          threads free
//       --share-from N     share out the guesses of sets of N secrets or more instead
//       --first GUESS      only this first guess (the first of its family, as 1234 or 1123)
//       --table M          keep up to M million sets in the table (default 8, some 0.7 GiB)
//       --checkpoint FILE  keep what is proven in FILE (checkpoint.h): every
//                          --checkpoint-seconds S (default 600), at the end, and on SIGTERM or
//                          SIGINT, after which the run stops (exit status 3)
//       --resume FILE      go on from a checkpoint of the same search
//   quorvane_optimum check FILE              walk a written strategy against every secret and
//                                            check the figures its header states
//
// The search is the coach's (coach/optimum.h); this tool splits the secrets by the first guess
// (every first guess is alike under the relabelling of the digits, as are the few families of a
// game that allows repeats), solves each part on its own, says how far it got, and puts the
// strategy together.
#include "coach/optimum.h"
#include "checkpoint.h"
#include "coach/strategy.h"
#include "coach/symmetry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <map>
#include <mutex>
#include <thread>

#include <time.h>

using namespace quorvane;

namespace {

QTextStream out(stdout);

// Mastermind-like: every code of four pegs of six colours, marked by black pegs (right colour in
// the right place) and white pegs (right colour elsewhere, each peg counted once).
CodeGame colourGame()
{
    CodeGame game;
    game.alphabet = {0, 1, 2, 3, 4, 5};
    for (qint16 a = 0; a < 6; ++a)
        for (qint16 b = 0; b < 6; ++b)
            for (qint16 c = 0; c < 6; ++c)
                for (qint16 d = 0; d < 6; ++d)
                    game.secrets.push_back({a, b, c, d});
    game.guesses = game.secrets;
    const std::size_t n = game.secrets.size();
    game.markers.resize(n * n);
    for (std::size_t g = 0; g < n; ++g)
        for (std::size_t s = 0; s < n; ++s) {
            const Digits &x = game.guesses[g], &y = game.secrets[s];
            int black = 0, common = 0;
            std::array<int, 6> cx{}, cy{};
            for (std::size_t i = 0; i < 4; ++i) {
                black += x[i] == y[i];
                ++cx[std::size_t(x[i])];
                ++cy[std::size_t(y[i])];
            }
            for (std::size_t c = 0; c < 6; ++c)
                common += std::min(cx[c], cy[c]);
            game.markers[g * n + s] = quint8(black * 5 + common - black);
        }
    game.winCode = 20;
    game.parts = 13;
    game.placesExchange = true;
    for (std::size_t i = 0; i < n; ++i) {
        game.guessOfSecret.push_back(int(i));
        game.secretOfGuess.push_back(int(i));
    }
    return game;
}

QString digitsText(const Digits &d)
{
    return QStringLiteral("%1%2%3%4").arg(d[0]).arg(d[1]).arg(d[2]).arg(d[3]);
}

// The CPU time the process has had, in seconds: on a shared machine the wall clock says little.
double cpuSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

// The CPU time of the calling thread, in seconds.
double threadCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

struct Part
{
    int code = 0;
    SecretSet set;
    int cost = 0;  // exact, or the upper bound of the strategy written
    int lower = 0; // proven
    bool exact = false;
    int rows = 0;                    // the most rows the strategy written takes
    bool limited = false;            // searched within those rows
    std::map<QString, Digits> nodes; // the strategy found, when not proven
    double seconds = 0;
};

// The guess the search found best for `set`, searched again when the table forgot it.
int bestOf(OptimumSearch &search, const CodeGame &game, const SecretSet &set,
           const std::vector<Digits> &played, int rows)
{
    if (set.size() <= 2)
        return game.guessOfSecret[set.front()];
    int guess = search.bestGuess(set, rows);
    if (guess < 0) {
        const int cost = search.solveExact(set, played, nullptr, rows);
        Q_UNUSED(cost);
        guess = search.bestGuess(set, rows);
    }
    return guess;
}

// The most rows the strategy found for `set` takes.
int depthOf(OptimumSearch &search, const CodeGame &game, const SecretSet &set,
            std::vector<Digits> played, int rows)
{
    if (set.empty())
        return 0;
    const int guess = bestOf(search, game, set, played, rows);
    played.push_back(game.guesses[std::size_t(guess)]);
    int depth = 1;
    const std::vector<SecretSet> parts = search.split(set, guess);
    for (int code = 0; code < kMarkerCodes; ++code)
        if (code != game.winCode)
            depth = std::max(depth, 1 + depthOf(search, game, parts[std::size_t(code)], played,
                                                rows == OptimumSearch::kNoLimit ? rows : rows - 1));
    return depth;
}

// The strategy below `set` as nodes: path (marker codes from the first guess) -> guess.
void collect(OptimumSearch &search, const CodeGame &game, const SecretSet &set,
             std::vector<Digits> played, const QString &path, int rows, bool exact,
             std::map<QString, Digits> &nodes)
{
    if (set.empty())
        return;
    int guess = -1;
    if (set.size() <= 2) {
        guess = game.guessOfSecret[set.front()];
    } else if (exact) {
        guess = bestOf(search, game, set, played, rows);
    }
    if (guess < 0)
        guess = search.quickGuess(set, played);
    const Digits &g = game.guesses[std::size_t(guess)];
    nodes[path] = g;
    played.push_back(g);
    const std::vector<SecretSet> parts = search.split(set, guess);
    for (int code = 0; code < kMarkerCodes; ++code)
        if (code != game.winCode)
            collect(search, game, parts[std::size_t(code)], played,
                    path == QLatin1String("-") ? QString::number(code)
                                               : path + u'.' + QString::number(code),
                    rows == OptimumSearch::kNoLimit ? rows : rows - 1, exact, nodes);
}

int treeAfter(OptimumSearch &search, const CodeGame &game, const SecretSet &set, int guess,
              std::vector<Digits> played, const QString &path, double seconds, int rows,
              std::map<QString, Digits> &nodes);

// A strategy for a set the search could not prove in time: the guess with the smallest bound,
// and below it each part searched again within the same time, or treated alike. `rows`: the
// rows a set solved exactly should take at most, where its least cost allows (or kNoLimit).
int heuristicTree(OptimumSearch &search, const CodeGame &game, const SecretSet &set,
                  const std::vector<Digits> &played, const QString &path, double seconds, int rows,
                  std::map<QString, Digits> &nodes)
{
    if (set.empty())
        return 0;
    if (set.size() > 2) {
        // Below the first guess each part gets a tenth of the time, a minute at most.
        bool exact = false;
        const double partSeconds = std::min(60.0, seconds / 10);
        search.setDeadline(seconds < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                       : QDeadlineTimer(qint64(partSeconds * 1000)));
        const int cost = search.solveExact(set, played, &exact);
        search.setDeadline(QDeadlineTimer::Forever);
        if (exact) {
            int limit = OptimumSearch::kNoLimit;
            if (rows != OptimumSearch::kNoLimit &&
                depthOf(search, game, set, played, OptimumSearch::kNoLimit) > rows) {
                search.setDeadline(seconds < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                               : QDeadlineTimer(qint64(partSeconds * 1000)));
                if (search.solve(set, played, cost + 1, rows) == cost && !search.stopped())
                    limit = rows;
                search.setDeadline(QDeadlineTimer::Forever);
            }
            collect(search, game, set, played, path, limit, true, nodes);
            return cost;
        }
    }
    const int guess =
        set.size() <= 2 ? game.guessOfSecret[set.front()] : search.quickGuess(set, played);
    return treeAfter(search, game, set, guess, played, path, seconds, rows, nodes);
}

// The strategy that plays `guess` at `set`, and below it as heuristicTree().
int treeAfter(OptimumSearch &search, const CodeGame &game, const SecretSet &set, int guess,
              std::vector<Digits> played, const QString &path, double seconds, int rows,
              std::map<QString, Digits> &nodes)
{
    nodes[path] = game.guesses[std::size_t(guess)];
    played.push_back(game.guesses[std::size_t(guess)]);
    int cost = int(set.size());
    const std::vector<SecretSet> parts = search.split(set, guess);
    for (int code = 0; code < kMarkerCodes; ++code)
        if (code != game.winCode)
            cost += heuristicTree(search, game, parts[std::size_t(code)], played,
                                  path + u'.' + QString::number(code), seconds,
                                  rows == OptimumSearch::kNoLimit ? rows : rows - 1, nodes);
    return cost;
}

// The options of a search that apply to every part.
struct PartOptions
{
    double seconds = -1;
    int tries = 1;
    int worst = 0;
    std::map<int, int> thenGuess;    // part -> the guess its strategy starts with
    std::map<int, int> provenBefore; // part -> a lower bound proven before
};

// Set by SIGTERM (and SIGINT) when a checkpoint is kept: every search stops, the checkpoint is
// written, and the run ends.
std::atomic<bool> g_stop{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void onStop(int)
{
    g_stop.store(true);
}

std::mutex g_outLock;
std::atomic<qint64> g_nodes{0}; // the sets searched by the parts' searches

void print(const QString &text)
{
    const std::lock_guard<std::mutex> guard(g_outLock);
    out << text << Qt::flush;
}

// Solves one part of a first guess with `search`, as far as the options let it, and says so.
// False when the run was stopped before the part was done: nothing of it is kept but what the
// table learnt.
bool solvePart(OptimumSearch &search, const CodeGame &game, Part &part,
               const std::vector<Digits> &played, const PartOptions &options, int proven,
               int threads)
{
    const double seconds = options.seconds;
    QString text;
    QTextStream log(&text);
    QElapsedTimer partClock;
    partClock.start();
    // The CPU time of every thread while a part has them all, else of the part's own thread.
    const double partCpu = threads > 1 ? cpuSeconds() : threadCpuSeconds();
    const qint64 nodesBefore = search.stats().nodes;
    search.setDeadline(seconds < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                   : QDeadlineTimer(qint64(seconds * 1000)));
    part.lower = search.solveExact(part.set, played, &part.exact, OptimumSearch::kNoLimit, proven);
    search.setDeadline(QDeadlineTimer::Forever);
    if (g_stop)
        return false;
    part.cost = part.lower;
    if (!part.exact) {
        // The strategy: each of the `tries` guesses of the best bounds, the parts it leaves
        // searched as heuristicTree() does; the least of them.
        std::vector<int> ranked = search.rankedGuesses(part.set, played);
        if (const auto given = options.thenGuess.find(part.code); given != options.thenGuess.end())
            ranked.assign(1, given->second);
        part.cost = OptimumSearch::kUnsolvable;
        // After the first, tries go on for half the part's time at most.
        QElapsedTimer triesClock;
        triesClock.start();
        for (std::size_t k = 0; k < ranked.size() && k < std::size_t(options.tries); ++k) {
            if (k > 0 && seconds >= 0 && triesClock.elapsed() > qint64(seconds * 500))
                break;
            const double triedCpu = threadCpuSeconds();
            std::map<QString, Digits> nodes;
            const int cost = treeAfter(
                search, game, part.set, ranked[k], played, QString::number(part.code), seconds,
                options.worst > 1 ? options.worst - 1 : OptimumSearch::kNoLimit, nodes);
            if (g_stop)
                return false;
            if (options.tries > 1)
                log << "    part " << part.code << " then "
                    << digitsText(game.guesses[std::size_t(ranked[k])]) << ": " << cost << "  ["
                    << threadCpuSeconds() - triedCpu << " s CPU]" << Qt::endl;
            if (cost < part.cost) {
                part.cost = cost;
                part.nodes = std::move(nodes);
            }
        }
    }
    part.seconds = double(partClock.elapsed()) / 1000.0;
    const OptimumSearch::Stats stats = search.stats();
    g_nodes += stats.nodes - nodesBefore;
    log << "  part " << part.code << " (" << part.set.size()
        << " secrets): " << (part.exact ? "least cost " : "not proven, strategy ") << part.cost;
    if (!part.exact)
        log << ", lower bound " << part.lower;
    log << "  [" << part.seconds << " s, "
        << (threads > 1 ? cpuSeconds() : threadCpuSeconds()) - partCpu
        << (threads > 1 ? QStringLiteral(" s CPU on %1 threads, ").arg(threads)
                        : QStringLiteral(" s CPU on its thread, "))
        << stats.nodes - nodesBefore << " sets searched, " << stats.entries
        << " in the table, peak " << peakKilobytes() / 1024 << " MiB]" << Qt::endl;
    log.flush();
    print(text);
    return true;
}

int runSearch(const QStringList &args)
{
    if (args.isEmpty()) {
        std::fputs("search: which game?\n", stderr);
        return 2;
    }
    const QString name = args.front();
    const bool repeats = args.contains(QStringLiteral("--repeats"));
    const bool fewestWorst = args.contains(QStringLiteral("--fewest-worst"));
    PartOptions options;
    std::map<int, Digits> thenDigits; // part -> the guess its strategy starts with
    QString writeTo, checkpointTo, resumeFrom;
    double checkpointSeconds = 600;
    int threadCount = std::max(1, int(std::thread::hardware_concurrency()));
    int shareFrom = OptimumSearch::kShareFrom;
    double tableMillions = 8; // about 90 bytes each
    std::optional<Digits> firstGiven;
    std::vector<int> only;
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--seconds"))
            options.seconds = args[i + 1].toDouble();
        else if (args[i] == QLatin1String("--lower"))
            for (const QString &p : args[i + 1].split(u','))
                options.provenBefore[p.section(u'=', 0, 0).toInt()] = p.section(u'=', 1, 1).toInt();
        else if (args[i] == QLatin1String("--then"))
            for (const QString &p : args[i + 1].split(u',')) {
                const QString digits = p.section(u'=', 1, 1);
                Digits guess{};
                for (qsizetype k = 0; k < 4 && k < digits.size(); ++k)
                    guess[std::size_t(k)] = qint16(digits[k].digitValue());
                thenDigits[p.section(u'=', 0, 0).toInt()] = guess;
            }
        else if (args[i] == QLatin1String("--worst"))
            options.worst = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--tries"))
            options.tries = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--write"))
            writeTo = args[i + 1];
        else if (args[i] == QLatin1String("--parts"))
            for (const QString &p : args[i + 1].split(u','))
                only.push_back(p.toInt());
        else if (args[i] == QLatin1String("--threads"))
            threadCount = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--first")) {
            Digits guess{};
            for (qsizetype k = 0; k < 4 && k < args[i + 1].size(); ++k)
                guess[std::size_t(k)] = qint16(args[i + 1][k].digitValue());
            firstGiven = guess;
        } else if (args[i] == QLatin1String("--table"))
            tableMillions = std::max(1.0, args[i + 1].toDouble());
        else if (args[i] == QLatin1String("--share-from"))
            shareFrom = std::max(3, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--checkpoint"))
            checkpointTo = args[i + 1];
        else if (args[i] == QLatin1String("--checkpoint-seconds"))
            checkpointSeconds = std::max(0.0, args[i + 1].toDouble());
        else if (args[i] == QLatin1String("--resume"))
            resumeFrom = args[i + 1];
    }
    std::sort(only.begin(), only.end());
    only.erase(std::unique(only.begin(), only.end()), only.end());

    QElapsedTimer clock;
    clock.start();
    CodeGame game;
    if (name == QLatin1String("board"))
        game = makeDigitGame(Coach::boardAlphabet(), Marking::Ordered, repeats);
    else if (name == QLatin1String("board-counts"))
        game = makeDigitGame(Coach::boardAlphabet(), Marking::Counts, repeats);
    else if (name == QLatin1String("classic"))
        game = makeDigitGame(Coach::classicAlphabet(), Marking::Counts, repeats);
    else if (name == QLatin1String("colours"))
        game = colourGame();
    else {
        std::fprintf(stderr, "search: no game %s\n", qPrintable(name));
        return 2;
    }
    const auto table = std::make_shared<SolvedTable>(std::size_t(tableMillions * 1048576));
    // The threads the parts' searches share; none free between the parts' runs.
    const auto group = std::make_shared<ThreadGroup>(0);
    OptimumSearch search(game, table);
    search.setThreadGroup(group, shareFrom);
    for (const auto &[code, digits] : thenDigits) {
        const auto at = std::find(game.guesses.begin(), game.guesses.end(), digits);
        if (at == game.guesses.end()) {
            std::fprintf(stderr, "search: --then %d=%s is no guess of the game\n", code,
                         qPrintable(digitsText(digits)));
            return 2;
        }
        options.thenGuess[code] = int(at - game.guesses.begin());
    }

    // What is proven: the parts solved and the bounds raised, kept in the checkpoint.
    Checkpoint state;
    state.game = name;
    state.repeats = repeats;
    state.only = only;
    state.digest = gameDigest(game);
    if (!resumeFrom.isEmpty()) {
        Checkpoint expected = state;
        QString error;
        qint64 entries = 0;
        if (!readCheckpoint(resumeFrom, expected, &state, table.get(), &entries, &error)) {
            std::fprintf(stderr, "search: the checkpoint %s %s\n", qPrintable(resumeFrom),
                         qPrintable(error));
            return 2;
        }
        out << "resumed from " << resumeFrom << ": " << state.done.size() << " parts solved, "
            << state.bounds.size() << " bounds, " << entries << " sets in the table" << Qt::endl;
    }
    out << "game " << name << (repeats ? " with repeated digits" : "") << ": " << game.secretCount()
        << " secrets, " << game.guessCount() << " guesses; " << threadCount
        << (threadCount > 1 ? " threads" : " thread") << Qt::endl;

    SecretSet all(std::size_t(game.secretCount()));
    std::iota(all.begin(), all.end(), quint16(0));
    // One first guess of each family: the search's own symmetries with nothing played.
    std::vector<int> firsts;
    const Symmetry symmetry({}, game.alphabet, game.placeMoves(), game.secrets, all);
    for (int g = 0; g < game.guessCount(); ++g)
        if (symmetry.isFirst(game.guesses[std::size_t(g)]) &&
            (!firstGiven || game.guesses[std::size_t(g)] == *firstGiven))
            firsts.push_back(g);
    if (firsts.empty()) {
        std::fprintf(stderr, "search: --first %s is not the first of its family of guesses\n",
                     qPrintable(digitsText(*firstGiven)));
        return 2;
    }

    struct Root
    {
        int guess = 0;
        std::vector<Part> parts;
        qint64 cost = 0, lower = 0;
        bool exact = true;
    };
    std::vector<Root> roots;
    for (int first : firsts) {
        Root root;
        root.guess = first;
        const std::vector<SecretSet> sets = search.split(all, first);
        for (int code = 0; code < kMarkerCodes; ++code)
            if (code != game.winCode && !sets[std::size_t(code)].empty() &&
                (only.empty() || std::binary_search(only.begin(), only.end(), code))) {
                Part part;
                part.code = code;
                part.set = sets[std::size_t(code)];
                root.parts.push_back(std::move(part));
            }
        std::stable_sort(root.parts.begin(), root.parts.end(),
                         [](const Part &a, const Part &b) { return a.set.size() < b.set.size(); });
        roots.push_back(std::move(root));
    }

    // The parts are searched by `threadCount` threads: the smaller ones side by side, each on a
    // thread of its own, the largest first; then the large ones one after another, each with its
    // guesses shared between all the threads. Every search shares the one table.
    constexpr std::size_t kLargePart = 400;
    std::mutex stateLock; // `state` and the parts of `roots`
    std::condition_variable changed;
    bool finished = false;
    const auto record = [&](std::size_t r, const Part &part) {
        const std::lock_guard<std::mutex> guard(stateLock);
        state.done[{roots[r].guess, part.code}] = {part.cost, part.lower, part.exact, part.seconds,
                                                   part.exact ? std::map<QString, Digits>()
                                                              : part.nodes};
        state.bounds.erase({roots[r].guess, part.code});
        changed.notify_all();
    };
    const auto provenOf = [&](std::size_t r, const Part &part) {
        int bound = 0;
        if (const auto known = options.provenBefore.find(part.code);
            known != options.provenBefore.end())
            bound = known->second;
        const std::lock_guard<std::mutex> guard(stateLock);
        if (const auto known = state.bounds.find({roots[r].guess, part.code});
            known != state.bounds.end())
            bound = std::max(bound, known->second);
        return bound;
    };
    const auto runParts = [&] {
        for (std::size_t r = 0; r < roots.size() && !g_stop; ++r) {
            Root &root = roots[r];
            const std::vector<Digits> played{game.guesses[std::size_t(root.guess)]};
            print(QStringLiteral("first guess %1\n").arg(digitsText(played.front())));
            std::vector<Part *> small, large;
            for (Part &part : root.parts) {
                std::unique_lock<std::mutex> guard(stateLock);
                if (const auto done = state.done.find({roots[r].guess, part.code});
                    done != state.done.end()) {
                    const CheckpointPart &known = done->second;
                    part.cost = known.cost;
                    part.lower = known.lower;
                    part.exact = known.exact;
                    part.seconds = known.seconds;
                    part.nodes = known.nodes;
                    guard.unlock();
                    print(QStringLiteral("  part %1 (%2 secrets): %3, from the checkpoint\n")
                              .arg(part.code)
                              .arg(part.set.size())
                              .arg(part.exact ? QStringLiteral("least cost %1").arg(part.cost)
                                              : QStringLiteral("not proven, strategy %1, lower "
                                                               "bound %2")
                                                    .arg(part.cost)
                                                    .arg(part.lower)));
                } else {
                    (threadCount > 1 && part.set.size() >= kLargePart ? large : small)
                        .push_back(&part);
                }
            }
            std::reverse(small.begin(), small.end());
            // Each worker holds a thread of the group; as they run out of parts, their threads
            // go to the sets of the parts still searched.
            const int workerCount = std::clamp(int(small.size()), 1, threadCount);
            group->release(threadCount - workerCount);
            std::atomic<std::size_t> next{0};
            const auto worker = [&] {
                OptimumSearch own(game, table);
                own.setThreadGroup(group, shareFrom);
                own.setCancel(&g_stop);
                for (std::size_t k; !g_stop && (k = next++) < small.size();)
                    if (solvePart(own, game, *small[k], played, options, provenOf(r, *small[k]), 1))
                        record(r, *small[k]);
                group->release(1);
            };
            std::vector<std::thread> workers;
            for (int t = 1; t < workerCount; ++t)
                workers.emplace_back(worker);
            worker();
            for (std::thread &thread : workers)
                thread.join();
            // The large parts one after another, each with every thread.
            group->claim(1);
            for (Part *part : large)
                if (!g_stop && solvePart(search, game, *part, played, options, provenOf(r, *part),
                                         threadCount))
                    record(r, *part);
            group->claim(threadCount);
        }
        const std::lock_guard<std::mutex> guard(stateLock);
        finished = true;
        changed.notify_all();
    };

    // A checkpoint: the parts solved, a bound for every part not yet solved, and the table.
    const auto keep = [&]() -> bool {
        Checkpoint copy;
        {
            const std::lock_guard<std::mutex> guard(stateLock);
            copy = state;
        }
        for (std::size_t r = 0; r < roots.size(); ++r)
            for (const Part &part : roots[r].parts)
                if (!copy.done.count({roots[r].guess, part.code})) {
                    int &bound = copy.bounds[{roots[r].guess, part.code}];
                    bound = std::max(bound, search.knownBound(part.set));
                    if (bound == 0)
                        copy.bounds.erase({roots[r].guess, part.code});
                }
        QString error;
        qint64 entries = 0;
        if (!writeCheckpoint(checkpointTo, copy, *table, &entries, &error)) {
            std::fprintf(stderr, "search: cannot write the checkpoint %s: %s\n",
                         qPrintable(checkpointTo), qPrintable(error));
            return false;
        }
        print(QStringLiteral("checkpoint %1: %2 parts solved, %3 sets in the table\n")
                  .arg(checkpointTo)
                  .arg(copy.done.size())
                  .arg(entries));
        return true;
    };

    search.setCancel(&g_stop);
    if (!checkpointTo.isEmpty()) {
        std::signal(SIGTERM, onStop);
        std::signal(SIGINT, onStop);
    }
    std::thread runner(runParts);
    if (!checkpointTo.isEmpty()) {
        QElapsedTimer sinceKept;
        sinceKept.start();
        std::unique_lock<std::mutex> guard(stateLock);
        while (!finished && !g_stop) {
            // The signal cannot wake the wait: it is looked at every tenth of a second.
            changed.wait_for(guard, std::chrono::milliseconds(100));
            if (!finished && !g_stop && sinceKept.elapsed() >= qint64(checkpointSeconds * 1000)) {
                guard.unlock();
                keep();
                sinceKept.restart();
                guard.lock();
            }
        }
    }
    runner.join();
    search.setCancel(nullptr);
    if (g_stop) {
        const bool kept = !checkpointTo.isEmpty() && keep();
        out << "stopped after " << double(clock.elapsed()) / 1000.0 << " s"
            << (kept ? QStringLiteral(": go on with --resume ") + checkpointTo : QString())
            << Qt::endl;
        return 3;
    }
    if (!checkpointTo.isEmpty() && !keep())
        return 1;

    for (Root &root : roots) {
        const std::vector<Digits> played{game.guesses[std::size_t(root.guess)]};
        root.cost = root.lower = game.secretCount();
        for (const Part &part : root.parts) {
            root.cost += part.cost;
            root.lower += part.lower;
            root.exact = root.exact && part.exact;
        }
        if (fewestWorst && root.exact) {
            // Among the strategies of the least total, the fewest rows in the worst case: the
            // parts that take the most rows try for one fewer, until one of them cannot.
            QElapsedTimer worstClock;
            worstClock.start();
            for (Part &part : root.parts)
                part.rows = depthOf(search, game, part.set, played, OptimumSearch::kNoLimit);
            for (bool shorter = true; shorter;) {
                int most = 0;
                for (const Part &part : root.parts)
                    most = std::max(most, part.rows);
                if (most <= 2)
                    break;
                for (Part &part : root.parts) {
                    if (part.rows < most)
                        continue;
                    const bool fits =
                        search.solve(part.set, played, part.cost + 1, most - 1) == part.cost;
                    out << "  part " << part.code << ": the least cost within " << most - 1
                        << " more rows " << (fits ? "holds" : "cannot be") << Qt::endl;
                    if (fits) {
                        part.rows = most - 1;
                        part.limited = true;
                    } else {
                        shorter = false;
                    }
                }
            }
            out << "  fewest rows in the worst case: " << worstClock.elapsed() / 1000.0 << " s"
                << Qt::endl;
        }
        out << "  first guess " << digitsText(played.front()) << ": "
            << (root.exact ? "least total " : "best total found ") << root.cost
            << ", proven lower bound " << root.lower << Qt::endl;
    }

    const Root *best = &roots.front();
    qint64 lower = roots.front().lower;
    for (const Root &root : roots) {
        lower = std::min(lower, root.lower);
        if (root.cost < best->cost)
            best = &root;
    }
    const bool proven = lower == best->cost;
    out << "result " << name << ": " << (proven ? "least total " : "best total found ")
        << best->cost << " (" << double(best->cost) / game.secretCount()
        << " rows on average), proven lower bound " << lower << "; "
        << double(clock.elapsed()) / 1000.0 << " s (" << cpuSeconds() << " s CPU), "
        << g_nodes.load() << " sets searched, peak " << peakKilobytes() / 1024 << " MiB"
        << Qt::endl;

    // The strategy, walked against every secret.
    std::map<QString, Digits> nodes;
    nodes[QStringLiteral("-")] = game.guesses[std::size_t(best->guess)];
    for (const Part &part : best->parts) {
        if (part.exact)
            collect(search, game, part.set, {game.guesses[std::size_t(best->guess)]},
                    QString::number(part.code), part.limited ? part.rows : OptimumSearch::kNoLimit,
                    true, nodes);
        else
            nodes.insert(part.nodes.begin(), part.nodes.end());
    }
    std::map<Digits, int> guessIndex;
    for (int g = 0; g < game.guessCount(); ++g)
        guessIndex[game.guesses[std::size_t(g)]] = g;
    std::map<Digits, int> secretIndex;
    for (int s = 0; s < game.secretCount(); ++s)
        secretIndex[game.secrets[std::size_t(s)]] = s;
    // Only some parts: their strategies, to be put together with the others by hand.
    if (!only.empty()) {
        if (!writeTo.isEmpty()) {
            QFile file(writeTo);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
                return 1;
            QTextStream text(&file);
            for (const Part &part : best->parts)
                text << "part " << part.code << ' ' << part.set.size() << ' ' << part.cost << ' '
                     << part.lower << '\n';
            for (const auto &[path, guess] : nodes)
                text << "node " << path << ' ' << digitsText(guess) << '\n';
        }
        return 0;
    }
    StrategyFigures figures;
    QString error;
    if (!walkStrategy(
            [&](const QString &path) {
                const auto found = nodes.find(path);
                return found == nodes.end() ? std::optional<Digits>() : found->second;
            },
            game.secrets,
            [&](const Digits &guess, const Digits &secret) {
                return game.marking(guessIndex.at(guess), secretIndex.at(secret));
            },
            game.winCode, &figures, &error)) {
        out << "the strategy does not walk: " << error << Qt::endl;
        return 1;
    }
    out << "strategy: total " << figures.totalRows << ", worst " << figures.worstRows << ", by row";
    for (std::size_t k = 1; k < figures.secretsByRows.size(); ++k)
        out << ' ' << figures.secretsByRows[k];
    out << Qt::endl;
    if (figures.totalRows != best->cost) {
        out << "the strategy's total differs from the search's" << Qt::endl;
        return 1;
    }

    if (!writeTo.isEmpty()) {
        QFile file(writeTo);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(writeTo));
            return 1;
        }
        QTextStream text(&file);
        text << "# The coach's own play on the board: the guess for every position it reaches.\n"
             << "# Written by tools/optimum (quorvane_optimum search " << args.join(u' ') << ").\n"
             << "# A node is the markers of each row so far as codes (coach.h), from the first.\n"
             << (repeats ? "# The lower bound is proven among every guess of four digits.\n"
                         : "# The lower bound is proven among guesses of four different digits, "
                           "the only ones searched.\n")
             << "secrets " << game.secretCount() << '\n'
             << "total " << figures.totalRows << '\n'
             << "worst " << figures.worstRows << '\n'
             << "rows";
        for (std::size_t k = 1; k < figures.secretsByRows.size(); ++k)
            text << ' ' << figures.secretsByRows[k];
        text << '\n' << "lower " << lower << '\n';
        for (const Part &part : best->parts)
            text << "part " << part.code << ' ' << part.set.size() << ' ' << part.cost << ' '
                 << part.lower << '\n';
        for (const auto &[path, guess] : nodes)
            text << "node " << path << ' ' << digitsText(guess) << '\n';
        out << "written to " << writeTo << " (" << nodes.size() << " positions)" << Qt::endl;
    }
    return 0;
}

int runCheck(const QStringList &args)
{
    if (args.isEmpty()) {
        std::fputs("check: which file?\n", stderr);
        return 2;
    }
    QFile file(args.front());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args.front()));
        return 1;
    }
    QString error;
    const std::optional<Strategy> strategy = Strategy::parse(file.readAll(), &error);
    if (!strategy) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(args.front()), qPrintable(error));
        return 1;
    }
    out << "checked: total " << strategy->figures().totalRows << ", worst "
        << strategy->figures().worstRows << ", lower bound " << strategy->lowerBound() << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const QString command = args.isEmpty() ? QString() : args.takeFirst();
    if (command == QLatin1String("search"))
        return runSearch(args);
    if (command == QLatin1String("check"))
        return runCheck(args);
    std::fputs("usage: quorvane_optimum search GAME [options] | check FILE\n", stderr);
    return 2;
}
