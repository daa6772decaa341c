// clock.cpp: the elapsed-time clock's arithmetic.
#include "mainwindow/clock.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace quorvane {

// Moves the play clock, the blinking box and the time line on by one tick, and formats times as
// text; only advanceClock changes the state it is given, keeping seconds and minutes below 60.
void advanceClock(GameState &state)
{
    ++state.clockSeconds;
    if (state.clockSeconds >= 60) {
        state.clockSeconds = 0;
        ++state.clockMinutes;
        if (state.clockMinutes >= 60) {
            state.clockMinutes = 0;
            // A 16-bit hour counter would wrap after 3.7 years of play; hold it instead.
            if (state.clockHours < std::numeric_limits<qint16>::max())
                ++state.clockHours;
        }
    }
}

QString clockLabelText(const GameState &state)
{
    return QCoreApplication::translate("Clock", "Time spent : %1:%2:%3")
        .arg(state.clockHours)
        .arg(state.clockMinutes)
        .arg(state.clockSeconds);
}

Rgb nextBlinkColour(Rgb current)
{
    return (current & 0xFFFFFFu) == kBlinkLight ? kBlinkDark : kBlinkLight;
}

int nextTimeLineX2(int x2)
{
    // From 5 the line grows to 6145, then to 6155, which is past 6150, so the next tick gives 120.
    return x2 <= kTimeLineLimitX2 ? x2 + kTimeLineStep : kTimeLineRestartX2;
}

QString durationText(qint64 seconds, const QLocale &locale)
{
    // Negative input counts as zero; 3725 seconds give 1:02:05.
    const qint64 whole = std::max<qint64>(seconds, 0);
    return QStringLiteral("%1:%2:%3")
        .arg(locale.toString(whole / 3600))
        .arg(whole / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

} // namespace quorvane
