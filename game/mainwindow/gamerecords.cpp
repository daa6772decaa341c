// gamerecords.cpp: the games of the game session as the history keeps them.
#include "mainwindow/gamerecords.h"

#include "mainwindow/score.h"

namespace quorvane {

// Stands between the game session and a history that may be null. Ended games are listed for this
// run whether or not the history takes them, while m_lastRecorded holds the history's last game
// from the read at start or from a successful write. hasLastGame() answers from these two without
// reading; lastGame() reads the history again when no game has ended in this run.
std::optional<double> GameRecords::readLast(double scoreInFile)
{
    if (!m_history || !m_history->mayHoldGames())
        return std::nullopt;
    const HistoryRead last = m_history->readLast();
    if (last.status != HistoryRead::Status::Read || last.games.isEmpty())
        return std::nullopt;
    m_lastRecorded = last.games.last();
    return scoreBehindHistory(scoreInFile, *m_lastRecorded);
}

bool GameRecords::record(const GameRecord &game)
{
    m_endedThisRun.append(game);
    // True without a history: false would lead the caller to notRecordedText(), which needs one.
    if (!m_history)
        return true;
    const bool recorded = m_history->record(game);
    if (recorded)
        m_lastRecorded = game;
    else
        qWarning("the game that ended could not be recorded in the game history");
    return recorded;
}

void GameRecords::keepInPlay(const Round &round)
{
    // A valid day marks the day's game; a game on a random secret is not written until it ends.
    if (!m_history || !round.kind().day.isValid())
        return;
    if (const std::optional<GameRecord> game = round.inPlay())
        m_history->recordProgress(*game);
}

QString GameRecords::notRecordedText() const
{
    QString why;
    // Needs a history, so call this only after record() returned false.
    switch (m_history->lastFailure()) {
    case HistoryWrite::InUse:
        why = tr("The game history is in use by another program.");
        break;
    case HistoryWrite::Written: // not a failure: said as the most likely one
    case HistoryWrite::Unwritable:
        why = tr("The game history cannot be written: it is read-only, or the disk is full.");
        break;
    case HistoryWrite::Unusable:
        why = tr("The game history cannot be read. File > Statistics... offers to start a new "
                 "one.");
        break;
    }
    return tr("This game could not be recorded in the game history: the statistics and the review "
              "will not show how it ended.") +
           QLatin1Char('\n') + why;
}

bool GameRecords::hasLastGame() const
{
    // A game of this run counts whether or not its rows were kept; one from the history counts
    // only with them.
    return !m_endedThisRun.isEmpty() || (m_lastRecorded && m_lastRecorded->rowsKept);
}

std::optional<GameRecord> GameRecords::lastGame() const
{
    if (!m_endedThisRun.isEmpty())
        return m_endedThisRun.last();
    if (!m_history)
        return std::nullopt;
    const HistoryRead last = m_history->readLast();
    if (last.status != HistoryRead::Status::Read || last.games.isEmpty())
        return std::nullopt;
    return last.games.last();
}

} // namespace quorvane
