// symmetry.h: the symmetries of a position, which make some guesses alike.
//
// A symmetry moves the places of a code and relabels its digits: a secret s becomes s' with
// s'[place[i]] = digit(s[i]). The digits of the guesses played are relabelled as they must be to
// leave each of those guesses unchanged; the others ("free") may be exchanged at will, and keep
// every marking. A symmetry that keeps the secrets of the position maps two guesses onto each
// other only when they split those secrets alike: the same sizes of parts, and either could be
// the secret or neither can. A search tries only the first guess of each family, in the order
// of digits; the first holds free digits in the order of the free digits.
//
// Which moves of places a marking allows:
//   - None: the places stay (markers read in order, guesses that may repeat a digit).
//   - Exchange: any exchange of places, where the markers are only counted. Every played guess
//     must hold digits of the alphabet and stay unchanged, a repeated digit marked by its first
//     place: then the set is kept whatever it is.
//   - Reverse: read in order, the places read backwards (the markers of a guess of four
//     different digits come back reversed, one code for one code). It keeps the set only where
//     each row's markers read the same backwards, so it is checked on the set itself.
#pragma once

#include "state/gamestate.h"

#include <QtGlobal>

#include <array>
#include <vector>

namespace quorvane {

enum class PlaceMoves { None, Exchange, Reverse };

class Symmetry
{
public:
    struct Map
    {
        std::array<int, 4> place{};
        std::array<qint8, 16> digit{}; // -1 for a free digit
    };

    // `played`: the guesses played; `secrets`: every secret of the game in the order of their
    // digits, and `set` the position's, as indexes into them, ascending (for Reverse only).
    Symmetry(const std::vector<Digits> &played, const std::vector<qint16> &alphabet,
             PlaceMoves moves, const std::vector<Digits> &secrets, const std::vector<quint16> &set);

    // Whether every guess is the first of its family: nothing to leave out.
    bool trivial() const { return m_maps.size() == 1 && m_freeDigits.size() <= 1; }
    // True when no symmetry turns `guess` (which may repeat a digit) into one that comes before
    // it in the order of digits.
    bool isFirst(const Digits &guess) const;

    const std::vector<Map> &maps() const { return m_maps; } // the identity first
    const std::vector<qint16> &freeDigits() const { return m_freeDigits; }

private:
    std::vector<Map> m_maps;
    std::vector<qint16> m_freeDigits;
};

} // namespace quorvane
