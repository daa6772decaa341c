// filestore.h: the game's one-value text files (score, open marker, update copy).
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorvane {

// Every write replaces a file whole and atomically: a crash or a kill in the middle leaves
// the old content or the new one, never an empty or torn file. Tests substitute a store that
// fails on demand.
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

    // Creates a missing file with the content and the hidden attribute. False when the file
    // already exists (it is left alone) or cannot be created.
    virtual bool create(const QString &path, const QByteArray &content) = 0;

    // Replaces the whole content of a file atomically, creating it if missing. Attributes of
    // an existing file are kept. Through a link, the file it names is replaced and the link
    // stays.
    virtual bool replace(const QString &path, const QByteArray &content) = 0;

    // Deletes a file even when it is read-only; a link is deleted, not the file it names.
    virtual bool remove(const QString &path) = 0;
};

// The real store over QFile and QSaveFile.
class DiskFileStore : public FileStore
{
public:
    bool exists(const QString &path) const override;
    std::optional<QByteArray> readFirstLine(const QString &path) const override;
    bool firstLineTooLong(const QString &path) const override;
    bool create(const QString &path, const QByteArray &content) override;
    bool replace(const QString &path, const QByteArray &content) override;
    bool remove(const QString &path) override;
};

// Gives the file the hidden attribute where the platform has one; a no-op elsewhere.
bool setHidden(const QString &path);

} // namespace quorvane
