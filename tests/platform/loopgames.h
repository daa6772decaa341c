// loopgames.h: the games the kill test's child records, the same for the child and the test.
#pragma once

#include "state/gamerecord.h"

namespace quorvane::test {

// Game n of the loop: every field differs from game to game, so that a game lost, doubled or
// torn cannot pass for another.
inline GameRecord loopGame(qint64 n)
{
    static constexpr GameOutcome kOutcomes[] = {GameOutcome::Won, GameOutcome::UsedUp,
                                                GameOutcome::GaveUp, GameOutcome::Quit};
    GameRecord game;
    game.started = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000 + n * 61'001, Qt::UTC);
    game.seconds = n;
    game.outcome = kOutcomes[n % 4];
    game.rowsUsed = game.outcome == GameOutcome::Won ? int(n % kBoardRows) + 1 : int(n % 11);
    game.scoreChange = 0.25 - 0.001 * double(n);
    game.scoreAfter = double(n) / 8.0;
    return game;
}

} // namespace quorvane::test
