// shell.cpp: starting a program detached.
#include "platform/shell.h"

#include <QFileInfo>
#include <QProcess>

namespace quorvane {

// Launches a program detached after checking that the path is absolute and names an executable
// file; the program's own folder becomes its working directory.
bool ProcessLauncher::start(const QString &absolutePath)
{
    const QFileInfo info(absolutePath);
    if (!info.isAbsolute() || !info.isFile() || !info.isExecutable())
        return false;
    QProcess process;
    process.setProgram(info.absoluteFilePath());
    process.setWorkingDirectory(info.absolutePath());
    return process.startDetached();
}

} // namespace quorvane
