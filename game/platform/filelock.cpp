// filelock.cpp: the running game's lock.
#include "platform/filelock.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quorvane {

#ifdef Q_OS_WIN

namespace {

QString systemMessage(DWORD code)
{
    wchar_t *text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    QString message = length ? QString::fromWCharArray(text, int(length)).trimmed()
                             : QStringLiteral("error %1").arg(code);
    if (text)
        LocalFree(text);
    return message;
}

// The holder's process id, as it wrote it; it writes it at once, so a read that finds none
// comes just too early and is tried again for a moment.
qint64 recordedHolder(const QString &path)
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        HANDLE file = CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return 0;
        char text[24] = {};
        DWORD got = 0;
        const bool read = ReadFile(file, text, sizeof text - 1, &got, nullptr);
        CloseHandle(file);
        bool ok = false;
        const qint64 pid = QByteArray(text, int(got)).trimmed().toLongLong(&ok);
        if (read && ok && pid > 0)
            return pid;
        Sleep(20);
    }
    return 0;
}

} // namespace

RunLock::RunLock(const QString &path)
{
    const QString native = QString(path).replace(QLatin1Char('/'), QLatin1Char('\\'));
    // Others may read the holder's id; no one else may write while the handle is open.
    HANDLE file =
        CreateFileW(reinterpret_cast<const wchar_t *>(native.utf16()), GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        if (code == ERROR_SHARING_VIOLATION) {
            m_state = State::Busy;
            m_holder = recordedHolder(native);
        } else {
            m_error = systemMessage(code);
        }
        return;
    }
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        m_error = QStringLiteral("not a file");
        return;
    }
    const QByteArray pid = QByteArray::number(qint64(GetCurrentProcessId()));
    // Without the id the lock holds all the same; a second start then finds no window to
    // bring forward.
    DWORD written = 0;
    if (SetFilePointer(file, 0, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER &&
        SetEndOfFile(file))
        WriteFile(file, pid.constData(), DWORD(pid.size()), &written, nullptr);
    m_handle = file;
    m_state = State::Held;
}

RunLock::~RunLock()
{
    if (m_handle)
        CloseHandle(static_cast<HANDLE>(m_handle));
}

#else

RunLock::RunLock(const QString &path)
{
    // A request to come forward kills a process that has not said what to do with it.
    struct sigaction current = {};
    if (::sigaction(SIGUSR1, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGUSR1, &ignore, nullptr);
    }

    // Never through a link, never blocking on a pipe planted in its place.
    const QByteArray native = QFile::encodeName(path);
    m_fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (m_fd < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    struct stat info = {};
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        m_error = QStringLiteral("not a file");
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (::fcntl(m_fd, F_SETLK, &lock) == 0) {
        m_state = State::Held;
        return;
    }
    const int failure = errno;
    if (failure == EACCES || failure == EAGAIN) {
        m_state = State::Busy;
        // The system names the holder; a lock taken since, or none, leaves it unknown.
        struct flock other = {};
        other.l_type = F_WRLCK;
        other.l_whence = SEEK_SET;
        if (::fcntl(m_fd, F_GETLK, &other) == 0 && other.l_type != F_UNLCK && other.l_pid > 0)
            m_holder = other.l_pid;
    } else {
        m_error = QString::fromLocal8Bit(std::strerror(failure));
    }
    ::close(m_fd);
    m_fd = -1;
}

RunLock::~RunLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

#endif

} // namespace quorvane
