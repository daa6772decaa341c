// updatecheck.cpp: placeholder until the update check lands.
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

bool isNewerVersion(const QByteArray &, const QString &)
{
    return false;
}

} // namespace quorvane
