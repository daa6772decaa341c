// round.h: one round of the game as a rule: New Game, the guesses, giving up, quitting and the
// clock's ticks, each answered with what happened. Every change of the score is made here.
//
// A round's calls in a game: start() draws the secret and opens row 1; tick() runs the clock
// once a second; submit() evaluates the open row and opens the next one; a guess equal to the
// secret, the tenth row without it, giveUp() or quit() ends the game. The answers say what the
// main window shows: the row's markers, the row opened next, the end of the game, and whether
// the score changed and must be stored.
#pragma once

#include "evaluation/rowresult.h"
#include "platform/random.h"
#include "state/gamerecord.h"
#include "state/gamestate.h"

#include <QDateTime>

#include <optional>

namespace quorvane {

// What one submitted row did.
struct RowOutcome
{
    int row = 0;          // 0-based, the row evaluated
    RowMarkers markers{}; // packed from the left; the rest keep their colour
    int nextRow = -1;     // the row opened next (after a win too), -1 after the tenth row
};

// What a call of the round did, for the main window to show.
struct RoundUpdate
{
    std::optional<RowOutcome> row; // a row was evaluated
    // The end of a game to show. Give up shows it even when no game was running; the game's
    // record (endedGame()) is there only when one ended.
    std::optional<GameOutcome> ended;
    bool scoreChanged = false; // the score label needs the new score
    bool saveScore = false;    // the score file needs the score now
};

class Round
{
public:
    // The score's rules, in points.
    static constexpr double kStartBonus = 0.25; // at a game's first clock tick
    static constexpr double kTickCost = 0.001;  // at every clock tick
    static constexpr double kQuitPenalty = 4.0; // giving up, or closing the window, during a game
    // A win in board row 1 to 10: +6 in row 1 down to -3 in row 10.
    static constexpr int winScoreChange(int boardRow) { return 7 - boardRow; }

    // The round plays on the game's one state record, which outlives it.
    explicit Round(GameState &state) : m_state(state) {}

    // What kind of game New Game starts, which its record keeps.
    struct Kind
    {
        QDate day;             // the day's game of this date; null for a random secret
        bool hardMode = false; // Ok refuses a guess that cannot be the secret (the window asks)
    };

    // New Game: row 1 open with 1 1 1 1, the game in progress, the clock at zero and its start
    // bonus due, a secret drawn from `random`. `startedUtc` is kept for the game's record.
    void start(UniformSource &random, const QDateTime &startedUtc, bool hardMode = false);

    // New Game with the secret given: the day's game of kind.day.
    void start(const Digits &secret, const QDateTime &startedUtc, const Kind &kind);

    // The kind of the game in progress, or of the last one.
    const Kind &kind() const { return m_kind; }

    // The rows submitted in the game in progress (or the last one), oldest first.
    const QList<PlayedGuess> &rows() const { return m_rows; }

    // Help asked for in the row that is open. Help never changes the score; the game's record
    // keeps it, once per kind and row: asked again in the same row, it is the same help.
    // Nothing is noted outside a game. True when it was noted, false when it was already.
    bool noteHelp(HelpKind kind);

    // The game in progress as the history keeps it while it runs: unfinished, with the rows and
    // help so far, its time so far, and the score as it was before it (a game cut off by a
    // crash changes no score). nullopt when no game runs.
    std::optional<GameRecord> inPlay() const;

    // The record a game started so would have at once (inPlay()), nothing of this round or
    // its state changed: the day's game is kept before it starts.
    GameRecord recordOfStart(const Digits &secret, const QDateTime &startedUtc,
                             const Kind &kind) const;

    // What a screen reader says of an update as the focus lands after it: the row's markers,
    // and the end of the game with its secret. Empty for a clock tick.
    QString spokenResult(const RoundUpdate &update) const;

    // Evaluates the current guess as the current row (repeated digits have been asked about),
    // and opens the next row. A win changes and stores the score and ends the game; the tenth
    // row without the secret ends it without a change.
    RoundUpdate submit();

    // Give up: a game in progress ends and costs the penalty. The end of a game is shown, and
    // the score stored and shown, whether or not a game was running.
    RoundUpdate giveUp();

    // The window closes: a game in progress ends and costs the penalty, which is stored.
    RoundUpdate quit();

    // One delivered tick of the clock: the counters, the start bonus and the tick's cost.
    RoundUpdate tick();

    // The record of the game that the last call ended, with its secret and every row
    // submitted during it; nullopt when the call ended none.
    const std::optional<GameRecord> &endedGame() const { return m_ended; }

private:
    RoundUpdate end(GameOutcome outcome, RoundUpdate update);
    GameRecord recordOf(GameOutcome outcome) const;

    GameState &m_state;
    QDateTime m_started;
    Kind m_kind;
    double m_scoreAtStart = 0.0;
    int m_rowsUsed = 0;
    QList<PlayedGuess> m_rows; // the rows of the game in progress, for its record
    QList<HelpUse> m_help;     // the help asked for in it
    std::optional<GameRecord> m_ended;
};

} // namespace quorvane
