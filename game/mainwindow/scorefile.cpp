// scorefile.cpp: the score file as the game session keeps it.
#include "mainwindow/scorefile.h"

#include "mainwindow/score.h"

#include <QDateTime>
#include <QDir>

namespace quorvane {

ScoreFile::ScoreFile(FileStore &files, MessageBoxes &messages, QString path)
    : m_files(files), m_messages(messages), m_path(std::move(path))
{}

std::optional<double> ScoreFile::load()
{
    const auto line = m_files.readFirstLine(m_path);
    const auto score = line ? parseScoreText(*line) : std::nullopt;
    // What the file holds may still be worth having: the next save keeps it aside first.
    m_unreadable = !score && m_files.exists(m_path);
    return score;
}

WriteResult ScoreFile::save(double score, QWidget *parent)
{
    const QString &file = m_path;
    if (m_unreadable) {
        // The file this run could not read keeps its content under another name, and the
        // score starts a new file; without that name nothing is written over it.
        const QString stamp =
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
        const auto aside = m_files.setAside(file, QStringLiteral(".unreadable-") + stamp);
        if (!aside && m_files.exists(file)) {
            const WriteResult kept{WriteFault::Failed, {}};
            m_messages.ask(
                parent, MessageBoxes::Icon::Critical, tr("TELMORANS : ERROR"),
                tr("Your score could not be saved: the score file could not be read, and it "
                   "could not be kept under another name either. It is left as it is:\n%1")
                    .arg(QDir::toNativeSeparators(file)));
            return kept;
        }
        m_unreadable = false;
        if (aside)
            m_messages.inform(
                parent, QStringLiteral("TELMORANS"),
                tr("Your score file could not be read. It is kept as\n%1\nand your score is "
                   "saved in a new score file.")
                    .arg(QDir::toNativeSeparators(*aside)));
    }
    const QByteArray text = scoreFileText(score);
    const WriteResult result = m_files.exists(file) ? m_files.replace(file, text, Links::FollowOwn)
                                                    : m_files.create(file, text);
    if (!result)
        m_messages.ask(
            parent, MessageBoxes::Icon::Critical, tr("TELMORANS : ERROR"),
            tr("Your score could not be saved.") + QLatin1Char('\n') + faultText(result) +
                QLatin1Char('\n') +
                tr("%1 keeps the score it had before.").arg(QDir::toNativeSeparators(file)));
    return result;
}

// Why a file could not be written, in a player's words, with the system's own words on a line
// of their own after it.
QString ScoreFile::faultText(const WriteResult &result)
{
    QString reason;
    switch (result.fault) {
    case WriteFault::DiskFull:
        reason = tr("The disk is full.");
        break;
    case WriteFault::ReadOnly:
        reason = tr("The file or its folder is read-only.");
        break;
    case WriteFault::Folder:
        reason = tr("A folder stands where the file should be.");
        break;
    case WriteFault::Link:
        reason = tr("The file is a link to a file that is not your own or not in your home "
                    "folder, and the game does not write through it.");
        break;
    case WriteFault::NoFolder:
        reason = tr("Its folder is missing.");
        break;
    case WriteFault::None:
    case WriteFault::Exists:
    case WriteFault::Failed:
        reason = tr("The system could not write it.");
        break;
    }
    if (!result.detail.isEmpty())
        reason += QLatin1Char('\n') + result.detail;
    return reason;
}

} // namespace quorvane
