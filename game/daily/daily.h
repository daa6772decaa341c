// daily.h: the day's game as rules: the secret of a date, whether a date's game was played,
// the runs of days, and the text a player shares of an ended game. Qt Core only.
#pragma once

#include "state/gamerecord.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

#include <array>
#include <optional>

namespace quorvane {

// How many secrets there are: the ordered arrangements of four different digits 1 to 9.
inline constexpr int kSecretCount = 9 * 8 * 7 * 6;

// The secret with the given number, 0 to kSecretCount - 1, in the order of the digits read as
// a number: 0 is 1234, 1 is 1235, ..., 3023 is 9876.
Digits secretNumbered(int number);

// The day's secret: the same for every player on that calendar date, on every system and in
// every version. The rule, fixed for good: the SHA-256 digest of the UTF-8 text
// "Quorvane day YYYY-MM-DD" (the date in ISO 8601, four-digit year), its first eight bytes
// read as an unsigned big-endian number, that number modulo kSecretCount names the secret
// (secretNumbered). Every secret comes about equally often over the years.
Digits daySecret(const QDate &date);

// The game of that date in the history (the first, should there be more), or nullopt when
// its game has not been played.
std::optional<GameRecord> dayGame(const QList<GameRecord> &games, const QDate &date);

// The day's games as the statistics show them.
struct DayFigures
{
    int played = 0; // dates whose game was played
    int won = 0;
    // Days won one after the other: the run that ends today, or yesterday while today's game
    // is still to play, and the longest there ever was. A day lost or not played ends a run.
    int currentRun = 0;
    int bestRun = 0;
    // Element k counts the days won in board row k + 1.
    std::array<int, kBoardRows> winsByRow{};
    int unfinished = 0; // dates whose game the program stopped during (a crash), among those played
};

// The figures of the day's games in a history, on the date `today`.
DayFigures computeDayFigures(const QList<GameRecord> &games, const QDate &today);

// How the text to share draws a row's markers.
enum class ShareSymbols {
    Colours, // coloured discs: green in place, red not in place, white none
    Shapes,  // shapes as well as colours, as "Markers with shapes" shows them
};

// The text a player shares of an ended game: which game it was, the rows it took out of ten
// or that the secret was not found, the time played, whether it was played in hard mode, how
// much help it took (by kind; no line when none), and one line a row with its markers in the
// board's order. It names no digit of the secret or of a guess.
QString shareText(const GameRecord &game, ShareSymbols symbols);

// Words of the day's game, for the rules' texts.
class DayTexts
{
    Q_DECLARE_TR_FUNCTIONS(quorvane::DayTexts)
};

} // namespace quorvane
