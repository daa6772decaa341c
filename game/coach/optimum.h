// optimum.h: the search for the play that needs the fewest rows.
//
// A code game is a set of secrets of four places, the guesses allowed, and how a guess is marked
// against a secret (a code 0 to kMarkerCodes - 1, one of them the win). The cost of a set of
// secrets under a strategy is the sum, over its secrets, of the rows needed to find each; the
// search finds the least cost any strategy reaches:
//
//     cost(S) = |S| + min over guesses g of the sum, over the markers m other than the win, of
//               cost(the secrets of S that give g the markers m)
//
// with cost 1 for a single secret and 3 for two. It is a branch and bound over that recursion:
//
//   - A lower bound for a set of n secrets from n alone: a guess finds at most one secret, and
//     splits the others into at most P sets, so at most P^(k-1) secrets are found in row k. P is
//     the most parts any guess makes of the set itself (at most the game's `parts`): a guess
//     splits a subset into no more parts than the set, so P holds at every set below it too.
//     The bound of a guess is n plus that bound for each of its parts; guesses are tried in the
//     order of their bounds, and none is tried whose bound reaches the best found (passes it,
//     for a guess ranked before the best's, which would take its place on a tie: see Threads).
//     Before a guess is searched, its bound is made good from what the table knows of its
//     parts, and a guess whose bound grew goes back among the others.
//   - A budget: a set is solved only below a cost it is given; whatever reaches the budget is
//     cut and reported as a lower bound, which is kept.
//   - A table of sets already solved (the cost) or cut (the lower bound), by a hash of their
//     secrets: the same set is reached by many orders of guesses.
//   - The symmetries of the position: relabellings of the digits, and, when the marking allows,
//     exchanges of places (or, read in order, the places read backwards where that keeps the
//     set), that leave every guess played unchanged (symmetry.h). Guesses that one of them maps
//     onto each other split the set alike; only the first of each family is tried.
//
// A depth limit (the most rows a secret may take) turns a search into one for the fewest rows
// within that many; a set that cannot be solved within it costs kUnsolvable.
//
// The search can be given a deadline; once it passes, the search stops and says so, and what it
// found up to then is thrown away (a cut result is not a bound once the search stopped early).
// It looks at the clock at every set and every few guesses rated there, where its work is.
//
// Threads: searches made on one SolvedTable share what each has solved, safely from any thread.
// With setThreads(N) (or a ThreadGroup shared with other searches), a set of kShareFrom secrets or
// more, reached while some of the N threads are free, has its guesses shared out between the
// free threads it takes and its own: each takes the next guess in the order of the bounds,
// searches it with the best cost found so far by any of them as its budget, and the best of all is
// the set's; a thread with no guess left there goes back to the group at once. Every entry of the
// table is a fact about its set (its least cost, or a lower bound of it) whichever thread found
// it, so the least cost found is the same on any number of threads. So is the guess kept with
// it: where guesses tie at the least, the first of them in the set's order as rated (from the
// sizes of their parts alone, then the order of digits), which a candidate ranked before the best
// found is searched up to the best's cost to find; never the first one some thread happened to
// finish.
#pragma once

#include "coach/coach.h"
#include "coach/symmetry.h"

#include <QDeadlineTimer>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace quorvane {

struct CodeGame
{
    std::vector<Digits> secrets; // in the order of their digits
    std::vector<Digits> guesses; // in the order of their digits
    std::vector<qint16> alphabet;
    // The marking of guess g against secret s: markers[g * secrets.size() + s].
    std::vector<quint8> markers;
    int winCode = 0;
    int parts = 0;               // the most sets other than the win one guess splits a set into
    bool placesExchange = false; // whether the marking is blind to the order of the places
    // Whether reading every code's places backwards reverses its markers, one code for one code.
    bool placesReverse = false;
    std::vector<int> guessOfSecret; // the guess equal to each secret
    std::vector<int> secretOfGuess; // the secret equal to each guess, -1 for none

    int secretCount() const { return int(secrets.size()); }
    int guessCount() const { return int(guesses.size()); }
    PlaceMoves placeMoves() const
    {
        return placesExchange  ? PlaceMoves::Exchange
               : placesReverse ? PlaceMoves::Reverse
                               : PlaceMoves::None;
    }
    int marking(int guess, int secret) const
    {
        return markers[std::size_t(guess) * secrets.size() + std::size_t(secret)];
    }
};

// The game's board, or the classic digit game, as the coach plays it: the secrets of the
// alphabet, the guesses of four different digits of it (with `repeats`, every guess of four
// digits of it), marked as the coach reads a row.
CodeGame makeDigitGame(const std::vector<qint16> &alphabet, Marking marking, bool repeats = false);
// The same game cut down to some of its secrets and guesses (each in the order of their digits,
// every secret among the guesses): a position's secrets and the guesses worth trying there, for
// a search that must start within a millisecond, where the whole board's markers take some
// 20 ms.
CodeGame makeDigitGame(const std::vector<qint16> &alphabet, Marking marking,
                       std::vector<Digits> secrets, std::vector<Digits> guesses);

// The secrets of a set, as indexes into the game's secrets, ascending.
using SecretSet = std::vector<quint16>;

// The sets a search has solved (their least cost) or cut (a lower bound of it), by a hash of
// their secrets and the rows they were given; shared by any number of searches on any threads.
// The table is split into shards, each behind a lock of its own. What is stored only adds to what
// was known: an exact cost stays, a lower bound only rises.
class SolvedTable
{
public:
    struct Key
    {
        quint64 a = 0, b = 0;
        bool operator==(const Key &) const = default;
    };
    struct Entry
    {
        int bound = 0;  // the cost when exact, else a lower bound
        int guess = -1; // when exact
        bool exact = false;
    };
    // The most entries kept before a shard starts anew: some 64 bytes each.
    explicit SolvedTable(std::size_t maxEntries = std::size_t(1) << 23);

    std::optional<Entry> find(const Key &key) const;
    void store(const Key &key, const Entry &entry);
    qint64 size() const;
    void clear();
    // Every entry, a shard at a time (each under its lock): for a copy of the table while
    // searches go on, which holds only facts whatever they add meanwhile.
    template <typename F>
    void forEach(F &&f) const
    {
        for (const Shard &shard : m_shards) {
            const std::lock_guard<std::mutex> guard(shard.lock);
            for (const auto &[key, entry] : shard.map)
                f(key, entry);
        }
    }

private:
    struct KeyHash
    {
        std::size_t operator()(const Key &k) const { return std::size_t(k.a ^ (k.b * 31)); }
    };
    static constexpr std::size_t kShards = 64;
    struct Shard
    {
        mutable std::mutex lock;
        std::unordered_map<Key, Entry, KeyHash> map;
    };
    Shard &shardOf(const Key &key) { return m_shards[(key.b >> 7) % kShards]; }
    const Shard &shardOf(const Key &key) const { return m_shards[(key.b >> 7) % kShards]; }
    std::array<Shard, kShards> m_shards;
    std::size_t m_maxPerShard;
};

// The threads searches may share out the guesses of their sets to: a count of threads free. A
// thread that searches a set of many secrets takes as many as it can use, and gives each back as
// soon as it has nothing left to try there, for a set elsewhere to take.
class ThreadGroup
{
public:
    explicit ThreadGroup(int free) : m_free(std::max(0, free)) {}
    // Up to `most` threads, as many as are free (maybe none).
    int claim(int most);
    void release(int count) { m_free.fetch_add(count); }
    int free() const { return m_free.load(); }

private:
    std::atomic<int> m_free;
};

class OptimumSearch
{
public:
    static constexpr int kUnsolvable = 1 << 29;
    static constexpr int kNoLimit = 0;
    // What the table's entries mean: changed whenever a change of the search makes the entries
    // of an earlier one, kept in a file, wrong for it (the keys' hashes, the rows in the key).
    static constexpr int kTableVersion = 1;
    // The least set whose guesses are shared between threads.
    static constexpr int kShareFrom = 20;

    // The game must outlive the search. Without a table the search has one of its own.
    explicit OptimumSearch(const CodeGame &game, std::shared_ptr<SolvedTable> table = {});
    ~OptimumSearch();
    OptimumSearch(const OptimumSearch &) = delete;
    OptimumSearch &operator=(const OptimumSearch &) = delete;

    // The least cost of `set` when it is below `budget`; otherwise a lower bound of it, at least
    // `budget`. `played`: the guesses that led to the set, for its symmetries (the set must be
    // what they leave of some set that every symmetry of theirs keeps, as any position is).
    // `rows`: the most rows any secret may take from here, or kNoLimit.
    int solve(const SecretSet &set, const std::vector<Digits> &played, int budget,
              int rows = kNoLimit);

    // The least cost of `set`, widening the budget from the lower bounds the search proves.
    // Without a deadline it always ends exact; with one, `exact` says whether it did, and the
    // result is the best lower bound proven. `proven`: a lower bound known from before (the
    // widening starts there; a result below the deadline is exact whatever it was).
    int solveExact(const SecretSet &set, const std::vector<Digits> &played, bool *exact = nullptr,
                   int rows = kNoLimit, int proven = 0);

    // The guess with which the least cost of `set` was found, -1 when the search has not
    // solved it (a set of one or two secrets: their first).
    int bestGuess(const SecretSet &set, int rows = kNoLimit) const;

    // The bound of a set from its size alone, when no guess splits it into more than `parts`
    // sets other than the win (0: the game's most).
    int sizeBound(int size, int rows = kNoLimit, int parts = 0) const;

    // A strategy's cost without search: at every set the guess with the smallest bound (on a
    // tie one that could be the secret), an upper bound of the least cost. `work`, when given,
    // bounds it: the secrets it may mark in all (each guess rated marks every secret of the
    // set), less what it marked when it returns; with none left, a set plays its first secret,
    // still an upper bound.
    int quickCost(const SecretSet &set, const std::vector<Digits> &played,
                  qint64 *work = nullptr) const;
    int quickGuess(const SecretSet &set, const std::vector<Digits> &played,
                   qint64 *work = nullptr) const;
    // The work a quick strategy is given under a deadline: some milliseconds of marking.
    static constexpr qint64 kQuickWork = qint64(1) << 22;
    // The guesses worth trying at `set`, one of each family alike, best bound first: the quick
    // strategy's guess is the first.
    std::vector<int> rankedGuesses(const SecretSet &set, const std::vector<Digits> &played) const;

    // The threads a set of `shareFrom` secrets or more shares its guesses between (1: this one
    // alone). The search's own thread is one of them; the others are made for each such set
    // while some are free, at any depth of the search.
    void setThreads(int threads, int shareFrom = kShareFrom);
    // The same with the threads of a group that other searches, each on a thread of the group's
    // count, take from too.
    void setThreadGroup(std::shared_ptr<ThreadGroup> group, int shareFrom = kShareFrom);
    // The threads the game's own searches under a deadline (the review's figures, the hint)
    // use: the machine's cores, at most kMostPlayThreads; 1 on one core. Every one of them is
    // joined before the search that took it returns.
    static constexpr int kMostPlayThreads = 8;
    static int playThreads();
    // For a benchmark or a test that compares counts of threads: the count playThreads() gives
    // from then on (from 1 to kMostPlayThreads; 0: the machine's again). A search already made
    // keeps its own.
    static void setPlayThreads(int threads);

    const std::shared_ptr<SolvedTable> &table() const { return m_table; }
    // What the table knows of `set`: the lower bound (or exact cost) stored, else 0.
    int knownBound(const SecretSet &set, int rows = kNoLimit) const;

    void setDeadline(QDeadlineTimer deadline);
    // Another thread may ask the search to stop by setting `cancel`; it stops as at a deadline.
    void setCancel(const std::atomic<bool> *cancel) { m_cancel = cancel; }
    bool stopped() const { return m_stopped; }

    // Splits `set` by the markers `guess` gets; the part of each code, the win's included.
    std::vector<SecretSet> split(const SecretSet &set, int guess) const;

    struct Stats
    {
        qint64 nodes = 0;   // sets searched
        qint64 entries = 0; // sets in the table
        qint64 rated = 0;   // guesses rated, by the search and the quick strategy
        qint64 marked = 0;  // secrets marked in rating them
    };
    Stats stats() const;
    // Forgets the table, and with it the memory it holds (for every search that shares it).
    void clear();

    // The key of a set in the table.
    SolvedTable::Key keyOf(const SecretSet &set, int rows) const;

private:
    using Key = SolvedTable::Key;
    struct Candidate;
    struct BestSoFar;
    struct Shared;
    // What trying a candidate at a set came to.
    enum class Tried {
        Searched,  // its parts searched: the sum, exact when below the best
        Rebounded, // the table raised its bound first: it goes back among the others
        Stopped,   // the search stopped
    };
    // The candidate's parts bounded from the table, then searched within `best()`, what the
    // candidate must come to below to beat the best found so far (read again after each part).
    template <typename Best>
    Tried tryCandidate(Candidate &c, const SecretSet &set, std::vector<Digits> &next, int childRows,
                       int most, const Best &best, int *sum);
    using Tally = std::array<quint16, kMarkerCodes>;
    // How many secrets of `set` give `guess` each code.
    Tally tally(int guess, const SecretSet &set) const;
    // A guess's place in the search's order at a set of `size` secrets: the bound of what it
    // leaves, each part bounded by its size with `childRows` rows left and at most `parts`
    // parts at any set below (0: the game's most).
    Candidate rate(int guess, const Tally &counts, int size, int childRows, int parts = 0) const;
    Candidate rate(int guess, const SecretSet &set, int childRows) const;
    const std::vector<int> &bounds(int parts, int rows) const;

    int search(const SecretSet &set, const std::vector<Digits> &played, int budget, int rows);
    // The guesses of `set` tried by every thread, `order` best bound first (as search() does).
    int searchShared(const SecretSet &set, const std::vector<Digits> &played, int budget, int rows,
                     std::vector<Candidate> order, int most, int lower, int helpers);
    // One thread's share: candidates taken from `shared` until none is left worth trying.
    void tryShared(Shared &shared, const SecretSet &set, const std::vector<Digits> &played,
                   int rows, int most);
    std::vector<int> candidates(const SecretSet &set, const std::vector<Digits> &played) const;
    bool timeUp();

    const CodeGame &m_game;
    std::vector<quint64> m_hashA, m_hashB;
    // [parts][rows][size], rows 0 for no limit, each filled when first asked for.
    mutable std::vector<std::vector<std::vector<int>>> m_bounds;
    std::vector<Tally> m_tallies; // the candidates' tallies at the set being rated
    std::shared_ptr<SolvedTable> m_table;
    QDeadlineTimer m_deadline = QDeadlineTimer::Forever;
    const std::atomic<bool> *m_cancel = nullptr;
    const std::atomic<bool> *m_groupStop = nullptr; // set when another thread of a set stopped
    bool m_stopped = false;
    int m_shareFrom = kShareFrom;
    std::shared_ptr<ThreadGroup> m_group; // none: one thread
    qint64 m_nodes = 0;
    mutable qint64 m_rated = 0, m_marked = 0;
};

// a + b for costs and bounds of the search (each at least 0), no more than kUnsolvable, which
// stands for every cost that cannot be: four parts of it would overflow an int.
constexpr int addBounds(int a, int b)
{
    return int(std::min<qint64>(qint64(a) + qint64(b), OptimumSearch::kUnsolvable));
}

} // namespace quorvane
