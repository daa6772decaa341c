// optimum.cpp: the search for the play that needs the fewest rows.
#include "coach/optimum.h"

#include <algorithm>
#include <numeric>

namespace quorvane {

namespace {

quint64 mix(quint64 x)
{
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// The most sets the table keeps before it starts anew: some 64 bytes each.
constexpr std::size_t kMaxEntries = std::size_t(1) << 23;
constexpr int kLevels = 24;

bool allDifferent(const Digits &d)
{
    return d[0] != d[1] && d[0] != d[2] && d[0] != d[3] && d[1] != d[2] && d[1] != d[3] &&
           d[2] != d[3];
}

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
                    const bool different = allDifferent(code);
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
    for (int unpacked = 0; unpacked < 81; ++unpacked) {
        RowMarkers m;
        m.fill(Marker::Unchanged);
        std::size_t k = 0;
        for (int i = 0, u = unpacked; i < 4; ++i, u /= 3)
            if (u % 3)
                m[k++] = u % 3 == 1 ? Marker::InPlace : Marker::OutOfPlace;
        codeOf[std::size_t(unpacked)] = quint8(markerCode(m, marking));
    }

    bool repeats = false;
    std::size_t s = 0;
    for (std::size_t g = 0; g < game.guesses.size(); ++g) {
        const Digits &guess = game.guesses[g];
        repeats = repeats || !allDifferent(guess);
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

// ---------------------------------------------------------------- The search

struct OptimumSearch::Candidate
{
    int bound = 0;
    bool couldBe = false;
    int parts = 0;
    int guess = 0;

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

OptimumSearch::OptimumSearch(const CodeGame &game) : m_game(game)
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
    auto &byRows = m_bounds[std::size_t(parts)];
    if (byRows.empty())
        byRows.resize(kLevels + 1);
    std::vector<int> &bounds = byRows[std::size_t(rows)];
    if (!bounds.empty())
        return bounds;
    const int n = m_game.secretCount();
    bounds.assign(std::size_t(n) + 1, kUnsolvable);
    for (int size = 0; size <= n; ++size) {
        qint64 left = size, cost = 0, capacity = 1;
        for (int level = 1; (rows == 0 || level <= rows) && left > 0; ++level) {
            const qint64 here = std::min(left, capacity);
            cost += here * level;
            left -= here;
            capacity = std::min<qint64>(capacity * parts, qint64(1) << 40);
        }
        if (left == 0)
            bounds[std::size_t(size)] = int(std::min<qint64>(cost, kUnsolvable));
    }
    return bounds;
}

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
    m_stopped = false;
}

bool OptimumSearch::timeUp()
{
    if (!m_stopped &&
        (m_deadline.hasExpired() || (m_cancel && m_cancel->load(std::memory_order_relaxed))))
        m_stopped = true;
    return m_stopped;
}

OptimumSearch::Stats OptimumSearch::stats() const
{
    return {m_nodes, qint64(m_table.size()), m_rated, m_marked};
}

void OptimumSearch::clear()
{
    std::unordered_map<Key, Entry, KeyHash>().swap(m_table);
}

OptimumSearch::Key OptimumSearch::keyOf(const SecretSet &set, int rows) const
{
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

int OptimumSearch::solve(const SecretSet &set, const std::vector<Digits> &played, int budget,
                         int rows)
{
    if (rows > kLevels)
        rows = kNoLimit;
    return search(set, played, budget, rows);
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
    if (const auto found = m_table.find(key); found != m_table.end()) {
        if (found->second.exact || found->second.bound >= budget)
            return found->second.bound;
        lower = std::max(lower, found->second.bound);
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
    if (order.empty() || order.front().bound >= budget) {
        const int bound = order.empty() ? kUnsolvable : std::max(lower, order.front().bound);
        if (m_table.size() >= kMaxEntries)
            clear();
        m_table[key] = {bound, -1, bound >= kUnsolvable};
        return bound;
    }

    // The candidates in the order of their bounds, each bound made good from what the table
    // knows of its parts before the candidate is searched: a candidate whose parts the table
    // has already found dear goes back among the others with its better bound.
    int best = budget, bestGuess = -1, failed = kUnsolvable;
    std::vector<Digits> next = played;
    next.push_back({});
    std::vector<Candidate> heap(order.rbegin(), order.rend());
    const auto later = [](const Candidate &a, const Candidate &b) { return b < a; };
    std::make_heap(heap.begin(), heap.end(), later);
    std::vector<int> partBounds;
    for (int tried = 1; !heap.empty(); ++tried) {
        if ((tried & 15) == 0 && timeUp())
            return budget;
        std::pop_heap(heap.begin(), heap.end(), later);
        Candidate c = heap.back();
        heap.pop_back();
        if (c.bound >= best) {
            failed = std::min(failed, c.bound);
            break;
        }
        std::vector<SecretSet> parts = split(set, c.guess);
        parts[std::size_t(m_game.winCode)].clear();
        std::sort(parts.begin(), parts.end(),
                  [](const SecretSet &a, const SecretSet &b) { return a.size() > b.size(); });
        partBounds.clear();
        int known = n;
        for (const SecretSet &part : parts) {
            if (part.empty())
                break;
            int bound = sizeBound(int(part.size()), childRows, most);
            if (part.size() > 2) {
                const auto found = m_table.find(keyOf(part, childRows));
                if (found != m_table.end())
                    bound = std::max(bound, found->second.bound);
            }
            partBounds.push_back(bound);
            known = addBounds(known, bound);
        }
        if (known > c.bound) {
            c.bound = known;
            if (known >= kUnsolvable) {
                failed = std::min(failed, known);
                continue;
            }
            heap.push_back(c);
            std::push_heap(heap.begin(), heap.end(), later);
            continue;
        }
        next.back() = m_game.guesses[std::size_t(c.guess)];
        int sum = c.bound;
        for (std::size_t i = 0; i < partBounds.size(); ++i) {
            sum -= partBounds[i];
            const int cost = search(parts[i], next, best - sum, childRows);
            if (m_stopped)
                return budget;
            sum = addBounds(sum, std::max(cost, partBounds[i]));
            if (sum >= best)
                break;
        }
        if (sum < best) {
            best = sum;
            bestGuess = c.guess;
        } else {
            failed = std::min(failed, sum);
        }
    }

    if (m_table.size() >= kMaxEntries)
        clear();
    if (bestGuess >= 0) {
        m_table[key] = {best, bestGuess, true};
        return best;
    }
    const int bound = std::max(lower, failed);
    m_table[key] = {bound, -1, bound >= kUnsolvable};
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
    const auto found = m_table.find(keyOf(set, rows > kLevels ? kNoLimit : rows));
    return found != m_table.end() && found->second.exact ? found->second.guess : -1;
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
