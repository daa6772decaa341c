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

GamePaths GamePaths::forThisRun()
{
    return GamePaths{documentsFolder(), QCoreApplication::applicationDirPath()};
}

GameSettings GameSettings::load()
{
    QSettings settings(QStringLiteral("TELMORANS"), QStringLiteral("Quorvane"));
    GameSettings result;
    result.server = QUrl(settings.value(QStringLiteral("server")).toString(), QUrl::StrictMode);
    result.contactEmail = settings.value(QStringLiteral("contactEmail")).toString();
    result.markerShapes = settings.value(QStringLiteral("markerShapes"), false).toBool();
    return result;
}

bool GameSettings::storeMarkerShapes(bool on)
{
    QSettings settings(QStringLiteral("TELMORANS"), QStringLiteral("Quorvane"));
    settings.setValue(QStringLiteral("markerShapes"), on);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace quorvane
