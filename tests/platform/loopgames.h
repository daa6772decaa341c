// loopgames.h: the games the kill test's child records, the same for the child and the test.
#pragma once

#include "state/gamerecord.h"

#include <algorithm>

namespace quorvane::test {

// Game n of the loop: every field differs from game to game, so that a game lost, doubled or
// torn cannot pass for another. Its rows are made up, not played: the history keeps what it is
// given.
inline GameRecord loopGame(qint64 n)
{
    static constexpr GameOutcome kOutcomes[] = {GameOutcome::Won, GameOutcome::UsedUp,
                                                GameOutcome::GaveUp, GameOutcome::Quit};
    const auto digit = [](qint64 value) { return qint16(value % 9 + 1); };
    GameRecord game;
    game.started = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000 + n * 61'001, Qt::UTC);
    game.seconds = n;
    game.outcome = kOutcomes[n % 4];
    game.rowsUsed = game.outcome == GameOutcome::Won ? int(n % kBoardRows) + 1 : int(n % 11);
    game.scoreChange = 0.25 - 0.001 * double(n);
    game.scoreAfter = double(n) / 8.0;
    game.rowsKept = true;
    // Steps of 2 from a start that moves with n: four different digits.
    game.secret = {digit(n), digit(n + 2), digit(n + 4), digit(n + 6)};
    for (int r = 0; r < game.rowsUsed; ++r) {
        PlayedGuess row;
        row.guess = {digit(n + r), digit(2 * n + r), digit(3 * n + 2 * r), digit(r + 5)};
        const int coloured = int((n + r) % 5);
        for (int i = 0; i < coloured; ++i)
            row.markers[i] = (n + r + i) % 2 ? Marker::InPlace : Marker::OutOfPlace;
        game.rows.append(row);
    }
    if (game.outcome == GameOutcome::Won) {
        game.rows.last().guess = game.secret;
        game.rows.last().markers.fill(Marker::InPlace);
    }
    game.hardMode = n % 3 == 1;
    // Up to three uses of help, in rows that were open, oldest first.
    const int lastOpen = std::min(
        game.outcome == GameOutcome::Won ? game.rowsUsed - 1 : game.rowsUsed, kBoardRows - 1);
    const int uses = int(n % 4);
    for (int i = 0; i < uses; ++i)
        game.help.append({lastOpen * (i + 1) / uses, static_cast<HelpKind>((n + i) % 3)});
    return game;
}

} // namespace quorvane::test
