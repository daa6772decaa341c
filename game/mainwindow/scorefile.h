// scorefile.h: the score file as the game session keeps it: read at start, saved after every
// change, an unreadable file set aside before the first save writes a new one, and every save
// that fails told to the player with its reason.
#pragma once

#include "platform/filestore.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class QWidget;

namespace quorvane {

class ScoreFile
{
    // Its texts stand in the catalogues with the main window's, where they were first shown.
    Q_DECLARE_TR_FUNCTIONS(quorvane::MainWindow)

public:
    ScoreFile(FileStore &files, MessageBoxes &messages, QString path);

    // The score the file holds, or nullopt when it is missing or cannot be read; a file that
    // cannot be read is set aside at the next save.
    std::optional<double> load();
    // Writes the score; a failure is told (in a box over parent) and returned.
    WriteResult save(double score, QWidget *parent);

    // Why a file could not be written, in a player's words.
    static QString faultText(const WriteResult &result);

private:
    FileStore &m_files;
    MessageBoxes &m_messages;
    QString m_path;
    bool m_unreadable = false;
};

} // namespace quorvane
