// filestore.cpp: the game's one-value text files over QFile and QSaveFile.
#include "platform/filestore.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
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

bool DiskFileStore::create(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const bool written = file.write(content) == content.size() && file.flush();
    file.close();
    if (!written) {
        file.remove();
        return false;
    }
    setHidden(path);
    return true;
}

bool DiskFileStore::replace(const QString &path, const QByteArray &content)
{
    if (QFileInfo(path).isDir())
        return false;
    // The new file takes the place of the old one, so an attribute of the old one has to be
    // given again. QSaveFile itself keeps the permissions and follows a link to its target.
    const bool wasHidden = hasHiddenAttribute(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    if (wasHidden)
        setHidden(path);
    return true;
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

} // namespace quorvane
