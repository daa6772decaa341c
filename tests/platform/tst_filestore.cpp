// tst_filestore.cpp: the disk store of the game's one-value files.
#include "buildpaths.h"
#include "platform/filestore.h"
#include "testhome.h"

#include <QDir>
#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#endif
#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace quorvane;

namespace {

// Stands for "no such file" or "no value" where a plain QByteArray is compared. An empty
// QByteArray cannot do this, since QByteArray() equals an empty file's content and the two cases
// would look the same. No test writes these bytes as content.
const QByteArray kMissing = QByteArrayLiteral("<missing>");

// Reads through QFile and not through the store, so a check of the store's writes does not rest on
// its own reader. isFile() follows links: a link to a file gives that file's bytes, while a folder
// or a dangling link gives kMissing.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return kMissing;
    return file.readAll();
}

// Sets the scene without the store: it truncates and writes in place, following a link if one
// stands at the path. The parent folder must exist.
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
    // For a 0400 file read by root, QFile::permissions can also report WriteUser. The mask drops
    // the user bits, so the result is ReadOwner whoever runs the test.
    return QFile::permissions(path) & stored;
}

#ifdef Q_OS_LINUX
// Bytes this process has read from files so far.
qint64 bytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    // -1 means there is no counter to read. The caller checks for it before it takes a difference,
    // as two failed reads would otherwise subtract to 0 and pass as "nothing read".
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = io.readAll().split('\n');
    // A line looks like "rchar: 12345". The prefix is 6 characters long, so mid(6) leaves " 12345"
    // and trimmed() takes off the blank before the conversion.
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
        // Going over the limit raises SIGXFSZ, whose default action ends the process. With the
        // signal ignored, the write call returns an error instead, which is what the store has to
        // cope with. It is ignored before the limit is lowered, so there is no moment at which the
        // signal could kill the test.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        // Only the soft limit goes down. The hard limit stays as it was, so the destructor may
        // raise the soft one again without special rights.
        limit.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        // The limit is lifted before the old handler comes back, the reverse of the constructor.
        // In the other order a write between the two calls could still end the process.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // False when the system refused the limit. A test must check this first, because without the
    // limit its large write would simply succeed.
    bool active() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_active = false;
};
#endif

// The system's calls, one of which fails as told; the others do what they always do.
class FaultyCalls : public FileCalls
{
public:
    // ShortWrite and StalledWrite are the two steps that do not report an error at once: the first
    // takes part of the data and fails on the next call, the second returns 0 and leaves the error
    // untouched.
    enum Step { None, Create, Write, ShortWrite, StalledWrite, Sync, Close, Rename };

    Step failing = None;
    // The system's own error number, an errno value or a Windows error code, which fail() puts
    // into the SystemError. StalledWrite never calls fail(), so the value has no effect there.
    int code = 0;
    // Counted up in the ShortWrite branch alone. It must be 0 before each store operation, or that
    // operation's first write is taken for a later one and fails without writing anything.
    int calls = 0; // of the failing step

    Handle createNew(const QString &path, int permissions, SystemError &error) override
    {
        // Fails before the real call, so no file comes into being. fail() returns nothing; the
        // comma expression runs it and then yields the value to return.
        if (failing == Create)
            return fail(error), kNoHandle;
        return real().createNew(path, permissions, error);
    }
    qint64 write(Handle file, const char *data, qint64 size, SystemError &error) override
    {
        if (failing == Write)
            return fail(error), -1;
        // With the 6 bytes of "-3.752" the first call really writes 3 and reports 3; the second
        // call, for the rest, fails with the set code. max() keeps the first part at 1 byte or
        // more, so a one-byte value does not turn into a write of nothing.
        if (failing == ShortWrite) // part of it, then no more: a disk filling up
            return ++calls == 1 ? real().write(file, data, std::max<qint64>(1, size / 2), error)
                                : (fail(error), -1);
        // Neither progress nor an error: a caller that loops until all bytes are written would
        // never end unless it treats 0 as a failure.
        if (failing == StalledWrite)
            return 0;
        return real().write(file, data, size, error);
    }
    bool sync(Handle file, SystemError &error) override
    {
        if (failing == Sync)
            return fail(error), false;
        return real().sync(file, error);
    }
    bool close(Handle file, SystemError &error) override
    {
        SystemError ignored;
        // The real close comes first even when Close is to fail. Otherwise the handle would leak,
        // and on Windows the open temporary could not be deleted afterwards.
        const bool closed = real().close(file, ignored); // closed all the same
        if (failing == Close)
            return fail(error), false;
        return closed;
    }
    bool rename(const QString &from, const QString &to, bool replace, SystemError &error) override
    {
        // The real rename is not called, so both names stay as they are: the finished temporary is
        // still there for the store to clear away, and the old file is untouched.
        if (failing == Rename)
            return fail(error), false;
        return real().rename(from, to, replace, error);
    }
    bool remove(const QString &path) override { return real().remove(path); }
    // The real mapping from error number to WriteFault is used on the injected codes, so the
    // expected faults in the test table check that mapping as well.
    WriteFault faultOf(const SystemError &error) const override { return real().faultOf(error); }

private:
    // A function and not a stored reference, so a FaultyCalls object holds just the three values a
    // test sets.
    static FileCalls &real() { return systemFileCalls(); }
    void fail(SystemError &error) const { error = {code, QStringLiteral("injected")}; }
};

#ifdef Q_OS_WIN
// Native error numbers for each platform, because faultOf() hands them to the system's own
// mapping. The two "full" codes differ on purpose: both have to come out as DiskFull.
constexpr int kDiskFull = ERROR_DISK_FULL;
constexpr int kHandleDiskFull = ERROR_HANDLE_DISK_FULL;
constexpr int kDeviceError = ERROR_GEN_FAILURE;
constexpr int kDenied = ERROR_ACCESS_DENIED;
#else
constexpr int kDiskFull = ENOSPC;
constexpr int kHandleDiskFull = EDQUOT;
constexpr int kDeviceError = EIO;
constexpr int kDenied = EACCES;
#endif

} // namespace

// QTest::addColumn and QFETCH keep values in metatype form, so a type used as a column has to be
// declared. The macro specialises a template at global scope and therefore stands after the
// unnamed namespace has closed.
Q_DECLARE_METATYPE(FaultyCalls::Step)
Q_DECLARE_METATYPE(quorvane::WriteFault)
Q_DECLARE_METATYPE(quorvane::Links)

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
    void linksPlantedInPlace_data();
    void linksPlantedInPlace();
    void createRefusesWhatIsThere();
    void failedStepKeepsOldFile_data();
    void failedStepKeepsOldFile();
    void fullFileSystemKeepsEveryFile();
    void readOnlyFileIsNotReplaced();
    void setAside();
    void staleTemporariesRemoved();
    void removeDeletesReadOnlyFile();
    void removeSymbolicLinkLeavesTarget();
    void removeNothing();

private:
    // Valid only between init() and cleanup(), while m_dir is set. It joins strings and touches no
    // file, so the name may be one that does not exist or lies in a missing folder.
    QString path(const QString &name) const { return m_dir->path() + QLatin1Char('/') + name; }
    QStringList entries() const
    {
        // The Hidden and System filters matter: without System, QDir leaves out dangling links,
        // and a leftover dot file would go unseen without Hidden. With both, comparing the list
        // with the expected names shows any stray temporary. The list is sorted by name, so
        // expected lists must be in that order.
        return QDir(m_dir->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    // Shared by the tests that work with the real system calls. failedStepKeepsOldFile() builds a
    // store of its own around a FaultyCalls object.
    DiskFileStore m_files;
};

void TestFileStore::init()
{
    // Qt Test calls init() before each test function and each data row, so every row starts with
    // an empty folder and may reuse the same file names. If the check below fails, the row itself
    // is not run.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFileStore::cleanup()
{
    // Destroying the QTemporaryDir deletes the folder and what is in it. Files a test makes
    // elsewhere are not covered and need their own removal.
    m_dir.reset();
}

void TestFileStore::readFirstLine_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("line"); // kMissing for nullopt

    // The cap counts the bytes of the line without its terminator. A line of exactly cap bytes is
    // returned, one of cap + 1 gives no value rather than a cut one.
    const qsizetype cap = FileStore::kMaxLineBytes;
    QTest::newRow("LF") << QByteArray("12.5\nnext") << QByteArray("12.5");
    QTest::newRow("CR") << QByteArray("12.5\rnext") << QByteArray("12.5");
    QTest::newRow("CR LF") << QByteArray("12.5\r\nnext") << QByteArray("12.5");
    // The line ends at whichever of the two bytes comes first, so the order of the pair does not
    // matter.
    QTest::newRow("LF CR") << QByteArray("12.5\n\rnext") << QByteArray("12.5");
    QTest::newRow("no terminator") << QByteArray("File open") << QByteArray("File open");
    // An empty file has a first line, an empty one, and is not the same as a missing file. The
    // expected value here is therefore empty and not kMissing.
    QTest::newRow("empty file") << QByteArray() << QByteArray();
    QTest::newRow("empty first line") << QByteArray("\r\nFile open") << QByteArray();
    QTest::newRow("blanks kept") << QByteArray(" 7 \n") << QByteArray(" 7 ");
    // The length is given because the string literal starts with a zero byte: without the 3 the
    // array would end there and be empty.
    QTest::newRow("bytes as they are")
        << QByteArray("\x00\xff\x80", 3) << QByteArray("\x00\xff\x80", 3);
    QTest::newRow("line at the cap") << QByteArray(cap, 'x') << QByteArray(cap, 'x');
    // The byte after the cap decides: here it is a line end and the line is accepted, while in the
    // row "line over the cap" it is one more 'x' and the line is refused.
    QTest::newRow("line at the cap, LF") << QByteArray(cap, 'x') + "\nmore" << QByteArray(cap, 'x');
    QTest::newRow("line over the cap") << QByteArray(cap + 1, 'x') << kMissing;
    QTest::newRow("line over the cap, LF") << QByteArray(cap + 1, 'x') + '\n' << kMissing;
    // The cap applies to the first line, not to the file: ten times the cap after the line end
    // does no harm.
    QTest::newRow("long second line") << "12.5\n" + QByteArray(10 * cap, 'x') << QByteArray("12.5");
}

void TestFileStore::readFirstLine()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, line);
    QVERIFY(putFile(path(QStringLiteral("f.txt")), content));
    const std::optional<QByteArray> read = m_files.readFirstLine(path(QStringLiteral("f.txt")));
    // value_or() makes a missing result differ from an empty line, which a bare comparison of byte
    // arrays could not show.
    QCOMPARE(read.value_or(kMissing), line);
}

void TestFileStore::readFirstLineOfHugeFile_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("line");
    // The file goes on after "12" with zero bytes and no line end. A zero byte does not end a
    // line, so the line runs over the cap and there is no value.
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
        // Growing the file fills it with zero bytes up to 104857600. The block closes the file
        // before the store opens it, so the head is on disk and not in a buffer.
        QVERIFY(file.resize(100 * 1024 * 1024));
    }
#ifdef Q_OS_LINUX
    const qint64 before = bytesReadSoFar();
    QVERIFY(before >= 0);
#endif
    QCOMPARE(m_files.readFirstLine(huge).value_or(kMissing), line);
#ifdef Q_OS_LINUX
    const qint64 read = bytesReadSoFar() - before;
    // The counter covers the whole process, including the read of the counter file itself, so the
    // bound leaves room: 1 MB is about a hundredth of the file, far above what one capped line
    // needs and far below a full read.
    QVERIFY2(read < 1024 * 1024, qPrintable(QString::number(read)));
#endif
}

void TestFileStore::readFirstLineOfNoFile()
{
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    // A folder, a missing name and a missing parent folder give the same answer: no value, and no
    // error to tell them apart.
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
    QVERIFY(QFile::link(path(QStringLiteral("gone")), path(QStringLiteral("dangling"))));
    // exists() looks through a link to what it names, so a link to nothing counts as no file.
    // create() still refuses to write at such a name, as createRefusesWhatIsThere() checks.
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
    // The content is different from the first, so an overwrite could not pass unnoticed in the
    // comparison that follows.
    QVERIFY(!m_files.create(file, "12.5"));
    QCOMPARE(fileBytes(file), QByteArray("0"));

    QVERIFY(m_files.create(path(QStringLiteral("empty")), QByteArray()));
    QCOMPARE(fileBytes(path(QStringLiteral("empty"))), QByteArray());

    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    QVERIFY(!m_files.create(path(QStringLiteral("folder")), "0"));
    QVERIFY(QFileInfo(path(QStringLiteral("folder"))).isDir());
    // The parent folder is not made on the way: the list below has no "missing" in it, nor any
    // temporary of the refused calls.
    QVERIFY(!m_files.create(path(QStringLiteral("missing/f.txt")), "0"));
    QCOMPARE(entries(), QStringList({QStringLiteral("empty"), QStringLiteral("folder"),
                                     QStringLiteral("qvrnScor.pdf")}));
}

void TestFileStore::replace_data()
{
    QTest::addColumn<QByteArray>("before"); // kMissing: no file yet
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("new file") << kMissing << QByteArray("File open");
    // Writing the new value over the old one without cutting the file would leave the tail: "File
    // open" over "File closed" gives "File opened".
    QTest::newRow("shorter") << QByteArray("File closed") << QByteArray("File open");
    QTest::newRow("longer") << QByteArray("a") << QByteArray("File closed");
    QTest::newRow("lines to one value") << QByteArray("1\r\n2\r\n3") << QByteArray("-3.35");
    QTest::newRow("to empty") << QByteArray("12.5") << QByteArray();
    // 1 << 20 is 1048576 bytes, so the store must also cope with a system that takes the data in
    // several writes.
    QTest::newRow("large") << QByteArray("0") << QByteArray(1 << 20, 'z');
}

void TestFileStore::replace()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, content);
    const QString file = path(QStringLiteral("qvropnd.txt"));
    // In the "new file" row nothing is written beforehand: replace() has to work without an old
    // file.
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
        // The limit holds for the whole process, hence the narrow block around it. A failed check
        // returns from the function, and the destructor still lifts the limit.
        QVERIFY(limit.active());
        // 65536 bytes against a limit of 1000: the write breaks off part of the way, and the
        // partly written temporary must be gone by the time entries() is compared.
        QVERIFY(!m_files.replace(file, QByteArray(64 * 1024, '7')));
    }
#endif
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
    // This is mode 0640. Under the common umask of 022 a newly made file would end up as 0644, so
    // the comparison shows that the mode was carried over from the old file.
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ReadUser | QFileDevice::WriteUser |
                             QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(file, permissions));
    QVERIFY(m_files.replace(file, "13.5"));
    QCOMPARE(fileBytes(file), QByteArray("13.5"));
    QCOMPARE(storedPermissions(file),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
}

// A documents folder whose score is a link to the player's own file elsewhere in the home
// folder (a synchronised folder, say) keeps its link: the value goes into the file it names.
void TestFileStore::replaceThroughSymbolicLink()
{
#ifdef Q_OS_WIN
    QSKIP("On Windows QFile::link makes a shortcut file, not a symbolic link");
#endif
    const QDir home(QDir::homePath());
    QVERIFY(home.mkpath(QStringLiteral("Synced")));
    const QString target = home.filePath(QStringLiteral("Synced/qvrnScor.pdf"));
    const QString link = path(QStringLiteral("qvrnScor.pdf"));
    QVERIFY(putFile(target, "12.5"));
    QVERIFY(QFile::link(target, link));

    QVERIFY(m_files.replace(link, "13.5", Links::FollowOwn));
    // A rename onto the link's own name would put a plain file in its place and leave the target
    // at 12.5. That the link is still a link shows that the write went to the target's path.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(fileBytes(target), QByteArray("13.5"));
    QCOMPARE(m_files.readFirstLine(link).value_or(kMissing), QByteArray("13.5"));
    // Both folders are searched for leftovers, the one with the link and the one with the target,
    // since a temporary could have been made in either.
    QCOMPARE(entries(), QStringList(QStringLiteral("qvrnScor.pdf")));
    QCOMPARE(QDir(home.filePath(QStringLiteral("Synced"))).entryList(QDir::Files | QDir::Hidden),
             QStringList(QStringLiteral("qvrnScor.pdf")));
    // cleanup() deletes m_dir only, so the folder made under home is removed here.
    QVERIFY(QDir(home.filePath(QStringLiteral("Synced"))).removeRecursively());
}

// Links planted where the game's files are: nothing outside the folder is ever written. The
// marker's link (Links::Replace) is replaced by the file itself; the score's (FollowOwn) is
// refused unless it names the player's own file in the home folder.
void TestFileStore::linksPlantedInPlace_data()
{
    QTest::addColumn<Links>("links");
    QTest::addColumn<QString>("target"); // "outside", "dangling", "folder"
    QTest::addColumn<bool>("written");
    // The same three targets are tried with both link modes, so the outcome depends on the mode
    // alone: true for each Replace row, false for each FollowOwn row.
    QTest::newRow("marker to a file outside") << Links::Replace << "outside" << true;
    QTest::newRow("marker, dangling") << Links::Replace << "dangling" << true;
    QTest::newRow("marker to a folder") << Links::Replace << "folder" << true;
    QTest::newRow("score to a file outside") << Links::FollowOwn << "outside" << false;
    QTest::newRow("score, dangling") << Links::FollowOwn << "dangling" << false;
    QTest::newRow("score to a folder") << Links::FollowOwn << "folder" << false;
}

void TestFileStore::linksPlantedInPlace()
{
#ifdef Q_OS_WIN
    QSKIP("On Windows QFile::link makes a shortcut file, not a symbolic link");
#endif
    QFETCH(Links, links);
    QFETCH(QString, target);
    QFETCH(bool, written);
    QTemporaryDir outside; // neither the documents folder nor in the home folder
    QVERIFY(outside.isValid());
    // Nothing is made here for "dangling": the path stays free, and a store that wrote through the
    // link would create a file at it.
    const QString named = outside.filePath(QStringLiteral("passwd"));
    if (target == QLatin1String("outside"))
        QVERIFY(putFile(named, "root:x:0:0:root:/root:/bin/sh\n"));
    else if (target == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(named));
    const QString link = path(QStringLiteral("qvropnd.txt"));
    QVERIFY(QFile::link(named, link));

    const WriteResult result = m_files.replace(link, "File open", links);
    // WriteResult converts to true on success. On a refusal its fault is checked too, so that a
    // write failing for some other reason does not pass as a refused link.
    QCOMPARE(bool(result), written);
    if (written) {
        QVERIFY(!QFileInfo(link).isSymLink());
        QCOMPARE(fileBytes(link), QByteArray("File open"));
    } else {
        QCOMPARE(result.fault, WriteFault::Link);
        QVERIFY(QFileInfo(link).isSymLink());
    }
    // What the link named is as it was, and nothing was made beside it.
    if (target == QLatin1String("outside"))
        QCOMPARE(fileBytes(named), QByteArray("root:x:0:0:root:/root:/bin/sh\n"));
    else if (target == QLatin1String("folder"))
        QVERIFY(QDir(named).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    else
        QVERIFY(!QFileInfo::exists(named));
    // One entry is the file or folder made above; with "dangling" there is none. A higher count
    // would mean that a temporary was made next to the target.
    QCOMPARE(QDir(outside.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                 .size(),
             target == QLatin1String("dangling") ? 0 : 1);
    QCOMPARE(entries(), QStringList(QStringLiteral("qvropnd.txt")));
}

// A file that is made new is never made through whatever stands at its name.
void TestFileStore::createRefusesWhatIsThere()
{
#ifndef Q_OS_WIN
    QTemporaryDir outside;
    const QString named = outside.filePath(QStringLiteral("target"));
    const QString link = path(QStringLiteral("qvrnScor.pdf"));
    QVERIFY(QFile::link(named, link)); // dangling
    // exists() is false for a dangling link, so create() cannot decide by looking through the
    // link. It has to refuse the name itself, with Exists as the fault.
    QCOMPARE(m_files.create(link, "0").fault, WriteFault::Exists);
    QVERIFY(!QFileInfo::exists(named));
    QVERIFY(QFileInfo(link).isSymLink());
#endif
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("qvropnd.txt")));
    // A folder at the name has a fault of its own, so a caller can tell it from a file that is
    // already there.
    QCOMPARE(m_files.create(path(QStringLiteral("qvropnd.txt")), "a").fault, WriteFault::Folder);
}

// Each step of a write that fails, as a full disk, a device or a network share makes it fail:
// the old file keeps its content, no temporary is left, and the fault says why.
void TestFileStore::failedStepKeepsOldFile_data()
{
    QTest::addColumn<FaultyCalls::Step>("step");
    QTest::addColumn<int>("code");
    QTest::addColumn<WriteFault>("fault");
    QTest::newRow("no room for the temporary")
        << FaultyCalls::Create << kDiskFull << WriteFault::DiskFull;
    QTest::newRow("write fails, disk full")
        << FaultyCalls::Write << kDiskFull << WriteFault::DiskFull;
    // A used-up quota counts as a full disk for the caller, though the system reports it with
    // another number.
    QTest::newRow("write fails, quota")
        << FaultyCalls::Write << kHandleDiskFull << WriteFault::DiskFull;
    QTest::newRow("short write") << FaultyCalls::ShortWrite << kDiskFull << WriteFault::DiskFull;
    // The code is 0 because this step sets no error. The store has to arrive at DiskFull from the
    // returned 0 alone.
    QTest::newRow("write takes nothing") << FaultyCalls::StalledWrite << 0 << WriteFault::DiskFull;
    QTest::newRow("sync fails, disk full")
        << FaultyCalls::Sync << kDiskFull << WriteFault::DiskFull;
    QTest::newRow("sync fails, device") << FaultyCalls::Sync << kDeviceError << WriteFault::Failed;
    // Some file systems, network shares above all, report a failed write as late as the close.
    // Success may therefore be reported only after the close has gone well.
    QTest::newRow("close fails") << FaultyCalls::Close << kDiskFull << WriteFault::DiskFull;
    QTest::newRow("close fails, device")
        << FaultyCalls::Close << kDeviceError << WriteFault::Failed;
    // A rename that is denied means the place cannot be written to, and this is reported as
    // ReadOnly, not as the general Failed.
    QTest::newRow("rename fails") << FaultyCalls::Rename << kDenied << WriteFault::ReadOnly;
}

void TestFileStore::failedStepKeepsOldFile()
{
    QFETCH(FaultyCalls::Step, step);
    QFETCH(int, code);
    QFETCH(WriteFault, fault);
    FaultyCalls calls;
    calls.failing = step;
    calls.code = code;
    // calls is declared before files and so is destroyed after it. The store has to work on this
    // very object, since the resets of calls.calls below are made between its operations.
    DiskFileStore files(calls);

    const QString score = path(QStringLiteral("qvrnScor.pdf"));
    QVERIFY(putFile(score, "8.748"));
    WriteResult result = files.replace(score, "-3.752");
    QCOMPARE(result.fault, fault);
    QVERIFY(!result);
    QCOMPARE(fileBytes(score), QByteArray("8.748"));

    // Needed for the ShortWrite row. The replace above used up counts 1 and 2; without the reset
    // the next write would be number 3 and fail at once, and a partly written temporary would not
    // be tried.
    calls.calls = 0;
    // The same failure with no old file at the name: nothing may appear there either.
    result = files.replace(path(QStringLiteral("qvropnd.txt")), "File open");
    QCOMPARE(result.fault, fault);
    calls.calls = 0;
    // The Rename row expects its fault here too, so create() must also end in a rename from a
    // temporary and not write straight to the new name.
    result = files.create(path(QStringLiteral("new.txt")), "0.000");
    QCOMPARE(result.fault, fault);
    QCOMPARE(entries(), QStringList(QStringLiteral("qvrnScor.pdf")));
}

// A real full disk: a small file system in a mount namespace of the test's own, filled up,
// on which the helper tries every write of the game and reports what each file holds after.
void TestFileStore::fullFileSystemKeepsEveryFile()
{
#ifndef Q_OS_LINUX
    QSKIP("needs a mount namespace of its own (Linux)");
#else
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        QSKIP("unshare is not installed");
    const QString mountPoint = path(QStringLiteral("small"));
    QVERIFY(QDir().mkdir(mountPoint));
    QProcess helper;
    // unshare -rm gives the shell a user namespace, in which it is root and may mount, and a mount
    // namespace. In the script "$1" is the mount point and "$2" the helper; the "sh" after the
    // script only fills $0. exec makes the helper's exit code the one seen here, and 77 means the
    // mount was refused.
    helper.start(unshare, {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
                           QStringLiteral("mount -t tmpfs -o size=64k quorvane \"$1\" || exit 77; "
                                          "exec \"$2\" \"$1\""),
                           QStringLiteral("sh"), mountPoint,
                           quorvane::test::buildPath(QUORVANE_FULL_STORE)});
    QVERIFY(helper.waitForFinished(60000));
    const QByteArray out = helper.readAllStandardOutput();
    // Two cases count as "not possible here": the mount failed, or unshare itself complained on
    // its error output. Other failures go on to the exit code check and fail the test.
    if (helper.exitCode() == 77 ||
        (helper.exitCode() != 0 && helper.readAllStandardError().contains("unshare")))
        QSKIP("no mount namespace may be made here");
    QCOMPARE(helper.exitCode(), 0);
    // One line per step in the helper's order, each with the fault and then the content found
    // afterwards. The old values survive, the new file does not exist, and the list of entries
    // shows no temporary on the full disk.
    const QList<QByteArray> expected = {
        "filled",
        "score DiskFull 8.748",
        "marker DiskFull File open",
        "new DiskFull <missing>",
        "settings DiskFull unchanged",
        "entries .config filler qvrnScor.pdf qvropnd.txt",
        "config Quorvane.conf",
    };
    QCOMPARE(out.trimmed().split('\n'), expected);
    QVERIFY(QDir(mountPoint).isEmpty()); // the file system went with the namespace
#endif
}

// A read-only score file says "keep this": it is not replaced, even by a user (root) whom the
// system would let write it.
void TestFileStore::readOnlyFileIsNotReplaced()
{
    const QString file = path(QStringLiteral("qvrnScor.pdf"));
    QVERIFY(putFile(file, "8.748"));
    // Read-only for the owner is not enough to stop a replace by rename: on Unix that needs write
    // permission on the folder, not on the old file. The store has to look at the file's own
    // permissions first.
    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    QCOMPARE(m_files.replace(file, "-3.752").fault, WriteFault::ReadOnly);
    QCOMPARE(fileBytes(file), QByteArray("8.748"));
    QCOMPARE(entries(), QStringList(QStringLiteral("qvrnScor.pdf")));
}

void TestFileStore::setAside()
{
    const QString file = path(QStringLiteral("qvrnScor.pdf"));
    QVERIFY(putFile(file, "12.5\x01"));
    const QString ending = QStringLiteral(".unreadable-2027-01-05-004711");
    // The result is the new full path, the old one with the ending added. value_or() turns a
    // failure into an empty string, which cannot equal the expected path.
    QCOMPARE(m_files.setAside(file, ending).value_or(QString()), file + ending);
    QCOMPARE(fileBytes(file + ending), QByteArray("12.5\x01"));
    QVERIFY(!QFileInfo::exists(file));
    // A second one in the same second takes the next free name; nothing is replaced.
    QVERIFY(putFile(file, "7x"));
    QCOMPARE(m_files.setAside(file, ending).value_or(QString()),
             file + ending + QStringLiteral("-2"));
    QCOMPARE(fileBytes(file + ending), QByteArray("12.5\x01"));
    QCOMPARE(fileBytes(file + ending + QStringLiteral("-2")), QByteArray("7x"));
    // The second call moved the file away, so the source is missing. That gives no path and leaves
    // the two kept files as they are.
    QVERIFY(!m_files.setAside(file, ending)); // nothing there any more
}

// What cut-short writes left is removed at start: old enough, named as a temporary of one of
// the game's files, and a plain file. Anything else stays.
void TestFileStore::staleTemporariesRemoved()
{
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-3600);
    // QVERIFY returns from the lambda, not from the test: a failed setup is recorded and the test
    // goes on.
    const auto make = [&](const QString &name, bool aged) {
        QVERIFY(putFile(path(name), "x"));
        if (aged) {
            QFile file(path(name));
            // setFileTime() needs an open file. ReadWrite opens it without truncating, so the
            // content stays.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
    };
    // The score itself is as old as the temporaries, so age alone must not get a file removed.
    make(QStringLiteral("qvrnScor.pdf"), true);
    make(QStringLiteral("qvrnScor.pdf.QMVytN"), true);
    make(QStringLiteral("qvropnd.txt.lnEDcf"), true);
    make(QStringLiteral("qvropnd.txt.a1B2c3"), false);          // a write going on now
    make(QStringLiteral("qvrnScor.pdf.unreadable-2027"), true); // a kept file
    make(QStringLiteral("qvrnScor.pdf.QMVytNx"), true);         // not a temporary's name
    make(QStringLiteral("notes.txt.QMVytN"), true);             // not the game's
    // Six characters after the last dot are not enough for a temporary: "backup", "201901",
    // "Before" and "Copy01" have six as well, are old enough, and must stay.
    make(QStringLiteral("qvrnScor.pdf.backup"), true);          // the player's own copy
    make(QStringLiteral("qvrnScor.pdf.201901"), true);
    make(QStringLiteral("qvrnScor.pdf.Before"), true);
    make(QStringLiteral("qvropnd.txt.Copy01"), true);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("qvropnd.txt.Folder")));
#ifndef Q_OS_WIN
    QTemporaryDir outside;
    const QString named = outside.filePath(QStringLiteral("kept"));
    QVERIFY(putFile(named, "x"));
    QVERIFY(QFile::link(named, path(QStringLiteral("qvrnScor.pdf.LinkIt"))));
#endif

    const QStringList removed = m_files.removeStaleTemporaries(
        {path(QStringLiteral("qvrnScor.pdf")), path(QStringLiteral("qvropnd.txt"))});
    // The count rules out that a further file is reported as removed; the comparison at the end
    // rules out that one went without being reported.
    QCOMPARE(removed.size(), 2);
    QStringList left = entries();
    QVERIFY(!left.contains(QStringLiteral("qvrnScor.pdf.QMVytN")));
    QVERIFY(!left.contains(QStringLiteral("qvropnd.txt.lnEDcf")));
    QStringList kept = {
        QStringLiteral("notes.txt.QMVytN"),     QStringLiteral("qvrnScor.pdf"),
        QStringLiteral("qvrnScor.pdf.QMVytNx"), QStringLiteral("qvrnScor.pdf.unreadable-2027"),
        QStringLiteral("qvrnScor.pdf.backup"),  QStringLiteral("qvrnScor.pdf.201901"),
        QStringLiteral("qvrnScor.pdf.Before"),  QStringLiteral("qvropnd.txt.Copy01"),
        QStringLiteral("qvropnd.txt.Folder"),   QStringLiteral("qvropnd.txt.a1B2c3")};
#ifndef Q_OS_WIN
    kept << QStringLiteral("qvrnScor.pdf.LinkIt");
    // The link is kept and its target too: the clean-up must not reach through a link into another
    // folder.
    QCOMPARE(fileBytes(named), QByteArray("x"));
#endif
    // entries() is in name order, while this list is written as it fits and gets the link added
    // last, so it has to be sorted before the two are compared.
    kept.sort();
    QCOMPARE(left, kept);
}

void TestFileStore::removeDeletesReadOnlyFile()
{
    const QString file = path(QStringLiteral("chkupdate.txt"));
    QVERIFY(putFile(file, "2.1.3"));
    // Windows refuses to delete a file with the read-only attribute, so there the store must clear
    // it first. On Unix the folder's permissions decide.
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
    QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    QVERIFY(QFile::link(target, link));

    QVERIFY(m_files.remove(link));
    // isSymLink() asks about the link itself. exists() would not do, since it also returns false
    // for a link that is still there but dangles.
    QVERIFY(!QFileInfo(link).isSymLink());
    QCOMPARE(fileBytes(target), QByteArray("2.1.3"));
    // Changing permissions by path follows a link. A remove() that made the path writable first
    // would change the target, which would then show WriteOwner here.
    QCOMPARE(storedPermissions(target), QFileDevice::Permissions(QFileDevice::ReadOwner));
}

void TestFileStore::removeNothing()
{
    QVERIFY(!m_files.remove(path(QStringLiteral("missing.txt"))));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("folder")));
    // The folder is empty and could be removed by the system, yet remove() must leave it: it
    // deletes files and links, and reports false for anything else tried here.
    QVERIFY(!m_files.remove(path(QStringLiteral("folder"))));
    QVERIFY(QFileInfo(path(QStringLiteral("folder"))).isDir());
}

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file, so its
// generated code has to be compiled as part of this one.
QUORVANE_GUILESS_TEST_MAIN(TestFileStore)
#include "tst_filestore.moc"
