// tst_filestore.cpp: the disk store of the game's one-value files.
#include "platform/filestore.h"
#include "testhome.h"

#include <QDir>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace quorvane;

namespace {

// Stands in the tables for nullopt and, from fileBytes(), for a path that is no readable file. No
// test stores these bytes as content, so the mark cannot be mistaken for a file's, and an empty
// file stays distinct from none.
const QByteArray kMissing = QByteArrayLiteral("<missing>");

// Reads with QFile and not through the store, so that what create() and replace() wrote is checked
// by other code than their own. A folder gives kMissing, a link the content of its target.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return kMissing;
    return file.readAll();
}

bool putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// The permission bits as stored; the "user" bits say what this process may do, and root
// may write anything.
QFileDevice::Permissions storedPermissions(const QString &path)
{
    const auto stored = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return QFile::permissions(path) & stored;
}

#ifdef Q_OS_LINUX
// Bytes this process has read from files so far.
qint64 bytesReadSoFar()
{
    // The rchar line counts what read calls returned, from the page cache too, so reading a file
    // just written still shows up. It has the form "rchar: 1234", and mid(6) skips the name and
    // the colon.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = io.readAll().split('\n');
    for (const QByteArray &line : lines)
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

// Writes past a size limit fail in this process while it lives; root obeys it too.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // By default SIGXFSZ ends the process, so it is ignored before the limit drops. A write
        // beyond the limit then fails with an error the store can report.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        // Only the soft limit is lowered, because an ordinary process may raise it again up to the
        // hard limit, as the destructor does.
        limit.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // The limit goes back first, so that the old handler is not in place while the low limit still
    // holds.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool active() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_active = false;
};
#endif

} // namespace

// QtTest calls init() before and cleanup() after each test function, and each row of a table, so
// every case starts in an empty folder of its own. The tests drive a real DiskFileStore and then
// look at the disk with the helpers above; entries() shows up files or folders left behind.
class TestFileStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readFirstLine_data();
    void readFirstLine();
    void readFirstLineOfHugeFile_data();
    void readFirstLineOfHugeFile();
    void readFirstLineOfNoFile();
    void exists();
    void createDoesNotOverwrite();
    void replace_data();
    void replace();
    void replaceKeepsOldContentOnFailure();
    void replaceKeepsPermissions();
    void replaceThroughSymbolicLink();
    void removeDeletesReadOnlyFile();
    void removeSymbolicLinkLeavesTarget();
    void removeNothing();

private:
    QString path(const QString &name) const { return m_dir->path() + QLatin1Char('/') + name; }
    QStringList entries() const
    {
        // Hidden and System bring in names that start with a dot and dangling links, so a stray
        // temporary file does not go unseen. Sorting by name gives the fixed order the comparisons
        // need.
        return QDir(m_dir->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    DiskFileStore m_files;
};

void TestFileStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFileStore::cleanup()
{
    m_dir.reset();
}

void TestFileStore::readFirstLine_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("line"); // kMissing for nullopt

    const qsizetype cap = FileStore::kMaxLineBytes;
    QTest::newRow("LF") << QByteArray("12.5\nnext") << QByteArray("12.5");
    QTest::newRow("CR") << QByteArray("12.5\rnext") << QByteArray("12.5");
    QTest::newRow("CR LF") << QByteArray("12.5\r\nnext") << QByteArray("12.5");
    QTest::newRow("LF CR") << QByteArray("12.5\n\rnext") << QByteArray("12.5");
    QTest::newRow("no terminator") << QByteArray("File open") << QByteArray("File open");
    // An empty file has a first line of no bytes; it is not nullopt, the answer for a missing
    // file.
    QTest::newRow("empty file") << QByteArray() << QByteArray();
    QTest::newRow("empty first line") << QByteArray("\r\nFile open") << QByteArray();
    QTest::newRow("blanks kept") << QByteArray(" 7 \n") << QByteArray(" 7 ");
    // The length is given because the data starts with a zero byte, where a constructor that looks
    // for the end of the string would stop at once.
    QTest::newRow("bytes as they are")
        << QByteArray("\x00\xff\x80", 3) << QByteArray("\x00\xff\x80", 3);
    QTest::newRow("line at the cap") << QByteArray(cap, 'x') << QByteArray(cap, 'x');
    // The cap counts the line without its terminator, so cap bytes and an LF still pass. One byte
    // more gives nullopt below, not a shortened line.
    QTest::newRow("line at the cap, LF") << QByteArray(cap, 'x') + "\nmore" << QByteArray(cap, 'x');
    QTest::newRow("line over the cap") << QByteArray(cap + 1, 'x') << kMissing;
    QTest::newRow("line over the cap, LF") << QByteArray(cap + 1, 'x') + '\n' << kMissing;
    QTest::newRow("long second line") << "12.5\n" + QByteArray(10 * cap, 'x') << QByteArray("12.5");
}

void TestFileStore::readFirstLine()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, line);
    QVERIFY(putFile(path(QStringLiteral("f.txt")), content));
    const std::optional<QByteArray> read = m_files.readFirstLine(path(QStringLiteral("f.txt")));
    QCOMPARE(read.value_or(kMissing), line);
}

void TestFileStore::readFirstLineOfHugeFile_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("line");
    // The file goes on with zero bytes, which end no line, so after "12" the first line runs to
    // the end of the file and over the cap.
    QTest::newRow("one huge line") << QByteArray("12") << kMissing;
    QTest::newRow("short line, huge rest") << QByteArray("12.5\n") << QByteArray("12.5");
}

// A 100 MB file (sparse, so cheap to make) is never read whole.
void TestFileStore::readFirstLineOfHugeFile()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, line);
    const QString huge = path(QStringLiteral("huge.txt"));
    {
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(head), head.size());
        QVERIFY(file.resize(100 * 1024 * 1024));
    }
#ifdef Q_OS_LINUX
    const qint64 before = bytesReadSoFar();
    QVERIFY(before >= 0);
#endif
    QCOMPARE(m_files.readFirstLine(huge).value_or(kMissing), line);
#ifdef Q_OS_LINUX
    const qint64 read = bytesReadSoFar() - before;
    // The count takes in other reads of the process too, /proc/self/io itself included, so the
    // bound is a loose 1 MiB, about a hundredth of the file's 104857600 bytes.
    QVERIFY2(read < 1024 * 1024, qPrintable(QString::number(read)));
#endif
}

void TestFileStore::readFirstLineOfNoFile()
{
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    QVERIFY(!m_files.readFirstLine(path(QStringLiteral("folder"))));
    QVERIFY(!m_files.readFirstLine(path(QStringLiteral("missing.txt"))));
    QVERIFY(!m_files.readFirstLine(path(QStringLiteral("missing/f.txt"))));
}

void TestFileStore::exists()
{
    QVERIFY(putFile(path(QStringLiteral("f.txt")), "1"));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    QVERIFY(QFile::link(path(QStringLiteral("f.txt")), path(QStringLiteral("link"))));
#ifndef Q_OS_WIN // there QFile::link makes a shortcut file, which is a file
    // The link itself is there but its target is not: exists() answers for the file at the end of
    // a link.
    QVERIFY(QFile::link(path(QStringLiteral("gone")), path(QStringLiteral("dangling"))));
    QVERIFY(!m_files.exists(path(QStringLiteral("dangling"))));
#endif

    QVERIFY(m_files.exists(path(QStringLiteral("f.txt"))));
    QVERIFY(m_files.exists(path(QStringLiteral("link"))));
    QVERIFY(!m_files.exists(path(QStringLiteral("missing.txt"))));
    // A folder where the file should be is not the file: it is neither read nor written.
    QVERIFY(!m_files.exists(path(QStringLiteral("folder"))));
}

void TestFileStore::createDoesNotOverwrite()
{
    const QString file = path(QStringLiteral("qvrnScor.pdf"));
    QVERIFY(m_files.create(file, "0"));
    QCOMPARE(fileBytes(file), QByteArray("0"));
    // The second call must both fail and leave "0": a create that truncated first and then refused
    // would leave an empty file.
    QVERIFY(!m_files.create(file, "12.5"));
    QCOMPARE(fileBytes(file), QByteArray("0"));

    QVERIFY(m_files.create(path(QStringLiteral("empty")), QByteArray()));
    QCOMPARE(fileBytes(path(QStringLiteral("empty"))), QByteArray());

    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    QVERIFY(!m_files.create(path(QStringLiteral("folder")), "0"));
    QVERIFY(QFileInfo(path(QStringLiteral("folder"))).isDir());
    QVERIFY(!m_files.create(path(QStringLiteral("missing/f.txt")), "0"));
    QCOMPARE(entries(), QStringList({QStringLiteral("empty"), QStringLiteral("folder"),
                                     QStringLiteral("qvrnScor.pdf")}));
}

void TestFileStore::replace_data()
{
    QTest::addColumn<QByteArray>("before"); // kMissing: no file yet
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("new file") << kMissing << QByteArray("File open");
    // Writing over the old bytes without cutting the file would leave "File opened": the 9 new
    // bytes and the last 2 of the old 11.
    QTest::newRow("shorter") << QByteArray("File closed") << QByteArray("File open");
    QTest::newRow("longer") << QByteArray("a") << QByteArray("File closed");
    QTest::newRow("lines to one value") << QByteArray("1\r\n2\r\n3") << QByteArray("-3.35");
    QTest::newRow("to empty") << QByteArray("12.5") << QByteArray();
    QTest::newRow("large") << QByteArray("0") << QByteArray(1 << 20, 'z');
}

void TestFileStore::replace()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, content);
    const QString file = path(QStringLiteral("qvropnd.txt"));
    if (before != kMissing)
        QVERIFY(putFile(file, before));
    QVERIFY(m_files.replace(file, content));
    QCOMPARE(fileBytes(file), content);
    QCOMPARE(entries(), QStringList(QStringLiteral("qvropnd.txt"))); // no temporary left
}

void TestFileStore::replaceKeepsOldContentOnFailure()
{
    const QString file = path(QStringLiteral("qvrnScor.pdf"));
    QVERIFY(putFile(file, "12.5"));

    QVERIFY(!m_files.replace(path(QStringLiteral("missing/f.txt")), "1"));

    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    QVERIFY(!m_files.replace(path(QStringLiteral("folder")), "1"));
    QVERIFY(QFileInfo(path(QStringLiteral("folder"))).isDir());

#ifdef Q_OS_LINUX
    {
        // The disk takes no more than 1000 bytes of a file: the new content cannot be written.
        FileSizeLimit limit(1000);
        // Without the limit in force the 65536 bytes below could be written, and the failure the
        // test waits for would not come.
        QVERIFY(limit.active());
        QVERIFY(!m_files.replace(file, QByteArray(64 * 1024, '7')));
    }
#endif
    // By now the limit is lifted. The four old bytes must have outlived the failed write, which a
    // store that truncates the file in place could not manage.
    QCOMPARE(fileBytes(file), QByteArray("12.5"));
    QCOMPARE(entries(), QStringList({QStringLiteral("folder"), QStringLiteral("qvrnScor.pdf")}));
}

void TestFileStore::replaceKeepsPermissions()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps no POSIX permission bits: a file is read-only or not");
#endif
    const QString file = path(QStringLiteral("qvrnScor.pdf"));
    QVERIFY(putFile(file, "12.5"));
    // On POSIX systems the owner and user bits set the same mode bits, so this is 0640. A new file
    // would usually get another mode, so a replace by way of a temporary one has to carry the mode
    // over.
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ReadUser | QFileDevice::WriteUser |
                             QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(file, permissions));
    QVERIFY(m_files.replace(file, "13.5"));
    QCOMPARE(fileBytes(file), QByteArray("13.5"));
    QCOMPARE(storedPermissions(file),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
}

// A documents folder whose files are links elsewhere (a synchronised folder, say) keeps its
// links: the value goes into the file the link names.
void TestFileStore::replaceThroughSymbolicLink()
{
#ifdef Q_OS_WIN
    QSKIP("On Windows QFile::link makes a shortcut file, not a symbolic link");
#endif
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("elsewhere")));
    const QString target = path(QStringLiteral("elsewhere/qvrnScor.pdf"));
    const QString link = path(QStringLiteral("qvrnScor.pdf"));
    QVERIFY(putFile(target, "12.5"));
    // A relative target counts from the folder of the link, not from the working directory, so the
    // store has to resolve it from there.
    QVERIFY(QFile::link(QStringLiteral("elsewhere/qvrnScor.pdf"), link)); // relative link

    QVERIFY(m_files.replace(link, "13.5"));
    // A rename onto the link's own name would turn it into an ordinary file and leave the target
    // at 12.5.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(fileBytes(target), QByteArray("13.5"));
    QCOMPARE(m_files.readFirstLine(link).value_or(kMissing), QByteArray("13.5"));
    QCOMPARE(entries(), QStringList({QStringLiteral("elsewhere"), QStringLiteral("qvrnScor.pdf")}));
    QCOMPARE(QDir(path(QStringLiteral("elsewhere"))).entryList(QDir::Files | QDir::Hidden),
             QStringList(QStringLiteral("qvrnScor.pdf")));
}

void TestFileStore::removeDeletesReadOnlyFile()
{
    const QString file = path(QStringLiteral("chkupdate.txt"));
    QVERIFY(putFile(file, "2.1.3"));
    // On Windows a read-only file cannot normally be deleted until that attribute is cleared; on
    // POSIX systems the folder's permissions decide.
    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    QVERIFY(m_files.remove(file));
    QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(entries(), QStringList());
}

void TestFileStore::removeSymbolicLinkLeavesTarget()
{
#ifdef Q_OS_WIN
    QSKIP("On Windows QFile::link makes a shortcut file, not a symbolic link");
#endif
    const QString target = path(QStringLiteral("target.txt"));
    const QString link = path(QStringLiteral("chkupdate.txt"));
    QVERIFY(putFile(target, "2.1.3"));
    // The target is read-only so that the last check can catch a remove() that makes its path
    // writable before deleting: through the link, that would change the target's permissions.
    QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    QVERIFY(QFile::link(target, link));

    QVERIFY(m_files.remove(link));
    QVERIFY(!QFileInfo(link).isSymLink());
    QCOMPARE(fileBytes(target), QByteArray("2.1.3"));
    QCOMPARE(storedPermissions(target), QFileDevice::Permissions(QFileDevice::ReadOwner));
}

void TestFileStore::removeNothing()
{
    QVERIFY(!m_files.remove(path(QStringLiteral("missing.txt"))));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    // The folder is empty, so a plain rmdir would succeed; remove() must refuse it because it is
    // no file.
    QVERIFY(!m_files.remove(path(QStringLiteral("folder"))));
    QVERIFY(QFileInfo(path(QStringLiteral("folder"))).isDir());
}

QUORVANE_GUILESS_TEST_MAIN(TestFileStore)
#include "tst_filestore.moc"
