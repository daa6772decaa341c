// openmarker.cpp: the open marker's start-up sequence.
#include "startup/openmarker.h"

namespace quorvane {

bool markerRefusesStart(const QByteArray &firstLine)
{
    return firstLine == marker::kOpen;
}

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

    auto line = files.readFirstLine(path);
    if (!line)
        return StartCheck::Failed;
    if (line->isEmpty() && !files.replace(path, marker::kCreated))
        return StartCheck::Failed;

    line = files.readFirstLine(path);
    if (!line)
        return StartCheck::Failed;
    if (markerRefusesStart(*line))
        return StartCheck::Refused;
    return files.replace(path, marker::kOpen) ? StartCheck::Proceed : StartCheck::Failed;
}

bool closeMarker(FileStore &files, const GamePaths &paths)
{
    return files.replace(paths.markerFile(), marker::kClosed);
}

bool resetMarker(FileStore &files, const GamePaths &paths)
{
    if (paths.documents.isEmpty() || !files.exists(paths.markerFile()))
        return false;
    return files.replace(paths.markerFile(), marker::kClosed);
}

} // namespace quorvane
