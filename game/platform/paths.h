// paths.h: where the game's files are, and the two settings of the installation.
#pragma once

#include <QString>
#include <QUrl>

namespace quorvane {

// The user's documents folder, created when a fresh account has none yet; empty when it can
// be neither found nor created.
QString documentsFolder();

// Folders and file names of the game. The documents folder holds the player's files, the
// installation folder (the executable's own) the installed ones.
struct GamePaths
{
    QString documents;
    QString install;

    QString scoreFile() const { return documents + QStringLiteral("/qvrnScor.pdf"); }
    QString markerFile() const { return documents + QStringLiteral("/qvropnd.txt"); }
    QString updateCopy() const { return documents + QStringLiteral("/chkupdate.txt"); }
    QString picture(const QString &name) const
    {
        return install + QStringLiteral("/numpic/") + name;
    }
    QString digitPicture(int digit) const
    {
        return picture(QStringLiteral("pno%1.bmp").arg(digit));
    }
    QString hiddenTile() const { return picture(QStringLiteral("pnoGus.bmp")); }
    QString winPicture() const { return picture(QStringLiteral("backBingoPic.gif")); }
    QString helpDocument() const { return install + QStringLiteral("/HlpQuorvane.pdf"); }

    // The documents folder of this user and the folder of the running executable.
    static GamePaths forThisRun();
};

// Read with QSettings (organisation "TELMORANS", application "Quorvane"), once at start. The
// server has no default: with none configured the game makes no network request at all.
struct GameSettings
{
    QUrl server;               // "server": base URL of the maker's web server, https only
    QString contactEmail;      // "contactEmail": shown on the welcome window
    bool markerShapes = false; // "markerShapes": the markers differ by shape as well as colour

    static GameSettings load();
    // Remembers the player's choice for the next run. False when it could not be stored.
    static bool storeMarkerShapes(bool on);
};

} // namespace quorvane
