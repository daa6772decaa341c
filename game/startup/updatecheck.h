// updatecheck.h: the version text and its comparison with the update file's first line.
#pragma once

#include <QByteArray>
#include <QString>

namespace quorvane {

// Major, minor and revision in decimal without leading zeros, joined: 2.1.2 gives "212".
QString versionText(int major, int minor, int revision);

// The running program's version text, from the build's version.
QString runningVersionText();

// True when the remote first line sorts after the running version text, comparing character
// codes left to right ("22" is newer than "212", "1000" is not).
bool isNewerVersion(const QByteArray &remoteFirstLine, const QString &running);

} // namespace quorvane
