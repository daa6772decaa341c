// coach.cpp: the coach's sets of secrets, splits and search.
#include "coach/coach.h"

#include "coach/symmetry.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace quorvane {

// ---------------------------------------------------------------- Marker codes
//
// Each secret place gets no marker (0), a green one (1) or a red one (2); the four together are
// one number 0 to 80, the first place the lowest, which a table turns into the code of the
// markers as the coach reads them.

int codeOfPlaces(int unpacked, Marking marking)
{
    int greens = 0, reds = 0, count = 0, bits = 0;
    for (int i = 0; i < 4; ++i, unpacked /= 3) {
        const int m = unpacked % 3;
        if (m == 0)
            continue;
        (m == 1 ? greens : reds) += 1;
        bits = bits << 1 | (m == 2 ? 1 : 0);
        ++count;
    }
    return marking == Marking::Ordered ? (1 << count) - 1 + bits : greens * 5 + reds;
}

namespace {

constexpr int kCodes = kMarkerCodes;

// The first place of `digit` in `guess`, -1 when it holds none.
int firstPlace(const Digits &guess, qint16 digit)
{
    for (int j = 0; j < 4; ++j)
        if (guess[std::size_t(j)] == digit)
            return j;
    return -1;
}

// The measure of a split, smaller is better: the sum of the squares of its parts' sizes, which
// is the number of consistent secrets times the secrets to expect after the guess. It only grows
// as secrets are added to the parts, so a guess can be dropped as soon as it reaches the best.
qint64 squaresOf(const std::array<int, kCodes> &parts)
{
    qint64 sum = 0;
    for (int c : parts)
        sum += qint64(c) * c;
    return sum;
}

// The most parts a guess of four different digits can make: by counts 14 (three in place and
// one not cannot be); in order 27 (nor can three greens and a red in any order).
constexpr int maxParts(Marking marking)
{
    return marking == Marking::Ordered ? 27 : 14;
}

} // namespace

int markerCode(const RowMarkers &markers, Marking marking)
{
    int unpacked = 0, weight = 1;
    for (Marker m : markers) {
        if (m == Marker::Unchanged)
            continue;
        unpacked += (m == Marker::InPlace ? 1 : 2) * weight;
        weight *= 3;
    }
    return codeOfPlaces(unpacked, marking);
}

RowMarkers markersOfCode(int code, Marking marking)
{
    RowMarkers markers;
    markers.fill(Marker::Unchanged);
    if (marking == Marking::Counts) {
        std::size_t k = 0;
        for (int g = 0; g < code / 5 && k < 4; ++g)
            markers[k++] = Marker::InPlace;
        for (int r = 0; r < code % 5 && k < 4; ++r)
            markers[k++] = Marker::OutOfPlace;
        return markers;
    }
    int count = 0;
    while (count < 4 && code >= (1 << (count + 1)) - 1)
        ++count;
    const int bits = code - ((1 << count) - 1);
    for (int k = 0; k < count; ++k)
        markers[std::size_t(k)] =
            (bits >> (count - 1 - k)) & 1 ? Marker::OutOfPlace : Marker::InPlace;
    return markers;
}

// ---------------------------------------------------------------- Nodes and symmetry

// A position as the coach works on it: the secrets consistent with it, with their packed
// places side by side for the split's inner loop, and the guesses played.
struct Coach::Node
{
    std::vector<quint16> ids;    // into m_secrets, ascending
    std::vector<quint16> places; // of the same secrets
    std::vector<Digits> guesses;
};

// What each digit of a secret adds to the markers of one guess, which may repeat a digit: by
// the secret's place i and the digit's place in the alphabet, 3^i for a green marker (the guess
// first holds the digit in place i), 2 * 3^i for a red one, 0 for none; the sum goes through
// the coach's table of codes.
struct Coach::GuessAdds
{
    std::array<std::array<quint8, 16>, 4> add{};
    const quint8 *codes = nullptr;

    int codeOf(quint16 places) const
    {
        return codes[add[0][places & 15u] + add[1][(places >> 4) & 15u] +
                     add[2][(places >> 8) & 15u] + add[3][places >> 12]];
    }
};

// ---------------------------------------------------------------- The coach

std::vector<qint16> Coach::boardAlphabet()
{
    return {1, 2, 3, 4, 5, 6, 7, 8, 9};
}

std::vector<qint16> Coach::classicAlphabet()
{
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
}

Coach::Coach(std::vector<qint16> alphabet, Marking marking)
    : m_alphabet(std::move(alphabet)), m_marking(marking)
{
    for (int unpacked = 0; unpacked < 81; ++unpacked)
        m_codeOfPlaces[std::size_t(unpacked)] = quint8(codeOfPlaces(unpacked, m_marking));
    std::sort(m_alphabet.begin(), m_alphabet.end());
    m_alphabet.erase(std::unique(m_alphabet.begin(), m_alphabet.end()), m_alphabet.end());
    Q_ASSERT(m_alphabet.size() >= 4 && m_alphabet.front() >= 0 && m_alphabet.back() <= 15);
    const int k = int(m_alphabet.size());

    std::size_t count = 1;
    for (int i = 0; i < 4; ++i)
        count *= std::size_t(k - i);
    m_secrets.reserve(count);
    m_places.reserve(count);
    for (int a = 0; a < k; ++a)
        for (int b = 0; b < k; ++b)
            for (int c = 0; c < k; ++c)
                for (int d = 0; d < k; ++d) {
                    if (a == b || a == c || a == d || b == c || b == d || c == d)
                        continue;
                    m_secrets.push_back({m_alphabet[std::size_t(a)], m_alphabet[std::size_t(b)],
                                         m_alphabet[std::size_t(c)], m_alphabet[std::size_t(d)]});
                    m_places.push_back(quint16(a | b << 4 | c << 8 | d << 12));
                }
}

Coach::~Coach() = default;

Coach::GuessAdds Coach::addsOf(const Digits &guess) const
{
    GuessAdds adds;
    adds.codes = m_codeOfPlaces.data();
    for (std::size_t a = 0; a < m_alphabet.size(); ++a) {
        const int first = firstPlace(guess, m_alphabet[a]);
        for (int p = 0, weight = 1; p < 4; ++p, weight *= 3)
            adds.add[std::size_t(p)][a] = quint8(first < 0 ? 0 : first == p ? weight : 2 * weight);
    }
    return adds;
}

RowMarkers Coach::markers(const Digits &secret, const Digits &guess) const
{
    return markersOfCode(markerCode(evaluateRow(secret, guess), m_marking), m_marking);
}

Coach::Node Coach::root() const
{
    Node node;
    node.ids.resize(m_secrets.size());
    std::iota(node.ids.begin(), node.ids.end(), quint16(0));
    node.places = m_places;
    return node;
}

void Coach::narrow(Node &node, const PlayedRow &row) const
{
    const GuessAdds adds = addsOf(row.guess);
    const int want = markerCode(row.markers, m_marking);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < node.ids.size(); ++i) {
        if (adds.codeOf(node.places[i]) != want)
            continue;
        node.ids[kept] = node.ids[i];
        node.places[kept] = node.places[i];
        ++kept;
    }
    node.ids.resize(kept);
    node.places.resize(kept);
    node.guesses.push_back(row.guess);
}

Coach::Node Coach::nodeOf(const std::vector<PlayedRow> &position) const
{
    Node node = root();
    for (const PlayedRow &row : position)
        narrow(node, row);
    return node;
}

std::array<int, kMarkerCodes> Coach::partsOf(const Node &node, const Digits &guess) const
{
    const GuessAdds adds = addsOf(guess);
    std::array<int, kCodes> parts{};
    for (std::size_t i = 0; i < node.ids.size(); ++i)
        ++parts[std::size_t(adds.codeOf(node.places[i]))];
    return parts;
}

qsizetype Coach::consistentCount(const std::vector<PlayedRow> &position) const
{
    return qsizetype(nodeOf(position).ids.size());
}

std::vector<Digits> Coach::consistentSecrets(const std::vector<PlayedRow> &position) const
{
    const Node node = nodeOf(position);
    std::vector<Digits> secrets;
    secrets.reserve(node.ids.size());
    for (quint16 id : node.ids)
        secrets.push_back(m_secrets[id]);
    return secrets;
}

std::vector<SplitPart> Coach::split(const std::vector<PlayedRow> &position,
                                    const Digits &guess) const
{
    const std::array<int, kCodes> parts = partsOf(nodeOf(position), guess);
    std::vector<SplitPart> result;
    for (int code = 0; code < kCodes; ++code)
        if (parts[std::size_t(code)] > 0)
            result.push_back({markersOfCode(code, m_marking), parts[std::size_t(code)]});
    return result;
}

GuessFigures Coach::figuresIn(const Node &node, const Digits &guess) const
{
    const std::array<int, kCodes> parts = partsOf(node, guess);
    GuessFigures figures;
    figures.guess = guess;
    if (!node.ids.empty())
        figures.expectedLeft = double(squaresOf(parts)) / double(node.ids.size());
    figures.couldBeSecret = parts[std::size_t(winCode(m_marking))] > 0;
    return figures;
}

GuessFigures Coach::figures(const std::vector<PlayedRow> &position, const Digits &guess) const
{
    return figuresIn(nodeOf(position), guess);
}

Symmetry Coach::symmetryOf(const Node &node) const
{
    return Symmetry(node.guesses, m_alphabet,
                    m_marking == Marking::Counts ? PlaceMoves::Exchange : PlaceMoves::Reverse,
                    m_secrets, node.ids);
}

int Coach::bestIn(const Node &node, bool possibleOnly) const
{
    const std::size_t n = node.ids.size();
    if (n == 0)
        return -1;

    const Symmetry symmetry = symmetryOf(node);
    // No guess does better than parts as even as its codes allow; one that does that ends the
    // search.
    const qint64 most = maxParts(m_marking);
    const qint64 even = qint64(n) / most, over = qint64(n) % most;
    const qint64 lowest = over * (even + 1) * (even + 1) + (most - over) * even * even;

    qint64 bestSquares = std::numeric_limits<qint64>::max();
    int best = -1;
    std::array<int, kCodes> parts{};
    // Tries one guess; true when the search is over.
    const auto tryGuess = [&](int id) {
        if (!symmetry.isFirst(m_secrets[std::size_t(id)]))
            return false;
        const GuessAdds adds = addsOf(m_secrets[std::size_t(id)]);
        parts.fill(0);
        for (std::size_t i = 0; i < n;) {
            const std::size_t end = std::min(n, i + 64);
            for (; i < end; ++i)
                ++parts[std::size_t(adds.codeOf(node.places[i]))];
            if (squaresOf(parts) >= bestSquares)
                return false;
        }
        bestSquares = squaresOf(parts);
        best = id;
        return bestSquares == lowest;
    };

    // The consistent secrets first, so that on a tie one of them wins; each pass in order.
    for (quint16 id : node.ids)
        if (tryGuess(id))
            return best;
    if (possibleOnly)
        return best;
    std::size_t next = 0;
    for (int id = 0; id < int(m_secrets.size()); ++id) {
        if (next < n && node.ids[next] == id) {
            ++next;
            continue;
        }
        if (tryGuess(id))
            return best;
    }
    return best;
}

std::optional<GuessFigures> Coach::bestGuess(const std::vector<PlayedRow> &position) const
{
    const Node node = nodeOf(position);
    const int best = bestIn(node);
    if (best < 0)
        return std::nullopt;
    return figuresIn(node, m_secrets[std::size_t(best)]);
}

std::optional<GuessFigures> Coach::bestPossibleGuess(const std::vector<PlayedRow> &position) const
{
    const Node node = nodeOf(position);
    const int best = bestIn(node, true);
    if (best < 0)
        return std::nullopt;
    return figuresIn(node, m_secrets[std::size_t(best)]);
}

std::vector<Digits> Coach::greedyPlay(const Digits &secret) const
{
    std::vector<Digits> guesses;
    if (!std::binary_search(m_secrets.begin(), m_secrets.end(), secret))
        return guesses;
    // Every best guess splits the consistent secrets or is one of them, so this ends.
    Node node = root();
    for (;;) {
        const Digits &guess = m_secrets[std::size_t(bestIn(node))];
        guesses.push_back(guess);
        if (guess == secret)
            return guesses;
        narrow(node, {guess, evaluateRow(secret, guess)});
    }
}

GameReview Coach::review(const Digits &secret, const std::vector<Digits> &guesses) const
{
    GameReview result;
    Node node = root();
    for (const Digits &guess : guesses) {
        RowReview row;
        row.row = {guess, evaluateRow(secret, guess)};
        row.consistentBefore = qsizetype(node.ids.size());
        row.played = figuresIn(node, guess);
        narrow(node, row.row);
        row.consistentAfter = qsizetype(node.ids.size());
        result.rows.push_back(row);
    }
    return result;
}

qint64 Coach::treeRows(Node &node, int depth, CoachStrength &strength) const
{
    const int best = bestIn(node);
    const int rows = depth + 1;
    const Digits &guess = m_secrets[std::size_t(best)];
    const GuessAdds adds = addsOf(guess);

    std::array<Node, kCodes> children;
    for (std::size_t i = 0; i < node.ids.size(); ++i) {
        Node &child = children[std::size_t(adds.codeOf(node.places[i]))];
        child.ids.push_back(node.ids[i]);
        child.places.push_back(node.places[i]);
    }
    // The parent's secrets are no longer needed below it.
    node = Node{std::vector<quint16>(), {}, std::move(node.guesses)};

    qint64 total = 0;
    for (int code = 0; code < kCodes; ++code) {
        Node &child = children[std::size_t(code)];
        if (child.ids.empty())
            continue;
        if (code == winCode(m_marking)) {
            total += rows;
            strength.worstRows = std::max(strength.worstRows, rows);
            if (strength.secretsByRows.size() <= std::size_t(rows))
                strength.secretsByRows.resize(std::size_t(rows) + 1);
            ++strength.secretsByRows[std::size_t(rows)];
            strength.rowsBySecret[child.ids.front()] = rows;
            continue;
        }
        child.guesses = node.guesses;
        child.guesses.push_back(guess);
        total += treeRows(child, rows, strength);
    }
    return total;
}

CoachStrength Coach::greedyStrength() const
{
    CoachStrength strength;
    strength.secrets = secretCount();
    strength.rowsBySecret.assign(m_secrets.size(), 0);
    Node node = root();
    strength.totalRows = treeRows(node, 0, strength);
    return strength;
}

} // namespace quorvane
