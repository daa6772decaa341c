// clock.h: the elapsed-time clock's arithmetic, one delivered tick at a time.
#pragma once

#include "state/gamestate.h"

#include <QLocale>
#include <QString>

namespace quorvane {

// A colour as 0xRRGGBB; the rules have no GUI types.
using Rgb = quint32;
constexpr Rgb rgb(int r, int g, int b)
{
    return (Rgb(r) << 16) | (Rgb(g) << 8) | Rgb(b);
}

// The secret box alternates between these on every tick.
inline constexpr Rgb kBlinkLight = rgb(128, 255, 255); // &H00FFFF80&
inline constexpr Rgb kBlinkDark = rgb(192, 64, 0);     // &H000040C0&, the box's design colour

// The time line's moving end, in twips.
inline constexpr int kTimeLineStartX2 = 5;     // collapsed, after New Game
inline constexpr int kTimeLineRestartX2 = 120; // where it snaps back to
inline constexpr int kTimeLineLimitX2 = 6150;  // it grows while at most this
inline constexpr int kTimeLineStep = 10;

// One tick of the elapsed-time counters; the score's part of a tick is the round's.
void advanceClock(GameState &state);

// "Time spent : h:m:s", no leading zeros.
QString clockLabelText(const GameState &state);

// Seconds as "H:MM:SS", the hours as many digits as they need: how long a game took, in the
// statistics and the day's result.
QString durationText(qint64 seconds, const QLocale &locale = QLocale());

// Light cyan turns dark; any other colour (the design colour, white after a reveal) turns light.
Rgb nextBlinkColour(Rgb current);

int nextTimeLineX2(int x2);

} // namespace quorvane
