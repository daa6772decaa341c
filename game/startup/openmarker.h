// openmarker.h: the open marker, a one-value file in the documents folder that guards against
// a second run of the game. Shared with the repair tool.
#pragma once

#include "platform/filestore.h"
#include "platform/paths.h"

#include <QByteArray>

namespace quorvane {

namespace marker {
inline const QByteArray kCreated = QByteArrayLiteral("a");
inline const QByteArray kOpen = QByteArrayLiteral("File open");
inline const QByteArray kClosed = QByteArrayLiteral("File closed");
} // namespace marker

// A first line refuses the start only when it is exactly "File open".
bool markerRefusesStart(const QByteArray &firstLine);

enum class StartCheck {
    Proceed, // the marker now holds "File open"
    Refused, // the marker held "File open" and keeps it
    Failed,  // a file could not be created, read or written
};

// The start-up's file steps in order: create the score file and the marker when missing,
// turn an empty marker into "a", read it again, then refuse or mark the game as open.
StartCheck checkAndOpenMarker(FileStore &files, const GamePaths &paths);

// The same with a lock file held around it in the documents folder, so that two starts at the
// same instant take turns: the second finds "File open" and is refused. When no lock can be
// had (a folder without write access, say), the check runs all the same and fails or succeeds
// on its own.
StartCheck checkAndOpenMarkerExclusively(FileStore &files, const GamePaths &paths);

// Records "File closed" in the existing marker: the game's close, and the repair tool's reset.
// False when the marker is missing (it is not made here; start-up makes it, hidden) or could
// not be written; it then stays as it was.
bool closeMarker(FileStore &files, const GamePaths &paths);

} // namespace quorvane
