// daycommands.h: the File menu's Today's game and Copy result, as the main window runs them.
#pragma once

#include "platform/services.h"
#include "state/gamerecord.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>

#include <optional>

class QWidget;

namespace quorvane {

// The player's local date now, by the services' clock.
QDate localToday(const Services &services);

// Today's game: the date whose game is to start now, or nullopt when none is. Then the player
// was told why (the history cannot say whether the game was played), or was shown the result of
// the game played that day and offered to copy it. `endedThisRun` are the games ended since the
// program started, `shapes` whether the markers are drawn with shapes.
std::optional<QDate> dayGameToStart(QWidget *parent, const Services &services,
                                    const QList<GameRecord> &endedThisRun, bool shapes);

// Keeps the start of the day's game in the history, so that it counts as played whatever
// becomes of the program. False when the history could not take it: the player was told why,
// and the day's game is not to start.
bool keepDayStart(QWidget *parent, const Services &services, const GameRecord &start);

// Puts the text to share of an ended game on the clipboard. False when there is none.
bool copyResult(const Services &services, const GameRecord &game, bool shapes);

// What the main window says while a day's game is on the board.
QString dayCaption(const QDate &day);

class DayCommands
{
    Q_DECLARE_TR_FUNCTIONS(quorvane::DayCommands)
};

} // namespace quorvane
