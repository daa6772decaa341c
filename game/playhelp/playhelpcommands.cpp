// playhelpcommands.cpp: help while playing, as the File menu runs it.
#include "playhelp/playhelpcommands.h"

#include "coach/duringplay.h"

#include <QStringList>

namespace quorvane {

namespace {

std::vector<PlayedRow> positionOf(const QList<PlayedGuess> &rows)
{
    std::vector<PlayedRow> position;
    position.reserve(std::size_t(rows.size()));
    for (const PlayedGuess &row : rows)
        position.push_back({row.guess, row.markers});
    return position;
}

QString digitsText(const Digits &d)
{
    return QStringLiteral("%1%2%3%4").arg(d[0]).arg(d[1]).arg(d[2]).arg(d[3]);
}

} // namespace

PlayHelpCommands::PlayHelpCommands(MessageBoxes &messages) : m_messages(messages)
{}

PlayHelpCommands::~PlayHelpCommands() = default;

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
    const QString counted = tr("Secrets that fit every row played so far: %1.").arg(count);
    if (count == 0 || count > kMostListed) {
        m_messages.inform(parent, title, counted);
        return {HelpKind::Count};
    }
    const auto answer =
        m_messages.ask(parent, MessageBoxes::Icon::Question, title,
                       counted + QLatin1Char(' ') + tr("List them?"), MessageBoxes::Buttons::YesNo);
    if (answer != MessageBoxes::Answer::Yes)
        return {HelpKind::Count};
    QStringList secrets;
    for (const Digits &secret : help().possibleSecrets(position))
        secrets << digitsText(secret);
    m_messages.inform(parent, title,
                      tr("The secrets that fit every row played so far:") + QStringLiteral("\n\n") +
                          secrets.join(QStringLiteral("  ")));
    return {HelpKind::Count, HelpKind::List};
}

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
    const std::optional<HardModeConflict> conflict =
        help().hardModeConflict(positionOf(rows), guess);
    if (!conflict)
        return false;
    m_messages.ask(parent, MessageBoxes::Icon::Information, tr("TELMORANS : Hard mode"),
                   hardModeMessage(*conflict));
    return true;
}

} // namespace quorvane
