// gamestate.h: the one record of game variables, shared by the main window, the tray and
// the evaluation.
#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <optional>

namespace quorvane {

// The board: ten rows, each of four cells, a digit of a guess in each.
inline constexpr int kBoardRows = 10;
inline constexpr int kCells = 4;

using Digits = std::array<qint16, kCells>;

// The first digit that `digits` holds more than once, if any: a guess with a repeated digit,
// a code of the coach's games that repeats, a record's secret that cannot be one.
constexpr std::optional<qint16> repeatedDigit(const Digits &digits)
{
    for (std::size_t i = 0; i < digits.size(); ++i)
        for (std::size_t j = i + 1; j < digits.size(); ++j)
            if (digits[i] == digits[j])
                return digits[i];
    return std::nullopt;
}

constexpr bool hasRepeatedDigits(const Digits &digits)
{
    return repeatedDigit(digits).has_value();
}

// Plain data; the main window owns the only instance and hands references to the tray and
// the evaluation. Every field starts at zero or false.
struct GameState
{
    Digits secretDigits{};      // the secret, 1..9 and distinct once a game has started
    qint16 currentRow = 0;      // 0-based active row: 0 is board row 1, 9 is board row 10
    qint16 loopIndex = 0;       // scratch counter; kept for the record's shape, routines use locals
    qint16 focusedCell = 0;     // 0..3, the cell of the active row that had the focus last
    Digits currentGuess{};      // the digits shown in the active row
    double score = 0.0;         // cumulative, carried between runs through the score file
    qint16 startBonusGiven = 0; // 0 until the first tick of a game adds the start bonus
    qint16 clockSeconds = 0;
    qint16 clockHours = 0;
    qint16 clockMinutes = 0;
    bool gameInProgress = false;
};

} // namespace quorvane
