// round.cpp: one round of the game as a rule.
#include "mainwindow/round.h"

#include "mainwindow/clock.h"
#include "mainwindow/secret.h"

#include <QCoreApplication>

namespace quorvane {

// Draws a secret and hands over to the other overload with a null date and the chosen mode, so
// both kinds of start share one reset.
void Round::start(UniformSource &random, const QDateTime &startedUtc, bool hardMode)
{
    start(drawSecret(random), startedUtc, Kind{QDate(), hardMode});
}

void Round::start(const Digits &secret, const QDateTime &startedUtc, const Kind &kind)
{
    // Each field that describes a single game is reset here; the score alone carries over from the
    // game before.
    m_state.currentRow = 0;
    m_state.gameInProgress = true;
    m_state.startBonusGiven = 0;
    m_state.clockSeconds = 0;
    m_state.clockMinutes = 0;
    m_state.clockHours = 0;
    m_state.secretDigits = secret;
    // submit() evaluates whatever the guess holds, so a digit the player never changes counts as
    // 1.
    m_state.currentGuess = {1, 1, 1, 1};
    m_started = startedUtc;
    m_kind = kind;
    // Taken before the first tick adds the start bonus, so the bonus and the cost of the ticks are
    // part of the game's score change.
    m_scoreAtStart = m_state.score;
    m_rowsUsed = 0;
    m_rows.clear();
    m_help.clear();
    m_ended.reset();
}

// Records a kind of help at most once per row: a second use on row 2 returns false, while the same
// kind on row 3 is added and returns true. Without a game in progress nothing is recorded.
bool Round::noteHelp(HelpKind kind)
{
    const HelpUse use{m_state.currentRow, kind};
    if (!m_state.gameInProgress || m_help.contains(use))
        return false;
    m_help.append(use);
    return true;
}

std::optional<GameRecord> Round::inPlay() const
{
    if (!m_state.gameInProgress)
        return std::nullopt;
    GameRecord record = recordOf(GameOutcome::Unfinished);
    // recordOf() fills in the running score; both values are overwritten so that an unfinished
    // game reports no change and the score it began with.
    record.scoreChange = 0.0;
    record.scoreAfter = m_scoreAtStart;
    return record;
}

GameRecord Round::recordOf(GameOutcome outcome) const
{
    GameRecord record;
    record.started = m_started;
    // 1 hour, 2 minutes and 5 seconds give 3600 + 120 + 5 = 3725.
    record.seconds =
        qint64(m_state.clockHours) * 3600 + m_state.clockMinutes * 60 + m_state.clockSeconds;
    record.rowsUsed = m_rowsUsed;
    record.outcome = outcome;
    record.scoreChange = m_state.score - m_scoreAtStart;
    record.scoreAfter = m_state.score;
    record.rowsKept = true;
    record.secret = m_state.secretDigits;
    record.rows = m_rows;
    record.day = m_kind.day;
    record.hardMode = m_kind.hardMode;
    record.help = m_help;
    return record;
}

RoundUpdate Round::submit()
{
    // m_ended holds a record only when the latest move ended a game, so each move clears it first.
    m_ended.reset();
    const int r = m_state.currentRow;
    RoundUpdate update;
    RowOutcome outcome;
    outcome.row = r;
    outcome.markers = evaluateRow(m_state.secretDigits, m_state.currentGuess);
    const bool won = isWin(m_state.secretDigits, m_state.currentGuess);
    // Rows submitted once the game has ended (after a win the next row still opens) are not
    // the game's.
    if (m_state.gameInProgress) {
        m_rowsUsed = r + 1;
        m_rows.append({m_state.currentGuess, outcome.markers});
    }
    // The next row opens whether or not the guess won; after the tenth there is none.
    if (r < kBoardRows - 1) {
        outcome.nextRow = r + 1;
        m_state.currentRow = qint16(r + 1);
    }
    update.row = outcome;
    // Tested before the last-row check, so a right guess in the last row ends as Won and not as
    // UsedUp.
    if (won) {
        // The winning digits stay in the guess although the next row shows 1 1 1 1.
        m_state.score += winScoreChange(r + 1);
        update.scoreChanged = true;
        update.saveScore = true;
        return end(GameOutcome::Won, update);
    }
    m_state.currentGuess = {1, 1, 1, 1};
    // r is 0-based and still names the submitted row, although currentRow may have moved on.
    if (r == kBoardRows - 1)
        return end(GameOutcome::UsedUp, update);
    return update;
}

RoundUpdate Round::giveUp()
{
    m_ended.reset();
    RoundUpdate update;
    update.scoreChanged = true;
    update.saveScore = true;
    // Without a game the update still says GaveUp, but there is no penalty and m_ended stays
    // empty, which keeps spokenResult() silent.
    if (!m_state.gameInProgress) {
        update.ended = GameOutcome::GaveUp;
        return update;
    }
    m_state.score -= kQuitPenalty;
    return end(GameOutcome::GaveUp, update);
}

RoundUpdate Round::quit()
{
    m_ended.reset();
    // An empty update tells the caller that there is nothing to save or record.
    if (!m_state.gameInProgress)
        return {};
    m_state.score -= kQuitPenalty;
    RoundUpdate update;
    update.saveScore = true;
    return end(GameOutcome::Quit, update);
}

RoundUpdate Round::tick()
{
    m_ended.reset();
    advanceClock(m_state);
    // The bonus comes with the first tick, not with start(); that tick changes the score by
    // kStartBonus - kTickCost, later ones by -kTickCost.
    if (m_state.startBonusGiven == 0) {
        m_state.score += kStartBonus;
        m_state.startBonusGiven = 1;
    }
    m_state.score -= kTickCost;
    RoundUpdate update;
    update.scoreChanged = true;
    return update;
}

// Callers change the score before coming here, because recordOf() copies it into the record.
RoundUpdate Round::end(GameOutcome outcome, RoundUpdate update)
{
    m_state.gameInProgress = false;
    m_ended = recordOf(outcome);
    update.ended = outcome;
    return update;
}

GameRecord Round::recordOfStart(const Digits &secret, const QDateTime &startedUtc,
                                const Kind &kind) const
{
    // The trial start runs on a copy, so the game being played keeps its state. start() sets
    // gameInProgress, so inPlay() has a record to return.
    GameState state = m_state;
    Round trial(state);
    trial.start(secret, startedUtc, kind);
    return *trial.inPlay();
}

// The main window says these; their catalogue context is its own.
QString Round::spokenResult(const RoundUpdate &update) const
{
    // Reads the secret and m_ended from the round itself, so it has to be called before the next
    // move or start replaces them.
    if (!update.row && !update.ended)
        return {}; // a clock tick: nothing to say
    const Digits &s = m_state.secretDigits;
    const QString secret = QStringLiteral("%1 %2 %3 %4").arg(s[0]).arg(s[1]).arg(s[2]).arg(s[3]);
    if (!update.row)
        return update.ended == GameOutcome::GaveUp && m_ended
                   ? QCoreApplication::translate("quorvane::MainWindow",
                                                 "Given up: the secret was %1")
                         .arg(secret)
                   : QString();
    const MarkerCounts counts = countMarkers(update.row->markers);
    const int row = update.row->row + 1;
    // %1 stands twice in the text and one arg(row) fills both: row index 2 gives "Row 3" and
    // "Found in row 3".
    if (update.ended == GameOutcome::Won)
        //: Said by a screen reader as the secret is found: the row, its markers.
        return QCoreApplication::translate("quorvane::MainWindow",
                                           "Row %1: %2 in place, %3 not in place. Found in row %1")
            .arg(row)
            .arg(counts.inPlace)
            .arg(counts.outOfPlace);
    if (update.ended == GameOutcome::UsedUp)
        //: Said by a screen reader as the last row ends the game: the row, its markers, the
        //: secret's digits spaced ("5 3 8 4").
        return QCoreApplication::translate(
                   "quorvane::MainWindow",
                   "Row %1: %2 in place, %3 not in place. Not found: the secret was %4")
            .arg(row)
            .arg(counts.inPlace)
            .arg(counts.outOfPlace)
            .arg(secret);
    return QCoreApplication::translate("quorvane::MainWindow",
                                       "Row %1: %2 in place, %3 not in place")
        .arg(row)
        .arg(counts.inPlace)
        .arg(counts.outOfPlace);
}

} // namespace quorvane
