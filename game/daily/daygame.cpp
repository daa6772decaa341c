// daygame.cpp: whether Today's game starts on a date.
#include "daily/daygame.h"

#include "daily/daily.h"

namespace quorvane {

DayDecision decideDayGame(const HistoryRead &history, const QList<GameRecord> &endedThisRun,
                          const QDate &today)
{
    DayDecision decision;
    decision.day = today;
    // A game of this run is known for sure, whatever the file says now.
    if ((decision.game = dayGame(endedThisRun, today))) {
        decision.kind = DayDecision::Kind::Played;
        return decision;
    }
    switch (history.status) {
    case HistoryRead::Status::Read:
        break;
    case HistoryRead::Status::InUse:
        decision.kind = DayDecision::Kind::InUse;
        return decision;
    case HistoryRead::Status::Unreadable:
        decision.kind = DayDecision::Kind::Unreadable;
        return decision;
    case HistoryRead::Status::Newer:
        decision.kind = DayDecision::Kind::Newer;
        return decision;
    }
    if ((decision.game = dayGame(history.games, today)))
        decision.kind = DayDecision::Kind::Played;
    return decision;
}

} // namespace quorvane
