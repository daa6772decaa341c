// daygame.h: whether Today's game starts on a date, or shows the game already played on it.
// Qt Core only.
#pragma once

#include "platform/history.h"
#include "state/gamerecord.h"

#include <QDate>
#include <QList>

#include <optional>

namespace quorvane {

struct DayDecision
{
    enum class Kind {
        Start,      // the date's game is still to play
        Played,     // it was played: `game` is how it went
        InUse,      // the history is held by another process; ask again in a moment
        Unreadable, // the history cannot be read, so whether it was played is not known
        Newer,      // the history is a later version's, which this one does not read
    };
    Kind kind = Kind::Start;
    QDate day; // the date whose game it is
    std::optional<GameRecord> game{};
};

// Today's game on `today`, the player's local date. A date's game is played once, whatever the
// clock says later: the history knows every date played, and the games ended in this run stand
// in for any that the history could not keep. Without a readable history the game does not
// start, since nothing could tell a second try from a first.
DayDecision decideDayGame(const HistoryRead &history, const QList<GameRecord> &endedThisRun,
                          const QDate &today);

} // namespace quorvane
