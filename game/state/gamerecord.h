// gamerecord.h: one ended game, as the history keeps it.
#pragma once

#include "state/gamestate.h"
#include "state/markers.h"

#include <QDateTime>
#include <QList>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <optional>

namespace quorvane {

// How a game ended. Quit is a game closed while it ran, by the player or by the end of the
// desktop session. Unfinished is a game the history kept while it was played (the day's game)
// whose end never came: the program was stopped in the middle of it, by a crash or a kill. It
// is neither lost nor given up, and the score kept is the one from before it.
enum class GameOutcome { Won, UsedUp, GaveUp, Quit, Unfinished };

// One submitted row: the digits of the guess and the markers its evaluation gave.
struct PlayedGuess
{
    Digits guess{};
    RowMarkers markers{};

    friend bool operator==(const PlayedGuess &, const PlayedGuess &) = default;
};

// Help a player can ask for during a game.
enum class HelpKind {
    Count, // how many secrets fit the rows played
    List,  // the secrets that fit, listed
    Hint,  // the coach's guess put into the open row
};

// One use of help: what was asked for, and the 0-based row that was open then.
struct HelpUse
{
    int row = 0;
    HelpKind kind = HelpKind::Count;

    friend bool operator==(const HelpUse &, const HelpUse &) = default;
};

// Plain data, written when a game ends and never changed afterwards; the day's game is written
// at its start and at each row as well, as unfinished, and its end then takes that entry's
// place.
struct GameRecord
{
    QDateTime started;  // when New Game was pressed, in UTC
    qint64 seconds = 0; // the seconds the game's clock counted (pauses excluded)
    int rowsUsed = 0;   // rows submitted, 0 to kBoardRows; for a win, the winning row
    GameOutcome outcome = GameOutcome::Quit;
    double scoreChange = 0.0; // the score after the game minus the score before it
    double scoreAfter = 0.0;  // the score as the score file holds it after the game

    // Whether the game was recorded with its secret and rows, which a review shows. False for
    // a game recorded before the history kept them: both are unknown and stay empty. A game
    // kept with its rows may have none: it ended before its first row was submitted.
    bool rowsKept = false;
    Digits secret{};           // when rowsKept: the secret drawn at New Game
    QList<PlayedGuess> rows{}; // when rowsKept: every row submitted, oldest first, rowsUsed of them

    // For the day's game, its date: the player's local date when it started. Null for a game
    // whose secret was drawn at random.
    QDate day{};

    // Whether Ok refused guesses that could not be the secret (hard mode) in this game.
    bool hardMode = false;
    // Every use of help during the game, in the order asked; none for a game recorded before
    // the history kept it.
    QList<HelpUse> help{};

    bool usedHelp() const { return !help.isEmpty(); }

    friend bool operator==(const GameRecord &, const GameRecord &) = default;
};

// The score a score file should hold after the history's last game, when the file was left
// behind it: it holds the score from before that game (the program was stopped after the
// game went into the history and before the score file took its score). nullopt when the
// file is level with the history, or holds a score the history cannot account for (a history
// begun anew, or one kept beside another score file): such a score is the player's and stays.
inline std::optional<double> scoreBehindHistory(double fileScore, const GameRecord &last)
{
    const double before = last.scoreAfter - last.scoreChange;
    // The score file keeps 15 significant digits: a score read back differs by less than this.
    const double slack = 1e-9 * std::max({1.0, std::abs(last.scoreAfter), std::abs(before)});
    if (std::abs(fileScore - last.scoreAfter) <= slack || std::abs(fileScore - before) > slack)
        return std::nullopt;
    return last.scoreAfter;
}

} // namespace quorvane
