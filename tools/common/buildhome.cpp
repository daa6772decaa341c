// buildhome.cpp: a temporary home folder for a build-time generator.
#include "buildhome.h"

#include <QDir>
#include <QFile>

namespace quorvane {

BuildHome::BuildHome()
{
    const QString home = m_dir.path();
    const auto set = [&home](const char *name, const QString &folder) {
        QDir(home).mkpath(folder);
        qputenv(name, QDir(home).filePath(folder).toLocal8Bit());
    };
    qputenv("HOME", home.toLocal8Bit());
    set("XDG_CONFIG_HOME", QStringLiteral(".config"));
    set("XDG_DATA_HOME", QStringLiteral(".local/share"));
    set("XDG_CACHE_HOME", QStringLiteral(".cache"));
    set("XDG_STATE_HOME", QStringLiteral(".local/state"));
    set("XDG_RUNTIME_DIR", QStringLiteral(".runtime"));
    // Qt refuses a runtime folder that others may enter.
    QFile::setPermissions(QDir(home).filePath(QStringLiteral(".runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace quorvane
