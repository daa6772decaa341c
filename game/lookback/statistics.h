// statistics.h: the figures of the statistics window, computed from the history of games.
#pragma once

#include "daily/daily.h"
#include "state/gamerecord.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QTime>

#include <array>
#include <optional>

namespace quorvane {

struct Statistics
{
    int played = 0;
    int won = 0;
    // Games the program stopped during (a crash), among those played: not won, and not lost
    // or given up either.
    int unfinished = 0;
    // The wins of games in which no help was asked for.
    int wonWithoutHelp = 0;
    // The games played in hard mode, and the wins among them.
    int hardModePlayed = 0;
    int hardModeWon = 0;
    // Wins over games played, 0 to 1; nullopt before the first game.
    std::optional<double> winRate;
    // Figures of the wins alone; nullopt while there is none.
    std::optional<double> averageWinningRow;
    // The best and the fastest win count wins without help only: a hint makes a quick win
    // cheap. Nullopt while there is no such win.
    std::optional<int> bestWinningRow;
    std::optional<qint64> fastestWinSeconds;
    // Wins in a row: those at the end of the history, and the most there ever were.
    int currentStreak = 0;
    int longestStreak = 0;
    // Element k counts the wins in board row k + 1.
    std::array<int, kBoardRows> winsByRow{};
    // The score after each game, oldest first.
    QList<double> scoreAfterEachGame;
};

// The figures of a history given oldest game first. Anything that is not a win (a used-up
// board, giving up, quitting, a game not finished) ends a winning streak: a game stopped on
// purpose keeps no streak alive.
Statistics computeStatistics(const QList<GameRecord> &games);

// The figures as the window shows them, in the user's number settings. A figure of the wins
// alone reads "none" while there is no win (the best and the fastest: no win without help).
struct StatisticsTexts
{
    QString played; // "12", or "12, 1 not finished"
    QString won;
    QString wonWithoutHelp;
    QString hardModePlayed;
    QString hardModeWon;
    QString winRate;       // "62.5%"
    QString averageRow;    // "3.4"
    QString bestRow;       // "2"
    QString fastestWin;    // "0:01:05", hours, minutes and seconds
    QString currentStreak; // "3"
    QString longestStreak;
};

StatisticsTexts statisticsTexts(const Statistics &figures, const QLocale &locale = QLocale());

// Games played as the statistics show them: "12", or "12, 1 not finished" when some of them
// were not finished.
QString playedText(int played, int unfinished, const QLocale &locale = QLocale());

// The day's games' figures (computeDayFigures) as the window shows them.
struct DayStatisticsTexts
{
    QString played;
    QString won;
    QString currentRun;
    QString bestRun;
};

DayStatisticsTexts dayStatisticsTexts(const DayFigures &figures, const QLocale &locale = QLocale());

// A time of day as the locale writes it, short ("20:15", "下午8:15"). Some locales' formats
// (Taiwan's "Bh:mm") name a period of the day, "B", that Qt 6.4 cannot write and prints as the
// letter: it is written as the locale's morning or afternoon.
QString timeOfDayText(QTime time, const QLocale &locale = QLocale());

} // namespace quorvane
