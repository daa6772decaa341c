// updatecheck.h: the version text, the version file on the maker's server and the comparison.
#pragma once

#include <QByteArray>
#include <QString>

namespace quorvane {

// Where the newest version is published, below the maker's server.
inline constexpr char kVersionFilePath[] = "/cgi-bin/games_telmorans/updates/chkupdate_QvrNe.txt";

// The version file is one short line; a longer answer is not a version file.
inline constexpr qint64 kVersionFileMaxBytes = 4096;

// Major, minor and revision in decimal without leading zeros, joined: 2.1.2 gives "212".
QString versionText(int major, int minor, int revision);

// The running program's version text, from the build's version.
QString runningVersionText();

// True when the remote first line sorts after the running version text, comparing character
// codes left to right ("22" is newer than "212", "1000" is not).
bool isNewerVersion(const QByteArray &remoteFirstLine, const QString &running);

} // namespace quorvane
