// networkcopy.cpp: a download's copy made new, over the system's own calls (Qt's files follow
// links and open what is there).
#include "platform/networkcopy.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quorvane {

#ifdef Q_OS_WIN

namespace {

std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(path)).toStdWString();
}

struct FileIdentity
{
    DWORD volume = 0;
    DWORD high = 0;
    DWORD low = 0;
    bool operator==(const FileIdentity &) const = default;
};

bool identityOf(HANDLE handle, FileIdentity &identity)
{
    BY_HANDLE_FILE_INFORMATION information;
    if (!GetFileInformationByHandle(handle, &information))
        return false;
    identity = {information.dwVolumeSerialNumber, information.nFileIndexHigh,
                information.nFileIndexLow};
    return true;
}

} // namespace

struct DownloadCopy::Handle
{
    std::wstring path;
    HANDLE file = INVALID_HANDLE_VALUE;
    FileIdentity identity;

    ~Handle()
    {
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
    }
};

DownloadCopy DownloadCopy::create(const QString &path, const QByteArray &content)
{
    auto handle = std::make_unique<Handle>();
    handle->path = nativePath(path);
    const wchar_t *name = handle->path.c_str();

    const DWORD attributes = GetFileAttributesW(name);
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        // A link (of any kind: a symbolic link, a junction) or a folder is not the game's.
        if (attributes &
            (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))
            return {Status::InTheWay, nullptr};
        // An earlier copy, perhaps read-only: its name goes, never through a link.
        SetFileAttributesW(name, FILE_ATTRIBUTE_NORMAL);
        if (!DeleteFileW(name) && GetLastError() != ERROR_FILE_NOT_FOUND)
            return {Status::Failed, nullptr};
    }

    // CREATE_NEW fails on any name that exists, a link's too; the reparse flag makes sure
    // that nothing is followed.
    handle->file = CreateFileW(
        name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle->file == INVALID_HANDLE_VALUE)
        return {GetLastError() == ERROR_FILE_EXISTS || GetLastError() == ERROR_ALREADY_EXISTS
                    ? Status::InTheWay
                    : Status::Failed,
                nullptr};
    const auto discard = [&] {
        // Ours, by the handle: marked for deletion, it goes when the handle closes. Marking
        // needs the right to delete, which the handle that reads and writes does not ask for:
        // with it, every other reader would have to share deletion.
        const HANDLE deleter = ReOpenFile(
            handle->file, DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0);
        if (deleter != INVALID_HANDLE_VALUE) {
            FILE_DISPOSITION_INFO disposition{TRUE};
            SetFileInformationByHandle(deleter, FileDispositionInfo, &disposition,
                                       sizeof disposition);
            CloseHandle(deleter);
        }
        return DownloadCopy(Status::Failed, nullptr);
    };
    if (!identityOf(handle->file, handle->identity))
        return discard();
    qsizetype written = 0;
    while (written < content.size()) {
        DWORD count = 0;
        const DWORD chunk = DWORD(std::min<qsizetype>(content.size() - written, 1 << 20));
        if (!WriteFile(handle->file, content.constData() + written, chunk, &count, nullptr) ||
            count == 0)
            return discard();
        written += count;
    }
    // Held open, it keeps its identity (no new file can be given its index) for as long as
    // the copy is in use; others may read, move and delete it meanwhile.
    return {Status::Created, std::move(handle)};
}

bool DownloadCopy::isStillAtItsPath() const
{
    if (!m_handle)
        return false;
    const HANDLE current =
        CreateFileW(m_handle->path.c_str(), FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (current == INVALID_HANDLE_VALUE)
        return false;
    FileIdentity identity;
    const bool same = identityOf(current, identity) && identity == m_handle->identity;
    CloseHandle(current);
    return same;
}

#else

struct DownloadCopy::Handle
{
    QByteArray path;
    int fd = -1;
    dev_t device = 0;
    ino_t inode = 0;

    ~Handle()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

DownloadCopy DownloadCopy::create(const QString &path, const QByteArray &content)
{
    auto handle = std::make_unique<Handle>();
    handle->path = QFile::encodeName(QDir::cleanPath(path));
    const char *name = handle->path.constData();

    struct stat there;
    if (::lstat(name, &there) == 0) {
        if (!S_ISREG(there.st_mode))
            return {Status::InTheWay, nullptr};
        // An earlier copy: unlinking takes the name only, even of a link put there since.
        if (::unlink(name) != 0 && errno != ENOENT)
            return {Status::Failed, nullptr};
    } else if (errno != ENOENT) {
        return {Status::Failed, nullptr};
    }

    // O_EXCL fails on any name that exists, a dangling link's too; O_NOFOLLOW says so twice.
    handle->fd = ::open(name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (handle->fd < 0)
        return {errno == EEXIST || errno == ELOOP ? Status::InTheWay : Status::Failed, nullptr};
    struct stat made;
    if (::fstat(handle->fd, &made) != 0) {
        ::unlink(name); // made a moment ago with O_EXCL; nothing else can have its name yet
        return {Status::Failed, nullptr};
    }
    handle->device = made.st_dev;
    handle->inode = made.st_ino;
    DownloadCopy copy(Status::Created, std::move(handle));
    qsizetype written = 0;
    while (written < content.size()) {
        const ssize_t count = ::write(copy.m_handle->fd, content.constData() + written,
                                      size_t(content.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            if (copy.isStillAtItsPath())
                ::unlink(name);
            return {Status::Failed, nullptr};
        }
        written += count;
    }
    return copy;
}

bool DownloadCopy::isStillAtItsPath() const
{
    if (!m_handle)
        return false;
    struct stat there;
    return ::lstat(m_handle->path.constData(), &there) == 0 && S_ISREG(there.st_mode) &&
           there.st_dev == m_handle->device && there.st_ino == m_handle->inode;
}

#endif

DownloadCopy::DownloadCopy(Status status, std::unique_ptr<Handle> handle)
    : m_status(status), m_handle(std::move(handle))
{}

DownloadCopy::DownloadCopy(DownloadCopy &&) noexcept = default;
DownloadCopy &DownloadCopy::operator=(DownloadCopy &&) noexcept = default;
DownloadCopy::~DownloadCopy() = default;

} // namespace quorvane
