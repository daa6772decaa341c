// tst_twostarts.cpp: two starts of the game at the same instant: exactly one runs, the other
// finds it running (and is not refused as after a crash), and the marker says "File open".
#include "testhome.h"

#include <QDir>
#include <QProcess>

class TestTwoStarts : public QObject
{
    Q_OBJECT

private slots:
    void twoStartsTakeTurns_data()
    {
        QTest::addColumn<QByteArray>("marker"); // "<missing>": no marker yet
        QTest::newRow("no marker yet") << QByteArray("<missing>");
        QTest::newRow("closed") << QByteArray("File closed");
        QTest::newRow("just created") << QByteArray("a");
    }
    void twoStartsTakeTurns()
    {
        QFETCH(QByteArray, marker);
        const QString helper =
            QCoreApplication::applicationDirPath() + QStringLiteral("/quorvane_startcheck");
        for (int round = 0; round < 25; ++round) {
            QTemporaryDir documents;
            if (marker != "<missing>") {
                QFile file(documents.filePath(QStringLiteral("qvropnd.txt")));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(marker);
            }
            const QString go = documents.filePath(QStringLiteral("go"));
            QProcess first, second;
            for (QProcess *p : {&first, &second}) {
                p->start(helper, {documents.path(), go});
                QVERIFY(p->waitForStarted());
            }
            QFile(go).open(QIODevice::WriteOnly);
            // Each keeps what it claimed until told to end, as a running game does.
            QStringList outcomes;
            for (QProcess *p : {&first, &second}) {
                QTRY_VERIFY_WITH_TIMEOUT(p->canReadLine() || p->state() == QProcess::NotRunning,
                                         30000);
                outcomes << QString::fromLatin1(p->readLine()).trimmed();
            }
            for (QProcess *p : {&first, &second}) {
                p->closeWriteChannel();
                QVERIFY(p->waitForFinished(30000));
            }
            outcomes.sort();
            QCOMPARE(outcomes, (QStringList{QStringLiteral("Proceed"), QStringLiteral("Running")}));
            QFile file(documents.filePath(QStringLiteral("qvropnd.txt")));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("File open"));
        }
    }
};

QUORVANE_GUILESS_TEST_MAIN(TestTwoStarts)
#include "tst_twostarts.moc"
