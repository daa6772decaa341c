// filestore.h: the game's one-value text files (score, open marker, update copy).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace quorvane {

// Why a file of the game could not be written.
enum class WriteFault {
    None,
    DiskFull, // no room left on the disk (or in the player's quota)
    ReadOnly, // the file, its folder or the disk takes no writes
    Folder,   // a folder stands where the file should be
    Link,     // a link the game does not write through
    NoFolder, // the folder of the file is missing
    Exists,   // a file that was to be made new is there already
    Failed,   // anything else the system reported
};

// What a write came to: nothing was changed unless it succeeded.
struct WriteResult
{
    WriteFault fault = WriteFault::None;
    QString detail; // the system's own words, when it gave any

    explicit operator bool() const { return fault == WriteFault::None; }
};

// One failed call of the system: its error number and that number's description.
struct SystemError
{
    int code = 0;
    QString text;
};

// The system calls that a write is made of, one for each step, so that a test can make any
// of them fail as a full disk, a lost device or a network share would.
class FileCalls
{
public:
    using Handle = qintptr;
    static constexpr Handle kNoHandle = -1;

    virtual ~FileCalls() = default;

    // Creates a file that must not exist yet, never through a link, with the permission bits
    // given (permissions < 0: the user's usual ones). Windows keeps no such bits.
    virtual Handle createNew(const QString &path, int permissions, SystemError &error) = 0;
    // Writes up to size bytes; how many it wrote, or -1.
    virtual qint64 write(Handle file, const char *data, qint64 size, SystemError &error) = 0;
    // The data on the disk itself, not only in the system's cache.
    virtual bool sync(Handle file, SystemError &error) = 0;
    virtual bool close(Handle file, SystemError &error) = 0;
    // Gives the file at from the name to. With replace, whatever is at to goes (a link there
    // is replaced itself; what it names is untouched); without, nothing at to is replaced.
    virtual bool rename(const QString &from, const QString &to, bool replace,
                        SystemError &error) = 0;
    virtual bool remove(const QString &path) = 0;

    // How the system's error numbers read as faults.
    virtual WriteFault faultOf(const SystemError &error) const = 0;
};

// The calls of the system the game runs on.
FileCalls &systemFileCalls();

// Whether a write goes through a link that stands where the file is.
enum class Links {
    // The link itself is replaced by the new file; nothing it names is touched.
    Replace,
    // A link to a regular file of this user's own inside the home folder is written through,
    // and stays; any other link is refused (WriteFault::Link) and left as it is.
    FollowOwn,
};

// Every write replaces a file whole and atomically: the new content goes into a temporary
// file beside it, which takes the file's name only when every byte is written, on the disk
// and closed. A crash, a kill or a full disk leaves the old content or the new one, never an
// empty or torn file. Tests substitute a store that fails on demand.
class FileStore
{
public:
    // A first line longer than this is treated as unreadable rather than loaded whole.
    static constexpr qint64 kMaxLineBytes = 4096;

    virtual ~FileStore() = default;

    // True when a file (or a link to one) is at the path; a folder there is no file.
    virtual bool exists(const QString &path) const = 0;

    // The first line without its terminator (CR, LF or CR LF), or the whole file when it has
    // none. nullopt when the file cannot be opened or read, is not a regular file, or the line
    // is longer than kMaxLineBytes.
    virtual std::optional<QByteArray> readFirstLine(const QString &path) const = 0;

    // True when the file can be read and its first line is longer than kMaxLineBytes: the one
    // case in which readFirstLine gives nullopt for a readable file. A store without that
    // limit never says so.
    virtual bool firstLineTooLong(const QString &path) const
    {
        Q_UNUSED(path);
        return false;
    }

    // Creates a missing file with the content and the hidden attribute. Fails when anything
    // (a file, a link, a folder) is at the path already, which is left alone.
    virtual WriteResult create(const QString &path, const QByteArray &content) = 0;

    // Replaces the whole content of a file atomically, creating it if missing. Permissions
    // and the hidden attribute of an existing file are kept. A file that is read-only is not
    // replaced. A link at the path is treated as links says.
    virtual WriteResult replace(const QString &path, const QByteArray &content,
                                Links links = Links::Replace) = 0;

    // Deletes a file even when it is read-only; a link is deleted, not the file it names.
    virtual bool remove(const QString &path) = 0;

    // Moves the file (or the link) at path to path + ending, or to path + ending + "-2" and
    // so on when that is taken, replacing nothing. The new path, or nullopt when it stayed.
    virtual std::optional<QString> setAside(const QString &path, const QString &ending)
    {
        Q_UNUSED(path);
        Q_UNUSED(ending);
        return std::nullopt;
    }

    // Deletes what writes of these files left behind when they were cut short: regular files
    // beside them named as a file, a full stop and six letters or digits, last changed longer
    // ago than age. The paths of the files it deleted.
    virtual QStringList removeStaleTemporaries(const QStringList &files,
                                               std::chrono::seconds age = kStaleAge)
    {
        Q_UNUSED(files);
        Q_UNUSED(age);
        return {};
    }
    static constexpr std::chrono::seconds kStaleAge{60};
};

// The real store over the system's file calls.
class DiskFileStore : public FileStore
{
public:
    explicit DiskFileStore(FileCalls &calls = systemFileCalls()) : m_calls(calls) {}

    bool exists(const QString &path) const override;
    std::optional<QByteArray> readFirstLine(const QString &path) const override;
    bool firstLineTooLong(const QString &path) const override;
    WriteResult create(const QString &path, const QByteArray &content) override;
    WriteResult replace(const QString &path, const QByteArray &content,
                        Links links = Links::Replace) override;
    bool remove(const QString &path) override;
    std::optional<QString> setAside(const QString &path, const QString &ending) override;
    QStringList removeStaleTemporaries(const QStringList &files,
                                       std::chrono::seconds age = kStaleAge) override;

private:
    // Writes content into a new temporary file beside path and gives it path's name.
    WriteResult writeAndRename(const QString &path, const QByteArray &content, int permissions,
                               bool replace);
    FileCalls &m_calls;
};

// Gives the file the hidden attribute where the platform has one; a no-op elsewhere.
bool setHidden(const QString &path);

// The home folder of this user, without links; empty when there is none.
QString canonicalHomeFolder();

// True when path (made canonical) is the folder home or inside it.
bool isInsideFolder(const QString &path, const QString &home);

} // namespace quorvane
