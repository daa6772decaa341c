// paths.cpp: the documents folder, the installation folder and the settings.
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryFile>

#ifndef Q_OS_WIN
#include <pwd.h>
#include <unistd.h>
#endif

namespace quorvane {

void settleHomeFolder()
{
#ifndef Q_OS_WIN
    const QByteArray home = qgetenv("HOME");
    if (!home.isEmpty() && home.startsWith('/'))
        return;
    // Not from a name in the environment (USER, LOGNAME): the account this process runs as.
    const passwd *entry = ::getpwuid(::geteuid());
    if (entry && entry->pw_dir && entry->pw_dir[0] == '/')
        qputenv("HOME", QByteArray(entry->pw_dir));
    else
        qunsetenv("HOME"); // no home at all: the game's folders are found nowhere
#endif
}

QString documentsFolder()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (info.isDir())
        return info.absoluteFilePath();
    if (info.exists() || info.isSymLink())
        return {};
    // A folder is made only inside the home folder: never at the root of the file system for
    // a home that is not set, nor anywhere else a setting names.
    const QString home = canonicalHomeFolder();
    const QString parent = QFileInfo(info.absolutePath()).absoluteFilePath();
    QString nearest = parent;
    while (!QFileInfo(nearest).exists() && nearest != QFileInfo(nearest).absolutePath())
        nearest = QFileInfo(nearest).absolutePath();
    if (!isInsideFolder(nearest, home) || !QDir().mkpath(path))
        return {};
    return QFileInfo(path).absoluteFilePath();
}

QString settingsFile()
{
#ifdef Q_OS_WIN
    return {};
#else
    return QSettings(QStringLiteral("TELMORANS"), QStringLiteral("Quorvane")).fileName();
#endif
}

namespace {

bool sameFolder(const QString &a, const QString &b)
{
    // Two empty names would otherwise compare equal below.
    if (a.isEmpty() || b.isEmpty())
        return false;
    if (QDir::cleanPath(a) == QDir::cleanPath(b))
        return true;
    // One reached through a link to the other. A folder that does not exist has no canonical
    // path, and is the other only when their names say so.
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

} // namespace

InstallFolders locateInstallFolders(const QString &programFolder, const InstallFolders &installed)
{
    if (sameFolder(programFolder, installed.programs))
        return installed;
    // Run from elsewhere, such as a build folder, the program's own folder serves as all three.
    return InstallFolders{programFolder, programFolder, programFolder};
}

InstallFolders configuredInstallFolders()
{
#if defined(QUORVANE_INSTALLED_PROGRAMS) && defined(QUORVANE_INSTALLED_DATA) &&                    \
    defined(QUORVANE_INSTALLED_MODULES)
    return InstallFolders{QStringLiteral(QUORVANE_INSTALLED_PROGRAMS),
                          QStringLiteral(QUORVANE_INSTALLED_DATA),
                          QStringLiteral(QUORVANE_INSTALLED_MODULES)};
#else
    // Empty folders match no program folder, so locateInstallFolders falls back to the program's
    // own.
    return {};
#endif
}

InstallFolders installFolders()
{
    return locateInstallFolders(QCoreApplication::applicationDirPath(), configuredInstallFolders());
}

GamePaths GamePaths::forThisRun()
{
    return GamePaths{documentsFolder(), installFolders().data, {}};
}

GamePaths GamePaths::forRepairTool()
{
    // gameExecutable appends to install, so install is the programs folder here, where forThisRun
    // puts the data folder.
    return GamePaths{documentsFolder(), installFolders().programs, {}};
}

QString gameExecutable(const GamePaths &paths)
{
#if defined(Q_OS_WIN)
    return paths.install + QStringLiteral("/Quorvane.exe");
#elif defined(Q_OS_MACOS)
    return paths.install + QStringLiteral("/Quorvane.app/Contents/MacOS/Quorvane");
#else
    return paths.install + QStringLiteral("/Quorvane");
#endif
}

GameSettings GameSettings::load()
{
    QSettings settings(QStringLiteral("TELMORANS"), QStringLiteral("Quorvane"));
    GameSettings result;
    result.server = QUrl(settings.value(QStringLiteral("server")).toString(), QUrl::StrictMode);
    result.contactEmail = settings.value(QStringLiteral("contactEmail")).toString();
    result.markerShapes = settings.value(QStringLiteral("markerShapes"), false).toBool();
    result.hardMode = settings.value(QStringLiteral("hardMode"), false).toBool();
    return result;
}

namespace {

// A write that failed without the system's reason: a full disk when the disk has no room.
WriteResult failedIn(const QString &folder)
{
    const QStorageInfo disk(folder);
    return {disk.isValid() && disk.bytesAvailable() <= 0 ? WriteFault::DiskFull
                                                         : WriteFault::Failed,
            {}};
}

WriteResult storeSetting(const QString &key, bool on)
{
    QSettings settings(QStringLiteral("TELMORANS"), QStringLiteral("Quorvane"));
    if (settings.format() != QSettings::NativeFormat || settingsFile().isEmpty()) {
        settings.setValue(key, on);
        settings.sync();
        return settings.status() == QSettings::NoError ? WriteResult{}
                                                       : WriteResult{WriteFault::Failed, {}};
    }
    const QString file = settings.fileName();
    const QFileInfo info(file);
    if (info.isSymLink())
        return {WriteFault::Link, {}};
    if (info.isDir())
        return {WriteFault::Folder, {}};
    if (!QDir().mkpath(info.absolutePath()))
        return {WriteFault::NoFolder, {}};

    // QSettings does not notice every failed write of its file, so the new settings are
    // written beside it first, read back under another name (from the disk, not from what
    // QSettings keeps of a file it wrote), and only a complete copy takes the file's place.
    QTemporaryFile staging(file + QStringLiteral(".XXXXXX"));
    if (!staging.open())
        return failedIn(info.absolutePath());
    staging.close();
    // The user's own file only: what the organisation's or the system's file sets is read
    // through to this one at every start, and must not be frozen into it.
    settings.setFallbacksEnabled(false);
    QMap<QString, QVariant> wanted;
    for (const QString &k : settings.allKeys())
        wanted.insert(k, settings.value(k));
    wanted.insert(key, on);
    {
        QSettings stage(staging.fileName(), QSettings::IniFormat);
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
            stage.setValue(it.key(), it.value());
        stage.sync();
        if (stage.status() != QSettings::NoError)
            return failedIn(info.absolutePath());
    }
    QTemporaryFile check(file + QStringLiteral(".XXXXXX"));
    if (!check.open())
        return failedIn(info.absolutePath());
    check.close();
    QFile::remove(check.fileName());
    if (!QFile::rename(staging.fileName(), check.fileName()))
        return failedIn(info.absolutePath());
    QByteArray bytes;
    {
        QSettings readBack(check.fileName(), QSettings::IniFormat);
        bool same =
            readBack.status() == QSettings::NoError && readBack.allKeys().size() == wanted.size();
        for (auto it = wanted.cbegin(); same && it != wanted.cend(); ++it)
            same = readBack.value(it.key()).toString() == it.value().toString();
        QFile copy(check.fileName());
        if (!same || !copy.open(QIODevice::ReadOnly))
            return failedIn(info.absolutePath()); // written short
        bytes = copy.readAll();
    }
    const WriteResult result = DiskFileStore().replace(file, bytes, Links::Replace);
    if (result)
        settings.sync(); // this process reads the new file from now on
    return result;
}

} // namespace

WriteResult GameSettings::storeMarkerShapes(bool on)
{
    return storeSetting(QStringLiteral("markerShapes"), on);
}

WriteResult GameSettings::storeHardMode(bool on)
{
    return storeSetting(QStringLiteral("hardMode"), on);
}

} // namespace quorvane
