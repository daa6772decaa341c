// review.h: a game looked back on, row by row: what each row left possible, and what the coach
// would have played there, as the review window shows it.
//
// The window shows a game at once with the figures that take no search (reviewGame), and fills
// in the coach's rows to expect as a ReviewAnalysis works them out on a thread of its own, row
// by row, each once and for good.
#pragma once

#include "coach/analyst.h"
#include "coach/coach.h"
#include "coach/strategy.h"
#include "evaluation/rowresult.h"
#include "state/gamerecord.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>

namespace quorvane {

// One submitted row, its figures as texts in the user's number settings.
struct ReviewedRow
{
    Digits guess{};
    RowMarkers markers{};  // as the board showed them
    QString row;           // "3"
    QString guessText;     // "5 3 8 4"
    QString tips;          // the markers in their order: "not in place, in place"
    QString help;          // the help asked for while the row was open: "count, hint"
    QString before;        // the secrets possible before the row
    QString after;         // ... and after it
    QString couldBeSecret; // "yes" or "no"
    QString playerLeaves;  // the secrets the guess would leave, on average: "12.3"
};

// The coach's figures for one row, once worked out.
struct ReviewedVerdict
{
    QString playerRows; // rows to expect after the player's guess: "4.52"
    QString coachGuess; // "1 3 5 6"
    QString coachRows;  // rows to expect after the coach's guess
    QString cost;       // what the player's guess costs against the coach's: "+0.31"
};

struct ReviewedGame
{
    // What there is to show: the rows, or a message in their place.
    enum class Kind { Rows, NoRows, BeforeReviews };
    Kind kind = Kind::Rows;
    QString outcome; // "Won in row 4"
    QString date;    // when the game was played
    // Which game it was: the day's game of its date or a random one, and whether in hard mode.
    QString whichGame;
    QString message; // for a game without rows
    QList<ReviewedRow> rows;
    // Help asked for in a row that was never submitted (the row open when the game ended),
    // which no row of the table shows; empty when there was none.
    QString helpElsewhere;
    QString summary; // in which row the game was won, and the coach's own play
};

// The review of one recorded game, without the coach's rows to expect. The coach must play the
// board's digits in order; its own play is the shipped strategy.
ReviewedGame reviewGame(const GameRecord &game, const Coach &coach,
                        const QLocale &locale = QLocale());

// A row's verdict as texts; a figure the search did not prove says so. A figure proven is the
// least among guesses of four different digits, the only ones the search tries (the window's
// tooltips say so); the player's own guess may repeat a digit.
ReviewedVerdict verdictTexts(const RowVerdict &verdict, const QLocale &locale = QLocale());

// "5 3 8 4"
QString digitsText(const Digits &digits);

// The coach's figures for every row of a game, worked out on a thread of its own within a
// budget of milliseconds from its start (kBudgetMs unless told): rowReady for each row in
// order, then finished. Destroying it stops the work and gives back all it holds.
class ReviewAnalysis : public QObject
{
    Q_OBJECT

public:
    static constexpr int kBudgetMs = 400;

    explicit ReviewAnalysis(const GameRecord &game, int budgetMs = kBudgetMs,
                            const QLocale &locale = QLocale(), QObject *parent = nullptr);
    ~ReviewAnalysis() override;

    bool isFinished() const { return m_finished; }

signals:
    void rowReady(int row, const quorvane::ReviewedVerdict &verdict);
    void finished();

private:
    void run(GameRecord game, int budgetMs, QLocale locale);

    std::atomic<bool> m_stop{false};
    std::atomic<Analyst *> m_analyst{nullptr};
    std::unique_ptr<Strategy> m_strategy;
    std::unique_ptr<Analyst> m_analystOwner;
    bool m_finished = false;
    std::thread m_thread;
};

} // namespace quorvane

Q_DECLARE_METATYPE(quorvane::ReviewedVerdict)
