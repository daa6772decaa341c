// statistics.cpp: the figures of the statistics window.
#include "lookback/statistics.h"

#include "mainwindow/clock.h"

#include <QCoreApplication>
#include <algorithm>

namespace quorvane {

// One pass over the games, oldest first: the order matters for the streaks and the score list,
// while the other figures are plain counts, sums and minimums. Ratios wait until after the loop,
// when their totals are complete.
Statistics computeStatistics(const QList<GameRecord> &games)
{
    Statistics figures;
    figures.played = static_cast<int>(games.size());
    qint64 winningRows = 0;
    int streak = 0;
    for (const GameRecord &game : games) {
        // Appended before the loop can skip a game, so the list has one score for each game, won
        // or not.
        figures.scoreAfterEachGame.append(game.scoreAfter);
        if (game.hardMode)
            ++figures.hardModePlayed;
        if (game.outcome == GameOutcome::Unfinished)
            ++figures.unfinished;
        // A win outside the board's rows cannot come from the game; it counts as a game
        // played, not as a win, so that every figure of the wins stays within the board.
        if (game.outcome != GameOutcome::Won || game.rowsUsed < 1 || game.rowsUsed > kBoardRows) {
            // Also reached by a win whose row is out of range, so such a record breaks a streak as
            // a loss does.
            streak = 0;
            continue;
        }
        ++figures.won;
        // The check above keeps rowsUsed within 1 to kBoardRows, so the index stays inside the
        // array: a win in row 4 counts in element 3.
        ++figures.winsByRow[game.rowsUsed - 1];
        winningRows += game.rowsUsed;
        if (game.hardMode)
            ++figures.hardModeWon;
        if (!game.usedHelp()) {
            ++figures.wonWithoutHelp;
            // No accepted win lies beyond kBoardRows, so that fallback lets the first win without
            // help set the figure. Seconds have no such upper bound, so there the game's own time
            // is the fallback.
            figures.bestWinningRow =
                std::min(figures.bestWinningRow.value_or(kBoardRows), game.rowsUsed);
            figures.fastestWinSeconds =
                std::min(figures.fastestWinSeconds.value_or(game.seconds), game.seconds);
        }
        ++streak;
        figures.longestStreak = std::max(figures.longestStreak, streak);
    }
    // What is left of the running count is the streak ending at the newest game, 0 if that was no
    // win.
    figures.currentStreak = streak;
    // Without games the rate stays nullopt, with no division by zero. The cast keeps the fraction:
    // 5 wins in 8 games give 0.625.
    if (figures.played > 0)
        figures.winRate = double(figures.won) / figures.played;
    if (figures.won > 0)
        figures.averageWinningRow = double(winningRows) / figures.won;
    return figures;
}

QString timeOfDayText(QTime time, const QLocale &locale)
{
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    QString written;
    bool quoted = false;
    for (const QChar c : format) {
        // Quoted text in a format is literal, so a B inside it is kept. A doubled quote flips the
        // flag twice and changes nothing.
        if (c == u'\'')
            quoted = !quoted;
        if (c == u'B' && !quoted) {
            // A run of B gives a single AP: "Bh:mm" becomes "APh:mm", which also makes h count in
            // twelve hours.
            if (!written.endsWith(QLatin1String("AP")))
                written += QLatin1String("AP");
            continue;
        }
        written += c;
    }
    return locale.toString(time, written);
}

QString playedText(int played, int unfinished, const QLocale &locale)
{
    if (unfinished == 0)
        return locale.toString(played);
    //: Games played, and among them those the program stopped during (a crash): "12, 1 not
    //: finished".
    return QCoreApplication::translate("Statistics", "%1, %2 not finished")
        .arg(locale.toString(played), locale.toString(unfinished));
}

StatisticsTexts statisticsTexts(const Statistics &figures, const QLocale &locale)
{
    const QString none = QCoreApplication::translate("Statistics", "none");
    StatisticsTexts texts;
    texts.played = playedText(figures.played, figures.unfinished, locale);
    texts.won = locale.toString(figures.won);
    texts.wonWithoutHelp = locale.toString(figures.wonWithoutHelp);
    texts.hardModePlayed = locale.toString(figures.hardModePlayed);
    texts.hardModeWon = locale.toString(figures.hardModeWon);
    // The rate is a fraction, so 0.625 is written as 62.5; the last percent sign in the pattern is
    // literal.
    texts.winRate = figures.winRate
                        //: A share in percent, "62.5%", as the language writes it (the
                        //: number's own digits and separator are the locale's).
                        ? QCoreApplication::translate("Statistics", "%1%")
                              .arg(locale.toString(*figures.winRate * 100.0, 'f', 1))
                        : none;
    texts.averageRow =
        figures.averageWinningRow ? locale.toString(*figures.averageWinningRow, 'f', 1) : none;
    texts.bestRow = figures.bestWinningRow ? locale.toString(*figures.bestWinningRow) : none;
    texts.fastestWin =
        figures.fastestWinSeconds ? durationText(*figures.fastestWinSeconds, locale) : none;
    texts.currentStreak = locale.toString(figures.currentStreak);
    texts.longestStreak = locale.toString(figures.longestStreak);
    return texts;
}

DayStatisticsTexts dayStatisticsTexts(const DayFigures &figures, const QLocale &locale)
{
    // Filled by position, in the order the struct declares its fields. All four are QString, so a
    // changed order would still compile and mix up the figures.
    return {playedText(figures.played, figures.unfinished, locale), locale.toString(figures.won),
            locale.toString(figures.currentRun), locale.toString(figures.bestRun)};
}

} // namespace quorvane
