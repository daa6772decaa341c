// picgen.cpp: writes the game's pictures or its icon theme into the folder given on the command
// line.
#include "artwork.h"

#include <QDir>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTextStream>

namespace {

using namespace quorvane::artwork;

bool save(const QImage &image, const QString &path, const char *format)
{
    const bool ok = !image.isNull() && image.save(path, format);
    if (!ok)
        QTextStream(stderr) << "quorvane_picgen: cannot write " << path << '\n';
    return ok;
}

// pno1.bmp .. pno9.bmp, pnoGus.bmp and backBingoPic.gif, each also drawn at twice the
// resolution under the same name with "@2x" for high-DPI screens.
bool writePictures(const QDir &dir)
{
    bool ok = true;
    for (int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
        for (int d = 1; d <= 9; ++d)
            ok &= save(digitTile(d, scale),
                       dir.filePath(QStringLiteral("pno%1%2.bmp").arg(d).arg(suffix)), "BMP");
        ok &= save(hiddenTile(scale), dir.filePath(QStringLiteral("pnoGus%1.bmp").arg(suffix)),
                   "BMP");
        const QString gif = dir.filePath(QStringLiteral("backBingoPic%1.gif").arg(suffix));
        if (!writeGif(winPicture(scale), gif)) {
            QTextStream(stderr) << "quorvane_picgen: cannot write " << gif << '\n';
            ok = false;
        }
    }
    return ok;
}

// <size>x<size>/apps/quorvane.png for every size of the icon theme.
bool writeIcons(const QDir &dir)
{
    bool ok = true;
    for (int size : kIconSizes) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        ok &= dir.mkpath(folder) &&
              save(gameIcon(size), dir.filePath(folder + QStringLiteral("/quorvane.png")), "PNG");
    }
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 ||
        (args.at(1) != QLatin1String("pictures") && args.at(1) != QLatin1String("icons"))) {
        QTextStream(stderr) << "usage: quorvane_picgen pictures|icons <folder>\n";
        return 2;
    }

    // A substitute face would silently change every digit: refuse to draw without the real one.
    QFont face(QStringLiteral("Liberation Sans"));
    face.setBold(true);
    if (QFontInfo(face).family() != QLatin1String("Liberation Sans")) {
        QTextStream(stderr) << "quorvane_picgen: the font Liberation Sans Bold is missing "
                               "(Debian package fonts-liberation)\n";
        return 1;
    }

    const QDir dir(args.at(2));
    if (!dir.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "quorvane_picgen: cannot create " << args.at(2) << '\n';
        return 1;
    }
    const bool ok = args.at(1) == QLatin1String("pictures") ? writePictures(dir) : writeIcons(dir);
    return ok ? 0 : 1;
}
