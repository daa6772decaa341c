// tst_openmarker.cpp: the start-up's file steps (score file, open marker) on a real
// documents folder, with the disk failing on demand.
#include "fakes.h"
#include "startup/openmarker.h"
#include "testhome.h"

#include <QDir>

using namespace quorvane;
using quorvane::test::FlakyFileStore;

namespace {

// Runs checkAndOpenMarker() and closeMarker() on real files in a temporary folder and compares the
// bytes on disk before and after. putFile() lays out a row's starting state and fileBytes() reads
// the result; both understand two special values, for no file and for a folder in the file's
// place, so a table row can state these like any other content. Where the disk has to fail,
// FlakyFileStore fails the chosen operation on the chosen file and records its calls, which shows
// how far the sequence got. init() and cleanup() give each row its own folder.
const QByteArray kMissing = QByteArrayLiteral("<missing>");
// A folder where a file belongs makes the real disk refuse, with no failure set up in the store.
const QByteArray kFolder = QByteArrayLiteral("<folder>");

QByteArray fileBytes(const QString &path)
{
    // Asked first, since a folder cannot be opened as a file and would otherwise be reported as
    // missing.
    if (QFileInfo(path).isDir())
        return kFolder;
    QFile file(path);
    // A file that exists but cannot be opened also reads as kMissing.
    if (!file.open(QIODevice::ReadOnly))
        return kMissing;
    return file.readAll();
}

// A failed check in here returns only from this helper: the failure is recorded, but the calling
// test goes on.
void putFile(const QString &path, const QByteArray &bytes)
{
    if (bytes == kMissing)
        return;
    if (bytes == kFolder) {
        QVERIFY(QDir().mkpath(path));
        return;
    }
    QFile file(path);
    // Truncate matters where one test writes the same path several times: a shorter content must
    // not keep the tail of a longer one.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// Lets StartCheck be a column type in the test tables and be fetched from them.
Q_DECLARE_METATYPE(quorvane::StartCheck)

class TestOpenMarker : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refusesOnlyExactlyFileOpen_data();
    void refusesOnlyExactlyFileOpen();
    void existingScoreFileIsLeftAlone();
    void failuresStopTheSequence_data();
    void failuresStopTheSequence();
    void emptyDocumentsPath();
    void runsOneAfterAnother();
    void closeAndReset_data();
    void closeAndReset();
    void linkedMarkerIsReplacedItself_data();
    void linkedMarkerIsReplacedItself();
    void staleTemporariesGoAtStart_data();
    void staleTemporariesGoAtStart();

private:
    QStringList documentsEntries() const
    {
        // Hidden and system entries are listed too, so a leftover whose name begins with a dot is
        // noticed.
        return QDir(m_paths.documents)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    std::unique_ptr<QTemporaryDir> m_home;
    GamePaths m_paths;
};

// Runs before each row. Only the documents folder is created; the install path is a name without a
// folder behind it.
void TestOpenMarker::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    m_paths.documents = m_home->path() + QStringLiteral("/Documents");
    m_paths.install = m_home->path() + QStringLiteral("/install");
    QVERIFY(QDir().mkpath(m_paths.documents));
}

void TestOpenMarker::cleanup()
{
    // Destroying the QTemporaryDir deletes the folder with all that the row left in it.
    m_home.reset();
}

// The text up to the first CR or LF must equal "File open" byte for byte to refuse, and then the
// file stays as it was. In every other row the marker ends as exactly "File open".
void TestOpenMarker::refusesOnlyExactlyFileOpen_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<StartCheck>("outcome");
    QTest::addColumn<QByteArray>("after");

    const QByteArray open = QByteArrayLiteral("File open");
    QTest::newRow("missing") << kMissing << StartCheck::Proceed << open;
    QTest::newRow("empty") << QByteArray() << StartCheck::Proceed << open;
    // The first line is empty, so the words on the second line do not count.
    QTest::newRow("empty first line") << QByteArray("\r\nFile open") << StartCheck::Proceed << open;
    QTest::newRow("a") << QByteArray("a") << StartCheck::Proceed << open;
    QTest::newRow("File closed") << QByteArray("File closed") << StartCheck::Proceed << open;
    QTest::newRow("File open") << open << StartCheck::Refused << open;
    QTest::newRow("File open, more lines") << QByteArray("File open\r\nmore") << StartCheck::Refused
                                           << QByteArray("File open\r\nmore");
    QTest::newRow("File open, LF")
        << QByteArray("File open\n") << StartCheck::Refused << QByteArray("File open\n");
    // A lone CR ends the line as well: "File open\rx" is read as "File open".
    QTest::newRow("File open, CR")
        << QByteArray("File open\rx") << StartCheck::Refused << QByteArray("File open\rx");
    QTest::newRow("lower case") << QByteArray("file open") << StartCheck::Proceed << open;
    QTest::newRow("trailing blank") << QByteArray("File open ") << StartCheck::Proceed << open;
    QTest::newRow("leading blank") << QByteArray(" File open") << StartCheck::Proceed << open;
    // Guards against comparing only the beginning, which would match here.
    QTest::newRow("further characters") << QByteArray("File opened") << StartCheck::Proceed << open;
    // Length 10 keeps the NUL after the nine characters; without it this row would equal the plain
    // "File open" row and expect the opposite.
    QTest::newRow("NUL after") << QByteArray("File open\0", 10) << StartCheck::Proceed << open;
    QTest::newRow("binary") << QByteArray::fromHex("00fffe0180") + "File open"
                            << StartCheck::Proceed << open;
    QTest::newRow("very long line") << QByteArray(1 << 20, 'x') << StartCheck::Proceed << open;
    // 100009 bytes without a line end. Reading just the first nine bytes, or trimming blanks,
    // would wrongly refuse.
    QTest::newRow("very long line from File open")
        << open + QByteArray(100000, ' ') << StartCheck::Proceed << open;
}

void TestOpenMarker::refusesOnlyExactlyFileOpen()
{
    QFETCH(QByteArray, before);
    QFETCH(StartCheck, outcome);
    QFETCH(QByteArray, after);

    putFile(m_paths.markerFile(), before);
    DiskFileStore files;
    QCOMPARE(checkAndOpenMarker(files, m_paths), outcome);
    QCOMPARE(fileBytes(m_paths.markerFile()), after);
    // The missing score file is made, holding the single character 0.
    QCOMPARE(fileBytes(m_paths.scoreFile()), QByteArray("0"));
    // Exactly these two names may remain, so a leftover temporary file fails the row. QDir sorts
    // by name, which fixes the order of the list.
    QCOMPARE(documentsEntries(),
             QStringList({QStringLiteral("qvrnScor.pdf"), QStringLiteral("qvropnd.txt")}));
}

void TestOpenMarker::existingScoreFileIsLeftAlone()
{
    // An empty score file is among the values: it exists, so it stays empty and is not filled with
    // 0 as a missing one is.
    for (const QByteArray &score : {QByteArray("12.5"), QByteArray("not a number\r\n"),
                                    QByteArray(), QByteArray(10000, '9')}) {
        putFile(m_paths.scoreFile(), score);
        // Put back each round, because the round before left "File open" and the next start would
        // be refused.
        putFile(m_paths.markerFile(), "File closed");
        FlakyFileStore files;
        QCOMPARE(checkAndOpenMarker(files, m_paths), StartCheck::Proceed);
        QCOMPARE(fileBytes(m_paths.scoreFile()), score);
        // The store notes each call with its path at the end, so this shows that an existing score
        // file was not even read through it.
        for (const QString &call : std::as_const(files.calls))
            QVERIFY2(!call.endsWith(m_paths.scoreFile()), qPrintable(call));
    }
}

// The steps run in a fixed order: make the score file if missing, make the marker if missing, read
// the marker, replace it. Each row breaks one step and states what the earlier ones have already
// left on disk.
void TestOpenMarker::failuresStopTheSequence_data()
{
    QTest::addColumn<QString>("failing"); // which operation on which file fails
    QTest::addColumn<QByteArray>("markerBefore");
    QTest::addColumn<QByteArray>("scoreBefore");
    QTest::addColumn<QByteArray>("markerAfter");
    QTest::addColumn<QByteArray>("scoreAfter");

    QTest::newRow("create score") << "create score" << kMissing << kMissing << kMissing << kMissing;
    // The score step came first and is not undone: its "0" stays although the start fails.
    QTest::newRow("create marker")
        << "create marker" << kMissing << kMissing << kMissing << QByteArray("0");
    QTest::newRow("read marker") << "read marker" << QByteArray("File closed") << QByteArray("3")
                                 << QByteArray("File closed") << QByteArray("3");
    // A new marker is created holding "a" and only later replaced by "File open". Stopped in
    // between, it leaves "a", which the next start accepts.
    QTest::newRow("read new marker")
        << "read marker" << kMissing << kMissing << QByteArray("a") << QByteArray("0");
    QTest::newRow("replace empty marker")
        << "replace marker" << QByteArray() << QByteArray("3") << QByteArray() << QByteArray("3");
    QTest::newRow("replace with File open")
        << "replace marker" << QByteArray("File closed") << QByteArray("3")
        << QByteArray("File closed") << QByteArray("3");
    QTest::newRow("folder as marker")
        << "" << kFolder << QByteArray("3") << kFolder << QByteArray("3");
    // The score step fails on the folder, so the marker, which comes after it, is never created.
    QTest::newRow("folder as new score") << "" << kMissing << kFolder << kMissing << kFolder;
}

void TestOpenMarker::failuresStopTheSequence()
{
    QFETCH(QString, failing);
    QFETCH(QByteArray, markerBefore);
    QFETCH(QByteArray, scoreBefore);
    QFETCH(QByteArray, markerAfter);
    QFETCH(QByteArray, scoreAfter);

    putFile(m_paths.markerFile(), markerBefore);
    putFile(m_paths.scoreFile(), scoreBefore);
    // With an empty name this gives the marker, but none of the prefixes below match, so no
    // failure is set up.
    const QString file =
        failing.endsWith(QLatin1String("score")) ? m_paths.scoreFile() : m_paths.markerFile();

    FlakyFileStore files;
    if (failing.startsWith(QLatin1String("create")))
        files.failCreate << file;
    else if (failing.startsWith(QLatin1String("read")))
        files.failRead << file;
    else if (failing.startsWith(QLatin1String("replace")))
        files.failReplace << file;

    QCOMPARE(checkAndOpenMarker(files, m_paths), StartCheck::Failed);
    QCOMPARE(fileBytes(m_paths.markerFile()), markerAfter);
    QCOMPARE(fileBytes(m_paths.scoreFile()), scoreAfter);
    // Nothing half-done: no step after the failing one ran, and no stray file is left.
    QVERIFY2(!files.calls.contains(QStringLiteral("replace ") + m_paths.markerFile()) ||
                 failing.startsWith(QLatin1String("replace")),
             qPrintable(files.calls.join(QLatin1String(", "))));
    // Looks at names only, so the rows with a folder in a file's place pass too.
    for (const QString &entry : documentsEntries())
        QVERIFY2(entry == QLatin1String("qvrnScor.pdf") || entry == QLatin1String("qvropnd.txt"),
                 qPrintable(entry));
}

void TestOpenMarker::emptyDocumentsPath()
{
    // An empty folder must not turn the files' paths into paths at the root.
    const GamePaths nowhere{QString(), m_paths.install, {}};
    // Checked beforehand as well, so that the same checks at the end speak only for what the two
    // calls did.
    QVERIFY(!QFileInfo::exists(nowhere.markerFile()));
    QVERIFY(!QFileInfo::exists(nowhere.scoreFile()));

    FlakyFileStore files;
    QCOMPARE(checkAndOpenMarker(files, nowhere), StartCheck::Failed);
    QVERIFY(!closeMarker(files, nowhere));
    // Both functions must give up before they use the store at all; failing on the first file
    // operation would not be enough.
    QCOMPARE(files.calls, QStringList());
    QVERIFY(!QFileInfo::exists(nowhere.markerFile()));
    QVERIFY(!QFileInfo::exists(nowhere.scoreFile()));
}

void TestOpenMarker::runsOneAfterAnother()
{
    DiskFileStore files;
    QCOMPARE(checkAndOpenMarker(files, m_paths), StartCheck::Proceed);
    QCOMPARE(checkAndOpenMarker(files, m_paths), StartCheck::Refused); // a second, concurrent run
    QVERIFY(closeMarker(files, m_paths));
    QCOMPARE(fileBytes(m_paths.markerFile()), QByteArray("File closed"));
    QCOMPARE(checkAndOpenMarker(files, m_paths), StartCheck::Proceed);
    // A run that was killed leaves "File open"; the repair tool's reset lets the next one in.
    QCOMPARE(checkAndOpenMarker(files, m_paths), StartCheck::Refused);
    QVERIFY(closeMarker(files, m_paths));
    // closeMarker() is all it takes to recover: it works without the run that wrote "File open".
    QCOMPARE(checkAndOpenMarker(files, m_paths), StartCheck::Proceed);
    QCOMPARE(fileBytes(m_paths.markerFile()), QByteArray("File open"));
}

// The game's own close and the repair tool's reset are the same write.
void TestOpenMarker::closeAndReset_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("failReplace");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("File open") << QByteArray("File open") << false << true
                               << QByteArray("File closed");
    // The old content plays no part in closing: two lines of anything become "File closed".
    QTest::newRow("other") << QByteArray("a\r\nb") << false << true << QByteArray("File closed");
    // Closing never creates a marker; with none there it reports false and leaves the folder as it
    // is.
    QTest::newRow("missing") << kMissing << false << false << kMissing;
    QTest::newRow("folder") << kFolder << false << false << kFolder;
    // A failed replace keeps the old bytes whole, so the marker still reads "File open" and the
    // next start is refused.
    QTest::newRow("write fails") << QByteArray("File open") << true << false
                                 << QByteArray("File open");
}

void TestOpenMarker::closeAndReset()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, failReplace);
    QFETCH(bool, written);
    QFETCH(QByteArray, after);

    putFile(m_paths.markerFile(), before);
    FlakyFileStore files;
    if (failReplace)
        files.failReplace << m_paths.markerFile();
    QCOMPARE(closeMarker(files, m_paths), written);
    QCOMPARE(fileBytes(m_paths.markerFile()), after);
    // Closing must not make a score file; only the start does that.
    QCOMPARE(fileBytes(m_paths.scoreFile()), kMissing);
}

// A marker that is a link to someone else's file: the start and the close write the marker
// itself, and what the link named is never touched.
void TestOpenMarker::linkedMarkerIsReplacedItself_data()
{
    QTest::addColumn<bool>("atClose");
    QTest::newRow("start") << false;
    QTest::newRow("close") << true;
}

void TestOpenMarker::linkedMarkerIsReplacedItself()
{
#ifdef Q_OS_WIN
    QSKIP("On Windows QFile::link makes a shortcut file, not a symbolic link");
#else
    QFETCH(bool, atClose);
    QTemporaryDir outside;
    const QString named = outside.filePath(QStringLiteral("shadow"));
    putFile(named, "root:*:19000::::::\n");
    putFile(m_paths.scoreFile(), "0");
    // The link's target does not read "File open", so the start proceeds and has to write.
    QVERIFY(QFile::link(named, m_paths.markerFile()));
    FlakyFileStore files;
    if (atClose)
        QVERIFY(closeMarker(files, m_paths));
    else
        QCOMPARE(checkAndOpenMarker(files, m_paths), StartCheck::Proceed);
    // The write must put a plain file in the link's place. Writing through the link would leave it
    // a link and change the target.
    QVERIFY(!QFileInfo(m_paths.markerFile()).isSymLink());
    QCOMPARE(fileBytes(m_paths.markerFile()),
             atClose ? QByteArray("File closed") : QByteArray("File open"));
    QCOMPARE(fileBytes(named), QByteArray("root:*:19000::::::\n"));
    // Still one file in the target's folder: no temporary was made beside the file the link named.
    QCOMPARE(QDir(outside.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
#endif
}

void TestOpenMarker::staleTemporariesGoAtStart_data()
{
    QTest::addColumn<QByteArray>("marker");
    QTest::addColumn<bool>("removed");
    QTest::newRow("start proceeds") << QByteArray("File closed") << true;
    // Another run may be writing them: a refused start leaves everything as it is.
    QTest::newRow("start refused") << QByteArray("File open") << false;
}

void TestOpenMarker::staleTemporariesGoAtStart()
{
    QFETCH(QByteArray, marker);
    QFETCH(bool, removed);
    putFile(m_paths.scoreFile(), "8.748");
    putFile(m_paths.markerFile(), marker);
    // Names as left by an interrupted write: the full file name, a dot and six characters, one for
    // each of the two files.
    const QStringList stale = {m_paths.scoreFile() + QStringLiteral(".QMVytN"),
                               m_paths.markerFile() + QStringLiteral(".lnEDcf")};
    for (const QString &file : stale) {
        putFile(file, "");
        QFile aged(file);
        QVERIFY(aged.open(QIODevice::ReadWrite));
        // Both are dated a day back, so these rows cover old leftovers only, not ones just
        // written. setFileTime() needs the file to be open.
        QVERIFY(aged.setFileTime(QDateTime::currentDateTimeUtc().addDays(-1),
                                 QFileDevice::FileModificationTime));
    }
    FlakyFileStore files;
    // The outcome is not compared here; the row is judged by its files alone.
    checkAndOpenMarker(files, m_paths);
    for (const QString &file : stale)
        QCOMPARE(QFileInfo::exists(file), !removed);
    // The cleaning must take only the suffixed names: the real score file beside them keeps its
    // content in both rows.
    QCOMPARE(fileBytes(m_paths.scoreFile()), QByteArray("8.748"));
}

QUORVANE_GUILESS_TEST_MAIN(TestOpenMarker)
#include "tst_openmarker.moc"
