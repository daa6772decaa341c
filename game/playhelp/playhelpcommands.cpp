// playhelpcommands.cpp: help while playing, as the File menu runs it.
#include "playhelp/playhelpcommands.h"

#include "coach/duringplay.h"

#include <QStringList>

#include <algorithm>

namespace quorvane {

namespace {

// An empty list gives an empty position, which rules nothing out: fitsByCounts() then accepts
// every secret.
std::vector<PlayedRow> positionOf(const QList<PlayedGuess> &rows)
{
    std::vector<PlayedRow> position;
    position.reserve(std::size_t(rows.size()));
    for (const PlayedGuess &row : rows)
        position.push_back({row.guess, row.markers});
    return position;
}

// Whether `secret` fits every row by the counts of its markers alone, whatever their order.
bool fitsByCounts(const std::vector<PlayedRow> &position, const Digits &secret)
{
    for (const PlayedRow &row : position) {
        // Scores the played guess as if the candidate were the secret, then compares totals. If
        // the row shows one marker in place and two out of place, a candidate that would give two
        // and one fails, although both make three.
        const MarkerCounts would = countMarkers(evaluateRow(secret, row.guess));
        const MarkerCounts shown = countMarkers(row.markers);
        if (would.inPlace != shown.inPlace || would.outOfPlace != shown.outOfPlace)
            return false;
    }
    return true;
}

// Digits 4, 2, 7, 1 become "4271": each arg() fills the lowest placeholder still left.
QString digitsText(const Digits &d)
{
    return QStringLiteral("%1%2%3%4").arg(d[0]).arg(d[1]).arg(d[2]).arg(d[3]);
}

} // namespace

PlayHelpCommands::PlayHelpCommands(MessageBoxes &messages) : m_messages(messages)
{}

// Defined here because the header only forward-declares PlayHelp, and unique_ptr needs the
// complete type to delete it.
PlayHelpCommands::~PlayHelpCommands() = default;

// Said once a run, where the order made the difference.
QString PlayHelpCommands::orderNote(const QString &why)
{
    if (m_orderExplained)
        return {};
    // Set as soon as the text is built, so a caller must show what it gets back: a note that is
    // dropped is not given again in this run.
    m_orderExplained = true;
    return QStringLiteral("\n\n") +
           tr("The markers' order counts: they stand for the secret's digits in the secret's "
              "order, one for each digit that the guess holds, packed to the left; not in the "
              "order of the guess's digits.") +
           QLatin1Char(' ') + why;
}

PlayHelp &PlayHelpCommands::help()
{
    if (!m_help)
        m_help = std::make_unique<PlayHelp>();
    return *m_help;
}

QList<HelpKind> PlayHelpCommands::showPossibleSecrets(QWidget *parent,
                                                      const QList<PlayedGuess> &rows)
{
    const std::vector<PlayedRow> position = positionOf(rows);
    const qsizetype count = help().possibleCount(position);
    const QString title = tr("TELMORANS : Secrets still possible");
    QString note;
    // Once the note has been given, the pass over all the secrets is skipped, since its result
    // serves nothing else.
    if (!m_orderExplained) {
        const auto &all = help().coach().allSecrets();
        const auto byCounts = std::count_if(all.cbegin(), all.cend(), [&](const Digits &secret) {
            return fitsByCounts(position, secret);
        });
        // The totals differ when the order of the markers, not just their number, ruled secrets
        // out. With 12 secrets by counts and 5 in count, the box says 5 and the note says 12.
        if (byCounts != count)
            note = orderNote(tr("Read by their counts alone, the rows would leave %1.")
                                 .arg(qsizetype(byCounts)));
    }
    // With 20 secrets left the player is offered the list; with 21, or with none, the box only
    // gives the number.
    if (count == 0 || count > kMostListed) {
        m_messages.inform(parent, title,
                          tr("Secrets that fit every row played so far: %1.").arg(count) + note);
        return {HelpKind::Count};
    }
    const auto answer = m_messages.ask(
        parent, MessageBoxes::Icon::Question, title,
        tr("Secrets that fit every row played so far: %1. List them?").arg(count) + note,
        MessageBoxes::Buttons::YesNo);
    // The question has already told the player the number, so declining the list still counts as
    // help given.
    if (answer != MessageBoxes::Answer::Yes)
        return {HelpKind::Count};
    QStringList secrets;
    // Asks with the same position as the count above, so the list belongs to the number the player
    // was just told.
    for (const Digits &secret : help().possibleSecrets(position))
        secrets << digitsText(secret);
    m_messages.inform(parent, title,
                      tr("The secrets that fit every row played so far:") + QStringLiteral("\n\n") +
                          secrets.join(QStringLiteral("  ")));
    return {HelpKind::Count, HelpKind::List};
}

// Passes on only the guess of the coach's hint and opens no message box. The result is empty when
// the coach has no hint, so the caller must check it before filling the row.
std::optional<Digits> PlayHelpCommands::hint(const QList<PlayedGuess> &rows, bool hardMode)
{
    const std::optional<Hint> hint = help().hint(positionOf(rows), hardMode);
    if (!hint)
        return std::nullopt;
    return hint->guess;
}

bool PlayHelpCommands::refusesInHardMode(QWidget *parent, const QList<PlayedGuess> &rows,
                                         const Digits &guess)
{
    // No conflict means the guess is accepted, and the player sees nothing.
    const std::optional<HardModeConflict> conflict =
        help().hardModeConflict(positionOf(rows), guess);
    if (!conflict)
        return false;
    QString message = hardModeMessage(*conflict);
    const std::vector<PlayedRow> position = positionOf(rows);
    // The note fits only a conflict with a row that the counts alone would not show. These tests
    // come before orderNote(), because calling it uses up the one explanation of the run.
    if (!m_orderExplained && conflict->kind == HardModeConflict::Kind::Row &&
        fitsByCounts(position, guess))
        message += orderNote(tr("By the counts of its markers alone this guess would fit every "
                                "row; by their order it does not."));
    // The answer is ignored: the box only informs, and the guess stays refused however it is
    // closed.
    m_messages.ask(parent, MessageBoxes::Icon::Information, tr("TELMORANS : Hard mode"), message);
    return true;
}

} // namespace quorvane
