// tst_networkcopy.cpp: a download's local copy, made new whatever stands at its name.
#include "testhome.h"

#include "platform/filestore.h"
#include "platform/networkcopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

using namespace quorvane;
using Status = DownloadCopy::Status;

Q_DECLARE_METATYPE(DownloadCopy::Status)

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

class NetworkCopyTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_elsewhere;

    QString copyPath() const { return m_dir->filePath(QStringLiteral("chkupdate.txt")); }
    QString outside() const { return m_elsewhere->filePath(QStringLiteral("passwd")); }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_elsewhere = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid() && m_elsewhere->isValid());
    }
    void cleanup()
    {
        QFile::setPermissions(copyPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        m_dir.reset();
        m_elsewhere.reset();
    }

    // Nothing there, or a plain file an earlier check left (read-only, or another name of a
    // file elsewhere): a new file with the content, the other name's file untouched.
    void createsANewFile_data()
    {
        QTest::addColumn<QString>("before"); // "", "copy", "read-only copy" or "hard link"
        QTest::newRow("nothing there") << QString();
        QTest::newRow("an earlier copy") << QStringLiteral("copy");
        QTest::newRow("a read-only earlier copy") << QStringLiteral("read-only copy");
#ifndef Q_OS_WIN
        QTest::newRow("a hard link to a file elsewhere") << QStringLiteral("hard link");
#endif
    }
    void createsANewFile()
    {
        QFETCH(QString, before);
        if (before.endsWith(QLatin1String("copy")))
            QVERIFY(write(copyPath(), "999"));
        if (before == QLatin1String("read-only copy"))
            QVERIFY(QFile::setPermissions(copyPath(), QFileDevice::ReadOwner));
#ifndef Q_OS_WIN
        if (before == QLatin1String("hard link")) {
            QVERIFY(write(outside(), "root:x:0:0"));
            QCOMPARE(::link(QFile::encodeName(outside()).constData(),
                            QFile::encodeName(copyPath()).constData()),
                     0);
        }
#endif
        {
            const DownloadCopy copy = DownloadCopy::create(copyPath(), "213\r\n");
            QCOMPARE(copy.status(), Status::Created);
            QVERIFY(copy.isStillAtItsPath());
            QCOMPARE(contentOf(copyPath()), QByteArray("213\r\n"));
        }
        if (before == QLatin1String("hard link"))
            QCOMPARE(contentOf(outside()), QByteArray("root:x:0:0"));
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("chkupdate.txt")});
    }

    // Anything but a plain file is left as it is: neither written through nor removed.
    void leavesWhatIsInTheWay_data()
    {
        QTest::addColumn<QString>("planted"); // "folder", "link" or "dangling link"
        QTest::newRow("folder") << QStringLiteral("folder");
#ifndef Q_OS_WIN
        QTest::newRow("link to a file elsewhere") << QStringLiteral("link");
        QTest::newRow("link to nothing yet") << QStringLiteral("dangling link");
#endif
    }
    void leavesWhatIsInTheWay()
    {
        QFETCH(QString, planted);
        if (planted == QLatin1String("link"))
            QVERIFY(write(outside(), "root:x:0:0"));
        if (planted == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(copyPath()));
        else
            QVERIFY(QFile::link(outside(), copyPath()));

        const DownloadCopy copy = DownloadCopy::create(copyPath(), "server's line");
        QCOMPARE(copy.status(), Status::InTheWay);
        QVERIFY(!copy.isStillAtItsPath());
        const QFileInfo there(copyPath());
        if (planted == QLatin1String("folder")) {
            QVERIFY(there.isDir());
            QVERIFY(QDir(copyPath()).isEmpty());
        } else {
            QVERIFY(there.isSymLink());
            QCOMPARE(there.symLinkTarget(), outside());
        }
        if (planted == QLatin1String("link"))
            QCOMPARE(contentOf(outside()), QByteArray("root:x:0:0"));
        if (planted == QLatin1String("dangling link"))
            QVERIFY(!QFileInfo::exists(outside()));
    }

    // Once the copy has been moved away, and perhaps something else given its name, it is no
    // longer there to be removed.
    void notAtItsPathOnceMoved_data()
    {
        QTest::addColumn<bool>("replaced"); // by another file; else the name is free
        QTest::newRow("moved away") << false;
        QTest::newRow("moved away, another file in its place") << true;
    }
    void notAtItsPathOnceMoved()
    {
        QFETCH(bool, replaced);
        const DownloadCopy copy = DownloadCopy::create(copyPath(), "213");
        QCOMPARE(copy.status(), Status::Created);
        QVERIFY(QFile::rename(copyPath(), m_elsewhere->filePath(QStringLiteral("moved"))));
        if (replaced)
            QVERIFY(write(copyPath(), "someone else's"));
        QVERIFY(!copy.isStillAtItsPath());
    }

    // As the update check uses it: read and removed by name through the file store while the
    // copy is held, and gone once the copy is let go.
    void readAndRemovedByName()
    {
        DiskFileStore files;
        {
            const DownloadCopy copy = DownloadCopy::create(copyPath(), "213\r\nmore");
            QCOMPARE(copy.status(), Status::Created);
            QCOMPARE(files.readFirstLine(copyPath()), std::optional<QByteArray>("213"));
            QVERIFY(copy.isStillAtItsPath());
            QVERIFY(files.remove(copyPath()));
        }
        QVERIFY(!QFileInfo::exists(copyPath()));
    }

    void failsWhereNothingCanBeMade()
    {
        const QString missing = m_dir->filePath(QStringLiteral("missing/chkupdate.txt"));
        const DownloadCopy copy = DownloadCopy::create(missing, "213");
        QCOMPARE(copy.status(), Status::Failed);
        QVERIFY(!copy.isStillAtItsPath());
        QVERIFY(!QFileInfo::exists(missing));
    }
};

QUORVANE_GUILESS_TEST_MAIN(NetworkCopyTest)
#include "tst_networkcopy.moc"
