// paths.cpp: the documents folder, the installation folder and the settings.
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace quorvane {

QString documentsFolder()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (info.isDir())
        return info.absoluteFilePath();
    if (info.exists() || !QDir().mkpath(path))
        return {};
    return QFileInfo(path).absoluteFilePath();
}

namespace {

bool sameFolder(const QString &a, const QString &b)
{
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

bool storeSetting(const QString &key, bool on)
{
    QSettings settings(QStringLiteral("TELMORANS"), QStringLiteral("Quorvane"));
    settings.setValue(key, on);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace

bool GameSettings::storeMarkerShapes(bool on)
{
    return storeSetting(QStringLiteral("markerShapes"), on);
}

bool GameSettings::storeHardMode(bool on)
{
    return storeSetting(QStringLiteral("hardMode"), on);
}

} // namespace quorvane
