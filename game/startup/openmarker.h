// openmarker.h: the open marker, a one-value file in the documents folder that guards against
// a second run of the game. Shared with the repair tool.
#pragma once

#include "platform/filelock.h"
#include "platform/filestore.h"
#include "platform/paths.h"

#include <QByteArray>

#include <memory>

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
    Running, // another copy of the game runs; nothing was read or written
};

// The start-up's file steps in order: create the score file and the marker when missing,
// turn an empty marker into "a", read it again, then refuse or mark the game as open.
StartCheck checkAndOpenMarker(FileStore &files, const GamePaths &paths);

// The lock that a running game holds in the documents folder for as long as it runs (RunLock),
// the repair tool too while it resets the marker.
QString runLockFile(const GamePaths &paths);

struct StartClaim
{
    StartCheck check = StartCheck::Failed;
    // Proceed: the running game's lock, held by this process.
    std::unique_ptr<RunLock> lock;
    // Running: the process id of the copy that runs, 0 when the system does not say.
    qint64 runningGame = 0;
};

// A game's start: takes the running game's lock first, then runs the marker's steps. The
// operating system tells a running game from one that crashed: while another copy holds the
// lock, the start is Running and the marker is not even read; a marker that says "File open"
// with no lock held was left by a game that ended without closing it, and refuses the start as
// it always has. A lock that cannot be made (a folder in its place, say) fails the start at
// once, as a marker that cannot be made does. Two starts at the same instant: one proceeds, the
// other finds it running.
StartClaim claimGameStart(FileStore &files, const GamePaths &paths);

// Records "File closed" in the existing marker: the game's close, and the repair tool's reset.
// False when the marker is missing (it is not made here; start-up makes it, hidden) or could
// not be written; it then stays as it was.
bool closeMarker(FileStore &files, const GamePaths &paths);

} // namespace quorvane
