// tst_fuzzcases.cpp: the fuzz targets' seeds and every input that once broke one, replayed
// through the same checks without the fuzzer.
#include "buildpaths.h"
#include "fuzzchecks.h"
#include "testhome.h"

#include <QDirIterator>

#include <functional>
#include <vector>

namespace {

QString fuzzDir()
{
    return quorvane::test::buildPath(QUORVANE_FUZZ_DIR);
}

struct Target
{
    const char *name;
    std::function<QStringList(const QByteArray &, const QString &)> check;
};

const std::vector<Target> &targets()
{
    using namespace quorvane::fuzz;
    static const std::vector<Target> all = {
        {"fuzz_score", [](const QByteArray &in, const QString &) { return checkScore(in); }},
        {"fuzz_marker", checkMarker},
        {"fuzz_update", [](const QByteArray &in, const QString &) { return checkUpdate(in); }},
        {"fuzz_http", [](const QByteArray &in, const QString &) { return checkHttpResponse(in); }},
        {"fuzz_record", [](const QByteArray &in, const QString &) { return checkRecord(in); }},
    };
    return all;
}

// Every file below corpus/ and crashes/, as a path relative to the fuzz folder.
QStringList replayedFiles()
{
    QStringList files;
    for (const QString &top : {QStringLiteral("corpus"), QStringLiteral("crashes")}) {
        QDirIterator it(fuzzDir() + QLatin1Char('/') + top, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(fuzzDir()).relativeFilePath(it.next());
    }
    files.sort();
    return files;
}

} // namespace

class TestFuzzCases : public QObject
{
    Q_OBJECT

private slots:
    void everyTargetHasSeeds_data();
    void everyTargetHasSeeds();
    void replay_data();
    void replay();
};

void TestFuzzCases::everyTargetHasSeeds_data()
{
    QTest::addColumn<QString>("folder");
    for (const Target &target : targets())
        QTest::newRow(target.name)
            << fuzzDir() + QStringLiteral("/corpus/") + QLatin1String(target.name);
}

void TestFuzzCases::everyTargetHasSeeds()
{
    QFETCH(QString, folder);
    QVERIFY2(!QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty(), qPrintable(folder));
}

// Every input through every target's checks: the properties hold for any bytes, and a file
// found by one target is often a good case for another.
void TestFuzzCases::replay_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("file");
    const QStringList files = replayedFiles();
    for (const QString &file : files) {
        for (std::size_t t = 0; t < targets().size(); ++t)
            QTest::addRow("%s %s", targets()[t].name, qPrintable(file)) << int(t) << file;
    }
}

void TestFuzzCases::replay()
{
    QFETCH(int, target);
    QFETCH(QString, file);
    QFile input(fuzzDir() + QLatin1Char('/') + file);
    QVERIFY2(input.open(QIODevice::ReadOnly), qPrintable(input.fileName()));
    const QByteArray bytes = input.readAll();

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QStringList broken = targets()[std::size_t(target)].check(bytes, scratch.path());
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

QUORVANE_GUILESS_TEST_MAIN(TestFuzzCases)
#include "tst_fuzzcases.moc"
