// updatecheck.cpp: the version text and its comparison with the version file's first line.
#include "startup/updatecheck.h"

namespace quorvane {

QString versionText(int major, int minor, int revision)
{
    return QString::number(major) + QString::number(minor) + QString::number(revision);
}

QString runningVersionText()
{
    return versionText(QUORVANE_VERSION_MAJOR, QUORVANE_VERSION_MINOR, QUORVANE_VERSION_PATCH);
}

bool isNewerVersion(const QByteArray &remoteFirstLine, const QString &running)
{
    // The file is in the system's code page and the version text is digits only, so bytes
    // compared as unsigned values are the character codes.
    return QByteArrayView(remoteFirstLine).compare(running.toLatin1()) > 0;
}

} // namespace quorvane
