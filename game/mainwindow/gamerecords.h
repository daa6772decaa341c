// gamerecords.h: the games of the game session as the history keeps them: every game ended in
// this run, the history's last game, the day's game kept row by row as it is played, and what
// to tell the player when a game could not be recorded.
#pragma once

#include "mainwindow/round.h"
#include "platform/history.h"
#include "state/gamerecord.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

namespace quorvane {

class GameRecords
{
    // Its texts stand in the catalogues with the main window's, where they were first shown.
    Q_DECLARE_TR_FUNCTIONS(quorvane::MainWindow)

public:
    explicit GameRecords(GameHistory *history) : m_history(history) {}

    // At start: reads the history's last game and gives the score the file should hold when
    // the file is behind it (a program stopped between the history's write and the file's).
    std::optional<double> readLast(double scoreInFile);

    // A game that ended: noted for this run and recorded. False when the history could not
    // take it (notRecordedText says why).
    bool record(const GameRecord &game);
    // The day's game in progress as it goes, row by row and help by help, so that a program
    // stopped during it leaves what was played; other games are recorded when they end. A
    // failure here loses nothing that counts: the day's start is kept.
    void keepInPlay(const Round &round);
    QString notRecordedText() const;

    const QList<GameRecord> &endedThisRun() const { return m_endedThisRun; }
    // Whether there is a last game to share: one of this run's, or the history's with its rows.
    bool hasLastGame() const;
    // The last game: the last one ended in this run, else the last one the history holds now.
    std::optional<GameRecord> lastGame() const;

private:
    GameHistory *m_history = nullptr;
    QList<GameRecord> m_endedThisRun;         // every game ended since the program started
    std::optional<GameRecord> m_lastRecorded; // the history's last game, as far as known
};

} // namespace quorvane
