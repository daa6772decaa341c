// optimum.cpp: the search for the play that needs the fewest rows.
#include "coach/optimum.h"

#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <numeric>
#include <thread>

namespace quorvane {

namespace {

// Finds how few rows, summed over a set of secrets, are needed to name each of them, and which
// guess achieves it. makeDigitGame() works out the marker code of each guess against each secret
// once, and the search then reads nothing but that table. search() lists one guess per symmetric
// family, orders them by a lower bound on their cost, and recurses into the parts each guess
// leaves, within a budget. What it proves goes into m_table, keyed by set and row limit, where
// later searches and bestGuess() find it. A stop through the deadline or the cancel flag lasts
// until setDeadline() is called again.
quint64 mix(quint64 x)
{
    // This is the SplitMix64 mixing step. Each stage can be undone, so different inputs give
    // different outputs, and neighbouring ids get unrelated words, which the plain sums in keyOf()
    // depend on.
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

constexpr int kLevels = 24;

} // namespace

CodeGame makeDigitGame(const std::vector<qint16> &alphabet, Marking marking, bool repeats)
{
    std::vector<qint16> sorted = alphabet;
    std::sort(sorted.begin(), sorted.end());
    std::vector<Digits> secrets, guesses;
    for (qint16 a : sorted)
        for (qint16 b : sorted)
            for (qint16 c : sorted)
                for (qint16 d : sorted) {
                    const Digits code{a, b, c, d};
                    const bool different = !hasRepeatedDigits(code);
                    if (different)
                        secrets.push_back(code);
                    if (different || repeats)
                        guesses.push_back(code);
                }
    return makeDigitGame(sorted, marking, std::move(secrets), std::move(guesses));
}

CodeGame makeDigitGame(const std::vector<qint16> &alphabet, Marking marking,
                       std::vector<Digits> secrets, std::vector<Digits> guesses)
{
    CodeGame game;
    game.alphabet = alphabet;
    std::sort(game.alphabet.begin(), game.alphabet.end());
    game.secrets = std::move(secrets);
    game.guesses = std::move(guesses);
    const std::size_t secretCount = game.secrets.size();
    game.markers.resize(game.guesses.size() * secretCount);
    game.secretOfGuess.assign(game.guesses.size(), -1);
    game.guessOfSecret.assign(secretCount, -1);

    // A secret's digits by their places in the alphabet; a guess adds for each secret place
    // the marker its digit gets there (0 none, 1 green, 2 red, times 3^place), and the sum
    // names the markers of all four places.
    std::array<int, 16> placeOf{};
    for (std::size_t a = 0; a < game.alphabet.size(); ++a)
        placeOf[std::size_t(game.alphabet[a])] = int(a);
    std::vector<std::array<quint8, 4>> places(secretCount);
    for (std::size_t i = 0; i < secretCount; ++i)
        for (std::size_t p = 0; p < 4; ++p)
            places[i][p] = quint8(placeOf[std::size_t(game.secrets[i][p])]);
    std::array<quint8, 81> codeOf{};
    for (int unpacked = 0; unpacked < 81; ++unpacked)
        codeOf[std::size_t(unpacked)] = quint8(codeOfPlaces(unpacked, marking));

    bool repeats = false;
    std::size_t s = 0;
    for (std::size_t g = 0; g < game.guesses.size(); ++g) {
        const Digits &guess = game.guesses[g];
        repeats = repeats || hasRepeatedDigits(guess);
        std::array<std::array<quint8, 16>, 4> add{};
        for (std::size_t a = 0; a < game.alphabet.size(); ++a) {
            int first = -1;
            for (int j = 0; j < 4 && first < 0; ++j)
                if (guess[std::size_t(j)] == game.alphabet[a])
                    first = j;
            for (int p = 0, weight = 1; p < 4; ++p, weight *= 3)
                add[std::size_t(p)][a] = quint8(first < 0 ? 0 : first == p ? weight : 2 * weight);
        }
        quint8 *row = game.markers.data() + g * secretCount;
        for (std::size_t i = 0; i < secretCount; ++i) {
            const auto &pl = places[i];
            row[i] =
                codeOf[std::size_t(add[0][pl[0]] + add[1][pl[1]] + add[2][pl[2]] + add[3][pl[3]])];
        }
        while (s < secretCount && game.secrets[s] < guess)
            ++s;
        if (s < secretCount && game.secrets[s] == guess) {
            game.secretOfGuess[g] = int(s);
            game.guessOfSecret[s] = int(g);
            ++s;
        }
    }
    game.winCode = winCode(marking);
    // In order: up to four markers, each green or red, but three greens and a red cannot be;
    // by counts the same, 15 less the one.
    game.parts = marking == Marking::Ordered ? 26 : 13;
    game.placesExchange = marking == Marking::Counts && !repeats;
    game.placesReverse = marking == Marking::Ordered && !repeats;
    return game;
}

struct OptimumSearch::Candidate
{
    int bound = 0;
    bool couldBe = false;
    int parts = 0;
    int guess = 0;
    // Its place in the set's order as rated, before the table raised any bound: a fixed key of
    // the guess at the set (see BestSoFar).
    int rank = 0;

    // Cheapest bound first, then a guess that may be the secret, then the one with more parts. The
    // guess index comes last so that two different guesses never tie and the order is the same on
    // each run.
    bool operator<(const Candidate &o) const
    {
        if (bound != o.bound)
            return bound < o.bound;
        if (couldBe != o.couldBe)
            return couldBe;
        if (parts != o.parts)
            return parts > o.parts;
        return guess < o.guess;
    }
};

// ---------------------------------------------------------------- The table

SolvedTable::SolvedTable(std::size_t maxEntries)
    : m_maxPerShard(std::max<std::size_t>(1, maxEntries / kShards))
{}

std::optional<SolvedTable::Entry> SolvedTable::find(const Key &key) const
{
    const Shard &shard = shardOf(key);
    const std::lock_guard<std::mutex> guard(shard.lock);
    const auto found = shard.map.find(key);
    if (found == shard.map.end())
        return std::nullopt;
    return found->second;
}

void SolvedTable::store(const Key &key, const Entry &entry)
{
    Shard &shard = shardOf(key);
    const std::lock_guard<std::mutex> guard(shard.lock);
    if (shard.map.size() >= m_maxPerShard)
        std::unordered_map<Key, Entry, KeyHash>().swap(shard.map);
    const auto [at, inserted] = shard.map.try_emplace(key, entry);
    if (inserted)
        return;
    Entry &known = at->second;
    if (known.exact)
        return;
    if (entry.exact)
        known = entry;
    else
        known.bound = std::max(known.bound, entry.bound);
}

qint64 SolvedTable::size() const
{
    qint64 total = 0;
    for (const Shard &shard : m_shards) {
        const std::lock_guard<std::mutex> guard(shard.lock);
        total += qint64(shard.map.size());
    }
    return total;
}

void SolvedTable::clear()
{
    for (Shard &shard : m_shards) {
        const std::lock_guard<std::mutex> guard(shard.lock);
        std::unordered_map<Key, Entry, KeyHash>().swap(shard.map);
    }
}

// ---------------------------------------------------------------- The search

OptimumSearch::OptimumSearch(const CodeGame &game, std::shared_ptr<SolvedTable> table)
    : m_game(game), m_table(table ? std::move(table) : std::make_shared<SolvedTable>())
{
    const int n = game.secretCount();
    m_hashA.resize(std::size_t(n));
    m_hashB.resize(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        m_hashA[std::size_t(i)] = mix(quint64(i) * 2 + 1);
        m_hashB[std::size_t(i)] = mix(quint64(i) * 2 + 0x5555555555ull);
    }
    m_bounds.resize(std::size_t(game.parts) + 1);
}

OptimumSearch::~OptimumSearch() = default;

// Level k of a tree holds at most parts^(k-1) secrets; a set fills the levels from the top.
// Without a limit on the rows the levels go on until the set is in.
const std::vector<int> &OptimumSearch::bounds(int parts, int rows) const
{
    // The tables are filled on first use and kept. Neither m_bounds nor byRows is resized after
    // that, so a returned reference stays good while other tables are filled.
    auto &byRows = m_bounds[std::size_t(parts)];
    if (byRows.empty())
        byRows.resize(kLevels + 1);
    std::vector<int> &bounds = byRows[std::size_t(rows)];
    if (!bounds.empty())
        return bounds;
    const int n = m_game.secretCount();
    bounds.assign(std::size_t(n) + 1, kUnsolvable);
    for (int size = 0; size <= n; ++size) {
        // With 26 parts, 30 secrets cost at least 1 * 1 + 26 * 2 + 3 * 3 = 62. Under a limit of 2
        // rows, 3 of them are left over and the entry stays kUnsolvable.
        qint64 left = size, cost = 0, capacity = 1;
        for (int level = 1; (rows == 0 || level <= rows) && left > 0; ++level) {
            const qint64 here = std::min(left, capacity);
            cost += here * level;
            left -= here;
            // The cap keeps the product from overflowing and is far above any number of secrets.
            capacity = std::min<qint64>(capacity * parts, qint64(1) << 40);
        }
        if (left == 0)
            bounds[std::size_t(size)] = int(std::min<qint64>(cost, kUnsolvable));
    }
    return bounds;
}

// Falling back to no limit, or to the most parts of the game, can only lower the result, so it
// remains a valid lower bound. `size` must not exceed the number of secrets.
int OptimumSearch::sizeBound(int size, int rows, int parts) const
{
    if (rows > kLevels)
        rows = 0;
    if (parts <= 0 || parts > m_game.parts)
        parts = m_game.parts;
    return bounds(parts, rows)[std::size_t(size)];
}

OptimumSearch::Tally OptimumSearch::tally(int guess, const SecretSet &set) const
{
    Tally counts{};
    ++m_rated;
    m_marked += qint64(set.size());
    const quint8 *row = m_game.markers.data() + std::size_t(guess) * m_game.secrets.size();
    for (quint16 id : set)
        ++counts[row[id]];
    return counts;
}

OptimumSearch::Candidate OptimumSearch::rate(int guess, const Tally &counts, int n, int childRows,
                                             int parts) const
{
    const std::vector<int> &bound =
        bounds(parts <= 0 || parts > m_game.parts ? m_game.parts : parts,
               childRows > kLevels ? 0 : childRows);
    Candidate c;
    c.guess = guess;
    c.couldBe = counts[std::size_t(m_game.winCode)] > 0;
    c.bound = n;
    for (int code = 0; code < kMarkerCodes; ++code) {
        const int size = counts[std::size_t(code)];
        if (size == 0 || code == m_game.winCode)
            continue;
        ++c.parts;
        c.bound = addBounds(c.bound, size == n ? kUnsolvable : bound[std::size_t(size)]);
    }
    return c;
}

OptimumSearch::Candidate OptimumSearch::rate(int guess, const SecretSet &set, int childRows) const
{
    return rate(guess, tally(guess, set), int(set.size()), childRows);
}

void OptimumSearch::setDeadline(QDeadlineTimer deadline)
{
    m_deadline = deadline;
    // A stop is remembered, so without this reset the next search would give up at its first node.
    m_stopped = false;
}

int ThreadGroup::claim(int most)
{
    int free = m_free.load();
    while (free > 0 && most > 0) {
        const int taken = std::min(free, most);
        if (m_free.compare_exchange_weak(free, free - taken))
            return taken;
    }
    return 0;
}

void OptimumSearch::setThreads(int threads, int shareFrom)
{
    m_shareFrom = std::max(3, shareFrom);
    m_group = threads > 1 ? std::make_shared<ThreadGroup>(threads - 1) : nullptr;
}

namespace {
std::atomic<int> playThreadsSet{0};
} // namespace

int OptimumSearch::playThreads()
{
    const int set = playThreadsSet.load();
    return std::clamp(set > 0 ? set : QThread::idealThreadCount(), 1, kMostPlayThreads);
}

void OptimumSearch::setPlayThreads(int threads)
{
    playThreadsSet.store(std::max(0, threads));
}

void OptimumSearch::setThreadGroup(std::shared_ptr<ThreadGroup> group, int shareFrom)
{
    m_shareFrom = std::max(3, shareFrom);
    m_group = std::move(group);
}

int OptimumSearch::knownBound(const SecretSet &set, int rows) const
{
    if (const auto found = m_table->find(keyOf(set, rows > kLevels ? kNoLimit : rows)))
        return found->bound;
    return 0;
}

bool OptimumSearch::timeUp()
{
    if (!m_stopped &&
        (m_deadline.hasExpired() || (m_cancel && m_cancel->load(std::memory_order_relaxed)) ||
         (m_groupStop && m_groupStop->load(std::memory_order_relaxed))))
        m_stopped = true;
    return m_stopped;
}

OptimumSearch::Stats OptimumSearch::stats() const
{
    return {m_nodes, m_table->size(), m_rated, m_marked};
}

void OptimumSearch::clear()
{
    m_table->clear();
}

OptimumSearch::Key OptimumSearch::keyOf(const SecretSet &set, int rows) const
{
    // The row limit fits the low 8 bits and keeps results under different limits apart. The sums
    // do not depend on the order of the secrets or on the guesses that led to them, so a set
    // reached by another path finds the same entry. Equal keys are taken as equal sets.
    Key key{quint64(set.size()) << 8 | quint64(rows), 0};
    for (quint16 id : set) {
        key.a += m_hashA[id];
        key.b += m_hashB[id];
    }
    return key;
}

std::vector<SecretSet> OptimumSearch::split(const SecretSet &set, int guess) const
{
    std::vector<SecretSet> parts(kMarkerCodes);
    const quint8 *row = m_game.markers.data() + std::size_t(guess) * m_game.secrets.size();
    // The ids keep their order, so the parts of an ascending set are ascending too, as the binary
    // search in candidates() requires.
    for (quint16 id : set)
        parts[row[id]].push_back(id);
    return parts;
}

// The first guess of each family of guesses that the symmetries of the position make alike
// (symmetry.h).
std::vector<int> OptimumSearch::candidates(const SecretSet &set,
                                           const std::vector<Digits> &played) const
{
    const Symmetry symmetry(played, m_game.alphabet, m_game.placeMoves(), m_game.secrets, set);
    std::vector<int> result;
    result.reserve(m_game.guesses.size());
    for (int g = 0; g < m_game.guessCount(); ++g)
        if (symmetry.isFirst(m_game.guesses[std::size_t(g)]))
            result.push_back(g);
    return result;
}

// A result below `budget` is the exact cost; any other is a lower bound of at least `budget`.
// After a stop the result proves nothing, so m_stopped has to be checked first.
int OptimumSearch::solve(const SecretSet &set, const std::vector<Digits> &played, int budget,
                         int rows)
{
    if (rows > kLevels)
        rows = kNoLimit;
    return search(set, played, budget, rows);
}

// The best a set's candidates have come to so far: the least cost found and the rank of the
// candidate that found it (-1 before any, the cost then the budget). A candidate beats it below
// that cost, or at that cost when it ranks before it: so the guess kept for a set is the first in
// the set's order as rated (the bound from the sizes of the parts, one that could be the secret,
// more parts, the order of digits) among the guesses of its least cost, whatever order the
// candidates were tried in, whatever the table told of their parts, and on any number of threads.
// That order depends on the set and the rows alone (the most parts any guess makes is the same
// over the first of each family as over every guess), and of guesses alike under a symmetry the
// first in it is the first in the order of digits, so that guess is tried at the set whatever
// position it was reached from.
struct OptimumSearch::BestSoFar
{
    int cost = 0;
    int rank = -1;

    // What `c` must come to below to beat the best: a candidate that ranks before it is
    // searched up to its cost, to find a tie.
    int budgetFor(const Candidate &c) const { return c.rank < rank ? addBounds(cost, 1) : cost; }
    // Whether no candidate left, bounded at least as `c` is, can beat the best.
    bool endsAt(const Candidate &c) const { return c.bound > cost || rank < 0; }
    qint64 packed() const { return qint64(cost) << 32 | qint64(quint32(rank + 1)); }
    static BestSoFar unpacked(qint64 p) { return {int(p >> 32), int(quint32(p)) - 1}; }
};

struct OptimumSearch::Shared
{
    std::mutex lock;
    std::vector<Candidate> heap; // the candidates left, as search() keeps them
    BestSoFar best;              // by any thread
    int bestGuess = -1;
    int failed = kUnsolvable;
    std::atomic<qint64> bestNow{0}; // `best` packed, read without the lock for a part's budget
    std::atomic<bool> stop{false};
};

template <typename Best>
OptimumSearch::Tried OptimumSearch::tryCandidate(Candidate &c, const SecretSet &set,
                                                 std::vector<Digits> &next, int childRows, int most,
                                                 const Best &best, int *sum)
{
    const int n = int(set.size());
    std::vector<SecretSet> parts = split(set, c.guess);
    parts[std::size_t(m_game.winCode)].clear();
    std::sort(parts.begin(), parts.end(),
              [](const SecretSet &a, const SecretSet &b) { return a.size() > b.size(); });
    std::vector<int> partBounds;
    int known = n;
    for (const SecretSet &part : parts) {
        if (part.empty())
            break;
        int bound = sizeBound(int(part.size()), childRows, most);
        if (part.size() > 2)
            if (const auto found = m_table->find(keyOf(part, childRows)))
                bound = std::max(bound, found->bound);
        partBounds.push_back(bound);
        known = addBounds(known, bound);
    }
    if (known > c.bound) {
        c.bound = known;
        return Tried::Rebounded;
    }
    next.back() = m_game.guesses[std::size_t(c.guess)];
    int total = c.bound;
    for (std::size_t i = 0; i < partBounds.size(); ++i) {
        total -= partBounds[i];
        const int cost = search(parts[i], next, best() - total, childRows);
        if (m_stopped)
            return Tried::Stopped;
        total = addBounds(total, std::max(cost, partBounds[i]));
        if (total >= best())
            break;
    }
    *sum = total;
    return Tried::Searched;
}

int OptimumSearch::search(const SecretSet &set, const std::vector<Digits> &played, int budget,
                          int rows)
{
    const int n = int(set.size());
    if (n <= 2) {
        if (n == 0)
            return 0;
        return rows == 1 && n == 2 ? kUnsolvable : 2 * n - 1;
    }
    int lower = sizeBound(n, rows);
    if (lower >= budget)
        return lower;
    const Key key = keyOf(set, rows);
    if (const auto found = m_table->find(key)) {
        if (found->exact || found->bound >= budget)
            return found->bound;
        lower = std::max(lower, found->bound);
    }
    ++m_nodes;
    if (timeUp())
        return budget;

    const int childRows = rows == kNoLimit ? kNoLimit : rows - 1;
    const std::vector<int> guesses = candidates(set, played);
    // The most parts a guess makes here bounds the parts below (see sizeBound()). Rating the
    // guesses and trying them is most of a set's work: the clock is read every few of them.
    m_tallies.resize(guesses.size());
    int most = 1;
    for (std::size_t i = 0; i < guesses.size(); ++i) {
        if ((i & 15) == 15 && timeUp())
            return budget;
        m_tallies[i] = tally(guesses[i], set);
        int parts = 0;
        for (int code = 0; code < kMarkerCodes; ++code)
            parts += code != m_game.winCode && m_tallies[i][std::size_t(code)] > 0;
        most = std::max(most, parts);
    }
    std::vector<Candidate> order;
    order.reserve(guesses.size());
    for (std::size_t i = 0; i < guesses.size(); ++i) {
        const Candidate c = rate(guesses[i], m_tallies[i], n, childRows, most);
        if (c.bound < kUnsolvable)
            order.push_back(c);
    }
    std::sort(order.begin(), order.end());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i].rank = int(i);
    if (order.empty() || order.front().bound >= budget) {
        const int bound = order.empty() ? kUnsolvable : std::max(lower, order.front().bound);
        m_table->store(key, {bound, -1, bound >= kUnsolvable});
        return bound;
    }
    if (m_group && n >= m_shareFrom && order.size() > 1)
        if (const int helpers = m_group->claim(int(order.size()) - 1); helpers > 0)
            return searchShared(set, played, budget, rows, std::move(order), most, lower, helpers);

    // The candidates in the order of their bounds, each bound made good from what the table
    // knows of its parts before the candidate is searched: a candidate whose parts the table
    // has already found dear goes back among the others with its better bound.
    BestSoFar best{budget, -1};
    int bestGuess = -1, failed = kUnsolvable;
    std::vector<Digits> next = played;
    next.push_back({});
    std::vector<Candidate> heap(order.rbegin(), order.rend());
    const auto later = [](const Candidate &a, const Candidate &b) { return b < a; };
    std::make_heap(heap.begin(), heap.end(), later);
    for (int tried = 1; !heap.empty(); ++tried) {
        if ((tried & 15) == 0 && timeUp())
            return budget;
        std::pop_heap(heap.begin(), heap.end(), later);
        Candidate c = heap.back();
        heap.pop_back();
        if (c.bound >= best.budgetFor(c)) {
            if (best.endsAt(c)) {
                failed = std::min(failed, c.bound);
                break;
            }
            continue; // at best a tie with a guess that ranks before it
        }
        int sum = 0;
        switch (tryCandidate(
            c, set, next, childRows, most, [&] { return best.budgetFor(c); }, &sum)) {
        case Tried::Stopped:
            return budget;
        case Tried::Rebounded:
            if (c.bound >= kUnsolvable) {
                failed = std::min(failed, c.bound);
            } else {
                heap.push_back(c);
                std::push_heap(heap.begin(), heap.end(), later);
            }
            break;
        case Tried::Searched:
            if (sum < best.budgetFor(c)) {
                best = {sum, c.rank};
                bestGuess = c.guess;
            } else {
                failed = std::min(failed, sum);
            }
            break;
        }
    }

    if (bestGuess >= 0) {
        m_table->store(key, {best.cost, bestGuess, true});
        return best.cost;
    }
    const int bound = std::max(lower, failed);
    m_table->store(key, {bound, -1, bound >= kUnsolvable});
    return bound;
}

void OptimumSearch::tryShared(Shared &shared, const SecretSet &set,
                              const std::vector<Digits> &played, int childRows, int most)
{
    std::vector<Digits> next = played;
    next.push_back({});
    const auto later = [](const Candidate &a, const Candidate &b) { return b < a; };
    for (;;) {
        if (timeUp()) {
            shared.stop = true;
            return;
        }
        Candidate c;
        {
            const std::lock_guard<std::mutex> guard(shared.lock);
            for (;;) {
                if (shared.heap.empty())
                    return;
                std::pop_heap(shared.heap.begin(), shared.heap.end(), later);
                c = shared.heap.back();
                shared.heap.pop_back();
                if (c.bound < shared.best.budgetFor(c))
                    break;
                if (shared.best.endsAt(c)) {
                    // Every candidate left is bounded as high: none can do better.
                    shared.failed = std::min(shared.failed, c.bound);
                    shared.heap.clear();
                    return;
                }
                // At best a tie with a guess that ranks before it: the next.
            }
        }
        int sum = 0;
        // The best only falls (a lower cost, or the same by a guess ranked before), and so does
        // the budget a candidate gets from it: a sum cut short is at least what beats the best
        // now, and a sum below that is exact.
        const Tried tried = tryCandidate(
            c, set, next, childRows, most,
            [&] {
                return BestSoFar::unpacked(shared.bestNow.load(std::memory_order_relaxed))
                    .budgetFor(c);
            },
            &sum);
        const std::lock_guard<std::mutex> guard(shared.lock);
        switch (tried) {
        case Tried::Stopped:
            shared.stop = true;
            return;
        case Tried::Rebounded:
            if (c.bound >= kUnsolvable) {
                shared.failed = std::min(shared.failed, c.bound);
            } else {
                shared.heap.push_back(c);
                std::push_heap(shared.heap.begin(), shared.heap.end(), later);
            }
            break;
        case Tried::Searched:
            if (sum < shared.best.budgetFor(c)) {
                shared.best = {sum, c.rank};
                shared.bestGuess = c.guess;
                shared.bestNow.store(shared.best.packed(), std::memory_order_relaxed);
            } else {
                shared.failed = std::min(shared.failed, sum);
            }
            break;
        }
    }
}

int OptimumSearch::searchShared(const SecretSet &set, const std::vector<Digits> &played, int budget,
                                int rows, std::vector<Candidate> order, int most, int lower,
                                int helpers)
{
    Shared shared;
    shared.heap.assign(order.rbegin(), order.rend());
    const auto later = [](const Candidate &a, const Candidate &b) { return b < a; };
    std::make_heap(shared.heap.begin(), shared.heap.end(), later);
    shared.best = {budget, -1};
    shared.bestNow = shared.best.packed();
    const int childRows = rows == kNoLimit ? kNoLimit : rows - 1;
    // Each helper a search of its own on the one table, given back to the group as soon as it
    // finds nothing left to try here.
    std::vector<std::unique_ptr<OptimumSearch>> searches;
    for (int h = 0; h < helpers; ++h) {
        auto helper = std::make_unique<OptimumSearch>(m_game, m_table);
        helper->m_group = m_group;
        helper->m_shareFrom = m_shareFrom;
        helper->setDeadline(m_deadline);
        helper->m_cancel = m_cancel;
        helper->m_groupStop = &shared.stop;
        searches.push_back(std::move(helper));
    }
    const std::atomic<bool> *outer = m_groupStop;
    m_groupStop = &shared.stop;
    std::vector<std::thread> threads;
    threads.reserve(std::size_t(helpers));
    for (const auto &helper : searches)
        threads.emplace_back([&, search = helper.get()] {
            search->tryShared(shared, set, played, childRows, most);
            m_group->release(1);
        });
    tryShared(shared, set, played, childRows, most);
    for (std::thread &thread : threads)
        thread.join();
    m_groupStop = outer;
    for (const auto &helper : searches) {
        m_nodes += helper->m_nodes;
        m_rated += helper->m_rated;
        m_marked += helper->m_marked;
    }
    if (shared.stop) {
        m_stopped = true;
        return budget;
    }
    const Key key = keyOf(set, rows);
    if (shared.bestGuess >= 0) {
        m_table->store(key, {shared.best.cost, shared.bestGuess, true});
        return shared.best.cost;
    }
    const int bound = std::max(lower, shared.failed);
    m_table->store(key, {bound, -1, bound >= kUnsolvable});
    return bound;
}

int OptimumSearch::solveExact(const SecretSet &set, const std::vector<Digits> &played, bool *exact,
                              int rows, int proven)
{
    int lower = std::max(sizeBound(int(set.size()), rows), proven);
    if (timeUp()) {
        if (exact)
            *exact = false;
        return lower;
    }
    // Under a deadline the quick strategy that sets the first budgets is bounded too.
    qint64 work = kQuickWork;
    const int upper = rows == kNoLimit
                          ? quickCost(set, played, m_deadline.isForever() ? nullptr : &work)
                          : kUnsolvable - 1;
    for (;;) {
        const int budget = upper >= kUnsolvable - 1
                               ? upper + 1
                               : std::min(upper + 1, lower + 1 + (upper - lower) / 8);
        const int cost = solve(set, played, budget, rows);
        if (m_stopped) {
            if (exact)
                *exact = false;
            return lower;
        }
        if (cost < budget) {
            if (exact)
                *exact = true;
            return cost;
        }
        lower = std::max(lower, cost);
    }
}

int OptimumSearch::bestGuess(const SecretSet &set, int rows) const
{
    if (set.size() <= 2)
        return set.empty() ? -1 : m_game.guessOfSecret[set.front()];
    const auto found = m_table->find(keyOf(set, rows > kLevels ? kNoLimit : rows));
    return found && found->exact ? found->guess : -1;
}

int OptimumSearch::quickGuess(const SecretSet &set, const std::vector<Digits> &played,
                              qint64 *work) const
{
    if (set.size() <= 2 || (work && *work < qint64(set.size())))
        return set.empty() ? -1 : m_game.guessOfSecret[set.front()];
    Candidate best;
    best.bound = kUnsolvable;
    best.guess = m_game.guessOfSecret[set.front()];
    for (int g : candidates(set, played)) {
        if (work) {
            if (*work < qint64(set.size()))
                break;
            *work -= qint64(set.size());
        }
        if (const Candidate c = rate(g, set, kNoLimit); c < best)
            best = c;
    }
    return best.guess;
}

// Guesses that leave the whole set in one part are dropped, and each symmetric family is
// represented by its first member.
std::vector<int> OptimumSearch::rankedGuesses(const SecretSet &set,
                                              const std::vector<Digits> &played) const
{
    std::vector<Candidate> order;
    for (int g : candidates(set, played))
        if (const Candidate c = rate(g, set, kNoLimit); c.bound < kUnsolvable)
            order.push_back(c);
    std::sort(order.begin(), order.end());
    std::vector<int> guesses;
    for (const Candidate &c : order)
        guesses.push_back(c.guess);
    return guesses;
}

int OptimumSearch::quickCost(const SecretSet &set, const std::vector<Digits> &played,
                             qint64 *work) const
{
    if (set.size() <= 2)
        return set.empty() ? 0 : 2 * int(set.size()) - 1;
    const int guess = quickGuess(set, played, work);
    std::vector<SecretSet> parts = split(set, guess);
    std::vector<Digits> next = played;
    next.push_back(m_game.guesses[std::size_t(guess)]);
    int cost = int(set.size());
    for (int code = 0; code < kMarkerCodes; ++code)
        if (code != m_game.winCode)
            cost += quickCost(parts[std::size_t(code)], next, work);
    return cost;
}

} // namespace quorvane
