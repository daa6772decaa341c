// filelock.h: a lock file held for a while, so that two processes take turns.
#pragma once

#include <QLockFile>
#include <QString>

#include <chrono>

namespace quorvane {

// Takes the lock file at `path`, waiting up to `wait` for another holder; a lock older than
// `staleAfter` belongs to a process that died and is taken over. Released when destroyed.
// When no lock can be had (a folder without write access, say), the holder goes on without:
// the work it guards then fails or succeeds on its own.
class FileLock
{
public:
    FileLock(const QString &path, std::chrono::milliseconds wait,
             std::chrono::milliseconds staleAfter);
    bool isLocked() const { return m_lock.isLocked(); }

private:
    QLockFile m_lock;
};

} // namespace quorvane
