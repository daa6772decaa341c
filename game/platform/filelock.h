// filelock.h: the lock a running game holds for as long as it runs.
#pragma once

#include <QString>

namespace quorvane {

// The operating system's own lock on the file at `path`, taken in one try, never waited for:
// a record lock (fcntl) on Linux, a handle that shares no writing on Windows. It goes with the
// process that holds it, so a process that crashed or was killed holds nothing, and no age or
// process id has to be guessed at. Released when destroyed.
//
// The file is made when missing (hidden on Windows) and kept: it holds nothing but, on Windows,
// the holder's process id. It is opened only here: on Linux a process drops its record locks
// on a file when it closes any of its handles to it.
//
// A process that takes the lock survives a request to bring its window forward (SIGUSR1) that
// arrives before it listens for one (session.h).
class RunLock
{
public:
    enum class State {
        Held,        // this process holds the lock
        Busy,        // another process holds it
        Unavailable, // no lock could be made here: a folder in place, a link, no access, ...
    };

    explicit RunLock(const QString &path);
    ~RunLock();
    RunLock(const RunLock &) = delete;
    RunLock &operator=(const RunLock &) = delete;

    State state() const { return m_state; }
    // Busy: the process id of the holder, 0 when the system does not say.
    qint64 holder() const { return m_holder; }
    // Unavailable: the system's reason, for a message.
    QString error() const { return m_error; }

private:
    State m_state = State::Unavailable;
    qint64 m_holder = 0;
    QString m_error;
#ifdef Q_OS_WIN
    void *m_handle = nullptr;
#else
    int m_fd = -1;
#endif
};

} // namespace quorvane
