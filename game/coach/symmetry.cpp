// symmetry.cpp: the symmetries of a position.
#include "coach/symmetry.h"

#include <algorithm>

namespace quorvane {

namespace {

// The range is that of the 16-element tables below, so a value must pass here before it serves as
// an index.
bool isDigit(qint16 d)
{
    return d >= 0 && d <= 15;
}

// The first place of `digit` in `guess`, -1 when it holds none.
int firstPlace(const Digits &guess, qint16 digit)
{
    for (int j = 0; j < 4; ++j)
        if (guess[std::size_t(j)] == digit)
            return j;
    return -1;
}

} // namespace

// For each move of places the played guesses force the digit map: whatever stands at place i must
// turn into what stands at place[i]. With 1234 played and the places reversed, 1 and 4 change
// over, and so do 2 and 3. With 1123 played, 1 would have to become both 3 and 2, so the reversal
// is dropped. The identity is tried first and fits whatever was played, so m_maps is never empty,
// which trivial() relies on.
Symmetry::Symmetry(const std::vector<Digits> &played, const std::vector<qint16> &alphabet,
                   PlaceMoves moves, const std::vector<Digits> &secrets,
                   const std::vector<quint16> &set)
{
    std::array<bool, 16> used{};
    bool withinAlphabet = true;
    for (const Digits &guess : played)
        for (qint16 d : guess) {
            if (isDigit(d))
                used[std::size_t(d)] = true;
            if (std::find(alphabet.begin(), alphabet.end(), d) == alphabet.end())
                withinAlphabet = false;
        }
    for (qint16 d : alphabet)
        if (!used[std::size_t(d)])
            m_freeDigits.push_back(d);

    const std::array<int, 4> identity{0, 1, 2, 3};
    std::vector<std::array<int, 4>> places{identity};
    // next_permutation starts from the ascending order, so it yields the other 23 orders and
    // leaves the identity at the front.
    if (moves == PlaceMoves::Exchange && withinAlphabet) {
        std::array<int, 4> place = identity;
        while (std::next_permutation(place.begin(), place.end()))
            places.push_back(place);
    } else if (moves == PlaceMoves::Reverse) {
        places.push_back({3, 2, 1, 0});
    }

    // Whether the set holds the image of each of its secrets, free digits left as they are.
    const auto keepsSet = [&](const Map &map) {
        for (quint16 id : set) {
            const Digits &secret = secrets[id];
            Digits image{};
            for (std::size_t i = 0; i < 4; ++i) {
                const qint8 to = map.digit[std::size_t(secret[i] & 15)];
                image[std::size_t(map.place[i])] = to >= 0 ? qint16(to) : secret[i];
            }
            // Both binary searches need ascending input: `secrets` in the order of digits and
            // `set` by index.
            const auto at = std::lower_bound(secrets.begin(), secrets.end(), image);
            if (at == secrets.end() || *at != image ||
                !std::binary_search(set.begin(), set.end(), quint16(at - secrets.begin())))
                return false;
        }
        return true;
    };

    for (const std::array<int, 4> &place : places) {
        Map map;
        map.place = place;
        map.digit.fill(-1);
        // The inverse of map.digit: it refuses a second digit sent to the same image, which keeps
        // the relabelling one to one.
        std::array<qint8, 16> origin;
        origin.fill(-1);
        bool fits = true;
        for (const Digits &guess : played) {
            for (std::size_t i = 0; i < 4 && fits; ++i) {
                const qint16 d = guess[i], e = guess[std::size_t(place[i])];
                if (!isDigit(d) || !isDigit(e)) {
                    fits = d == e; // a digit outside the alphabet stays where it stands
                    continue;
                }
                qint8 &image = map.digit[std::size_t(d)];
                qint8 &from = origin[std::size_t(e)];
                if ((image >= 0 && image != e) || (from >= 0 && from != d))
                    fits = false;
                image = qint8(e);
                from = qint8(d);
            }
            // Counted markers: a repeated digit is marked by its first place, which must follow
            // the map.
            for (std::size_t i = 0; i < 4 && fits && moves == PlaceMoves::Exchange; ++i) {
                if (!isDigit(guess[i]))
                    continue;
                // With 1123 played, exchanging the first two places passes the digit test, as 1
                // stays 1. Its first place would move from 0 to 1 while the guess still has it at
                // 0, so the map fails here.
                const int first = firstPlace(guess, guess[i]);
                if (firstPlace(guess, qint16(map.digit[std::size_t(guess[i])])) !=
                    place[std::size_t(first)])
                    fits = false;
            }
            if (!fits)
                break;
        }
        if (fits && (moves != PlaceMoves::Reverse || place == identity || keepsSet(map)))
            m_maps.push_back(map);
    }
}

// Builds, for each map, the least image of the guess and compares it place by place. The identity
// counts too: with 1234 played and 5 to 9 free, 6512 becomes 5612, which is smaller, so 6512 is
// not first. The guess should hold digits of the alphabet only, since each new unmapped digit
// draws an entry from m_freeDigits.
bool Symmetry::isFirst(const Digits &guess) const
{
    if (trivial())
        return true;
    for (const Map &map : m_maps) {
        std::array<int, 4> image{};
        for (std::size_t i = 0; i < 4; ++i) {
            const qint8 to = map.digit[std::size_t(guess[i] & 15)];
            // A free digit is held as a negative number until it is relabelled: 0 becomes -1 and 5
            // becomes -6, so even 0 differs from a mapped digit.
            image[std::size_t(map.place[i])] = to >= 0 ? to : -1 - guess[i];
        }
        std::array<qint8, 16> relabel;
        relabel.fill(-1);
        std::size_t nextFree = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            if (image[i] < 0) {
                // Free digits are handed out in the order they appear in the image, and a repeated
                // one gets the same digit again. This gives the smallest image as long as the
                // alphabet is ascending.
                qint8 &to = relabel[std::size_t(-1 - image[i])];
                if (to < 0)
                    to = qint8(m_freeDigits[nextFree++]);
                image[i] = to;
            }
            if (image[i] != guess[i]) {
                // The first differing place decides: a smaller image ends the search, a larger one
                // only rules out this map.
                if (image[i] < guess[i])
                    return false;
                break;
            }
        }
    }
    return true;
}

} // namespace quorvane
