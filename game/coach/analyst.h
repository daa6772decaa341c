// analyst.h: rows to expect: how many more rows, on average over the secrets still possible,
// a position needs when played as well as possible after a guess, for the coach's guess and the
// player's. The measure the coach chooses its guess by.
//
// The least is searched for (optimum.h) within a deadline. The first two rows come from the
// shipped strategy: before row 1 every guess of four different digits is alike, and after it
// the position is one of the strategy's parts once the digits are relabelled. Where the search
// does not finish in time, the figure is that of a quick strategy, an upper bound, and says it
// is not proven; the coach's guess is then the better of that strategy's and the player's. The
// quick strategies of a verdict share a bounded amount of work, so that a verdict ends soon
// after its deadline, whatever the sets.
//
// The search tries guesses of four different digits only, as the strategy did: a figure proven
// is the least among guesses of four different digits. The player's guess may repeat a digit;
// the rows after it are searched so too.
//
// The analyst holds the board's table of markers (some 9 megabytes) and what its searches
// learnt; destroying it frees both. One thread at a time; cancel() may come from any thread.
// Its search shares the guesses of a large set between OptimumSearch::playThreads() threads,
// each joined before the verdict returns; cancel() stops them all. A figure proven, and the
// coach's guess with it, is the same on any number of threads (optimum.h).
#pragma once

#include "coach/coach.h"
#include "coach/optimum.h"
#include "coach/strategy.h"

#include <QDeadlineTimer>

#include <atomic>
#include <vector>

namespace quorvane {

// Rows to expect, from the position before a row up to and including the row finding the
// secret, on average over the secrets still possible.
struct RowsToExpect
{
    double rows = 0.0;
    bool proven = false; // the least there can be; else an upper bound from a strategy found
};

struct RowVerdict
{
    Digits coachGuess{};
    RowsToExpect coach;  // after the coach's guess
    RowsToExpect player; // after the player's guess
    // What the player's guess costs against the coach's, in rows to expect: 0 or more when
    // both are proven and the player's guess is of four different digits (one that repeats a
    // digit lies outside what the coach's least was proven among).
    double cost() const { return player.rows - coach.rows; }
};

class Analyst
{
public:
    // The strategy must outlive the analyst.
    explicit Analyst(const Strategy &strategy);
    ~Analyst();
    Analyst(const Analyst &) = delete;
    Analyst &operator=(const Analyst &) = delete;

    // The row played as `guess` after `position`, as far as `deadline` allows. The position
    // must leave some secret possible.
    RowVerdict verdict(const std::vector<PlayedRow> &position, const Digits &guess,
                       QDeadlineTimer deadline);

    // The least cost of a position, exhaustively: the search without deadline.
    RowsToExpect leastRows(const std::vector<PlayedRow> &position);

    // Stops a verdict under way as if its deadline had passed; from any thread.
    void cancel() { m_cancel.store(true); }

    // What the search has done so far, the quick strategies included.
    OptimumSearch::Stats searchStats() const { return m_search.stats(); }

private:
    struct Cost
    {
        qint64 rows = 0;
        bool proven = false;
        int guess = -1;
    };
    SecretSet secretsOf(const std::vector<PlayedRow> &position) const;
    Cost leastCost(const SecretSet &set, const std::vector<Digits> &played);
    Cost costAfter(const SecretSet &set, const std::vector<Digits> &played, const Digits &guess);
    std::optional<Cost> fromStrategy(const std::vector<PlayedRow> &position, qsizetype secrets);

    const Strategy &m_strategy;
    CodeGame m_game;
    OptimumSearch m_search;
    std::atomic<bool> m_cancel{false};
    // What is left of the work the quick strategies of a verdict may do once the search has
    // stopped (OptimumSearch::kQuickWork a verdict).
    qint64 m_quickWork = OptimumSearch::kQuickWork;
};

} // namespace quorvane
