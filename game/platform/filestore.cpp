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
    return QFileInfo::exists(path);
}

std::optional<QByteArray> DiskFileStore::readFirstLine(const QString &path) const
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Read one byte past the limit so that an over-long line is recognised as such.
    const QByteArray head = file.read(kMaxLineBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    const auto terminator =
        std::find_if(head.cbegin(), head.cend(), [](char c) { return c == '\n' || c == '\r'; });
    const qsizetype end = terminator - head.cbegin();
    if (end > kMaxLineBytes)
        return std::nullopt;
    return head.left(end);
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool DiskFileStore::remove(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() && !QFileInfo(path).isSymLink())
        return false;
    file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    return file.remove();
}

} // namespace quorvane
