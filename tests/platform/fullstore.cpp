// fullstore.cpp: run on a small file system of its own (the test mounts one for it), writes
// the game's files, fills the file system up, then tries every write of the game again and
// reports what each came to and what each file holds after it.
#include "platform/filestore.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>

namespace {

using namespace quorvane;

const char *faultName(const WriteResult &result)
{
    switch (result.fault) {
    case WriteFault::None:
        return "None";
    case WriteFault::DiskFull:
        return "DiskFull";
    case WriteFault::ReadOnly:
        return "ReadOnly";
    case WriteFault::Folder:
        return "Folder";
    case WriteFault::Link:
        return "Link";
    case WriteFault::NoFolder:
        return "NoFolder";
    case WriteFault::Exists:
        return "Exists";
    case WriteFault::Failed:
        return "Failed";
    }
    // Reached only by a value outside the enumerators above. With no default label, a compiler can
    // warn when a new fault has no case.
    return "?";
}

// A file that cannot be opened gives "<missing>", which keeps it apart from an empty one, whose
// content prints as nothing.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void report(const char *what, const WriteResult &result, const QByteArray &content)
{
    std::printf("%s %s %s\n", what, faultName(result), content.constData());
}

// Hidden and system entries count too, so a stray temporary file shows up. Sorting keeps the
// output the same whatever order the folder is read in.
QByteArray names(const QString &folder)
{
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                 QDir::NoDotAndDotDot);
    std::sort(entries.begin(), entries.end());
    return entries.join(QLatin1Char(' ')).toUtf8();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: quorvane_fullstore FOLDER\n", stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // Both variables must be set before the settings path is first asked for, so that it is looked
    // up under the small file system.
    qputenv("HOME", QFile::encodeName(folder));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder + QStringLiteral("/.config")));
    QCoreApplication app(argc, argv);

    DiskFileStore files;
    const QString score = folder + QStringLiteral("/qvrnScor.pdf");
    const QString marker = folder + QStringLiteral("/qvropnd.txt");
    // These three writes need the free space: they leave the old contents that the later replaces
    // start from.
    if (!files.create(score, "8.748") || !files.create(marker, "File open") ||
        !GameSettings::storeHardMode(true))
        return 3;
    const QByteArray settings = contentOf(settingsFile());

    QFile filler(folder + QStringLiteral("/filler"));
    // Unbuffered, so that a full disk shows in the result of write() itself and not at a later
    // flush.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 4;
    const QByteArray block(4096, 'f');
    // Ends at the first short count or -1.
    while (filler.write(block) == block.size()) {
    }
    // Closing leaves the file in place, so its space stays taken and "filler" appears among the
    // entries.
    filler.close();
    std::puts("filled");

    report("score", files.replace(score, "-3.752", Links::FollowOwn), contentOf(score));
    report("marker", files.replace(marker, "File closed"), contentOf(marker));
    const QString fresh = folder + QStringLiteral("/new.txt");
    report("new", files.create(fresh, "0"), contentOf(fresh));
    report("settings", GameSettings::storeMarkerShapes(true),
           contentOf(settingsFile()) == settings ? "unchanged" : "changed");
    std::printf("entries %s\n", names(folder).constData());
    std::printf("config %s\n", names(folder + QStringLiteral("/.config/TELMORANS")).constData());
    // Zero means only that the run got this far; a refused write shows in the printed lines, not
    // in the exit code.
    return 0;
}
