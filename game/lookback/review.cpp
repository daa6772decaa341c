// review.cpp: a game looked back on, row by row.
#include "lookback/review.h"

#include "mainwindow/round.h"

#include <QCoreApplication>

namespace quorvane {

namespace {

// The review's texts, for translators in one context.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Review)
};

QString outcomeText(const GameRecord &game)
{
    switch (game.outcome) {
    case GameOutcome::Won:
        return Texts::tr("Won in row %1").arg(game.rowsUsed);
    case GameOutcome::UsedUp:
        return Texts::tr("Not found in ten rows");
    case GameOutcome::GaveUp:
        return Texts::tr("Given up");
    case GameOutcome::Quit:
        return Texts::tr("Closed during play");
    }
    return {};
}

QString leavesText(double expected, const QLocale &locale)
{
    return locale.toString(expected, 'f', 1);
}

} // namespace

QString digitsText(const Digits &digits)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(digits[0])
        .arg(digits[1])
        .arg(digits[2])
        .arg(digits[3]);
}

ReviewedGame reviewGame(const GameRecord &game, const Coach &coach, const QLocale &locale)
{
    ReviewedGame reviewed;
    reviewed.outcome = outcomeText(game);
    const QDateTime started = game.started.toLocalTime();
    //: The date and the time a game was started.
    reviewed.date = Texts::tr("Played on %1 at %2")
                        .arg(locale.toString(started.date(), QLocale::LongFormat),
                             locale.toString(started.time(), QLocale::ShortFormat));
    if (!game.rowsKept) {
        reviewed.kind = ReviewedGame::Kind::BeforeReviews;
        reviewed.message = Texts::tr("This game was played before reviews were kept.");
        return reviewed;
    }
    if (game.rows.isEmpty()) {
        reviewed.kind = ReviewedGame::Kind::NoRows;
        reviewed.message = Texts::tr("No rows were played.");
        return reviewed;
    }

    std::vector<Digits> guesses;
    for (const PlayedGuess &row : game.rows)
        guesses.push_back(row.guess);
    const GameReview review = coach.review(game.secret, guesses);
    for (std::size_t k = 0; k < review.rows.size(); ++k) {
        const RowReview &figures = review.rows[k];
        ReviewedRow row;
        row.guess = game.rows[qsizetype(k)].guess;
        row.markers = game.rows[qsizetype(k)].markers;
        row.row = locale.toString(int(k) + 1);
        row.guessText = digitsText(row.guess);
        const MarkerCounts counts = countMarkers(row.markers);
        row.tips =
            Texts::tr("%1 in place, %2 not in place").arg(counts.inPlace).arg(counts.outOfPlace);
        row.before = locale.toString(figures.consistentBefore);
        row.after = locale.toString(figures.consistentAfter);
        row.couldBeSecret = figures.played.couldBeSecret ? Texts::tr("yes") : Texts::tr("no");
        row.playerLeaves = leavesText(figures.played.expectedLeft, locale);
        row.coachGuess = digitsText(figures.best.guess);
        row.coachLeaves = leavesText(figures.best.expectedLeft, locale);
        reviewed.rows << row;
    }

    const int coachRows = int(review.coachGuesses.size());
    if (game.outcome == GameOutcome::Won)
        reviewed.summary = Texts::tr("Found in row %1. The coach's own play finds this secret in "
                                     "row %2.")
                               .arg(game.rowsUsed)
                               .arg(coachRows);
    else
        reviewed.summary =
            Texts::tr("The secret, %1, was not found. The coach's own play finds it in row %2.")
                .arg(digitsText(game.secret))
                .arg(coachRows);
    return reviewed;
}

} // namespace quorvane
