// tst_history.cpp: the game history on real SQLite files: what goes in comes out, and a
// damaged, read-only, locked or full history fails cleanly, can be set aside, and survives a
// kill in the middle of a write.
#include "buildpaths.h"
#include "evaluation/rowresult.h"
#include "loopgames.h"
#include "platform/history.h"
#include "testhome.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>

#include <sqlite3.h>

#include <cmath>
#include <limits>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

using namespace quorvane;
using quorvane::test::loopGame;

Q_DECLARE_METATYPE(GameRecord)
Q_DECLARE_METATYPE(HistoryRead::Status)
Q_DECLARE_METATYPE(HistoryWrite)

namespace quorvane {

// How QCOMPARE shows a read that differs.
char *toString(const HistoryRead &read)
{
    static constexpr const char *kStatus[] = {"read", "in use", "unreadable", "newer"};
    return QTest::toString(QStringLiteral("%1, %2 games")
                               .arg(QLatin1String(kStatus[int(read.status)]))
                               .arg(read.games.size()));
}

} // namespace quorvane

namespace {

using Status = HistoryRead::Status;

HistoryRead readOf(const QList<GameRecord> &games = {})
{
    return {Status::Read, games};
}

constexpr int kShortBusyTimeoutMs = 50;

Digits digits(const char *text)
{
    Digits d{};
    for (std::size_t i = 0; i < d.size(); ++i)
        d[i] = qint16(text[i] - '0');
    return d;
}

// A game as the round records it: the secret, and each guess with the markers it was given.
GameRecord played(qint64 startedMs, qint64 seconds, GameOutcome outcome, double change,
                  double after, const char *secret, const QList<const char *> &guesses)
{
    GameRecord game{QDateTime::fromMSecsSinceEpoch(startedMs, Qt::UTC),
                    seconds,
                    int(guesses.size()),
                    outcome,
                    change,
                    after};
    game.rowsKept = true;
    game.secret = digits(secret);
    for (const char *guess : guesses)
        game.rows.append({digits(guess), evaluateRow(game.secret, digits(guess))});
    return game;
}

// A game as a history of an earlier version holds it, and as it reads after the migration:
// version 1 kept neither the secret nor the rows, version 2 no day (every game had a random
// secret), version 3 neither hard mode nor help.
GameRecord asKeptBy(int version, GameRecord game)
{
    if (version < 4) {
        game.hardMode = false;
        game.help.clear();
    }
    if (version < 3)
        game.day = {};
    if (version < 2) {
        game.rowsKept = false;
        game.secret = {};
        game.rows.clear();
    }
    return game;
}

// The day's game of that date.
GameRecord ofTheDay(GameRecord game, const QDate &day)
{
    game.day = day;
    return game;
}

// The game as the history keeps it while it is played, after `rows` of its rows: unfinished,
// the score as it was before it.
GameRecord unfinished(GameRecord game, int rows)
{
    game.outcome = GameOutcome::Unfinished;
    game.rows = game.rows.first(std::min<qsizetype>(rows, game.rows.size()));
    game.rowsUsed = int(game.rows.size());
    game.scoreAfter -= game.scoreChange;
    game.scoreChange = 0.0;
    game.help.removeIf([&](const HelpUse &use) { return use.row > game.rowsUsed; });
    return game;
}

// The game with its mode and the help asked for in it.
GameRecord withHelp(GameRecord game, bool hardMode, const QList<HelpUse> &help)
{
    game.hardMode = hardMode;
    game.help = help;
    return game;
}

QList<GameRecord> sampleGames()
{
    const QList<const char *> tenMisses{"1256", "7891", "2143", "3412", "5678",
                                        "7722", "4321", "1243", "2134", "9876"};
    return {
        // Help of every kind, twice in the first row and once in the winning one.
        withHelp(
            ofTheDay(played(1'710'428'400'123, 95, GameOutcome::Won, 3.155, 3.155, "5384",
                            {"1234", "5678", "5834", "5384"}),
                     QDate(2024, 3, 14)),
            true,
            {{0, HelpKind::Count}, {0, HelpKind::List}, {2, HelpKind::Hint}, {3, HelpKind::Count}}),
        // Help in the tenth row.
        withHelp(
            played(1'710'428'600'999, 600, GameOutcome::UsedUp, -0.351, 2.804, "1234", tenMisses),
            false, {{5, HelpKind::List}, {9, HelpKind::Hint}, {9, HelpKind::Hint}}),
        // Given up before the first row: kept with its rows, of which there are none.
        withHelp(played(1'710'429'000'000, 1, GameOutcome::GaveUp, -3.751, -0.947, "9876", {}),
                 false, {{0, HelpKind::Count}}),
        withHelp(played(1'710'432'000'001, 7 * 3600 + 5, GameOutcome::Quit, -29.0, -29.947, "2468",
                        {"1357", "2222", "8642", "2486", "9999", "2469"}),
                 true, {}),
        played(1'710'500'000'000, 12, GameOutcome::Won, 6.237, -23.71, "7193", {"7193"}),
        // The day's game of a date before the one it was played on: the clock was set back.
        ofTheDay(played(1'710'550'000'000, 40, GameOutcome::Quit, -4.04, -27.75, "3691",
                        {"1234", "5678"}),
                 QDate(2024, 3, 1)),
        asKeptBy(
            1, played(1'710'600'000'000, 30, GameOutcome::GaveUp, -3.78, -27.49, "1234", {"5678"})),
    };
}

// The schema as version 1 of the game made it, word for word.
constexpr char kVersion1Schema[] = "CREATE TABLE games ("
                                   " id INTEGER PRIMARY KEY,"
                                   " started_utc_ms INTEGER NOT NULL,"
                                   " seconds INTEGER NOT NULL CHECK (seconds >= 0),"
                                   " rows_used INTEGER NOT NULL CHECK (rows_used BETWEEN 0 AND 10),"
                                   " outcome TEXT NOT NULL"
                                   "  CHECK (outcome IN ('won', 'usedup', 'gaveup', 'quit')),"
                                   " score_change REAL NOT NULL,"
                                   " score_after REAL NOT NULL);"
                                   "PRAGMA user_version = 1;";

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The test's own connection to a history file, beside the one under test.
class RawDatabase
{
public:
    explicit RawDatabase(const QString &path)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    }
    ~RawDatabase() { sqlite3_close_v2(m_db); }
    RawDatabase(const RawDatabase &) = delete;
    RawDatabase &operator=(const RawDatabase &) = delete;

    bool exec(const QString &sql)
    {
        char *message = nullptr;
        const int result = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &message);
        if (result != SQLITE_OK)
            qWarning("%s: %s", qPrintable(sql), message ? message : sqlite3_errstr(result));
        sqlite3_free(message);
        return result == SQLITE_OK;
    }

    // The first column of the first row, as text; "" when there is none.
    QString value(const QString &sql)
    {
        sqlite3_stmt *statement = nullptr;
        QString result;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            result = QString::fromUtf8(
                reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        return result;
    }

    // Adds a game the way version 1 did: the games table alone.
    bool insertVersion1Game(const GameRecord &game)
    {
        static constexpr const char *kWords[] = {"won", "usedup", "gaveup", "quit"};
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(m_db,
                               "INSERT INTO games (started_utc_ms, seconds, rows_used, outcome,"
                               " score_change, score_after) VALUES (?, ?, ?, ?, ?, ?)",
                               -1, &statement, nullptr) != SQLITE_OK)
            return false;
        sqlite3_bind_int64(statement, 1, game.started.toMSecsSinceEpoch());
        sqlite3_bind_int64(statement, 2, game.seconds);
        sqlite3_bind_int(statement, 3, game.rowsUsed);
        sqlite3_bind_text(statement, 4, kWords[int(game.outcome)], -1, SQLITE_STATIC);
        sqlite3_bind_double(statement, 5, game.scoreChange);
        sqlite3_bind_double(statement, 6, game.scoreAfter);
        const bool done = sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_finalize(statement);
        return done;
    }

private:
    sqlite3 *m_db = nullptr;
};

// A history as an earlier version of the game left it, holding the given games as that version
// kept them. Version 1 is made with its own schema; a later one is the history this version
// writes, with the columns added since taken away again.
bool writeVersion(const QString &path, int version, const QList<GameRecord> &games)
{
    if (version == 1) {
        RawDatabase raw(path);
        if (!raw.exec(QString::fromLatin1(kVersion1Schema)) || !raw.exec(QStringLiteral("BEGIN")))
            return false;
        for (const GameRecord &game : games) {
            if (game != asKeptBy(1, game) || !raw.insertVersion1Game(game))
                return false;
        }
        return raw.exec(QStringLiteral("COMMIT"));
    }
    SqliteGameHistory history(path);
    for (const GameRecord &game : games) {
        if (game != asKeptBy(version, game) || !history.record(game))
            return false;
    }
    QString takeBack;
    if (version < 5) {
        // Before version 5 no game could be unfinished: the table as it was made then.
        QString table = RawDatabase(path).value(
            QStringLiteral("SELECT sql FROM sqlite_schema WHERE name = 'games'"));
        table.replace(QStringLiteral(", 'unfinished'"), QString());
        table.replace(QRegularExpression(QStringLiteral("^CREATE TABLE \"?games\"?")),
                      QStringLiteral("CREATE TABLE games_before"));
        takeBack += table + QStringLiteral(";INSERT INTO games_before SELECT * FROM games;"
                                           "DROP TABLE games;"
                                           "ALTER TABLE games_before RENAME TO games;");
    }
    if (version < 4)
        takeBack += QStringLiteral("ALTER TABLE games DROP COLUMN help;"
                                   "ALTER TABLE games DROP COLUMN hard_mode;");
    if (version < 3)
        takeBack += QStringLiteral("ALTER TABLE games DROP COLUMN day;");
    return RawDatabase(path).exec(takeBack +
                                  QStringLiteral("PRAGMA user_version = %1").arg(version));
}

// The version a history file says it is, and whether its columns are those of that version
// and of no other: "1" to "5", or what is wrong.
QString schemaOf(const QString &path)
{
    // The columns each version added to those of version 1; version 5 added none, but let a
    // game be unfinished.
    static const QList<QStringList> kAdded = {
        {},
        {QStringLiteral("secret"), QStringLiteral("played_rows")},
        {QStringLiteral("day")},
        {QStringLiteral("hard_mode"), QStringLiteral("help")},
        {},
    };
    RawDatabase raw(path);
    const QString version = raw.value(QStringLiteral("PRAGMA user_version"));
    const bool unfinishedAllowed =
        raw.value(QStringLiteral("SELECT sql FROM sqlite_schema WHERE name = 'games'"))
            .contains(QLatin1String("'unfinished'"));
    if (unfinishedAllowed != (version.toInt() >= 5))
        return QStringLiteral("version %1, %2 unfinished games")
            .arg(version, unfinishedAllowed ? QStringLiteral("with") : QStringLiteral("without"));
    QStringList expected;
    for (qsizetype v = 0; v < version.toInt() && v < kAdded.size(); ++v)
        expected += kAdded[v];
    QStringList present;
    for (const QStringList &columns : kAdded) {
        for (const QString &column : columns) {
            if (raw.value(QStringLiteral("SELECT count(*) FROM pragma_table_info('games')"
                                         " WHERE name = '%1'")
                              .arg(column)) == QLatin1String("1"))
                present.append(column);
        }
    }
    if (version.toInt() >= 1 && version.toInt() <= kAdded.size() && present == expected)
        return version;
    return QStringLiteral("version %1 with the columns %2 beside those of version 1")
        .arg(version, present.join(QStringLiteral(", ")));
}

// Root passes every permission check, so a read-only file would not be read-only to a test
// run as root. For its lifetime this takes away, from the calling thread, the capabilities
// that override file permissions, and gives them back at the end. SQLite and Qt's file calls
// run on that thread.
class PermissionsApply
{
public:
    PermissionsApply()
    {
#ifdef Q_OS_LINUX
        if (geteuid() != 0)
            return;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (syscall(SYS_capget, &header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_dropped = syscall(SYS_capset, &header, reduced) == 0;
#endif
    }
    ~PermissionsApply()
    {
#ifdef Q_OS_LINUX
        if (!m_dropped)
            return;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        syscall(SYS_capset, &header, m_saved);
#endif
    }
    PermissionsApply(const PermissionsApply &) = delete;
    PermissionsApply &operator=(const PermissionsApply &) = delete;

    // False when the process overrides permissions and that could not be switched off, or
    // when the file system lets it write to `locked` all the same (Windows has no read-only
    // folders, and Wine run by root opens read-only files for writing).
    bool effective(const QString &locked) const
    {
#ifdef Q_OS_LINUX
        if (geteuid() == 0 && !m_dropped)
            return false;
#endif
        if (QFileInfo(locked).isDir()) {
            QFile probe(locked + QStringLiteral("/probe"));
            if (!probe.open(QIODevice::WriteOnly))
                return true;
            probe.remove();
            return false;
        }
        return !QFile(locked).open(QIODevice::WriteOnly | QIODevice::Append);
    }

private:
#ifdef Q_OS_LINUX
    __user_cap_data_struct m_saved[2]{};
    bool m_dropped = false;
#endif
};

// A disk that fills up: a file layer over SQLite's own that refuses, with SQLITE_FULL, every
// write that would grow the files beyond a budget of bytes. Installed as SQLite's default, so
// that the history under test uses it without knowing.
class SmallDisk
{
public:
    explicit SmallDisk(qint64 budget)
    {
        s_budget = budget;
        s_refusals = 0;
        s_base = sqlite3_vfs_find(nullptr);
        s_vfs = *s_base;
        s_vfs.iVersion = 1;
        s_vfs.szOsFile = int(sizeof(File)) + s_base->szOsFile;
        s_vfs.zName = "quorvane-small-disk";
        s_vfs.xOpen = &open;
        sqlite3_vfs_register(&s_vfs, 1);
    }
    ~SmallDisk()
    {
        sqlite3_vfs_unregister(&s_vfs);
        sqlite3_vfs_register(s_base, 1);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    static int refusals() { return s_refusals; }

private:
    struct File
    {
        sqlite3_file base;
        sqlite3_file *real;
    };
    static sqlite3_file *real(sqlite3_file *file) { return reinterpret_cast<File *>(file)->real; }

    static int open(sqlite3_vfs *, const char *name, sqlite3_file *file, int flags, int *outFlags)
    {
        auto *own = reinterpret_cast<File *>(file);
        own->real = reinterpret_cast<sqlite3_file *>(own + 1);
        const int result = s_base->xOpen(s_base, name, own->real, flags, outFlags);
        own->base.pMethods = own->real->pMethods ? &s_methods : nullptr;
        return result;
    }

    static int write(sqlite3_file *file, const void *data, int amount, sqlite3_int64 offset)
    {
        sqlite3_int64 size = 0;
        if (real(file)->pMethods->xFileSize(real(file), &size) != SQLITE_OK)
            return SQLITE_IOERR_WRITE;
        const qint64 growth = std::max<qint64>(0, offset + amount - size);
        if (growth > s_budget) {
            ++s_refusals;
            return SQLITE_FULL;
        }
        s_budget -= growth;
        return real(file)->pMethods->xWrite(real(file), data, amount, offset);
    }

    static const sqlite3_io_methods s_methods;
    static inline sqlite3_vfs *s_base = nullptr;
    static inline sqlite3_vfs s_vfs{};
    static inline qint64 s_budget = 0;
    static inline int s_refusals = 0;
};

const sqlite3_io_methods SmallDisk::s_methods = {
    1,
    [](sqlite3_file *f) {
        const int result = real(f)->pMethods->xClose(real(f));
        f->pMethods = nullptr;
        return result;
    },
    [](sqlite3_file *f, void *b, int n, sqlite3_int64 o) {
        return real(f)->pMethods->xRead(real(f), b, n, o);
    },
    &SmallDisk::write,
    [](sqlite3_file *f, sqlite3_int64 s) { return real(f)->pMethods->xTruncate(real(f), s); },
    [](sqlite3_file *f, int flags) { return real(f)->pMethods->xSync(real(f), flags); },
    [](sqlite3_file *f, sqlite3_int64 *s) { return real(f)->pMethods->xFileSize(real(f), s); },
    [](sqlite3_file *f, int l) { return real(f)->pMethods->xLock(real(f), l); },
    [](sqlite3_file *f, int l) { return real(f)->pMethods->xUnlock(real(f), l); },
    [](sqlite3_file *f, int *r) { return real(f)->pMethods->xCheckReservedLock(real(f), r); },
    [](sqlite3_file *f, int op, void *a) {
        return real(f)->pMethods->xFileControl(real(f), op, a);
    },
    [](sqlite3_file *f) { return real(f)->pMethods->xSectorSize(real(f)); },
    [](sqlite3_file *f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
    nullptr, // the shared memory of WAL and memory mapping: version 1 has neither
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void roundTrip();
    void helpKeptAsText_data();
    void helpKeptAsText();
    void helpTextForms_data();
    void helpTextForms();
    void defaultFileInApplicationData();
    void malformedGameIsRefused_data();
    void malformedGameIsRefused();
    void gameInPlay_data();
    void gameInPlay();
    void unfinishedIsNoEnd();

    void unreadableFile_data();
    void unreadableFile();
    void readOnly_data();
    void readOnly();
    void linkIsNotWrittenThrough_data();
    void linkIsNotWrittenThrough();
    void lockedByAnotherConnection_data();
    void lockedByAnotherConnection();
    void diskFull_data();
    void diskFull();

    void startNewKeepsEveryHistory();
    void startNewWithNothingToMove();

    void killedWriterLeavesCommittedGames();

    void earlierVersionMigrated_data();
    void earlierVersionMigrated();
    void laterVersionLeftAlone();
    void killedMigrationLeavesAWholeHistory();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QString historyFile() const { return path(QStringLiteral("history.sqlite")); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestHistory::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestHistory::roundTrip()
{
    // The folder is made on the first record; reading before that creates nothing.
    const QString file = path(QStringLiteral("data/TELMORANS/history.sqlite"));
    SqliteGameHistory history(file);
    QCOMPARE(history.readAll(), readOf());
    QCOMPARE(entries(m_dir->path()), QStringList());
    QVERIFY(!history.mayHoldGames());

    const QList<GameRecord> games = sampleGames();
    for (const GameRecord &game : games)
        QVERIFY(history.record(game));
    QVERIFY(history.mayHoldGames());
    const HistoryRead read = SqliteGameHistory(file).readAll();
    QCOMPARE(read, readOf(games));
    for (const GameRecord &game : read.games)
        QCOMPARE(game.started.timeSpec(), Qt::UTC);

    RawDatabase raw(file);
    QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")),
             QString::number(SqliteGameHistory::kSchemaVersion));
    // No journal is left beside the file once a call has returned.
    QCOMPARE(entries(QFileInfo(file).path()), QStringList(QStringLiteral("history.sqlite")));
}

void TestHistory::helpKeptAsText_data()
{
    QTest::addColumn<GameRecord>("game");
    QTest::addColumn<QString>("hardMode"); // the columns as the file holds them
    QTest::addColumn<QString>("help");

    const QList<GameRecord> games = sampleGames();
    QTest::newRow("every kind, in the order asked")
        << games[0] << QStringLiteral("1") << QStringLiteral("1C,1L,3H,4C");
    QTest::newRow("the tenth row")
        << games[1] << QStringLiteral("0") << QStringLiteral("6L,10H,10H");
    QTest::newRow("before the first row")
        << games[2] << QStringLiteral("0") << QStringLiteral("1C");
    // Text even for no help: NULL is a game recorded before help was kept.
    QTest::newRow("hard mode without help") << games[3] << QStringLiteral("1") << QString();
    QTest::newRow("without rows") << withHelp(games[6], true, {{1, HelpKind::Hint}})
                                  << QStringLiteral("1") << QStringLiteral("2H");
}

// The file keeps a game's mode and help in a form that reads on its own, and a restart reads
// them back as they were.
void TestHistory::helpKeptAsText()
{
    QFETCH(GameRecord, game);
    QVERIFY(SqliteGameHistory(historyFile()).record(game));
    {
        RawDatabase raw(historyFile());
        QTEST(raw.value(QStringLiteral("SELECT hard_mode FROM games")), "hardMode");
        QTEST(raw.value(QStringLiteral("SELECT help FROM games")), "help");
        QCOMPARE(raw.value(QStringLiteral("SELECT typeof(help) FROM games")),
                 QStringLiteral("text"));
    }
    QCOMPARE(SqliteGameHistory(historyFile()).readAll(), readOf({game}));
}

void TestHistory::helpTextForms_data()
{
    QTest::addColumn<QString>("help");
    QTest::addColumn<bool>("valid");

    for (const char *valid : {"", "1C", "9L", "10H", "1C,1L,3H", "9L,10C,10L"})
        QTest::newRow(*valid ? valid : "none") << QString::fromLatin1(valid) << true;
    for (const char *invalid :
         {"0C", "11C", "01C", "100C", "20C",    "1",     "10",    "C",   "1X",    "1c",
          "C1", "1CL", "1C,", ",1C",  "1C,,2L", "1C;2L", "1C 2L", " 1C", "1C,10", "-1C"})
        QTest::newRow(invalid) << QString::fromLatin1(invalid) << false;
}

// The column's check and the history's reading take the same forms: one the file refuses is
// one that could not be read, and one it takes reads.
void TestHistory::helpTextForms()
{
    QFETCH(QString, help);
    QFETCH(bool, valid);
    // Ten rows used up, so that every row from 1 to 10 was open.
    const GameRecord game = withHelp(sampleGames()[1], false, {});
    QVERIFY(SqliteGameHistory(historyFile()).record(game));
    const QString update = QStringLiteral("UPDATE games SET help = '%1'").arg(help);

    QCOMPARE(RawDatabase(historyFile()).exec(update), valid);
    QVERIFY(RawDatabase(historyFile())
                .exec(QStringLiteral("PRAGMA ignore_check_constraints = 1;") + update));
    const HistoryRead read = SqliteGameHistory(historyFile()).readAll();
    QCOMPARE(read.status, valid ? Status::Read : Status::Unreadable);
}

void TestHistory::defaultFileInApplicationData()
{
    QCoreApplication::setOrganizationName(QStringLiteral("TELMORANS"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
#ifdef Q_OS_WIN
    // The user's roaming application data (the tests' own Wine prefix under Wine).
    const QString data = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
#else
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
#endif
    QVERIFY(!data.isEmpty());

    SqliteGameHistory history;
    QCOMPARE(history.file(), data + QStringLiteral("/TELMORANS/Quorvane/history.sqlite"));
    const QString made = data + QStringLiteral("/TELMORANS");
    QVERIFY(!QFileInfo::exists(made));
    // Under Wine the tests of a run share one prefix: the next run finds it as this one did.
    const auto removeMade = qScopeGuard([&] { QDir(made).removeRecursively(); });
    QVERIFY(history.record(sampleGames().first()));
    QVERIFY(QFileInfo(history.file()).isFile());
    QCOMPARE(history.readAll().games.size(), 1);
}

void TestHistory::malformedGameIsRefused_data()
{
    QTest::addColumn<GameRecord>("game");
    const GameRecord good = sampleGames().first();
    const auto changed = [&](auto change) {
        GameRecord game = good;
        change(game);
        return game;
    };
    QTest::newRow("no start time") << changed([](GameRecord &g) { g.started = QDateTime(); });
    QTest::newRow("negative length") << changed([](GameRecord &g) { g.seconds = -1; });
    QTest::newRow("eleven rows") << changed([](GameRecord &g) { g.rowsUsed = 11; });
    QTest::newRow("a win in no row") << changed([](GameRecord &g) { g.rowsUsed = 0; });
    QTest::newRow("score change not a number")
        << changed([](GameRecord &g) { g.scoreChange = std::nan(""); });
    QTest::newRow("infinite score")
        << changed([](GameRecord &g) { g.scoreAfter = std::numeric_limits<double>::infinity(); });
    // The winning row follows the secret, so that only the secret is wrong.
    const auto secret = [&](const char *text) {
        return changed([&](GameRecord &g) { g.secret = g.rows.last().guess = digits(text); });
    };
    QTest::newRow("a secret with a digit twice") << secret("5385");
    QTest::newRow("a secret with a zero") << secret("5380");
    QTest::newRow("fewer rows than were used")
        << changed([](GameRecord &g) { g.rows.removeFirst(); });
    QTest::newRow("a guess with a zero")
        << changed([](GameRecord &g) { g.rows[0].guess = digits("1230"); });
    QTest::newRow("a marker after a blank one") << changed([](GameRecord &g) {
        g.rows[0].markers = {Marker::Unchanged, Marker::InPlace};
    });
    QTest::newRow("a win that does not end with the secret")
        << changed([](GameRecord &g) { g.rows.last().guess = digits("5348"); });
    QTest::newRow("rows of a game recorded without them")
        << changed([](GameRecord &g) { g.rowsKept = false; });
    // Help is asked for in the row that is open, and rows open one after another.
    const auto help = [](GameRecord game, const QList<HelpUse> &uses) {
        game.help = uses;
        return game;
    };
    const GameRecord usedUp = sampleGames()[1];
    const GameRecord noRow = sampleGames()[2];
    QTest::newRow("help in an eleventh row") << help(usedUp, {{10, HelpKind::Hint}});
    QTest::newRow("help before the first row") << help(noRow, {{-1, HelpKind::Count}});
    QTest::newRow("help of a kind unknown") << help(usedUp, {{3, HelpKind(3)}});
    QTest::newRow("help after the winning row") << help(good, {{4, HelpKind::Count}});
    QTest::newRow("help in a row not yet open") << help(noRow, {{1, HelpKind::List}});
    QTest::newRow("help in a row before an earlier use")
        << help(usedUp, {{2, HelpKind::Hint}, {1, HelpKind::Count}});
}

// A game that could not have been played would make the whole history unreadable later.
void TestHistory::malformedGameIsRefused()
{
    QFETCH(GameRecord, game);
    SqliteGameHistory history(historyFile());
    QVERIFY(history.record(sampleGames().first()));
    QVERIFY(!history.record(game));
    QCOMPARE(history.readAll(), readOf({sampleGames().first()}));
}

void TestHistory::gameInPlay_data()
{
    QTest::addColumn<QString>("end"); // how the game in play ends: "record", "stop", "set aside"

    QTest::newRow("ended") << QStringLiteral("record");
    // The program stops during the game: the next program finds it unfinished.
    QTest::newRow("stopped during it") << QStringLiteral("stop");
    // The history is set aside during the game: the game goes on in the new one.
    QTest::newRow("history set aside") << QStringLiteral("set aside");
}

// A game kept at its start and at each row: the history that keeps it leaves it out of what
// it reads until it ends, another reads it as unfinished, and its end takes its entry's place.
void TestHistory::gameInPlay()
{
    QFETCH(QString, end);
    const QList<GameRecord> earlier = sampleGames().first(2);
    const GameRecord game = sampleGames()[3];
    SqliteGameHistory history(historyFile(), kShortBusyTimeoutMs);
    for (const GameRecord &g : earlier)
        QVERIFY(history.record(g));

    QCOMPARE(history.recordStart(unfinished(game, 0)), HistoryWrite::Written);
    QCOMPARE(history.readAll(), readOf(earlier));
    QCOMPARE(history.readLast(), readOf({earlier.last()}));
    QCOMPARE(SqliteGameHistory(historyFile()).readAll(),
             readOf(earlier + QList{unfinished(game, 0)}));
    // A game of another start is not the game in play.
    QVERIFY(!history.recordProgress(unfinished(sampleGames()[4], 0)));
    for (int rows = 1; rows <= 2; ++rows) {
        if (end == QLatin1String("set aside") && rows == 2)
            QVERIFY(history.startNew());
        QVERIFY(history.recordProgress(unfinished(game, rows)));
    }
    const QList<GameRecord> before =
        end == QLatin1String("set aside") ? QList<GameRecord>() : earlier;
    QCOMPARE(SqliteGameHistory(historyFile()).readLast(), readOf({unfinished(game, 2)}));
    if (end == QLatin1String("stop")) {
        // Read by the next program, whose own game in play this is not.
        QCOMPARE(SqliteGameHistory(historyFile()).readAll(),
                 readOf(before + QList{unfinished(game, 2)}));
        return;
    }
    QVERIFY(history.record(game));
    QCOMPARE(history.readAll(), readOf(before + QList{game}));
    QCOMPARE(SqliteGameHistory(historyFile()).readAll(), readOf(before + QList{game}));
    // Once ended, it is in play no more: a later game of the same start is a game of its own.
    QVERIFY(!history.recordProgress(unfinished(game, 3)));
}

// An unfinished game is only ever a start: record() takes ended games, recordStart() only
// games to be played.
void TestHistory::unfinishedIsNoEnd()
{
    SqliteGameHistory history(historyFile());
    QVERIFY(!history.record(unfinished(sampleGames().first(), 1)));
    QCOMPARE(history.lastFailure(), HistoryWrite::Unusable);
    QCOMPARE(history.recordStart(sampleGames().first()), HistoryWrite::Unusable);
    QVERIFY(!history.mayHoldGames());
}

void TestHistory::unreadableFile_data()
{
    QTest::addColumn<QByteArray>("bytes"); // the file's content, if not made by SQL
    QTest::addColumn<QString>("sql");      // run on the file, after the first game if any
    QTest::addColumn<bool>("firstGame");   // a game recorded before the SQL runs
    QTest::addColumn<bool>("recordable");  // the history still takes new games

    QByteArray text;
    for (int i = 0; i < 300; ++i)
        text += "12.250\n";
    QTest::newRow("a text file") << text << QString() << false << false;
    QTest::newRow("another program's database")
        << QByteArray() << QStringLiteral("CREATE TABLE notes (text TEXT)") << false << false;
    QTest::newRow("a game no version wrote")
        << QByteArray()
        << QStringLiteral("PRAGMA ignore_check_constraints = 1;"
                          "UPDATE games SET outcome = 'draw'")
        << true << true;
    QTest::newRow("a length that is text")
        << QByteArray() << QStringLiteral("UPDATE games SET seconds = 'long'") << true << true;
    QTest::newRow("rows cut short")
        << QByteArray()
        << QStringLiteral("PRAGMA ignore_check_constraints = 1;"
                          "UPDATE games SET played_rows = substr(played_rows, 1, 19)")
        << true << true;
    QTest::newRow("a guess with a zero")
        << QByteArray()
        << QStringLiteral("PRAGMA ignore_check_constraints = 1;"
                          "UPDATE games SET played_rows = '0' || substr(played_rows, 2)")
        << true << true;
    QTest::newRow("a marker after a blank one")
        << QByteArray()
        << QStringLiteral("UPDATE games SET played_rows ="
                          " substr(played_rows, 1, 5) || '-P--' || substr(played_rows, 10)")
        << true << true;
    QTest::newRow("a secret lost")
        << QByteArray() << QStringLiteral("UPDATE games SET secret = NULL") << true << true;
    QTest::newRow("a day that is no date")
        << QByteArray() << QStringLiteral("UPDATE games SET day = '2026-02-30'") << true << true;
    QTest::newRow("hard mode neither on nor off")
        << QByteArray()
        << QStringLiteral("PRAGMA ignore_check_constraints = 1;"
                          "UPDATE games SET hard_mode = 2")
        << true << true;
    QTest::newRow("hard mode that is text") << QByteArray()
                                            << QStringLiteral("PRAGMA ignore_check_constraints = 1;"
                                                              "UPDATE games SET hard_mode = 'on'")
                                            << true << true;
    // The first game is won in its fourth row.
    QTest::newRow("help after the winning row")
        << QByteArray() << QStringLiteral("UPDATE games SET help = '1C,5H'") << true << true;
    QTest::newRow("help of a kind unknown") << QByteArray()
                                            << QStringLiteral("PRAGMA ignore_check_constraints = 1;"
                                                              "UPDATE games SET help = '1C,2X'")
                                            << true << true;
}

// Nothing that cannot be read is changed, and what can still take games takes them.
void TestHistory::unreadableFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, sql);
    QFETCH(bool, firstGame);
    QFETCH(bool, recordable);

    SqliteGameHistory history(historyFile(), kShortBusyTimeoutMs);
    if (firstGame)
        QVERIFY(history.record(sampleGames().first()));
    if (!sql.isEmpty()) {
        RawDatabase raw(historyFile());
        QVERIFY(raw.exec(sql));
    } else {
        QVERIFY(putFile(historyFile(), bytes));
    }
    const QByteArray before = fileBytes(historyFile());

    QCOMPARE(history.readAll(), HistoryRead{Status::Unreadable});
    if (!recordable) {
        // Nor does it take a game's start, and it says why.
        QCOMPARE(history.recordStart(unfinished(sampleGames().first(), 1)), HistoryWrite::Unusable);
        QCOMPARE(fileBytes(historyFile()), before);
    }
    QCOMPARE(history.record(sampleGames().last()), recordable);
    QCOMPARE(history.readAll(), HistoryRead{Status::Unreadable});
    if (!recordable) {
        QCOMPARE(history.lastFailure(), HistoryWrite::Unusable);
        QCOMPARE(fileBytes(historyFile()), before);
    }
    QCOMPARE(entries(m_dir->path()), QStringList(QStringLiteral("history.sqlite")));
}

void TestHistory::readOnly_data()
{
    QTest::addColumn<bool>("earlierGames");
    QTest::addColumn<bool>("folderReadOnly"); // else the file itself is read-only
    QTest::addColumn<bool>("canStartNew");

    QTest::newRow("read-only file") << true << false << true;
    QTest::newRow("read-only folder") << true << true << false;
    QTest::newRow("read-only folder, no history yet") << false << true << true;
}

// A history that cannot be written still reads; the write fails and leaves nothing behind.
void TestHistory::readOnly()
{
    QFETCH(bool, earlierGames);
    QFETCH(bool, folderReadOnly);
    QFETCH(bool, canStartNew);

    const QString folder = path(QStringLiteral("data"));
    const QString file = folder + QStringLiteral("/history.sqlite");
    QVERIFY(QDir().mkpath(folder));
    const QList<GameRecord> earlier = earlierGames ? sampleGames() : QList<GameRecord>();
    SqliteGameHistory history(file, kShortBusyTimeoutMs);
    for (const GameRecord &game : earlier)
        QVERIFY(history.record(game));
    const QByteArray before = fileBytes(file);
    const QStringList files = entries(folder);

    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup;
    const QString locked = folderReadOnly ? folder : file;
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(locked, readOnly | QFileDevice::WriteOwner | QFileDevice::WriteUser |
                                          QFileDevice::ExeOwner | QFileDevice::ExeUser);
    });
    QVERIFY(QFile::setPermissions(locked, folderReadOnly ? readOnly | QFileDevice::ExeOwner |
                                                               QFileDevice::ExeUser
                                                         : readOnly));
    {
        PermissionsApply permissions;
        if (!permissions.effective(locked))
            QSKIP("this process passes every permission check");
        QVERIFY(!history.record(loopGame(1)));
        QCOMPARE(history.lastFailure(), HistoryWrite::Unwritable);
        QCOMPARE(history.recordStart(unfinished(loopGame(2), 0)), HistoryWrite::Unwritable);
        QVERIFY(!history.recordProgress(unfinished(loopGame(2), 0)));
        QCOMPARE(history.readAll(), readOf(earlier));
        QCOMPARE(entries(folder), files);
        QCOMPARE(fileBytes(file), before);
        QCOMPARE(history.startNew(), canStartNew);
    }
    if (!canStartNew)
        QCOMPARE(fileBytes(file), before);
}

void TestHistory::linkIsNotWrittenThrough_data()
{
    QTest::addColumn<bool>("dangling"); // else to a history elsewhere

    QTest::newRow("to a history elsewhere") << false;
    QTest::newRow("to nothing") << true;
}

// A link planted where the history goes is never written through: SQLite would create the
// file it names, or change it. The game is told that it cannot be recorded.
void TestHistory::linkIsNotWrittenThrough()
{
#ifdef Q_OS_WIN
    QSKIP("links are a Unix test here");
#else
    QFETCH(bool, dangling);
    QTemporaryDir outside;
    const QString named = outside.filePath(QStringLiteral("elsewhere.sqlite"));
    if (!dangling) {
        SqliteGameHistory elsewhere(named, kShortBusyTimeoutMs);
        QVERIFY(elsewhere.record(loopGame(1)));
    }
    const QByteArray before = fileBytes(named);
    QVERIFY(QFile::link(named, historyFile()));

    SqliteGameHistory history(historyFile(), kShortBusyTimeoutMs);
    QVERIFY(!history.record(loopGame(2)));
    QCOMPARE(history.lastFailure(), HistoryWrite::Unwritable);
    QCOMPARE(history.recordStart(unfinished(loopGame(3), 0)), HistoryWrite::Unwritable);
    QCOMPARE(QFileInfo::exists(named), !dangling);
    QCOMPARE(fileBytes(named), before);
    QVERIFY(QFileInfo(historyFile()).isSymLink());
#endif
}

void TestHistory::lockedByAnotherConnection_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<Status>("status"); // of a read while the lock is held

    // The other writer has begun: readers go on, writers wait.
    QTest::newRow("reserved") << QStringLiteral("BEGIN IMMEDIATE") << Status::Read;
    // The other writer is committing: no one else may even read. The history is in use, not
    // unreadable: nothing may offer to set it aside.
    QTest::newRow("exclusive") << QStringLiteral("BEGIN EXCLUSIVE") << Status::InUse;
}

// Waits the busy timeout, fails, and works again once the other connection lets go.
void TestHistory::lockedByAnotherConnection()
{
    QFETCH(QString, lock);
    QFETCH(Status, status);

    SqliteGameHistory history(historyFile(), kShortBusyTimeoutMs);
    QList<GameRecord> games = sampleGames();
    for (const GameRecord &game : games)
        QVERIFY(history.record(game));

    RawDatabase other(historyFile());
    QVERIFY(other.exec(lock));
    QVERIFY(!history.record(loopGame(1)));
    QCOMPARE(history.lastFailure(), HistoryWrite::InUse);
    QCOMPARE(history.recordStart(unfinished(loopGame(2), 0)), HistoryWrite::InUse);
    QCOMPARE(history.readAll(), status == Status::Read ? readOf(games) : HistoryRead{status});
    QVERIFY(other.exec(QStringLiteral("ROLLBACK")));

    QVERIFY(history.record(loopGame(1)));
    games.append(loopGame(1));
    QCOMPARE(history.readAll(), readOf(games));
}

void TestHistory::diskFull_data()
{
    QTest::addColumn<int>("earlierGames");
    QTest::addColumn<int>("budget"); // bytes the files may still grow by

    QTest::newRow("full before the first game") << 0 << 0;
    QTest::newRow("full with games in the history") << 5 << 0;
    QTest::newRow("filling up game by game") << 5 << 40000;
}

// Games are refused once the disk is full, the ones before stay whole and readable, and
// recording goes on once there is room again.
void TestHistory::diskFull()
{
    QFETCH(int, earlierGames);
    QFETCH(int, budget);

    SqliteGameHistory history(historyFile());
    QList<GameRecord> stored;
    for (int n = 0; n < earlierGames; ++n) {
        QVERIFY(history.record(loopGame(n)));
        stored.append(loopGame(n));
    }
    {
        SmallDisk disk(budget);
        bool refused = false;
        for (int n = earlierGames; n < 1000 && !refused; ++n) {
            refused = !history.record(loopGame(n));
            if (!refused)
                stored.append(loopGame(n));
        }
        QVERIFY(refused);
        QVERIFY(SmallDisk::refusals() > 0);
        QCOMPARE(history.readAll(), readOf(stored));
        if (QFileInfo(historyFile()).size() > 0)
            QCOMPARE(RawDatabase(historyFile()).value(QStringLiteral("PRAGMA integrity_check")),
                     QStringLiteral("ok"));
    }
    const GameRecord next = loopGame(5000);
    QVERIFY(history.record(next));
    stored.append(next);
    QCOMPARE(history.readAll(), readOf(stored));
}

// The history that is set aside keeps its content and its journal under a dated name, and
// setting aside again never replaces one set aside before.
void TestHistory::startNewKeepsEveryHistory()
{
    SqliteGameHistory history(historyFile());
    const QByteArray first = "not a history";
    const QByteArray firstJournal = "its journal";
    const QByteArray second = "not a history either";
    QVERIFY(putFile(historyFile(), first));
    QVERIFY(putFile(historyFile() + QStringLiteral("-journal"), firstJournal));

    const QDate dayBefore = QDate::currentDate();
    QVERIFY(history.startNew());
    QVERIFY(!history.mayHoldGames());
    QVERIFY(putFile(historyFile(), second));
    QVERIFY(history.startNew());
    const QDate dayAfter = QDate::currentDate();

    const QRegularExpression dated(
        QStringLiteral(R"(^history-(\d{4}-\d\d-\d\d)-\d{6}(-\d+)?\.sqlite(-journal)?$)"));
    QHash<QByteArray, QString> byContent;
    QString firstName;
    for (const QString &name : entries(m_dir->path())) {
        const QRegularExpressionMatch match = dated.match(name);
        QVERIFY2(match.hasMatch(), qPrintable(name));
        const QDate date = QDate::fromString(match.captured(1), Qt::ISODate);
        QVERIFY2(date == dayBefore || date == dayAfter, qPrintable(name));
        byContent.insert(fileBytes(path(name)), name);
    }
    QCOMPARE(byContent.size(), 3);
    QVERIFY(byContent.contains(first) && byContent.contains(firstJournal) &&
            byContent.contains(second));
    QCOMPARE(byContent[firstJournal], byContent[first] + QStringLiteral("-journal"));

    QCOMPARE(history.readAll(), readOf());
    QVERIFY(history.record(loopGame(1)));
    QCOMPARE(history.readAll(), readOf({loopGame(1)}));
    QCOMPARE(entries(m_dir->path()).size(), 4);
}

void TestHistory::startNewWithNothingToMove()
{
    SqliteGameHistory history(historyFile());
    QVERIFY(history.startNew());
    QCOMPARE(entries(m_dir->path()), QStringList());
}

// A child records games as fast as it can and reports each one committed; it is killed at
// varying moments, often in the middle of a write. Every reported game must be there and the
// file must stay whole.
void TestHistory::killedWriterLeavesCommittedGames()
{
#ifndef Q_OS_UNIX
    QSKIP("QProcess::kill is a hard kill on Unix only");
#endif
    const QString helper = quorvane::test::buildPath(QUORVANE_HISTORY_LOOP);
    qint64 committed = 0;  // games reported by the children so far
    int killedInWrite = 0; // kills that left a journal: the child was in the middle of a game
    int oneUnreported = 0; // kills between a commit and its report
    QFileSystemWatcher folder({m_dir->path()});
    QSignalSpy changes(&folder, &QFileSystemWatcher::directoryChanged);
    for (int round = 0; round < 60; ++round) {
        QProcess child;
        child.start(helper, {historyFile()});
        QVERIFY2(child.waitForStarted(10000), qPrintable(child.errorString()));

        // Kill after one to five more reports, at once or, every other round, at the next
        // change of the folder: a journal appearing as a game is written, or going as it is
        // committed. The moment within the write varies with the scheduling of the two
        // processes.
        const qint64 wanted = committed + 1 + round % 5;
        const auto takeReports = [&] {
            while (child.canReadLine()) {
                bool ok = false;
                const qint64 n = child.readLine().trimmed().toLongLong(&ok);
                QVERIFY(ok);
                QCOMPARE(n, committed);
                committed = n + 1;
            }
        };
        while (committed < wanted) {
            if (!child.canReadLine())
                QVERIFY2(child.waitForReadyRead(10000), "the child reports no game");
            takeReports();
            if (QTest::currentTestFailed())
                return;
        }
        if (round % 2) {
            QCoreApplication::processEvents(); // changes already made are not the next one
            changes.clear();
            QVERIFY2(changes.wait(10000), "the child writes nothing");
        }
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // Until the kill the child went on writing, and reporting: under load, several games.
        takeReports();
        if (QTest::currentTestFailed())
            return;
        if (QFileInfo::exists(historyFile() + QStringLiteral("-journal")))
            ++killedInWrite;

        // The history reads first: it must itself roll back a write the kill left half done.
        const HistoryRead read = SqliteGameHistory(historyFile()).readAll();
        QCOMPARE(read.status, Status::Read);
        const QList<GameRecord> &games = read.games;
        QCOMPARE(RawDatabase(historyFile()).value(QStringLiteral("PRAGMA integrity_check")),
                 QStringLiteral("ok"));
        // The child may have committed one game more than it lived to report.
        QVERIFY2(games.size() == committed || games.size() == committed + 1,
                 qPrintable(QStringLiteral("round %1: %2 games, %3 reported")
                                .arg(round)
                                .arg(games.size())
                                .arg(committed)));
        for (qsizetype n = 0; n < games.size(); ++n)
            QCOMPARE(games.at(n), loopGame(n));
        oneUnreported += games.size() > committed;
        committed = games.size();
    }
    qInfo("%d kills in the middle of a write, %d between a commit and its report, %lld games",
          killedInWrite, oneUnreported, committed);
}

void TestHistory::earlierVersionMigrated_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("firstCall"); // "read", "record", or "read, file read-only"

    for (int version : {1, 2, 3, 4}) {
        const QByteArray at = "version " + QByteArray::number(version);
        QTest::newRow(at + ", by a read") << version << QStringLiteral("read");
        QTest::newRow(at + ", by a record") << version << QStringLiteral("record");
        // A history that cannot be written reads as it is, and stays at its version.
        QTest::newRow(at + ", read-only: read as it is")
            << version << QStringLiteral("read, file read-only");
    }
}

// A history of an earlier version is taken to the latest the first time it is read or
// written, every game kept: a game of version 1 as played before the rows were kept, one of
// version 2 with its secret and rows, both as games of a random secret; every one as played
// in normal mode without help. New games come with their rows, a day's game with its date,
// and every game with its mode and help.
void TestHistory::earlierVersionMigrated()
{
    QFETCH(int, version);
    QFETCH(QString, firstCall);
    QList<GameRecord> games;
    for (const GameRecord &game : sampleGames())
        games.append(asKeptBy(version, game));
    // Version 4 kept every field; it had no unfinished games.
    QVERIFY(version == 4 || games != sampleGames());
    QVERIFY(writeVersion(historyFile(), version, games));
    QCOMPARE(schemaOf(historyFile()), QString::number(version));
    const qsizetype earlier = games.size();

    SqliteGameHistory history(historyFile(), kShortBusyTimeoutMs);
    if (firstCall == QLatin1String("read, file read-only")) {
        const QByteArray before = fileBytes(historyFile());
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(historyFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        });
        QVERIFY(QFile::setPermissions(historyFile(), QFileDevice::ReadOwner));
        PermissionsApply permissions;
        if (!permissions.effective(historyFile()))
            QSKIP("this process passes every permission check");
        QCOMPARE(history.readAll(), readOf(games));
        QCOMPARE(fileBytes(historyFile()), before);
        return;
    }
    if (firstCall == QLatin1String("read")) {
        QCOMPARE(history.readAll(), readOf(games));
    } else {
        const GameRecord next = sampleGames().first();
        QVERIFY(next.day.isValid() && next.hardMode && next.usedHelp());
        QVERIFY(history.record(next));
        games.append(next);
    }
    QCOMPARE(schemaOf(historyFile()), QString::number(SqliteGameHistory::kSchemaVersion));
    {
        RawDatabase raw(historyFile());
        QCOMPARE(raw.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        // The games from before help was kept say so.
        QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM games WHERE help IS NULL")),
                 QString::number(version < 4 ? earlier : 0));
    }
    QCOMPARE(SqliteGameHistory(historyFile()).readAll(), readOf(games));
    // The migrated history keeps a game while it is played.
    const GameRecord started = unfinished(sampleGames()[1], 3);
    QCOMPARE(history.recordStart(started), HistoryWrite::Written);
    games.append(started);
    QCOMPARE(SqliteGameHistory(historyFile()).readAll(), readOf(games));
    for (qsizetype n = 0; version == 1 && n < sampleGames().size(); ++n)
        QVERIFY(!games[n].rowsKept);
    QCOMPARE(entries(m_dir->path()), QStringList(QStringLiteral("history.sqlite")));
}

// A history of a later version says so, and nothing here changes it: not read, not migrated
// back, not written to.
void TestHistory::laterVersionLeftAlone()
{
    SqliteGameHistory history(historyFile(), kShortBusyTimeoutMs);
    QVERIFY(history.record(sampleGames().first()));
    QVERIFY(RawDatabase(historyFile())
                .exec(QStringLiteral("ALTER TABLE games ADD COLUMN later TEXT;"
                                     "PRAGMA user_version = %1")
                          .arg(SqliteGameHistory::kSchemaVersion + 1)));
    const QByteArray before = fileBytes(historyFile());

    QCOMPARE(history.readAll(), HistoryRead{Status::Newer});
    QVERIFY(!history.record(sampleGames().last()));
    QCOMPARE(history.readAll(), HistoryRead{Status::Newer});
    QCOMPARE(fileBytes(historyFile()), before);
    QCOMPARE(entries(m_dir->path()), QStringList(QStringLiteral("history.sqlite")));
}

// A child migrates a history of version 1, by its first read, and goes on recording; it is
// killed at the moment the migration begins to write, or later. Whatever the moment,
// the file reads whole, at version 1 or at the latest, with every game of version 1 in it.
void TestHistory::killedMigrationLeavesAWholeHistory()
{
#ifndef Q_OS_UNIX
    QSKIP("QProcess::kill is a hard kill on Unix only");
#endif
    const QString helper = quorvane::test::buildPath(QUORVANE_HISTORY_LOOP);
    QList<GameRecord> earlier;
    for (qint64 n = 0; n < 50; ++n)
        earlier.append(asKeptBy(1, loopGame(n)));
    int atVersion1 = 0; // kills that left the migration undone
    int killedInWrite = 0;
    QFileSystemWatcher folder({m_dir->path()});
    QSignalSpy changes(&folder, &QFileSystemWatcher::directoryChanged);
    for (int round = 0; round < 20; ++round) {
        for (const QString &name : entries(m_dir->path()))
            QVERIFY(QFile::remove(path(name)));
        QVERIFY(writeVersion(historyFile(), 1, earlier));
        QCoreApplication::processEvents(); // the test's own changes are not the child's
        changes.clear();

        QProcess child;
        child.start(helper, {historyFile()});
        QVERIFY2(child.waitForStarted(10000), qPrintable(child.errorString()));
        // At the first change of the folder, the migration's journal appearing, or at a later
        // one: the migration ending, the games recorded after it.
        const int lastChange = round % 2 ? round / 2 : 0;
        for (int change = 0; change <= lastChange; ++change) {
            if (changes.isEmpty())
                QVERIFY2(changes.wait(10000), "the child writes nothing");
            changes.removeFirst();
        }
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        if (QFileInfo::exists(historyFile() + QStringLiteral("-journal")))
            ++killedInWrite;

        // Read first with a plain connection, which rolls back what the kill left half done,
        // so that the version seen is the one the file holds, not one the history makes.
        QCOMPARE(RawDatabase(historyFile()).value(QStringLiteral("PRAGMA integrity_check")),
                 QStringLiteral("ok"));
        const QString schema = schemaOf(historyFile());
        QVERIFY2(schema == QLatin1String("1") ||
                     schema == QString::number(SqliteGameHistory::kSchemaVersion),
                 qPrintable(QStringLiteral("round %1: %2").arg(round).arg(schema)));
        atVersion1 += schema == QLatin1String("1");

        const HistoryRead read = SqliteGameHistory(historyFile()).readAll();
        QCOMPARE(read.status, Status::Read);
        QVERIFY(read.games.size() >= earlier.size());
        QCOMPARE(read.games.mid(0, earlier.size()), earlier);
        // What the child recorded after the migration, with its rows.
        for (qsizetype n = earlier.size(); n < read.games.size(); ++n)
            QCOMPARE(read.games[n], loopGame(n));
    }
    qInfo("%d kills left the history at version 1, %d in the middle of a write", atVersion1,
          killedInWrite);
}

QUORVANE_GUILESS_TEST_MAIN(TestHistory)
#include "tst_history.moc"
