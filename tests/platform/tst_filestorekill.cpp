// tst_filestorekill.cpp: a replace killed at any moment leaves the old value or the new one.
#include "buildpaths.h"
#include "platform/filestore.h"
#include "testhome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

using namespace quorvane;

class TestFileStoreKill : public QObject
{
    Q_OBJECT

private slots:
    void killedReplaceLeavesWholeValue();
};

void TestFileStoreKill::killedReplaceLeavesWholeValue()
{
#ifndef Q_OS_UNIX
    QSKIP("QProcess::kill is a hard kill on Unix only");
#endif
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("qvrnScor.pdf"));
    // Long values, of different lengths, so that a torn or truncated file cannot pass.
    const QByteArray a(300 * 1024, 'A');
    const QByteArray b(200 * 1024 + 17, 'B');
    const QString helper = quorvane::test::buildPath(QUORVANE_REPLACE_LOOP);

    QElapsedTimer clock;
    clock.start();
    int kills = 0;
    int seenA = 0;
    int seenB = 0;
    for (int round = 0; round < 400 && clock.elapsed() < 15000; ++round) {
        {
            QFile start(file);
            QVERIFY(start.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(start.write(round % 2 ? b : a), round % 2 ? b.size() : a.size());
        }
        QProcess child;
        child.start(helper, {file, QString::number(a.size()), QString::number(b.size())});
        QVERIFY2(child.waitForStarted(10000), qPrintable(child.errorString()));

        // Kill after the child has reported one to five complete replaces: the moment of the
        // kill within its next replace varies with the scheduling of the two processes.
        const int wanted = 1 + round % 5;
        qint64 written = 0;
        while (written < wanted) {
            if (child.bytesAvailable() == 0)
                QVERIFY2(child.waitForReadyRead(10000), "the child reports no replace");
            written += child.readAll().size();
        }
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        ++kills;

        QFile after(file);
        QVERIFY(after.open(QIODevice::ReadOnly));
        const QByteArray content = after.readAll();
        if (content == a)
            ++seenA;
        else if (content == b)
            ++seenB;
        else
            QFAIL(qPrintable(QStringLiteral("round %1: %2 bytes, neither value")
                                 .arg(round)
                                 .arg(content.size())));
    }
    qInfo("%d kills in %lld ms: %d times A, %d times B", kills, clock.elapsed(), seenA, seenB);
    QVERIFY(kills >= 50); // a few hundred on a quiet machine
    QVERIFY(seenA > 0 && seenB > 0);
}

QUORVANE_GUILESS_TEST_MAIN(TestFileStoreKill)
#include "tst_filestorekill.moc"
