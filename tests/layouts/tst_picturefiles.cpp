// tst_picturefiles.cpp: reading picture files, whatever their names say.
#include "buildpaths.h"
#include "testhome.h"

#include "layouts/pictures.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using quorvane::loadPicture;

// Stores encoded images and broken bytes under chosen names in a temporary directory and checks
// what loadPicture makes of them. Data functions build the content, mostly with encoded(); the
// test functions put it on disk with write() and load it from the returned path. Qt Test runs the
// slots in declaration order, and the plugin check must stay first, since a plugin brought in by a
// later slot could remain mapped in the process.
class PictureFilesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    static QByteArray encoded(const char *format)
    {
        QImage image(7, 5, QImage::Format_RGB32);
        image.fill(QColor(255, 128, 128));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // A failed encoding comes back as an empty array, which the loading test rejects before it
        // calls loadPicture.
        return image.save(&buffer, format) ? bytes : QByteArray();
    }

    QString write(const QString &name, const QByteArray &content) const
    {
        const QString path = m_dir.filePath(name);
        // Opening for writing truncates, so rows sharing the name x.bmp leave each other no bytes;
        // the file closes on return, before the path is read.
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        return path;
    }

private slots:
    // First of all, while no image plugin is loaded yet: the game's own BMP files are read by
    // name, without asking every plugin there is.
    void picturesNamedForTheirFormatLoadNoOtherPlugin()
    {
#ifndef Q_OS_LINUX
        QSKIP("reads the process's memory map");
#else
        const auto picture =
            loadPicture(quorvane::test::buildPath(QUORVANE_BUILD_NUMPIC "/pno1.bmp"), 1.0);
        QVERIFY(picture.has_value());
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        // The memory map lists mapped libraries by path, and Qt keeps its image plugins in a
        // directory named imageformats.
        QVERIFY2(!maps.readAll().contains("/imageformats/"), "an image plugin was loaded");
#endif
    }

    void pictureLoadsWhateverItsName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("BMP named .bmp") << QStringLiteral("a.bmp") << encoded("BMP");
        QTest::newRow("PNG named .bmp") << QStringLiteral("b.bmp") << encoded("PNG");
        QTest::newRow("BMP named .gif") << QStringLiteral("c.gif") << encoded("BMP");
        QTest::newRow("BMP named .BMP") << QStringLiteral("d.BMP") << encoded("BMP");
        QTest::newRow("BMP without a suffix") << QStringLiteral("e") << encoded("BMP");
    }
    void pictureLoadsWhateverItsName()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QVERIFY(!content.isEmpty());
        const auto picture = loadPicture(write(name, content), 1.0);
        QVERIFY(picture.has_value());
        QCOMPARE(picture->size(), QSize(7, 5));
        QCOMPARE(picture->toImage().pixelColor(3, 2), QColor(255, 128, 128));
    }

    void unreadablePictureIsNone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("not a picture\n");
        // Twenty bytes are the 14-byte file header and 6 of the info header: the signature is
        // there, but the width breaks off half way.
        QTest::newRow("cut short") << encoded("BMP").left(20);
    }
    void unreadablePictureIsNone()
    {
        QFETCH(QByteArray, content);
        QVERIFY(!loadPicture(write(QStringLiteral("x.bmp"), content), 1.0).has_value());
    }
};

QUORVANE_TEST_MAIN(PictureFilesTest)
#include "tst_picturefiles.moc"
