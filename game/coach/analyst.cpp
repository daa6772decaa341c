// analyst.cpp: rows to expect, for the coach's guess and the player's.
#include "coach/analyst.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace quorvane {

// The members are built in the order the header declares them, so m_game must stay declared before
// m_search, whose constructor takes it.
Analyst::Analyst(const Strategy &strategy)
    : m_strategy(strategy), m_game(makeDigitGame(Coach::boardAlphabet(), Marking::Ordered)),
      m_search(m_game)
{
    m_search.setCancel(&m_cancel);
    m_search.setThreads(OptimumSearch::playThreads());
}

Analyst::~Analyst() = default;

// Replays each row against every secret and keeps those that would have got the same markers. The
// indices come out ascending, and an empty position keeps them all.
SecretSet Analyst::secretsOf(const std::vector<PlayedRow> &position) const
{
    SecretSet set;
    for (int s = 0; s < m_game.secretCount(); ++s) {
        const Digits &secret = m_game.secrets[std::size_t(s)];
        bool fits = true;
        // Comparing codes rather than raw markers makes blank markers irrelevant, since markerCode
        // skips them.
        for (const PlayedRow &row : position)
            if (markerCode(evaluateRow(secret, row.guess), Marking::Ordered) !=
                markerCode(row.markers, Marking::Ordered)) {
                fits = false;
                break;
            }
        if (fits)
            set.push_back(quint16(s));
    }
    return set;
}

// The least cost, or a quick strategy's when the search stops first.
Analyst::Cost Analyst::leastCost(const SecretSet &set, const std::vector<Digits> &played)
{
    // One secret takes 1 row. Two take 1 + 2 = 3 by guessing one and then the other, hence 2n - 1.
    // An empty set costs 0 and has no guess.
    if (set.size() <= 2)
        return {set.empty() ? 0 : 2 * qint64(set.size()) - 1, true,
                set.empty() ? -1 : m_game.guessOfSecret[set.front()]};
    bool exact = false;
    const int rows = m_search.solveExact(set, played, &exact);
    if (exact)
        return {rows, true, m_search.bestGuess(set)};
    const int guess = m_search.quickGuess(set, played, &m_quickWork);
    std::vector<Digits> next = played;
    next.push_back(m_game.guesses[std::size_t(guess)]);
    // Costs are sums over the secrets, not averages: each secret spends one row on this guess, so
    // the sum starts at the set's size.
    Cost cost{qint64(set.size()), false, guess};
    const std::vector<SecretSet> parts = m_search.split(set, guess);
    // Secrets in the winning part are found by this very row, which the starting size has already
    // counted.
    for (int code = 0; code < kMarkerCodes; ++code)
        if (code != m_game.winCode)
            cost.rows += m_search.quickCost(parts[std::size_t(code)], next, &m_quickWork);
    return cost;
}

// The cost of `set` when `guess` is played next, and the least after it.
Analyst::Cost Analyst::costAfter(const SecretSet &set, const std::vector<Digits> &played,
                                 const Digits &guess)
{
    // Split here by evaluateRow, because the player's guess may repeat a digit and so have no
    // index among m_game.guesses.
    std::vector<SecretSet> parts(kMarkerCodes);
    for (quint16 id : set)
        parts[std::size_t(markerCode(evaluateRow(m_game.secrets[id], guess), Marking::Ordered))]
            .push_back(id);
    std::vector<Digits> next = played;
    next.push_back(guess);
    Cost cost{qint64(set.size()), true, -1};
    for (int code = 0; code < kMarkerCodes; ++code) {
        if (code == m_game.winCode || parts[std::size_t(code)].empty())
            continue;
        // With all secrets in one part the other codes are empty, so the answer is settled here:
        // for 5 secrets, 5 rows spent plus the least for the same 5.
        if (parts[std::size_t(code)].size() == set.size()) { // tells nothing
            const Cost rest = leastCost(set, next);
            return {cost.rows + rest.rows, rest.proven, -1};
        }
        const Cost part = leastCost(parts[std::size_t(code)], next);
        cost.rows += part.rows;
        // A single unproven part makes the whole sum no more than an upper bound.
        cost.proven = cost.proven && part.proven;
    }
    return cost;
}

// Before row 1, and after a first row of four different digits, the shipped strategy knows
// the least: every such first guess is the strategy's first once the digits are relabelled.
std::optional<Analyst::Cost> Analyst::fromStrategy(const std::vector<PlayedRow> &position,
                                                   qsizetype secrets)
{
    const std::vector<PlayedRow> none;
    const std::optional<Digits> root = m_strategy.guessAfter(none);
    if (!root)
        return std::nullopt;
    // Binary search, so m_game.guesses must be sorted; -1 stands for a guess not listed there.
    const auto guessIndex = [&](const Digits &d) {
        const auto found = std::lower_bound(m_game.guesses.begin(), m_game.guesses.end(), d);
        return found != m_game.guesses.end() && *found == d ? int(found - m_game.guesses.begin())
                                                            : -1;
    };
    if (position.empty()) {
        const StrategyFigures &f = m_strategy.figures();
        return Cost{f.totalRows, m_strategy.proven(), guessIndex(*root)};
    }
    // A repeated digit cannot be mapped one to one onto four different ones.
    if (position.size() != 1 || hasRepeatedDigits(position[0].guess))
        return std::nullopt;
    const Digits &first = position[0].guess;
    for (qint16 d : first)
        if (!std::binary_search(m_game.alphabet.begin(), m_game.alphabet.end(), d))
            return std::nullopt;
    const int code = markerCode(position[0].markers, Marking::Ordered);
    const auto part = m_strategy.parts().constFind(code);
    // The strategy's part must hold as many secrets as the caller counted; otherwise its figures
    // are not used and the caller searches instead.
    if (part == m_strategy.parts().cend() || part->secrets != secrets)
        return std::nullopt;
    // Relabel: the first guess's digits to the strategy's first, the others in their order.
    std::array<qint16, 16> toStrategy{}, fromStrategy{};
    // Both lists leave four different digits out of the same alphabet, so they pair up one to one.
    // If the player began 5 6 7 8 and the strategy 1 2 3 4, then 5 maps to 1, 1 to 5 and 9 to
    // itself.
    std::vector<qint16> restFrom, restTo;
    for (qint16 d : m_game.alphabet) {
        if (std::find(first.begin(), first.end(), d) == first.end())
            restFrom.push_back(d);
        if (std::find(root->begin(), root->end(), d) == root->end())
            restTo.push_back(d);
    }
    for (std::size_t i = 0; i < 4; ++i)
        toStrategy[std::size_t(first[i])] = (*root)[i];
    for (std::size_t i = 0; i < restFrom.size(); ++i)
        toStrategy[std::size_t(restFrom[i])] = restTo[i];
    for (qint16 d : m_game.alphabet)
        fromStrategy[std::size_t(toStrategy[std::size_t(d)])] = d;
    // Relabelling changes digits but not places, so the player's markers hold unchanged for the
    // strategy's first guess.
    const std::optional<Digits> next =
        m_strategy.guessAfter({PlayedRow{*root, position[0].markers}});
    if (!next)
        return std::nullopt;
    // The strategy's reply is in its own digits; the inverse map turns it back into the player's.
    Digits guess{};
    for (std::size_t i = 0; i < 4; ++i)
        guess[i] = fromStrategy[std::size_t((*next)[i])];
    return Cost{part->rows, part->rows == part->lower, guessIndex(guess)};
}

RowVerdict Analyst::verdict(const std::vector<PlayedRow> &position, const Digits &guess,
                            QDeadlineTimer deadline)
{
    m_search.setDeadline(deadline);
    // The allowance is refilled for each verdict and shared by its coach and player figures, as
    // leastCost draws it down through a pointer.
    m_quickWork = OptimumSearch::kQuickWork;
    const SecretSet set = secretsOf(position);
    // Returning early also keeps the division by the set's size below from dividing by zero.
    if (set.empty())
        return {guess, {0.0, true}, {0.0, true}};
    std::vector<Digits> played;
    for (const PlayedRow &row : position)
        played.push_back(row.guess);

    Cost coach;
    if (const std::optional<Cost> known = fromStrategy(position, qsizetype(set.size())))
        coach = *known;
    else
        coach = leastCost(set, played);

    Cost player;
    const bool sameAsCoach = coach.guess >= 0 && m_game.guesses[std::size_t(coach.guess)] == guess;
    // The same guess must give the same figure, so it is not searched twice, which could end
    // differently once the deadline has passed.
    if (sameAsCoach || (position.empty() && !hasRepeatedDigits(guess) &&
                        std::all_of(guess.begin(), guess.end(), [&](qint16 d) {
                            return std::binary_search(m_game.alphabet.begin(),
                                                      m_game.alphabet.end(), d);
                        })))
        player = coach; // alike under a relabelling of the digits
    else
        player = costAfter(set, played, guess);

    // A strategy found that does better than the coach's unproven one is the coach's best.
    if (!coach.proven && player.rows < coach.rows && !hasRepeatedDigits(guess)) {
        coach.rows = player.rows;
        // With -1 the player's guess is reported as the coach's too. If the coach had 30 rows over
        // 10 secrets and the player 28, both show 2.8 and the cost is 0.
        coach.guess = -1;
    }
    RowVerdict verdict;
    verdict.coachGuess = coach.guess >= 0 ? m_game.guesses[std::size_t(coach.guess)] : guess;
    const double n = double(set.size());
    verdict.coach = {double(coach.rows) / n, coach.proven};
    verdict.player = {double(player.rows) / n, player.proven};
    m_search.setDeadline(QDeadlineTimer::Forever);
    return verdict;
}

// Uses the same search as verdict, but without a deadline and with a practically unlimited quick
// allowance. It skips the strategy's stored figures, so even the empty position is searched.
RowsToExpect Analyst::leastRows(const std::vector<PlayedRow> &position)
{
    m_search.setDeadline(QDeadlineTimer::Forever);
    m_quickWork = std::numeric_limits<qint64>::max();
    const SecretSet set = secretsOf(position);
    std::vector<Digits> played;
    for (const PlayedRow &row : position)
        played.push_back(row.guess);
    const Cost cost = leastCost(set, played);
    return {set.empty() ? 0.0 : double(cost.rows) / double(set.size()), cost.proven};
}

} // namespace quorvane
