// buildpaths.h: the files of the build and of the sources that a test program reads. The build
// names each relative to the program's own folder (quorvane_test_paths in tests/CMakeLists.txt).
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace quorvane::test {

// `fromProgram`, a path relative to this program's folder, as a path to open.
inline QString buildPath(const char *fromProgram)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QString::fromUtf8(fromProgram));
}

} // namespace quorvane::test
