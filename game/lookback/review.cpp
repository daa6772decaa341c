// review.cpp: a game looked back on, row by row.
#include "lookback/review.h"

#include "lookback/statistics.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QStringList>

#include <algorithm>
#include <cmath>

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
    case GameOutcome::Unfinished:
        //: A game cut off when the program stopped during it (a crash): neither lost nor given up.
        return Texts::tr("Not finished: the game stopped during play");
    }
    return {};
}

QString whichGameText(const GameRecord &game, const QLocale &locale)
{
    if (game.day.isValid()) {
        const QString day = locale.toString(game.day, QLocale::LongFormat);
        return game.hardMode ? Texts::tr("The day's game of %1, in hard mode").arg(day)
                             : Texts::tr("The day's game of %1").arg(day);
    }
    return game.hardMode ? Texts::tr("A random game, in hard mode") : Texts::tr("A random game");
}

QString helpKindText(HelpKind kind)
{
    switch (kind) {
    case HelpKind::Count:
        //: Help asked for in a row: how many secrets were still possible.
        return Texts::tr("count");
    case HelpKind::List:
        //: Help asked for in a row: the secrets still possible, listed.
        return Texts::tr("list");
    case HelpKind::Hint:
        //: Help asked for in a row: the coach's guess put into it.
        return Texts::tr("hint");
    }
    return {};
}

// The help asked for while the 0-based row was open, in the order asked: "count, hint".
QString helpText(const QList<HelpUse> &help, int row)
{
    QStringList kinds;
    for (const HelpUse &use : help) {
        if (use.row == row)
            kinds << helpKindText(use.kind);
    }
    return kinds.join(Texts::tr(", "));
}

// The help asked for in rows from `firstRow` on, which were never submitted, a line a row.
QString helpElsewhereText(const QList<HelpUse> &help, int firstRow, const QLocale &locale)
{
    QList<int> rows;
    for (const HelpUse &use : help) {
        if (use.row >= firstRow && !rows.contains(use.row))
            rows << use.row;
    }
    std::sort(rows.begin(), rows.end());
    QStringList lines;
    for (int row : std::as_const(rows))
        //: Help asked for in the row that was open when the game ended: "Help in row 3, never
        //: submitted: hint".
        lines << Texts::tr("Help in row %1, never submitted: %2")
                     .arg(locale.toString(row + 1), helpText(help, row));
    return lines.join(QLatin1Char('\n'));
}

QString leavesText(double expected, const QLocale &locale)
{
    return locale.toString(expected, 'f', 1);
}

// The markers in the order the board shows them.
QString tipsText(const RowMarkers &markers)
{
    QStringList tips;
    for (Marker m : markers) {
        if (m == Marker::InPlace)
            //: A green marker read out; a row's markers are read out in their order.
            tips << Texts::tr("in place");
        else if (m == Marker::OutOfPlace)
            //: A red marker read out; a row's markers are read out in their order.
            tips << Texts::tr("not in place");
    }
    //: A row without markers, read out.
    const QString none = Texts::tr("none");
    //: Between two markers read out: "in place, not in place".
    return tips.isEmpty() ? none : tips.join(Texts::tr(", "));
}

QString rowsText(const RowsToExpect &rows, const QLocale &locale)
{
    const QString figure = locale.toString(rows.rows, 'f', 2);
    //: A figure of rows to expect that the search could not prove the least in time.
    return rows.proven ? figure : Texts::tr("%1 (not proven)").arg(figure);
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
                             timeOfDayText(started.time(), locale));
    reviewed.whichGame = whichGameText(game, locale);
    if (!game.rowsKept) {
        reviewed.kind = ReviewedGame::Kind::BeforeReviews;
        reviewed.message = Texts::tr("This game was played before reviews were kept.");
        return reviewed;
    }
    reviewed.helpElsewhere = helpElsewhereText(game.help, int(game.rows.size()), locale);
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
        row.tips = tipsText(row.markers);
        row.help = helpText(game.help, int(k));
        row.before = locale.toString(figures.consistentBefore);
        row.after = locale.toString(figures.consistentAfter);
        row.couldBeSecret = figures.played.couldBeSecret ? Texts::tr("yes") : Texts::tr("no");
        row.playerLeaves = leavesText(figures.played.expectedLeft, locale);
        reviewed.rows << row;
    }

    const int coachRows = int(Strategy::shippedPlay(game.secret).size());
    if (game.outcome == GameOutcome::Won)
        reviewed.summary = Texts::tr("Found in row %1. The coach's own play finds this secret in "
                                     "row %2.")
                               .arg(game.rowsUsed)
                               .arg(coachRows);
    else if (game.outcome == GameOutcome::Unfinished)
        reviewed.summary = Texts::tr("The game was not finished; the secret was %1. The coach's "
                                     "own play finds it in row %2.")
                               .arg(digitsText(game.secret))
                               .arg(coachRows);
    else
        reviewed.summary =
            Texts::tr("The secret, %1, was not found. The coach's own play finds it in row %2.")
                .arg(digitsText(game.secret))
                .arg(coachRows);
    return reviewed;
}

ReviewedVerdict verdictTexts(const RowVerdict &verdict, const QLocale &locale)
{
    ReviewedVerdict texts;
    texts.playerRows = rowsText(verdict.player, locale);
    texts.coachGuess = digitsText(verdict.coachGuess);
    texts.coachRows = rowsText(verdict.coach, locale);
    // Rounded as shown, so that the cost is the difference of the two figures shown.
    const double cost =
        std::round(verdict.player.rows * 100) / 100 - std::round(verdict.coach.rows * 100) / 100;
    QString figure = locale.toString(cost, 'f', 2);
    if (cost > 0.004)
        figure.prepend(locale.positiveSign());
    texts.cost = verdict.player.proven && verdict.coach.proven
                     ? figure
                     : Texts::tr("%1 (not proven)").arg(figure);
    return texts;
}

// ---------------------------------------------------------------- The analysis

ReviewAnalysis::ReviewAnalysis(const GameRecord &game, int budgetMs, const QLocale &locale,
                               QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<ReviewedVerdict>();
    m_thread = std::thread([this, game, budgetMs, locale] { run(game, budgetMs, locale); });
}

ReviewAnalysis::~ReviewAnalysis()
{
    m_stop.store(true);
    if (Analyst *analyst = m_analyst.load())
        analyst->cancel();
    if (m_thread.joinable())
        m_thread.join();
}

void ReviewAnalysis::run(GameRecord game, int budgetMs, QLocale locale)
{
    QElapsedTimer clock;
    clock.start();
    m_strategy = std::make_unique<Strategy>(Strategy::shipped());
    m_analystOwner = std::make_unique<Analyst>(*m_strategy);
    m_analyst.store(m_analystOwner.get());
    if (m_stop.load())
        return;

    std::vector<PlayedRow> position;
    const qsizetype rows = game.rows.size();
    for (qsizetype r = 0; r < rows && !m_stop.load(); ++r) {
        const PlayedGuess &played = game.rows[r];
        // What is left of the time, shared among the rows left.
        const qint64 left = std::max<qint64>(0, budgetMs - clock.elapsed());
        const RowVerdict verdict =
            m_analystOwner->verdict(position, played.guess, QDeadlineTimer(left / (rows - r)));
        if (m_stop.load())
            return;
        const ReviewedVerdict texts = verdictTexts(verdict, locale);
        QMetaObject::invokeMethod(
            this, [this, r, texts] { emit rowReady(int(r), texts); }, Qt::QueuedConnection);
        position.push_back({played.guess, played.markers});
    }
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_finished = true;
            emit finished();
        },
        Qt::QueuedConnection);
}

} // namespace quorvane
