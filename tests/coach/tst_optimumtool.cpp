// tst_optimumtool.cpp: quorvane_optimum as it is run for a long proof: stopped by a signal or
// killed outright once it has kept a checkpoint, and resumed from it to the figures of a run that
// never stopped; a checkpoint that is damaged, of another version or of another search refused.
#include "buildpaths.h"
#include "testhome.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace quorvane::test;

namespace {

// Three parts of the board after 1234, about a second of search on one core: none, one red
// marker for 120 secrets, and one green for 240, the longest of them.
const QStringList kSearch{u"search"_s, u"board"_s, u"--parts"_s, u"0,1,3"_s};

struct Run
{
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString out, err;

    // "least total ... proven lower bound ...": the figures, without the times.
    QString figures() const
    {
        for (const QString &line : out.split(u'\n'))
            if (line.startsWith(u"result "_s))
                return line.section(u';', 0, 0);
        return QString();
    }
};

Run run(const QStringList &args)
{
    QProcess process;
    process.start(buildPath(QUORVANE_OPTIMUM_TOOL), args);
    Run result;
    if (!process.waitForFinished(600000))
        return result;
    result.exitCode = process.exitCode();
    result.status = process.exitStatus();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

} // namespace

class TestOptimumTool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void threadsGiveTheSameFigures_data();
    void threadsGiveTheSameFigures();
    void stoppedRunResumes_data();
    void stoppedRunResumes();
    void checkpointRefused_data();
    void checkpointRefused();

private:
    QTemporaryDir m_dir;
    QString m_finished; // the checkpoint of a run that ended
    QString m_figures;  // that run's
};

void TestOptimumTool::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_finished = m_dir.filePath(u"finished.checkpoint"_s);
    const Run whole =
        run(kSearch + QStringList{u"--threads"_s, u"1"_s, u"--checkpoint"_s, m_finished});
    QCOMPARE(whole.exitCode, 0);
    m_figures = whole.figures();
    // 3024 secrets found in the first row or after it, and the three parts' least costs.
    QCOMPARE(m_figures, u"result board: least total 4590 (1.51786 rows on average), proven "
                        "lower bound 4590"_s);
    QVERIFY(QFile::exists(m_finished));
}

void TestOptimumTool::threadsGiveTheSameFigures_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("two threads") << QStringList{u"--threads"_s, u"2"_s};
    QTest::newRow("four threads") << QStringList{u"--threads"_s, u"4"_s};
    QTest::newRow("resumed from the end of a run") << QStringList{u"--resume"_s, m_finished};
}

void TestOptimumTool::threadsGiveTheSameFigures()
{
    QFETCH(QStringList, args);
    const Run again = run(kSearch + args);
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(again.figures(), m_figures);
}

// The run keeps a checkpoint as often as it can; once the first is written it is stopped, with
// SIGTERM (it writes one more and ends) or SIGKILL (the file is the last one written whole),
// then resumed from the file and kept there again.
void TestOptimumTool::stoppedRunResumes_data()
{
    QTest::addColumn<bool>("terminate");
    QTest::addColumn<QString>("threads");
    QTest::newRow("SIGTERM, one thread") << true << u"1"_s;
    QTest::newRow("SIGTERM, two threads") << true << u"2"_s;
    QTest::newRow("SIGKILL, one thread") << false << u"1"_s;
    QTest::newRow("SIGKILL, two threads") << false << u"2"_s;
}

void TestOptimumTool::stoppedRunResumes()
{
    QFETCH(bool, terminate);
    QFETCH(QString, threads);
    const QString file = m_dir.filePath(u"stopped-%1-%2.checkpoint"_s.arg(terminate).arg(threads));
    QProcess process;
    process.start(buildPath(QUORVANE_OPTIMUM_TOOL),
                  kSearch + QStringList{u"--threads"_s, threads, u"--checkpoint"_s, file,
                                        u"--checkpoint-seconds"_s, u"0"_s});
    QVERIFY(process.waitForStarted());
    // Stopped once a checkpoint holds solved sets: the first may be written before the search
    // has solved any, however slowly the machine runs.
    const QRegularExpression keptSets(uR"(\ncheckpoint [^\n]*, [1-9]\d* sets in the table\n)"_s);
    QByteArray out;
    while (!keptSets.match(QString::fromUtf8(out)).hasMatch() && !out.contains("\nresult ")) {
        QVERIFY2(process.waitForReadyRead(120000), out.constData());
        out += process.readAllStandardOutput();
    }
    QVERIFY2(!out.contains("\nresult "), "the run ended before it was stopped");
    if (terminate)
        process.terminate();
    else
        process.kill();
    QVERIFY(process.waitForFinished(120000));
    out += process.readAllStandardOutput();
    if (terminate) {
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 3);
        QVERIFY2(out.contains("go on with --resume"), out.constData());
    } else {
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    }
    QVERIFY(!out.contains("\nresult "));

    const Run resumed = run(kSearch + QStringList{u"--threads"_s, threads, u"--resume"_s, file,
                                                  u"--checkpoint"_s, file});
    QCOMPARE(resumed.exitCode, 0);
    QVERIFY2(resumed.out.startsWith(u"resumed from "_s), qPrintable(resumed.out));
    QVERIFY2(!resumed.out.contains(u" 0 sets in the table"_s), qPrintable(resumed.out));
    QCOMPARE(resumed.figures(), m_figures);
    // Kept again at its end: resumed from there, nothing is left to search.
    const Run last = run(kSearch + QStringList{u"--resume"_s, file});
    QCOMPARE(last.exitCode, 0);
    QCOMPARE(last.figures(), m_figures);
    QCOMPARE(last.out.count(u", from the checkpoint"_s), 3);
}

void TestOptimumTool::checkpointRefused_data()
{
    QTest::addColumn<QString>("change"); // what is done to the finished run's checkpoint
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error");
    QTest::newRow("a byte changed") << u"flip"_s << kSearch << u"is damaged"_s;
    QTest::newRow("cut short") << u"cut"_s << kSearch << u"is damaged"_s;
    QTest::newRow("another format") << u"format 1 =>format 99 "_s << kSearch
                                    << u"another version of the search (format 99 table"_s;
    QTest::newRow("another table version")
        << u"table 1\n=>table 2\n"_s << kSearch << u"another version of the search"_s;
    QTest::newRow("another game")
        << QString() << QStringList{u"search"_s, u"board-counts"_s, u"--parts"_s, u"0,1,3"_s}
        << u"is of another search: board, parts 0,1,3, where this one is of board-counts"_s;
    QTest::newRow("guesses that repeat digits")
        << QString() << (kSearch + QStringList{u"--repeats"_s})
        << u"where this one is of board with repeated digits, parts 0,1,3"_s;
    QTest::newRow("other parts") << QString()
                                 << QStringList{u"search"_s, u"board"_s, u"--parts"_s, u"0,1"_s}
                                 << u"where this one is of board, parts 0,1"_s;
    QTest::newRow("not a checkpoint")
        << u"text"_s << kSearch << u"is not a checkpoint of quorvane_optimum"_s;
    QTest::newRow("no file") << u"none"_s << kSearch << u"cannot be read"_s;
}

void TestOptimumTool::checkpointRefused()
{
    QFETCH(QString, change);
    QFETCH(QStringList, args);
    QFETCH(QString, error);
    QFile finished(m_finished);
    QVERIFY(finished.open(QIODevice::ReadOnly));
    QByteArray bytes = finished.readAll();
    if (change == u"flip"_s)
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x10);
    else if (change == u"cut"_s)
        bytes.truncate(bytes.size() * 2 / 3);
    else if (change == u"text"_s)
        bytes = "quorvane_optimum search board\n";
    else if (change.contains(u"=>"_s))
        bytes.replace(change.section(u"=>"_s, 0, 0).toUtf8(),
                      change.section(u"=>"_s, 1, 1).toUtf8());
    const QString file = m_dir.filePath(u"refused.checkpoint"_s);
    QFile::remove(file);
    if (change != u"none"_s) {
        QFile changed(file);
        QVERIFY(changed.open(QIODevice::WriteOnly));
        changed.write(bytes);
    }
    const Run refused = run(args + QStringList{u"--resume"_s, file});
    QCOMPARE(refused.exitCode, 2);
    QVERIFY2(refused.err.startsWith(u"search: the checkpoint "_s + file + u' '),
             qPrintable(refused.err));
    QVERIFY2(refused.err.contains(error), qPrintable(refused.err));
    QVERIFY(refused.figures().isEmpty());
}

QUORVANE_GUILESS_TEST_MAIN(TestOptimumTool)
#include "tst_optimumtool.moc"
