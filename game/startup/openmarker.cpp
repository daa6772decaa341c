// openmarker.cpp: the open marker's start-up sequence.
#include "startup/openmarker.h"

#include "mainwindow/score.h"
#include "platform/filelock.h"

namespace quorvane {

bool markerRefusesStart(const QByteArray &firstLine)
{
    return firstLine == marker::kOpen;
}

namespace {

// The marker's first line as far as the start-up needs it. A line too long to load is no
// "File open" and not empty either: it lets the start proceed like any other text.
std::optional<QByteArray> markerLine(const FileStore &files, const QString &path)
{
    if (auto line = files.readFirstLine(path))
        return line;
    if (files.firstLineTooLong(path))
        return QByteArrayLiteral("(a line too long to read)");
    return std::nullopt;
}

} // namespace

StartCheck checkAndOpenMarker(FileStore &files, const GamePaths &paths)
{
    if (paths.documents.isEmpty())
        return StartCheck::Failed;
    const QString score = paths.scoreFile();
    if (!files.exists(score) && !files.create(score, kFreshScore))
        return StartCheck::Failed;
    const QString path = paths.markerFile();
    if (!files.exists(path) && !files.create(path, marker::kCreated))
        return StartCheck::Failed;

    auto line = markerLine(files, path);
    if (!line)
        return StartCheck::Failed;
    if (line->isEmpty() && !files.replace(path, marker::kCreated))
        return StartCheck::Failed;

    line = markerLine(files, path);
    if (!line)
        return StartCheck::Failed;
    if (markerRefusesStart(*line))
        return StartCheck::Refused;
    if (!files.replace(path, marker::kOpen))
        return StartCheck::Failed;
    // This run is the only one now: what an earlier run's cut-short writes left is stale.
    QStringList written{score, path};
    if (const QString settings = settingsFile(); !settings.isEmpty())
        written << settings;
    files.removeStaleTemporaries(written);
    return StartCheck::Proceed;
}

QString runLockFile(const GamePaths &paths)
{
    return paths.documents + QStringLiteral("/.qvropnd.lock");
}

StartClaim claimGameStart(FileStore &files, const GamePaths &paths)
{
    StartClaim claim;
    if (paths.documents.isEmpty())
        return claim;
    auto lock = std::make_unique<RunLock>(runLockFile(paths));
    switch (lock->state()) {
    case RunLock::State::Busy:
        claim.check = StartCheck::Running;
        claim.runningGame = lock->holder();
        return claim;
    case RunLock::State::Unavailable:
        return claim;
    case RunLock::State::Held:
        break;
    }
    claim.check = checkAndOpenMarker(files, paths);
    // A refused start gives the lock up at once: while its box is up, the repair tool that the
    // box sends the player to must find no game running.
    if (claim.check == StartCheck::Proceed)
        claim.lock = std::move(lock);
    return claim;
}

bool closeMarker(FileStore &files, const GamePaths &paths)
{
    if (paths.documents.isEmpty() || !files.exists(paths.markerFile()))
        return false;
    return bool(files.replace(paths.markerFile(), marker::kClosed));
}

} // namespace quorvane
