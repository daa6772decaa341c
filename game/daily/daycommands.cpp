// daycommands.cpp: the File menu's Today's game and Copy result.
#include "daily/daycommands.h"

#include "daily/daily.h"
#include "daily/daygame.h"

namespace quorvane {

namespace {

QString title()
{
    return DayCommands::tr("TELMORANS : Today's game");
}

ShareSymbols symbols(bool shapes)
{
    return shapes ? ShareSymbols::Shapes : ShareSymbols::Colours;
}

} // namespace

// The clock in `services` takes precedence over the system's when one is set. Converting to local
// time before taking the date matters near midnight: 23:30 UTC is already the next day for a
// player two hours ahead.
QDate localToday(const Services &services)
{
    const QDateTime now = services.now ? services.now() : QDateTime::currentDateTime();
    return now.toLocalTime().date();
}

// Gives a date only when the day's game may start. In the other cases the player has been told
// why, so the caller has nothing to add, except without a history, where it returns silently.
// `services.messages` must be set whenever there is a history.
std::optional<QDate> dayGameToStart(QWidget *parent, const Services &services,
                                    const QList<GameRecord> &endedThisRun, bool shapes)
{
    if (!services.history)
        return std::nullopt;
    const DayDecision decision =
        decideDayGame(services.history->readAll(), endedThisRun, localToday(services));
    MessageBoxes &messages = *services.messages;
    switch (decision.kind) {
    case DayDecision::Kind::Start:
        // The date comes from the decision, not from a second look at the clock, which could have
        // passed midnight in between.
        return decision.day;
    case DayDecision::Kind::InUse:
        messages.inform(parent, title(),
                        DayCommands::tr("The game history is in use. Try again in a moment."));
        return std::nullopt;
    case DayDecision::Kind::Unreadable:
        messages.inform(parent, title(),
                        DayCommands::tr("Today's game is kept in the game history, which cannot "
                                        "be read. File > Statistics... offers to start a new "
                                        "one."));
        return std::nullopt;
    case DayDecision::Kind::Newer:
        messages.inform(parent, title(),
                        DayCommands::tr("The game history was written by a newer version of "
                                        "Quorvane, which this version does not read: it cannot "
                                        "tell whether today's game was played."));
        return std::nullopt;
    // The only kind that goes on past the switch; the code below counts on decision.game being
    // set.
    case DayDecision::Kind::Played:
        break;
    }
    const QString played = DayCommands::tr("You have played today's game; the next one comes "
                                           "tomorrow.");
    const QString text = shareText(*decision.game, symbols(shapes));
    // Without a clipboard there is nothing to offer, so the result is shown with no question.
    if (!services.clipboard) {
        messages.inform(parent, title(), played + QStringLiteral("\n\n") + text);
        return std::nullopt;
    }
    const auto answer =
        messages.ask(parent, MessageBoxes::Icon::Question, title(),
                     played + QStringLiteral("\n\n") + text + QStringLiteral("\n\n") +
                         DayCommands::tr("Copy the result to share it?"),
                     MessageBoxes::Buttons::YesNo);
    // Copies the very text the player has just seen. Either answer ends in nullopt, because a
    // played day is not started again.
    if (answer == MessageBoxes::Answer::Yes)
        services.clipboard->setText(text);
    return std::nullopt;
}

// Writes the start into the history before play, so that a game broken off still counts as that
// day's. True means the record was written; on false the game must not begin, or the same day
// could be played again. Each failed write is explained to the player, but a missing history gives
// false without a message.
bool keepDayStart(QWidget *parent, const Services &services, const GameRecord &start)
{
    if (!services.history)
        return false;
    // Each case that does not return fills this in, so the single message after the switch has its
    // reason.
    QString why;
    switch (services.history->recordStart(start)) {
    case HistoryWrite::Written:
        return true;
    case HistoryWrite::InUse:
        why = DayCommands::tr("Today's game cannot start now: the game history, where it is kept "
                              "as played, is in use by another program. Try again in a moment.");
        break;
    case HistoryWrite::Unwritable:
        why = DayCommands::tr("Today's game cannot start: it is kept as played in the game "
                              "history, which cannot be written (it is read-only, or the disk "
                              "is full).");
        break;
    case HistoryWrite::Unusable:
        why = DayCommands::tr("Today's game cannot start: it is kept as played in the game "
                              "history, which cannot be read. File > Statistics... offers to "
                              "start a new one.");
        break;
    }
    services.messages->inform(parent, title(), why);
    return false;
}

// Returns false and leaves the clipboard alone when there is none or when the game's rows were not
// kept, since shareText draws its marker lines from those rows. It shows no message, so telling
// the player is up to the caller.
bool copyResult(const Services &services, const GameRecord &game, bool shapes)
{
    if (!services.clipboard || !game.rowsKept)
        return false;
    services.clipboard->setText(shareText(game, symbols(shapes)));
    return true;
}

// Uses the same ISO form of the date as shareText, whatever the language of the words around it.
QString dayCaption(const QDate &day)
{
    return DayCommands::tr("Today's game: %1").arg(day.toString(Qt::ISODate));
}

} // namespace quorvane
