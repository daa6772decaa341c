// filelock.cpp: a lock file held for a while.
#include "platform/filelock.h"

namespace quorvane {

FileLock::FileLock(const QString &path, std::chrono::milliseconds wait,
                   std::chrono::milliseconds staleAfter)
    : m_lock(path)
{
    m_lock.setStaleLockTime(staleAfter);
    m_lock.tryLock(wait);
}

} // namespace quorvane
