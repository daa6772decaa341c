// tst_pictures.cpp: the pictures and icons the build draws, and the GIF writer.
#include "artwork.h"
#include "buildpaths.h"
#include "gifwriter.h"
#include "layouts/windowicon.h"
#include "testhome.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace quorvane::artwork;

namespace {

QString numpic(const QString &name)
{
    return quorvane::test::buildPath(QUORVANE_BUILD_NUMPIC) + QLatin1Char('/') + name;
}

QString iconFile(int size)
{
    return quorvane::test::buildPath(QUORVANE_BUILD_ICON_THEME "/%1x%1/apps/quorvane.png")
        .arg(size);
}

QString scalableIconFile()
{
    return quorvane::test::buildPath(QUORVANE_BUILD_ICON_THEME "/scalable/apps/quorvane.svg");
}

QString suffix(int scale)
{
    return scale == 1 ? QString() : QStringLiteral("@2x");
}

// WCAG relative luminance: what a player without colour vision sees of a colour.
double luminance(QRgb colour)
{
    const auto linear = [](int c) {
        const double s = c / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) +
           0.0722 * linear(qBlue(colour));
}

double contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::vector<double> luminances(const QImage &image)
{
    std::vector<double> values;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            values.push_back(luminance(image.pixel(x, y)));
    return values;
}

double percentile(std::vector<double> values, double fraction)
{
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(fraction * (values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// Pixels that stand out darkly from the tile's paper, which is its median shade.
QImage inkMask(const QImage &tile)
{
    const double paper = percentile(luminances(tile), 0.5);
    QImage mask(tile.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            mask.setPixel(x, y,
                          contrast(paper, luminance(tile.pixel(x, y))) >= 3.0 ? 0xffffffu : 0u);
    return mask;
}

int differingPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

struct ColourError
{
    double mean = 0;
    int worst = 0;
};

ColourError colourError(const QImage &a, const QImage &b)
{
    ColourError error;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                sum += std::abs(d);
                error.worst = std::max(error.worst, std::abs(d));
            }
        }
    }
    error.mean = sum / (3.0 * a.width() * a.height());
    return error;
}

QImage readGif(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (reader.format() != "gif")
        return {};
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// Pixels drawn at random from `colours` distinct colours: every pair of neighbours is new to
// the LZW table, so a large enough image fills it many times over.
QImage noise(QSize size, int colours, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            const int i = static_cast<int>((seed >> 16) % static_cast<quint32>(colours));
            image.setPixel(x, y, qRgb(i, 255 - i, (i * 7) & 0xff));
        }
    }
    return image;
}

double meanShadeDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(luminance(a.pixel(x, y)) - luminance(b.pixel(x, y)));
    return sum / (a.width() * a.height());
}

// A strict reading of a single-image GIF as writeGif makes it. Lenient decoders stop once
// every pixel is filled; this one also insists that the LZW stream closes with the end code at
// the width a decoder has reached by then, and that nothing follows. Returns a null image and
// says why when the file breaks a rule.
QImage strictGif(const QByteArray &gif, QString *problem)
{
    const auto fail = [problem](const QString &why) {
        *problem = why;
        return QImage();
    };
    const auto byte = [&gif](qsizetype at) { return static_cast<quint8>(gif.at(at)); };
    const auto word = [&byte](qsizetype at) { return byte(at) | (byte(at + 1) << 8); };
    if (gif.size() < 13 || !gif.startsWith("GIF89a") || !(byte(10) & 0x80))
        return fail(QStringLiteral("no GIF89a header with a global colour table"));
    const int width = word(6), height = word(8);
    const int colours = 2 << (byte(10) & 7);
    qsizetype at = 13 + 3 * colours;
    if (gif.size() < at + 11 || gif.at(at) != ',' || byte(at + 9) != 0)
        return fail(QStringLiteral("no plain image descriptor after the colour table"));
    if (word(at + 1) != 0 || word(at + 3) != 0 || word(at + 5) != width || word(at + 7) != height)
        return fail(QStringLiteral("the image does not fill the screen"));
    const int minCodeSize = byte(at + 10);
    at += 11;
    QByteArray data;
    while (at < gif.size() && byte(at) != 0) {
        data += gif.mid(at + 1, byte(at));
        at += 1 + byte(at);
    }
    if (at + 2 != gif.size() || gif.at(at + 1) != ';')
        return fail(QStringLiteral("the data is not followed by the terminator and the trailer"));

    const int clearCode = 1 << minCodeSize, endCode = clearCode + 1;
    std::vector<int> prefix(4096, -1);
    std::vector<int> suffix(4096, 0);
    std::vector<int> indices;
    int codeWidth = minCodeSize + 1, next = endCode + 1, previous = -1;
    qsizetype bit = 0;
    for (;;) {
        if (bit + codeWidth > data.size() * 8)
            return fail(QStringLiteral("the stream ends without an end code"));
        int code = 0;
        for (int i = 0; i < codeWidth; ++i, ++bit)
            code |= ((static_cast<quint8>(data.at(bit / 8)) >> (bit % 8)) & 1) << i;
        if (code == clearCode) {
            codeWidth = minCodeSize + 1;
            next = endCode + 1;
            previous = -1;
            continue;
        }
        if (code == endCode)
            break;
        if (code > next || (code == next && previous < 0))
            return fail(QStringLiteral("code %1 is not in the table").arg(code));
        // The string of a code, read backwards from its last pixel.
        const auto spell = [&](int c) {
            std::vector<int> out;
            for (; c > endCode; c = prefix[c])
                out.push_back(suffix[c]);
            out.push_back(c);
            return std::vector<int>(out.rbegin(), out.rend());
        };
        std::vector<int> string = code < next ? spell(code) : spell(previous);
        if (code == next)
            string.push_back(string.front());
        if (previous >= 0 && next < 4096) {
            prefix[next] = previous;
            suffix[next] = string.front();
            if (++next == (1 << codeWidth) && codeWidth < 12)
                ++codeWidth;
        }
        indices.insert(indices.end(), string.begin(), string.end());
        previous = code;
    }
    if ((bit + 7) / 8 != data.size())
        return fail(QStringLiteral("bytes follow the end code"));
    if (indices.size() != static_cast<std::size_t>(width) * height)
        return fail(QStringLiteral("%1 pixels for a %2x%3 image")
                        .arg(indices.size())
                        .arg(width)
                        .arg(height));

    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int index = indices[static_cast<std::size_t>(y) * width + x];
            if (index >= colours)
                return fail(QStringLiteral("colour index %1 outside the palette").arg(index));
            const qsizetype entry = 13 + 3 * index;
            image.setPixel(x, y, qRgb(byte(entry), byte(entry + 1), byte(entry + 2)));
        }
    }
    return image;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void builtFiles_data();
    void builtFiles();
    void builtFilesMatchDrawing_data();
    void builtFilesMatchDrawing();
    void builtInWindowIconMatchesDrawing();
    void scalableIconIsTheDrawing();
    void highResolutionIsRedrawn_data();
    void highResolutionIsRedrawn();
    void digitTileContrast_data();
    void digitTileContrast();
    void tilesTellApart_data();
    void tilesTellApart();
    void winPicture_data();
    void winPicture();
    void gifRoundTrip_data();
    void gifRoundTrip();
    void gifReadByImageMagick_data();
    void gifReadByImageMagick();
    void gifWriterRefuses();
    void invalidArguments_data();
    void invalidArguments();
};

void TestPictures::builtFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    for (int scale : {1, 2}) {
        for (int d = 1; d <= 9; ++d) {
            const QString name = QStringLiteral("pno%1%2.bmp").arg(d).arg(suffix(scale));
            QTest::newRow(qPrintable(name))
                << numpic(name) << QByteArray("bmp") << kTileSize * scale;
        }
        const QString hidden = QStringLiteral("pnoGus%1.bmp").arg(suffix(scale));
        QTest::newRow(qPrintable(hidden))
            << numpic(hidden) << QByteArray("bmp") << kHiddenTileSize * scale;
        const QString win = QStringLiteral("backBingoPic%1.gif").arg(suffix(scale));
        QTest::newRow(qPrintable(win))
            << numpic(win) << QByteArray("gif") << kWinPictureSize * scale;
    }
    for (int size : kIconSizes)
        QTest::addRow("icon %d", size) << iconFile(size) << QByteArray("png") << QSize(size, size);
}

// Every file the game and the installation rules look for is there, in the format its name
// promises, at the size the layout's boxes need (the pictures are never scaled).
void TestPictures::builtFiles()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
}

void TestPictures::builtFilesMatchDrawing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QImage>("drawn");
    for (int scale : {1, 2}) {
        for (int d = 1; d <= 9; ++d) {
            const QString name = QStringLiteral("pno%1%2.bmp").arg(d).arg(suffix(scale));
            QTest::newRow(qPrintable(name)) << numpic(name) << digitTile(d, scale);
        }
        const QString hidden = QStringLiteral("pnoGus%1.bmp").arg(suffix(scale));
        QTest::newRow(qPrintable(hidden)) << numpic(hidden) << hiddenTile(scale);
    }
    for (int size : kIconSizes)
        QTest::addRow("icon %d", size) << iconFile(size) << gameIcon(size);
}

// Each file holds the picture its name stands for (pno3 is the 3), drawn the same way in
// another process: the build's output does not depend on the run that made it.
void TestPictures::builtFilesMatchDrawing()
{
    QFETCH(QString, path);
    QFETCH(QImage, drawn);
    const QImage built(path);
    QVERIFY2(!built.isNull(), qPrintable(path));
    QCOMPARE(built.size(), drawn.size());
    QCOMPARE(differingPixels(built.convertToFormat(QImage::Format_ARGB32),
                             drawn.convertToFormat(QImage::Format_ARGB32)),
             0);
}

// The window icon's pixels built into the programs are the icon's drawing, at every size and
// at no other.
void TestPictures::builtInWindowIconMatchesDrawing()
{
    const QIcon icon = quorvane::builtInWindowIcon();
    QList<QSize> expected;
    for (int size : kWindowIconSizes)
        expected << QSize(size, size);
    QCOMPARE(icon.availableSizes(), expected);
    for (int size : kWindowIconSizes) {
        const QImage built = icon.pixmap(size).toImage();
        QCOMPARE(built.size(), QSize(size, size));
        QCOMPARE(differingPixels(built.convertToFormat(QImage::Format_ARGB32),
                                 gameIcon(size).convertToFormat(QImage::Format_ARGB32)),
                 0);
    }
}

// The installed SVG is the icon's description as this build writes it, and an SVG renderer
// draws from it the very icon of the 256-pixel PNG: writing it out loses no shape, colour,
// gradient or outline, and the file is not a stale or hand-made copy.
void TestPictures::scalableIconIsTheDrawing()
{
    QFile file(scalableIconFile());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray svg = file.readAll();
    QCOMPARE(svg, scalableIcon());

    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    const QSize size(kScalableIconSize, kScalableIconSize);
    QCOMPARE(renderer.defaultSize(), size);
    QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(size)));
    QImage rendered(size, QImage::Format_ARGB32_Premultiplied);
    rendered.fill(Qt::transparent);
    QPainter painter(&rendered);
    renderer.render(&painter);
    painter.end();

    const QImage drawn = QImage(iconFile(kScalableIconSize)).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(drawn.size(), size);
    rendered = rendered.convertToFormat(QImage::Format_ARGB32);
    int worst = 0;
    double sum = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb p = rendered.pixel(x, y), q = drawn.pixel(x, y);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q),
                          qAlpha(p) - qAlpha(q)}) {
                worst = std::max(worst, std::abs(d));
                sum += std::abs(d);
            }
        }
    }
    // Coordinates written to a thousandth of a pixel move an antialiased edge by a few shades;
    // a lost cap style, ring width or gradient stop moves whole edges or areas.
    const double mean = sum / (4.0 * size.width() * size.height());
    QVERIFY2(worst <= 16, qPrintable(QString::number(worst)));
    QVERIFY2(mean < 0.1, qPrintable(QString::number(mean)));
}

void TestPictures::highResolutionIsRedrawn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("sharp");
    for (int d = 1; d <= 9; ++d)
        QTest::addRow("pno%d", d) << QStringLiteral("pno%1").arg(d) << QStringLiteral("bmp")
                                  << true;
    QTest::newRow("pnoGus") << QStringLiteral("pnoGus") << QStringLiteral("bmp") << true;
    // Mostly soft gradients: only the likeness is measured, not the edges.
    QTest::newRow("backBingoPic") << QStringLiteral("backBingoPic") << QStringLiteral("gif")
                                  << false;
}

// The @2x file is the same picture as the plain one (halved, it matches), but drawn with twice
// the detail: it is neither a pixel-doubled nor a smoothly enlarged copy of the plain file.
void TestPictures::highResolutionIsRedrawn()
{
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QFETCH(bool, sharp);
    const QImage single =
        QImage(numpic(name + QLatin1Char('.') + extension)).convertToFormat(QImage::Format_RGB32);
    const QImage twice = QImage(numpic(name + QStringLiteral("@2x.") + extension))
                             .convertToFormat(QImage::Format_RGB32);
    QVERIFY(!single.isNull() && !twice.isNull());
    QCOMPARE(twice.size(), single.size() * 2);

    double drift = 0;
    for (int y = 0; y < single.height(); ++y) {
        for (int x = 0; x < single.width(); ++x) {
            double average = 0;
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i)
                    average += luminance(twice.pixel(2 * x + i, 2 * y + j)) / 4;
            drift += std::abs(average - luminance(single.pixel(x, y)));
        }
    }
    drift /= single.width() * single.height();
    QVERIFY2(drift < 0.03, qPrintable(QStringLiteral("not the same picture: %1").arg(drift)));

    if (sharp) {
        const double nearest = meanShadeDifference(twice, single.scaled(twice.size()));
        const double smooth = meanShadeDifference(
            twice, single.scaled(twice.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        QVERIFY2(std::min(nearest, smooth) > 0.005, "blown up from the plain file");
    }
}

void TestPictures::digitTileContrast_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("scale");
    for (int scale : {1, 2}) {
        for (int d = 1; d <= 9; ++d) {
            const QString name = QStringLiteral("pno%1%2.bmp").arg(d).arg(suffix(scale));
            QTest::newRow(qPrintable(name)) << numpic(name) << scale;
        }
    }
}

// In grey, the digit stands out from its paper by at least 7:1, it is large, and nothing
// else on the tile is dark enough to compete with it.
void TestPictures::digitTileContrast()
{
    QFETCH(QString, path);
    QFETCH(int, scale);
    const QImage tile = QImage(path).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!tile.isNull());
    const std::vector<double> shades = luminances(tile);
    const double paper = percentile(shades, 0.5);
    const double ink = percentile(shades, 0.03);
    QVERIFY2(contrast(paper, ink) >= 7.0, qPrintable(QString::number(contrast(paper, ink))));

    const QImage mask = inkMask(tile);
    QRect inked;
    int count = 0;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (qGray(mask.pixel(x, y)) != 0) {
                inked |= QRect(x, y, 1, 1);
                ++count;
            }
        }
    }
    const double coverage = static_cast<double>(count) / (tile.width() * tile.height());
    QVERIFY2(coverage >= 0.10, "the digit is too thin or too small");
    QVERIFY2(inked.height() >= tile.height() * 0.6, "the digit is too short");
    const QRect centre = tile.rect().adjusted(2 * scale, 2 * scale, -2 * scale, -2 * scale);
    QVERIFY2(centre.contains(inked), "something dark besides the digit");
}

void TestPictures::tilesTellApart_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
}

// Told apart in grey by shape alone: the digits' ink differs, and the hidden tile is far
// darker than any digit tile.
void TestPictures::tilesTellApart()
{
    QFETCH(int, scale);
    std::vector<QImage> masks;
    std::vector<double> papers;
    for (int d = 1; d <= 9; ++d) {
        const QImage tile = QImage(numpic(QStringLiteral("pno%1%2.bmp").arg(d).arg(suffix(scale))));
        QVERIFY(!tile.isNull());
        masks.push_back(inkMask(tile));
        papers.push_back(percentile(luminances(tile), 0.5));
    }
    const int area = kTileSize.width() * kTileSize.height() * scale * scale;
    for (int a = 0; a < 9; ++a) {
        for (int b = a + 1; b < 9; ++b) {
            const int apart = differingPixels(masks[a], masks[b]);
            QVERIFY2(apart >= area / 20, qPrintable(QStringLiteral("%1 and %2 differ in %3 pixels")
                                                        .arg(a + 1)
                                                        .arg(b + 1)
                                                        .arg(apart)));
        }
    }
    const QImage hidden(numpic(QStringLiteral("pnoGus%1.bmp").arg(suffix(scale))));
    QVERIFY(!hidden.isNull());
    const double cover = percentile(luminances(hidden), 0.5);
    for (int d = 0; d < 9; ++d)
        QVERIFY2(contrast(cover, papers[d]) >= 3.0, qPrintable(QString::number(d + 1)));
}

void TestPictures::winPicture_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("1x") << 1;
    QTest::newRow("2x") << 2;
}

// The GIF shows the drawn picture within what a 256-colour palette allows, comes out byte for
// byte the same in another process, and stays light enough under the window's black labels.
void TestPictures::winPicture()
{
    QFETCH(int, scale);
    const QString path = numpic(QStringLiteral("backBingoPic%1.gif").arg(suffix(scale)));
    const QImage drawn = quorvane::artwork::winPicture(scale).convertToFormat(QImage::Format_RGB32);
    const QImage built = readGif(path);
    QVERIFY(!built.isNull());
    QCOMPARE(built.size(), drawn.size());
    const ColourError error = colourError(built, drawn);
    QVERIFY2(error.mean < 1.0, qPrintable(QString::number(error.mean)));
    QVERIFY2(error.worst <= 32, qPrintable(QString::number(error.worst)));

    QTemporaryDir dir;
    const QString again = dir.filePath(QStringLiteral("again.gif"));
    QVERIFY(writeGif(drawn, again));
    QFile a(path), b(again);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray bytes = a.readAll();
    QVERIFY2(bytes == b.readAll(), "the GIF differs from one run to the next");
    QString problem;
    QVERIFY2(!strictGif(bytes, &problem).isNull(), qPrintable(problem));

    // Black text needs a luminance of 0.3 behind it for 7:1.
    const std::vector<double> shades = luminances(built);
    const double darkest = *std::min_element(shades.begin(), shades.end());
    QVERIFY2(darkest >= 0.30, qPrintable(QString::number(darkest)));
}

void TestPictures::gifRoundTrip_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("tolerance");

    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(qRgb(200, 30, 60));
    QTest::newRow("1x1") << dot << 0;
    // 56 pixels of one colour end just as the codes grow from 4 to 5 bits: the end code must
    // already be 5 bits wide, and its top bit is the only one in the last byte.
    QTest::newRow("one colour, 8x7, end code on a width step") << dot.scaled(8, 7) << 0;

    QImage checker(7, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            checker.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    QTest::newRow("two colours, 7x3") << checker << 0;
    QTest::newRow("five colours, 13x7") << noise(QSize(13, 7), 5, 1) << 0;

    QImage plain(1000, 1000, QImage::Format_RGB32);
    plain.fill(qRgb(10, 120, 250));
    QTest::newRow("one colour, long runs") << plain << 0;

    // Both fill the 4096-entry table many times, at full and at small code widths.
    QTest::newRow("256 colours, noise, 257x131") << noise(QSize(257, 131), 256, 2) << 0;
    QTest::newRow("two colours, noise, 300x300") << noise(QSize(300, 300), 2, 3) << 0;

    QImage gradient(301, 203, QImage::Format_RGB32);
    for (int y = 0; y < gradient.height(); ++y)
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixel(x, y, qRgb(x * 255 / 300, y * 255 / 202, (x + 2 * y) % 256));
    QTest::newRow("gradient, tens of thousands of colours") << gradient << 32;

    QImage translucent(9, 5, QImage::Format_ARGB32);
    translucent.fill(qRgba(40, 80, 120, 100));
    QTest::newRow("alpha is dropped") << translucent << 0;
}

// What writeGif writes decodes with Qt's reader and with a strict reading of the format to
// the same size and, up to the quantisation of images with more than 256 colours, the same
// pixels.
void TestPictures::gifRoundTrip()
{
    QFETCH(QImage, image);
    QFETCH(int, tolerance);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("round.gif"));
    QVERIFY(writeGif(image, path));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("GIF89a"));
    QVERIFY(bytes.endsWith(';'));

    const QImage back = readGif(path);
    QVERIFY(!back.isNull());
    QCOMPARE(back.size(), image.size());
    QString problem;
    const QImage strict = strictGif(bytes, &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(differingPixels(strict, back), 0);
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    const ColourError error = colourError(back, opaque);
    QVERIFY2(error.worst <= tolerance, qPrintable(QString::number(error.worst)));
    if (tolerance > 0)
        QVERIFY2(error.mean < 6.5, qPrintable(QString::number(error.mean)));
}

void TestPictures::gifReadByImageMagick_data()
{
    gifRoundTrip_data();
}

// A second, independent decoder agrees with Qt's pixel for pixel: the stream is standard GIF,
// not merely something Qt's reader tolerates.
void TestPictures::gifReadByImageMagick()
{
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    if (convert.isEmpty())
        QSKIP("ImageMagick's convert is not installed");
    QFETCH(QImage, image);
    QTemporaryDir dir;
    const QString gif = dir.filePath(QStringLiteral("in.gif"));
    const QString png = dir.filePath(QStringLiteral("out.png"));
    QVERIFY(writeGif(image, gif));

    QProcess process;
    process.start(convert, {gif, QStringLiteral("PNG24:") + png});
    QVERIFY(process.waitForFinished(60000));
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             process.readAllStandardError().constData());
    const QImage magick = QImage(png).convertToFormat(QImage::Format_RGB32);
    const QImage qt = readGif(gif);
    QVERIFY(!magick.isNull() && !qt.isNull());
    QCOMPARE(magick.size(), qt.size());
    QCOMPARE(differingPixels(magick, qt), 0);
}

void TestPictures::gifWriterRefuses()
{
    QTemporaryDir dir;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(!writeGif(QImage(), dir.filePath(QStringLiteral("null.gif"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("null.gif"))));
    QVERIFY(!writeGif(image, dir.filePath(QStringLiteral("missing/folder.gif"))));
}

void TestPictures::invalidArguments_data()
{
    QTest::addColumn<QImage>("image");
    QTest::newRow("digit 0") << digitTile(0);
    QTest::newRow("digit 10") << digitTile(10);
    QTest::newRow("digit at scale 0") << digitTile(5, 0);
    QTest::newRow("hidden tile at scale 0") << hiddenTile(0);
    QTest::newRow("win picture at scale 0") << quorvane::artwork::winPicture(0);
    QTest::newRow("icon of size 0") << gameIcon(0);
}

// Out-of-range requests give a null image rather than a wrong or garbage picture.
void TestPictures::invalidArguments()
{
    QFETCH(QImage, image);
    QVERIFY(image.isNull());
}

QUORVANE_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
