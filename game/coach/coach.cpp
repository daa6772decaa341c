// coach.cpp: the coach's sets of secrets, splits and search.
#include "coach/coach.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace quorvane {

// ---------------------------------------------------------------- Marker codes
//
// The markers a guess gets are one small number: in place * 5 + not in place, 0 to 20. A guess
// of four different digits gets one of 14 codes (three in place and one not is impossible).

namespace {

constexpr int kCodes = 21;
constexpr int kWinCode = 20;
constexpr int kMaxParts = 14;

constexpr int codeOf(const MarkerCounts &counts)
{
    return counts.inPlace * 5 + counts.outOfPlace;
}

constexpr MarkerCounts countsOf(int code)
{
    return MarkerCounts{code / 5, code % 5};
}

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

// The codes of one guess of four different digits against kChunk secrets, from their places
// (a nibble each, the digit's place in the alphabet) and masks (a bit per alphabet place):
// 5 * in place + not in place = 4 * in place + digits in common. Plain 16-bit arithmetic over a
// fixed count, without branches or lookups, which the compiler runs over several secrets at once.
constexpr std::size_t kChunk = 16;

void distinctCodes(quint16 guessPlaces, quint16 guessMask, const quint16 *places,
                   const quint16 *masks, quint8 *codes)
{
    for (std::size_t i = 0; i < kChunk; ++i) {
        // A bit at the bottom of each nibble whose digits differ; their count lands in bits 12-14.
        quint16 x = quint16(guessPlaces ^ places[i]);
        x = quint16(x | x >> 1);
        x = quint16((x | x >> 2) & 0x1111);
        const quint16 differ = quint16(quint16(x * 0x1111) >> 12);
        quint16 m = quint16(guessMask & masks[i]);
        m = quint16(m - ((m >> 1) & 0x5555));
        m = quint16((m & 0x3333) + ((m >> 2) & 0x3333));
        m = quint16((m + (m >> 4)) & 0x0f0f);
        const quint16 common = quint16((m + (m >> 8)) & 0x1f);
        codes[i] = quint8(16 - 4 * differ + common);
    }
}

} // namespace

// ---------------------------------------------------------------- Nodes and symmetry

// A position as the coach works on it: the secrets consistent with it, with their packed
// places and masks side by side for the split's inner loop, and the guesses played.
struct Coach::Node
{
    std::vector<quint16> ids; // into m_secrets, ascending
    // Padded to whole chunks for the search's inner loop.
    std::vector<quint16> places, masks;
    std::vector<Digits> guesses;

    void pad()
    {
        const std::size_t size = (ids.size() + kChunk - 1) / kChunk * kChunk;
        places.resize(size);
        masks.resize(size);
    }
};

// What each digit of a secret adds to the marker code of one guess, which may repeat a digit:
// by the secret's place and the digit's place in the alphabet, 5 when the guess first holds it
// in the same place, 1 when elsewhere, 0 when not at all.
struct Coach::GuessAdds
{
    std::array<std::array<quint8, 16>, 4> add{};

    int codeOf(quint16 places) const
    {
        return add[0][places & 15u] + add[1][(places >> 4) & 15u] + add[2][(places >> 8) & 15u] +
               add[3][places >> 12];
    }
};

// The relabellings of places and digits that leave every guess of a position, and so the
// markers of every secret, unchanged: a secret s becomes s' with s'[place[i]] = digit[s[i]].
// Digits that no guess holds ("free") may be exchanged at will. Two guesses that one of these
// maps onto the other split the consistent secrets alike, and either could be the secret or
// neither can; the search tries only the first of each such family in the order of digits.
struct Coach::Symmetry
{
    struct Map
    {
        std::array<int, 4> place;
        std::array<qint8, 16> digit; // -1 for a free digit
    };
    std::vector<Map> maps; // the identity first
    std::vector<qint16> freeDigits;

    bool trivial() const { return maps.size() == 1 && freeDigits.size() <= 1; }

    // True when no map turns `guess` (four different digits) into one that comes before it.
    bool isFirst(const Digits &guess) const
    {
        for (const Map &m : maps) {
            std::array<int, 4> image{};
            for (std::size_t i = 0; i < 4; ++i)
                image[std::size_t(m.place[i])] = m.digit[std::size_t(guess[i])];
            std::size_t nextFree = 0;
            for (std::size_t i = 0; i < 4; ++i) {
                if (image[i] < 0)
                    image[i] = freeDigits[nextFree++];
                if (image[i] != guess[i]) {
                    if (image[i] < guess[i])
                        return false;
                    break;
                }
            }
        }
        return true;
    }
};

namespace {

// Whether `alphabetMask` holds every digit of the guesses.
bool guessesWithin(const std::vector<Digits> &guesses, quint32 alphabetMask)
{
    for (const Digits &g : guesses)
        for (qint16 d : g)
            if (d < 0 || d > 15 || !(alphabetMask & (1u << d)))
                return false;
    return true;
}

} // namespace

// ---------------------------------------------------------------- The coach

std::vector<qint16> Coach::boardAlphabet()
{
    return {1, 2, 3, 4, 5, 6, 7, 8, 9};
}

std::vector<qint16> Coach::classicAlphabet()
{
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
}

Coach::Coach(std::vector<qint16> alphabet) : m_alphabet(std::move(alphabet))
{
    std::sort(m_alphabet.begin(), m_alphabet.end());
    m_alphabet.erase(std::unique(m_alphabet.begin(), m_alphabet.end()), m_alphabet.end());
    Q_ASSERT(m_alphabet.size() >= 4 && m_alphabet.front() >= 0 && m_alphabet.back() <= 15);
    const int k = int(m_alphabet.size());

    std::size_t count = 1;
    for (int i = 0; i < 4; ++i)
        count *= std::size_t(k - i);
    m_secrets.reserve(count);
    m_places.reserve(count);
    m_masks.reserve(count);
    for (int a = 0; a < k; ++a)
        for (int b = 0; b < k; ++b)
            for (int c = 0; c < k; ++c)
                for (int d = 0; d < k; ++d) {
                    if (a == b || a == c || a == d || b == c || b == d || c == d)
                        continue;
                    m_secrets.push_back({m_alphabet[std::size_t(a)], m_alphabet[std::size_t(b)],
                                         m_alphabet[std::size_t(c)], m_alphabet[std::size_t(d)]});
                    m_places.push_back(quint16(a | b << 4 | c << 8 | d << 12));
                    m_masks.push_back(quint16(1u << a | 1u << b | 1u << c | 1u << d));
                }
}

Coach::~Coach() = default;

Coach::GuessAdds Coach::addsOf(const Digits &guess) const
{
    GuessAdds adds;
    for (std::size_t a = 0; a < m_alphabet.size(); ++a) {
        const int first = firstPlace(guess, m_alphabet[a]);
        for (int p = 0; p < 4; ++p)
            adds.add[std::size_t(p)][a] = first < 0 ? 0 : first == p ? 5 : 1;
    }
    return adds;
}

MarkerCounts Coach::markerCounts(const Digits &secret, const Digits &guess) const
{
    MarkerCounts counts;
    for (int i = 0; i < 4; ++i) {
        const int first = firstPlace(guess, secret[std::size_t(i)]);
        if (first == i)
            ++counts.inPlace;
        else if (first >= 0)
            ++counts.outOfPlace;
    }
    return counts;
}

Coach::Node Coach::root() const
{
    Node node;
    node.ids.resize(m_secrets.size());
    std::iota(node.ids.begin(), node.ids.end(), quint16(0));
    node.places = m_places;
    node.masks = m_masks;
    node.pad();
    return node;
}

void Coach::narrow(Node &node, const PlayedRow &row) const
{
    const GuessAdds adds = addsOf(row.guess);
    const int want = codeOf(row.counts);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < node.ids.size(); ++i) {
        if (adds.codeOf(node.places[i]) != want)
            continue;
        node.ids[kept] = node.ids[i];
        node.places[kept] = node.places[i];
        node.masks[kept] = node.masks[i];
        ++kept;
    }
    node.ids.resize(kept);
    node.pad();
    node.guesses.push_back(row.guess);
}

Coach::Node Coach::nodeOf(const std::vector<PlayedRow> &position) const
{
    Node node = root();
    for (const PlayedRow &row : position)
        narrow(node, row);
    return node;
}

std::array<int, 21> Coach::partsOf(const Node &node, const Digits &guess) const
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
            result.push_back({countsOf(code), parts[std::size_t(code)]});
    return result;
}

GuessFigures Coach::figuresIn(const Node &node, const Digits &guess) const
{
    const std::array<int, kCodes> parts = partsOf(node, guess);
    GuessFigures figures;
    figures.guess = guess;
    if (!node.ids.empty())
        figures.expectedLeft = double(squaresOf(parts)) / double(node.ids.size());
    figures.couldBeSecret = parts[kWinCode] > 0;
    return figures;
}

GuessFigures Coach::figures(const std::vector<PlayedRow> &position, const Digits &guess) const
{
    return figuresIn(nodeOf(position), guess);
}

Coach::Symmetry Coach::symmetryOf(const Node &node) const
{
    Symmetry symmetry;
    quint32 alphabetMask = 0;
    for (qint16 d : m_alphabet)
        alphabetMask |= 1u << d;
    quint32 used = 0;
    for (const Digits &g : node.guesses)
        for (qint16 d : g)
            if (d >= 0 && d <= 15)
                used |= 1u << d;
    for (qint16 d : m_alphabet)
        if (!(used & (1u << d)))
            symmetry.freeDigits.push_back(d);

    // Places may be exchanged only when every guess holds digits of the alphabet; a digit
    // outside it is kept where it stands.
    const bool placesMove = guessesWithin(node.guesses, alphabetMask);
    std::array<int, 4> place{0, 1, 2, 3};
    do {
        Symmetry::Map map;
        map.place = place;
        map.digit.fill(-1);
        std::array<qint8, 16> inverse;
        inverse.fill(-1);
        bool fits = true;
        for (const Digits &g : node.guesses) {
            for (std::size_t i = 0; i < 4 && fits; ++i) {
                const qint16 d = g[i];
                const qint16 e = g[std::size_t(place[i])];
                if (d < 0 || d > 15)
                    continue;
                auto &image = map.digit[std::size_t(d)];
                auto &origin = inverse[std::size_t(e)];
                if ((image >= 0 && image != e) || (origin >= 0 && origin != d))
                    fits = false;
                image = qint8(e);
                origin = qint8(d);
            }
            // A repeated digit is marked by its first place, which must follow the map.
            for (std::size_t i = 0; i < 4 && fits; ++i) {
                if (g[i] < 0 || g[i] > 15)
                    continue;
                const int first = firstPlace(g, g[i]);
                if (firstPlace(g, qint16(map.digit[std::size_t(g[i])])) !=
                    place[std::size_t(first)])
                    fits = false;
            }
            if (!fits)
                break;
        }
        if (fits)
            symmetry.maps.push_back(map);
    } while (placesMove && std::next_permutation(place.begin(), place.end()));
    return symmetry;
}

int Coach::bestIn(const Node &node) const
{
    const std::size_t n = node.ids.size();
    if (n == 0)
        return -1;

    const Symmetry symmetry = symmetryOf(node);
    // No guess does better than parts as even as its 14 codes allow; one that does that ends
    // the search.
    const qint64 even = qint64(n / kMaxParts), over = qint64(n % kMaxParts);
    const qint64 lowest = over * (even + 1) * (even + 1) + (kMaxParts - over) * even * even;

    qint64 bestSquares = std::numeric_limits<qint64>::max();
    int best = -1;
    std::array<int, kCodes> parts{};
    // Tries one guess; true when the search is over.
    const auto tryGuess = [&](int id) {
        if (!symmetry.trivial() && !symmetry.isFirst(m_secrets[std::size_t(id)]))
            return false;
        const quint16 places = m_places[std::size_t(id)], mask = m_masks[std::size_t(id)];
        parts.fill(0);
        std::array<quint8, kChunk> codes;
        for (std::size_t i = 0; i < n;) {
            const std::size_t end = std::min(n, i + 4 * kChunk);
            for (; i < end; i += kChunk) {
                distinctCodes(places, mask, node.places.data() + i, node.masks.data() + i,
                              codes.data());
                const std::size_t size = std::min(kChunk, n - i);
                for (std::size_t j = 0; j < size; ++j)
                    ++parts[codes[j]];
            }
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

std::vector<Digits> Coach::play(const Digits &secret) const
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
        narrow(node, {guess, markerCounts(secret, guess)});
    }
}

GameReview Coach::review(const Digits &secret, const std::vector<Digits> &guesses) const
{
    GameReview result;
    Node node = root();
    for (const Digits &guess : guesses) {
        RowReview row;
        row.row = {guess, markerCounts(secret, guess)};
        row.consistentBefore = qsizetype(node.ids.size());
        row.played = figuresIn(node, guess);
        const int best = bestIn(node);
        if (best >= 0)
            row.best = figuresIn(node, m_secrets[std::size_t(best)]);
        narrow(node, row.row);
        row.consistentAfter = qsizetype(node.ids.size());
        result.rows.push_back(row);
    }
    result.coachGuesses = play(secret);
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
        child.masks.push_back(node.masks[i]);
    }
    // The parent's secrets are no longer needed below it.
    node = Node{std::vector<quint16>(), {}, {}, std::move(node.guesses)};

    qint64 total = 0;
    for (int code = 0; code < kCodes; ++code) {
        Node &child = children[std::size_t(code)];
        if (child.ids.empty())
            continue;
        if (code == kWinCode) {
            total += rows;
            strength.worstRows = std::max(strength.worstRows, rows);
            if (strength.secretsByRows.size() <= std::size_t(rows))
                strength.secretsByRows.resize(std::size_t(rows) + 1);
            ++strength.secretsByRows[std::size_t(rows)];
            strength.rowsBySecret[child.ids.front()] = rows;
            continue;
        }
        child.pad();
        child.guesses = node.guesses;
        child.guesses.push_back(guess);
        total += treeRows(child, rows, strength);
    }
    return total;
}

CoachStrength Coach::strength() const
{
    CoachStrength strength;
    strength.secrets = secretCount();
    strength.rowsBySecret.assign(m_secrets.size(), 0);
    Node node = root();
    strength.totalRows = treeRows(node, 0, strength);
    return strength;
}

} // namespace quorvane
