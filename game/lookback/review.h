// review.h: a game looked back on, row by row: what each row left possible, and what the coach
// would have played there, as the review window shows it.
#pragma once

#include "coach/coach.h"
#include "evaluation/rowresult.h"
#include "state/gamerecord.h"

#include <QList>
#include <QLocale>
#include <QString>

namespace quorvane {

// One submitted row, its figures as texts in the user's number settings.
struct ReviewedRow
{
    Digits guess{};
    RowMarkers markers{};  // as the board showed them
    QString row;           // "3"
    QString guessText;     // "5 3 8 4"
    QString tips;          // "2 in place, 1 not in place"
    QString before;        // the secrets possible before the row
    QString after;         // ... and after it
    QString couldBeSecret; // "yes" or "no"
    QString playerLeaves;  // the secrets the guess would leave, on average: "12.3"
    QString coachGuess;
    QString coachLeaves;
};

struct ReviewedGame
{
    // What there is to show: the rows, or a message in their place.
    enum class Kind { Rows, NoRows, BeforeReviews };
    Kind kind = Kind::Rows;
    QString outcome; // "Won in row 4"
    QString date;    // when the game was played
    QString message; // for a game without rows
    QList<ReviewedRow> rows;
    QString summary; // in which row the game was won, and the coach's own play
};

// The review of one recorded game. The coach must play the game's alphabet.
ReviewedGame reviewGame(const GameRecord &game, const Coach &coach,
                        const QLocale &locale = QLocale());

// "5 3 8 4"
QString digitsText(const Digits &digits);

} // namespace quorvane
