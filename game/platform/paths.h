// paths.h: where the game's files are, and the two settings of the installation.
#pragma once

#include "platform/filestore.h"

#include <QString>
#include <QUrl>

namespace quorvane {

// Makes HOME the user's home folder from the password database when it is unset or not an
// absolute path, so that every folder of the game (and Qt's standard paths) is found in the
// home and never at the root of the file system. Called first thing in main(); a no-op on
// Windows.
void settleHomeFolder();

// The user's documents folder, created when a fresh account has none yet (only inside the
// home folder); empty when it can be neither found nor created.
QString documentsFolder();

// The settings file QSettings keeps for the game; empty where the settings are not a file
// (the Windows registry).
QString settingsFile();

// The folders of an installation: the two programs, the game's data (numpic/, the help
// documents and the translations) and the network module. Absolute paths.
struct InstallFolders
{
    QString programs;
    QString data;
    QString modules;

    friend bool operator==(const InstallFolders &, const InstallFolders &) = default;
};

// Where a program in programFolder finds the installed files. One rule: a program that sits
// in the programs' folder of the installation (installed.programs) takes the installation's
// data and module folders; a program anywhere else (the build tree, a copy of it) finds
// everything beside itself, in its own folder.
InstallFolders locateInstallFolders(const QString &programFolder, const InstallFolders &installed);

// The folders the build configured for the installation; all empty when it configured none.
InstallFolders configuredInstallFolders();

// The rule above for the running program.
InstallFolders installFolders();

// Folders and file names of the game. The documents folder holds the player's files, the
// installation folder the installed ones.
struct GamePaths
{
    QString documents;
    // The game's: its data folder, with numpic/ and the help document. The repair tool's: the
    // programs' folder, from which it starts the game.
    QString install;
    // The language the game's texts are shown in ("de", ...); empty for English.
    QString language;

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
    // The help document in the game's language; englishHelpDocument() when it is English.
    QString helpDocument() const
    {
        return language.isEmpty() ? englishHelpDocument()
                                  : install + QStringLiteral("/HlpQuorvane_%1.pdf").arg(language);
    }
    QString englishHelpDocument() const { return install + QStringLiteral("/HlpQuorvane.pdf"); }
    QString translations() const { return install + QStringLiteral("/translations"); }

    // The game: the documents folder of this user and the game's data folder.
    static GamePaths forThisRun();
    // The repair tool: the documents folder of this user and the programs' folder.
    static GamePaths forRepairTool();
};

// The game's program in the programs' folder that paths.install names (the repair tool's
// GamePaths), as the system names programs.
QString gameExecutable(const GamePaths &paths);

// Read with QSettings (organisation "TELMORANS", application "Quorvane"), once at start. The
// server has no default: with none configured the game makes no network request at all.
struct GameSettings
{
    QUrl server;               // "server": base URL of the maker's web server, https only
    QString contactEmail;      // "contactEmail": shown on the welcome window
    bool markerShapes = false; // "markerShapes": the markers differ by shape as well as colour
    bool hardMode = false;     // "hardMode": Ok refuses a guess that cannot be the secret

    static GameSettings load();
    // Remembers the player's choice for the next run; the file keeps its old content unless
    // the whole new one is written. A link in place of the settings file is refused
    // (WriteFault::Link) and left as it is.
    static WriteResult storeMarkerShapes(bool on);
    static WriteResult storeHardMode(bool on);
};

} // namespace quorvane
