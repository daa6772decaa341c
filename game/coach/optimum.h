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
//     order of their bounds, and none is tried whose bound reaches the best found. Before a
//     guess is searched, its bound is made good from what the table knows of its parts, and a
//     guess whose bound grew goes back among the others.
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
#pragma once

#include "coach/coach.h"
#include "coach/symmetry.h"

#include <QDeadlineTimer>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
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

class OptimumSearch
{
public:
    static constexpr int kUnsolvable = 1 << 29;
    static constexpr int kNoLimit = 0;

    // The game must outlive the search.
    explicit OptimumSearch(const CodeGame &game);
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
    // Forgets the table, and with it the memory it holds.
    void clear();

private:
    struct Key
    {
        quint64 a = 0, b = 0;
        bool operator==(const Key &) const = default;
    };
    struct KeyHash
    {
        std::size_t operator()(const Key &k) const { return std::size_t(k.a ^ (k.b * 31)); }
    };
    struct Entry
    {
        int bound = 0;  // the cost when exact, else a lower bound
        int guess = -1; // when exact
        bool exact = false;
    };
    struct Candidate;
    using Tally = std::array<quint16, kMarkerCodes>;
    // How many secrets of `set` give `guess` each code.
    Tally tally(int guess, const SecretSet &set) const;
    // A guess's place in the search's order at a set of `size` secrets: the bound of what it
    // leaves, each part bounded by its size with `childRows` rows left and at most `parts`
    // parts at any set below (0: the game's most).
    Candidate rate(int guess, const Tally &counts, int size, int childRows, int parts = 0) const;
    Candidate rate(int guess, const SecretSet &set, int childRows) const;
    const std::vector<int> &bounds(int parts, int rows) const;

    Key keyOf(const SecretSet &set, int rows) const;
    int search(const SecretSet &set, const std::vector<Digits> &played, int budget, int rows);
    std::vector<int> candidates(const SecretSet &set, const std::vector<Digits> &played) const;
    bool timeUp();

    const CodeGame &m_game;
    std::vector<quint64> m_hashA, m_hashB;
    // [parts][rows][size], rows 0 for no limit, each filled when first asked for.
    mutable std::vector<std::vector<std::vector<int>>> m_bounds;
    std::vector<Tally> m_tallies; // the candidates' tallies at the set being rated
    std::unordered_map<Key, Entry, KeyHash> m_table;
    QDeadlineTimer m_deadline = QDeadlineTimer::Forever;
    const std::atomic<bool> *m_cancel = nullptr;
    bool m_stopped = false;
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
