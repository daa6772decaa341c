// picgen.cpp: writes the game's pictures into the numpic folder given on the command line.
#include "artwork.h"

#include <QDir>
#include <QGuiApplication>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2)
        return 2;
    const QDir dir(args.at(1));
    if (!dir.mkpath(QStringLiteral(".")))
        return 1;
    bool ok = true;
    for (int d = 1; d <= 9; ++d)
        ok &= quorvane::artwork::digitTile(d).save(dir.filePath(QStringLiteral("pno%1.bmp").arg(d)),
                                                   "BMP");
    ok &= quorvane::artwork::hiddenTile().save(dir.filePath(QStringLiteral("pnoGus.bmp")), "BMP");
    // Placeholder: written as PNG data under the GIF name until the GIF writer lands.
    ok &= quorvane::artwork::winPicture().save(dir.filePath(QStringLiteral("backBingoPic.gif")),
                                               "PNG");
    return ok ? 0 : 1;
}
