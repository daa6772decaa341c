// daily.cpp: the day's game as rules.
#include "daily/daily.h"

#include "mainwindow/clock.h"

#include <QCryptographicHash>
#include <QMap>

#include <algorithm>

namespace quorvane {

Digits secretNumbered(int number)
{
    Q_ASSERT(number >= 0 && number < kSecretCount);
    // The digits not yet taken, in order; each place picks one of them by the number's digit
    // in a mixed radix of 9, 8, 7 and 6 choices.
    std::array<qint16, 9> left{1, 2, 3, 4, 5, 6, 7, 8, 9};
    int remaining = 9;
    int block = kSecretCount / 9; // the secrets that share a first digit
    Digits secret{};
    for (std::size_t place = 0; place < secret.size(); ++place) {
        const int choice = number / block;
        number %= block;
        secret[place] = left[std::size_t(choice)];
        std::copy(left.begin() + choice + 1, left.begin() + remaining, left.begin() + choice);
        --remaining;
        if (remaining > 0 && place + 1 < secret.size())
            block /= remaining;
    }
    return secret;
}

Digits daySecret(const QDate &date)
{
    const QByteArray text = "Quorvane day " + date.toString(Qt::ISODate).toUtf8();
    const QByteArray digest = QCryptographicHash::hash(text, QCryptographicHash::Sha256);
    quint64 value = 0;
    for (int i = 0; i < 8; ++i)
        value = (value << 8) | quint8(digest[i]);
    return secretNumbered(int(value % kSecretCount));
}

std::optional<GameRecord> dayGame(const QList<GameRecord> &games, const QDate &date)
{
    if (!date.isValid())
        return std::nullopt;
    const auto found = std::find_if(games.cbegin(), games.cend(),
                                    [&](const GameRecord &game) { return game.day == date; });
    if (found == games.cend())
        return std::nullopt;
    return *found;
}

DayFigures computeDayFigures(const QList<GameRecord> &games, const QDate &today)
{
    // Each date's first game, by date.
    QMap<QDate, const GameRecord *> days;
    for (const GameRecord &game : games) {
        if (game.day.isValid() && !days.contains(game.day))
            days.insert(game.day, &game);
    }
    DayFigures figures;
    int run = 0;
    QDate previous;
    for (auto it = days.cbegin(); it != days.cend(); ++it) {
        const GameRecord &game = *it.value();
        ++figures.played;
        if (game.outcome == GameOutcome::Unfinished)
            ++figures.unfinished;
        if (game.outcome != GameOutcome::Won) {
            run = 0;
        } else {
            ++figures.won;
            if (game.rowsUsed >= 1 && game.rowsUsed <= kBoardRows)
                ++figures.winsByRow[std::size_t(game.rowsUsed - 1)];
            run = previous.isValid() && previous.addDays(1) == it.key() ? run + 1 : 1;
            figures.bestRun = std::max(figures.bestRun, run);
        }
        previous = it.key();
    }
    // The run that today's game may still carry on counts until today is over.
    QDate day = days.contains(today) ? today : today.addDays(-1);
    for (; days.contains(day) && days.value(day)->outcome == GameOutcome::Won;
         day = day.addDays(-1))
        ++figures.currentRun;
    return figures;
}

namespace {

QString markerSymbol(Marker marker, ShareSymbols symbols)
{
    const bool shapes = symbols == ShareSymbols::Shapes;
    switch (marker) {
    case Marker::InPlace:
        return QStringLiteral("\U0001F7E2"); // a green disc
    case Marker::OutOfPlace:
        return shapes ? QStringLiteral("\u2B55")      // a red ring
                      : QStringLiteral("\U0001F534"); // a red disc
    case Marker::Unchanged:
        break;
    }
    return shapes ? QStringLiteral("\u2796")  // a dash: no marker
                  : QStringLiteral("\u26AA"); // a white disc
}

// How much help a game took, by kind: "2 hints, 1 count"; empty when it took none. The most
// telling help comes first.
QString helpText(const QList<HelpUse> &help)
{
    const auto uses = [&](HelpKind kind) {
        return int(std::count_if(help.cbegin(), help.cend(),
                                 [kind](const HelpUse &use) { return use.kind == kind; }));
    };
    // English has no catalogue to take its plural forms from: one use has a text of its own.
    const int hints = uses(HelpKind::Hint);
    const int counts = uses(HelpKind::Count);
    const int lists = uses(HelpKind::List);
    QStringList parts;
    if (hints > 0)
        //: Help used in a game: the coach's guess put into the open row.
        parts << (hints == 1 ? DayTexts::tr("1 hint") : DayTexts::tr("%n hints", nullptr, hints));
    if (counts > 0)
        //: Help used in a game: how many secrets were still possible.
        parts << (counts == 1 ? DayTexts::tr("1 count")
                              : DayTexts::tr("%n counts", nullptr, counts));
    if (lists > 0)
        //: Help used in a game: the secrets still possible, listed.
        parts << (lists == 1 ? DayTexts::tr("1 list") : DayTexts::tr("%n lists", nullptr, lists));
    //: Between two kinds of help used: "2 hints, 1 count".
    return parts.join(DayTexts::tr(", "));
}

} // namespace

QString shareText(const GameRecord &game, ShareSymbols symbols)
{
    QString result;
    if (game.outcome == GameOutcome::Won)
        result = DayTexts::tr("%1/%2").arg(game.rowsUsed).arg(kBoardRows);
    else if (game.outcome == GameOutcome::Unfinished)
        //: The result of a game the program stopped during (a crash), in the text to share.
        result = DayTexts::tr("not finished");
    else
        result = DayTexts::tr("not found");
    QStringList lines;
    lines << (game.day.isValid() ? DayTexts::tr("Quorvane, the day's game of %1: %2")
                                       .arg(game.day.toString(Qt::ISODate), result)
                                 : DayTexts::tr("Quorvane, a random game: %1").arg(result));
    lines << DayTexts::tr("Time played: %1").arg(durationText(game.seconds));
    if (game.hardMode)
        //: A line of the text to share: the game was played in hard mode.
        lines << DayTexts::tr("Hard mode");
    if (game.usedHelp())
        //: A line of the text to share: how much help the game took, "2 hints, 1 count".
        lines << DayTexts::tr("Help: %1").arg(helpText(game.help));
    for (const PlayedGuess &row : game.rows) {
        QString line;
        for (Marker marker : row.markers)
            line += markerSymbol(marker, symbols);
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace quorvane
