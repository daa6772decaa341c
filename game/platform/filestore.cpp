// filestore.cpp: the game's one-value text files over QFile and QSaveFile.
#include "platform/filestore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace quorvane {

namespace {

bool hasHiddenAttribute(const QString &path)
{
#ifdef Q_OS_WIN
    const auto native =
        reinterpret_cast<const wchar_t *>(QFileInfo(path).absoluteFilePath().utf16());
    const DWORD attributes = GetFileAttributesW(native);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN);
#else
    Q_UNUSED(path);
    return false;
#endif
}

struct FirstLine
{
    enum Status { Read, TooLong, Unreadable } status = Unreadable;
    QByteArray line;
};

FirstLine firstLineOf(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Read one byte past the limit so that an over-long line is recognised as such.
    const QByteArray head = file.read(FileStore::kMaxLineBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {};
    const auto terminator =
        std::find_if(head.cbegin(), head.cend(), [](char c) { return c == '\n' || c == '\r'; });
    const qsizetype end = terminator - head.cbegin();
    if (end > FileStore::kMaxLineBytes)
        return {FirstLine::TooLong, {}};
    return {FirstLine::Read, head.left(end)};
}

} // namespace

bool setHidden(const QString &path)
{
#ifdef Q_OS_WIN
    const auto native =
        reinterpret_cast<const wchar_t *>(QFileInfo(path).absoluteFilePath().utf16());
    const DWORD attributes = GetFileAttributesW(native);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    return SetFileAttributesW(native, attributes | FILE_ATTRIBUTE_HIDDEN) != 0;
#else
    return QFileInfo::exists(path);
#endif
}

#ifdef Q_OS_WIN

namespace {

std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString();
}

SystemError lastError()
{
    const DWORD code = GetLastError();
    wchar_t *buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    QString text = length ? QString::fromWCharArray(buffer, int(length)).trimmed() : QString();
    LocalFree(buffer);
    return {int(code), text};
}

class WindowsFileCalls : public FileCalls
{
public:
    Handle createNew(const QString &path, int permissions, SystemError &error) override
    {
        Q_UNUSED(permissions); // Windows keeps no permission bits; the folder's rights apply
        const HANDLE file = CreateFileW(nativePath(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            error = lastError();
            return kNoHandle;
        }
        return reinterpret_cast<Handle>(file);
    }
    qint64 write(Handle file, const char *data, qint64 size, SystemError &error) override
    {
        DWORD written = 0;
        const DWORD chunk = DWORD(std::min<qint64>(size, 1 << 30));
        if (!WriteFile(reinterpret_cast<HANDLE>(file), data, chunk, &written, nullptr)) {
            error = lastError();
            return -1;
        }
        return written;
    }
    bool sync(Handle file, SystemError &error) override
    {
        if (FlushFileBuffers(reinterpret_cast<HANDLE>(file)))
            return true;
        error = lastError();
        return false;
    }
    bool close(Handle file, SystemError &error) override
    {
        if (CloseHandle(reinterpret_cast<HANDLE>(file)))
            return true;
        error = lastError();
        return false;
    }
    bool rename(const QString &from, const QString &to, bool replace, SystemError &error) override
    {
        const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
        if (MoveFileExW(nativePath(from).c_str(), nativePath(to).c_str(), flags))
            return true;
        error = lastError();
        return false;
    }
    bool remove(const QString &path) override
    {
        const std::wstring native = nativePath(path);
        const DWORD attributes = GetFileAttributesW(native.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
            SetFileAttributesW(native.c_str(), attributes & ~DWORD(FILE_ATTRIBUTE_READONLY));
        return DeleteFileW(native.c_str()) != 0;
    }
    WriteFault faultOf(const SystemError &error) const override
    {
        switch (error.code) {
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return WriteFault::DiskFull;
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT:
            return WriteFault::ReadOnly;
        case ERROR_PATH_NOT_FOUND:
            return WriteFault::NoFolder;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return WriteFault::Exists;
        case ERROR_DIRECTORY:
            return WriteFault::Folder;
        default:
            return WriteFault::Failed;
        }
    }
};

using SystemFileCalls = WindowsFileCalls;

} // namespace

#else

namespace {

SystemError errnoError(int code = errno)
{
    return {code, QString::fromLocal8Bit(std::strerror(code))};
}

class PosixFileCalls : public FileCalls
{
public:
    Handle createNew(const QString &path, int permissions, SystemError &error) override
    {
        const QByteArray native = QFile::encodeName(path);
        // Without an old file to take them from, the user's usual permissions (the umask
        // applies); with one, its permissions are given before anything is written.
        const mode_t mode = permissions < 0 ? 0666 : 0600;
        int fd = -1;
        do {
            fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        mode);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) {
            error = errnoError();
            return kNoHandle;
        }
        if (permissions >= 0)
            ::fchmod(fd, mode_t(permissions));
        return fd;
    }
    qint64 write(Handle file, const char *data, qint64 size, SystemError &error) override
    {
        ssize_t written = -1;
        do {
            written = ::write(int(file), data, size_t(size));
        } while (written < 0 && errno == EINTR);
        if (written < 0)
            error = errnoError();
        return written;
    }
    bool sync(Handle file, SystemError &error) override
    {
        if (::fsync(int(file)) == 0)
            return true;
        // A file system that cannot sync at all (some special ones) has not lost anything.
        if (errno == EINVAL || errno == ENOTSUP)
            return true;
        error = errnoError();
        return false;
    }
    bool close(Handle file, SystemError &error) override
    {
        // Closed even when it fails; whatever close reports (a network share's late write
        // error, say) makes the content doubtful.
        if (::close(int(file)) == 0)
            return true;
        error = errnoError();
        return false;
    }
    bool rename(const QString &from, const QString &to, bool replace, SystemError &error) override
    {
        const QByteArray source = QFile::encodeName(from);
        const QByteArray target = QFile::encodeName(to);
        if (replace) {
            if (::rename(source.constData(), target.constData()) == 0)
                return syncedFolderOf(to);
            error = errnoError();
            return false;
        }
#ifdef RENAME_NOREPLACE
        if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(),
                        RENAME_NOREPLACE) == 0)
            return syncedFolderOf(to);
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
            error = errnoError();
            return false;
        }
#endif
        // A second name, which is never given over an existing one, and the first one gone.
        if (::link(source.constData(), target.constData()) != 0) {
            error = errnoError();
            return false;
        }
        ::unlink(source.constData());
        return syncedFolderOf(to);
    }
    bool remove(const QString &path) override
    {
        return ::unlink(QFile::encodeName(path).constData()) == 0;
    }
    WriteFault faultOf(const SystemError &error) const override
    {
        switch (error.code) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return WriteFault::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
            return WriteFault::ReadOnly;
        case ENOENT:
        case ENOTDIR:
            return WriteFault::NoFolder;
        case EEXIST:
            return WriteFault::Exists;
        case EISDIR:
        case ENOTEMPTY:
            return WriteFault::Folder;
        case ELOOP:
            return WriteFault::Link;
        default:
            return WriteFault::Failed;
        }
    }

private:
    // The new name on the disk too; a folder that cannot be synced has still been renamed in.
    static bool syncedFolderOf(const QString &path)
    {
        const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
        return true;
    }
};

using SystemFileCalls = PosixFileCalls;

} // namespace

#endif

FileCalls &systemFileCalls()
{
    static SystemFileCalls calls;
    return calls;
}

QString canonicalHomeFolder()
{
    return QFileInfo(QDir::homePath()).canonicalFilePath();
}

bool isInsideFolder(const QString &path, const QString &home)
{
    if (home.isEmpty() || home == QDir::rootPath())
        return false;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    const QString inside = home.endsWith(QLatin1Char('/')) ? home : home + QLatin1Char('/');
#ifdef Q_OS_WIN
    const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    return canonical.compare(home, cs) == 0 || canonical.startsWith(inside, cs);
}

namespace {

// The permissions that a file's replacement takes; -1 for none to keep.
int permissionsOf(const QString &path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return -1;
#else
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return int(status.st_mode & 07777);
#endif
}

// A file that says it takes no writes: read-only for everyone, or for this user.
bool isReadOnly(const QFileInfo &info)
{
    if (!info.isFile())
        return false;
#ifdef Q_OS_WIN
    const DWORD attributes = GetFileAttributesW(reinterpret_cast<const wchar_t *>(
        QDir::toNativeSeparators(info.absoluteFilePath()).utf16()));
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
#else
    // Permission bits with no write bit at all mean "keep this", even to a user (root) whom
    // the system would let write.
    const auto anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !(info.permissions() & anyWrite) ||
           ::access(QFile::encodeName(info.absoluteFilePath()).constData(), W_OK) != 0;
#endif
}

// A file that this user owns (where the system knows owners).
bool isOwnFile(const QFileInfo &info)
{
#ifdef Q_OS_WIN
    Q_UNUSED(info);
    return true;
#else
    return info.ownerId() == ::geteuid();
#endif
}

// A temporary's name: the file's, a full stop and six letters or digits with a capital after
// the first character and a small letter among them, as the game's writes make them. That tells
// them from a player's own copy beside the file ("qvrnScor.pdf.backup", ".Backup", ".Copy01"),
// which the start never removes.
bool isTemporaryEnding(QStringView ending)
{
    if (ending.size() != 6)
        return false;
    bool capitalAfterFirst = false, small = false;
    for (qsizetype i = 0; i < ending.size(); ++i) {
        const QChar c = ending[i];
        if (c >= u'0' && c <= u'9')
            continue;
        if (c >= u'A' && c <= u'Z')
            capitalAfterFirst = capitalAfterFirst || i > 0;
        else if (c >= u'a' && c <= u'z')
            small = true;
        else
            return false;
    }
    return capitalAfterFirst && small;
}

QString temporaryNameFor(const QString &path)
{
    static constexpr char kChars[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString ending;
    while (!isTemporaryEnding(ending)) {
        ending.clear();
        for (int i = 0; i < 6; ++i)
            ending +=
                QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof kChars - 1))]);
    }
    return path + QLatin1Char('.') + ending;
}

// Something is at the path, a dangling link included.
bool isTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

bool DiskFileStore::exists(const QString &path) const
{
    return QFileInfo(path).isFile();
}

std::optional<QByteArray> DiskFileStore::readFirstLine(const QString &path) const
{
    FirstLine first = firstLineOf(path);
    if (first.status != FirstLine::Read)
        return std::nullopt;
    return std::move(first.line);
}

bool DiskFileStore::firstLineTooLong(const QString &path) const
{
    return firstLineOf(path).status == FirstLine::TooLong;
}

WriteResult DiskFileStore::writeAndRename(const QString &path, const QByteArray &content,
                                          int permissions, bool replace)
{
    SystemError error;
    const auto failed = [&](WriteFault fallback = WriteFault::Failed) {
        const WriteFault fault = m_calls.faultOf(error);
        return WriteResult{fault == WriteFault::None ? fallback : fault, error.text};
    };

    QString temporary;
    FileCalls::Handle file = FileCalls::kNoHandle;
    for (int attempt = 0; attempt < 100 && file == FileCalls::kNoHandle; ++attempt) {
        temporary = temporaryNameFor(path);
        file = m_calls.createNew(temporary, permissions, error);
        if (file == FileCalls::kNoHandle && m_calls.faultOf(error) != WriteFault::Exists)
            return failed();
    }
    if (file == FileCalls::kNoHandle)
        return failed();

    // Every byte, then the disk, then the close: a step that fails leaves the old file as it
    // was, and takes the temporary file away again.
    qint64 done = 0;
    bool ok = true;
    bool stalled = false; // a write that took nothing and gave no reason: the disk is full
    while (ok && done < content.size()) {
        const qint64 written =
            m_calls.write(file, content.constData() + done, content.size() - done, error);
        if (written <= 0) {
            stalled = written == 0;
            ok = false;
        } else {
            done += written;
        }
    }
    ok = ok && m_calls.sync(file, error);
    SystemError closeError;
    const bool closed = m_calls.close(file, closeError);
    if (ok && !closed) {
        error = closeError;
        ok = false;
    }
    if (ok && !m_calls.rename(temporary, path, replace, error))
        ok = false;
    if (!ok) {
        const WriteResult result = stalled ? WriteResult{WriteFault::DiskFull, {}} : failed();
        m_calls.remove(temporary);
        return result;
    }
    return {};
}

WriteResult DiskFileStore::create(const QString &path, const QByteArray &content)
{
    if (isTaken(path))
        return {QFileInfo(path).isDir() ? WriteFault::Folder : WriteFault::Exists, {}};
    WriteResult result = writeAndRename(path, content, -1, false);
    if (result)
        setHidden(path);
    return result;
}

WriteResult DiskFileStore::replace(const QString &path, const QByteArray &content, Links links)
{
    QFileInfo info(path);
    QString target = path;
    if (info.isSymLink()) {
        if (links == Links::FollowOwn) {
            // Written through only where the player could have written it anyway: a regular
            // file of the player's own in the home folder. Any other target is left alone.
            const QString canonical = info.canonicalFilePath();
            const QFileInfo named(canonical);
            if (canonical.isEmpty() || !named.isFile() || named.isSymLink() || !isOwnFile(named) ||
                !isInsideFolder(canonical, canonicalHomeFolder()))
                return {WriteFault::Link, {}};
            target = canonical;
            info = named;
        } else {
            // The link itself goes; its permissions say nothing about this file.
            return writeAndRename(path, content, -1, true);
        }
    }
    if (info.isDir())
        return {WriteFault::Folder, {}};
    if (isReadOnly(info))
        return {WriteFault::ReadOnly, {}};
    // The new file takes the place of the old one, so an attribute of the old one has to be
    // given again.
    const bool wasHidden = hasHiddenAttribute(target);
    WriteResult result =
        writeAndRename(target, content, info.isFile() ? permissionsOf(target) : -1, true);
    if (result && wasHidden)
        setHidden(target);
    return result;
}

bool DiskFileStore::remove(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return QFile::remove(path); // the link only; the file it names keeps its permissions
    if (!info.isFile())
        return false;
    QFile file(path);
    file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    return file.remove();
}

std::optional<QString> DiskFileStore::setAside(const QString &path, const QString &ending)
{
    if (!isTaken(path))
        return std::nullopt;
    for (int n = 1; n < 1000; ++n) {
        const QString candidate =
            path + ending + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        if (isTaken(candidate))
            continue;
        SystemError error;
        if (m_calls.rename(path, candidate, false, error))
            return candidate;
        if (m_calls.faultOf(error) != WriteFault::Exists)
            return std::nullopt;
    }
    return std::nullopt;
}

QStringList DiskFileStore::removeStaleTemporaries(const QStringList &files,
                                                  std::chrono::seconds age)
{
    QStringList removed;
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-age.count());
    for (const QString &file : files) {
        const QFileInfo info(file);
        const QString prefix = info.fileName() + QLatin1Char('.');
        const QFileInfoList entries = info.dir().entryInfoList(QDir::Files | QDir::Hidden |
                                                               QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo &entry : entries) {
            // Only what a write of the game makes: a plain file, never a link or a folder.
            if (entry.isSymLink() || !entry.isFile() || !entry.fileName().startsWith(prefix) ||
                !isTemporaryEnding(QStringView(entry.fileName()).mid(prefix.size())) ||
                entry.lastModified().toUTC() > before)
                continue;
            if (m_calls.remove(entry.absoluteFilePath()))
                removed.append(entry.absoluteFilePath());
        }
    }
    return removed;
}

} // namespace quorvane
