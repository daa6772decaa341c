// playhelpcommands.h: help while playing, as the File menu runs it: the secrets still possible,
// the hint, and hard mode's refusal of a guess, each told to the player in a message box.
#pragma once

#include "platform/messages.h"
#include "state/gamerecord.h"

#include <QCoreApplication>
#include <QList>

#include <memory>
#include <optional>

class QWidget;

namespace quorvane {

class PlayHelp;

class PlayHelpCommands
{
    Q_DECLARE_TR_FUNCTIONS(quorvane::PlayHelpCommands)

public:
    // With this many secrets left or fewer, the player may have them listed.
    static constexpr qsizetype kMostListed = 20;

    // The coach is made the first time help is asked for, and kept for the run.
    explicit PlayHelpCommands(MessageBoxes &messages);
    ~PlayHelpCommands();

    // Says how many secrets fit every row played, and lists them when the player asks and
    // there are few enough. Returns the help given: a count, and a list when listed. The first
    // time in a run that the markers' order leaves other secrets than their counts would, and
    // the first time hard mode refuses a guess that fits every row by the counts alone, the
    // box also says that the order counts (once for both).
    QList<HelpKind> showPossibleSecrets(QWidget *parent, const QList<PlayedGuess> &rows);

    // The coach's guess for the open row; in hard mode one that hard mode accepts.
    std::optional<Digits> hint(const QList<PlayedGuess> &rows, bool hardMode);

    // Whether hard mode refuses `guess` after the rows; when it does, the player was told why.
    bool refusesInHardMode(QWidget *parent, const QList<PlayedGuess> &rows, const Digits &guess);

private:
    PlayHelp &help();

    QString orderNote(const QString &why);

    MessageBoxes &m_messages;
    std::unique_ptr<PlayHelp> m_help;
    bool m_orderExplained = false;
};

} // namespace quorvane
