// history.cpp: the history of ended games over SQLite's C library.
#include "platform/history.h"

#include "state/recordformat.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace quorvane {

Q_LOGGING_CATEGORY(lcHistory, "quorvane.history")

namespace {

// The history's own name ("") and the endings SQLite gives the files it may leave beside it.
// A journal that belongs to a file must travel with it: it may hold the only way back to a
// consistent file.
QStringList fileEndings()
{
    return {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};
}

bool isTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The outcome as stored: words rather than numbers, so that the file reads on its own and a
// later version can add outcomes without renumbering.
constexpr struct
{
    GameOutcome outcome;
    const char *word;
} kOutcomeWords[] = {{GameOutcome::Won, "won"},
                     {GameOutcome::UsedUp, "usedup"},
                     {GameOutcome::GaveUp, "gaveup"},
                     {GameOutcome::Quit, "quit"},
                     {GameOutcome::Unfinished, "unfinished"}};

// The schema of version 1: the games alone.
constexpr char kCreateVersion1[] = "CREATE TABLE games ("
                                   " id INTEGER PRIMARY KEY,"
                                   " started_utc_ms INTEGER NOT NULL,"
                                   " seconds INTEGER NOT NULL CHECK (seconds >= 0),"
                                   " rows_used INTEGER NOT NULL CHECK (rows_used BETWEEN 0 AND 10),"
                                   " outcome TEXT NOT NULL"
                                   "  CHECK (outcome IN ('won', 'usedup', 'gaveup', 'quit')),"
                                   " score_change REAL NOT NULL,"
                                   " score_after REAL NOT NULL);"
                                   "PRAGMA user_version = 1;";

// From version 1 to version 2: each game's secret and rows, beside the rest. A game of
// version 1 keeps neither: it was played before they were kept. A new history is made as
// version 1 and taken to version 2 the same way, so that there is one version 2 whichever way
// a file came to it. A secret is stored as its digits, "5384"; the rows as "1234:OP--,5834:PPOO"
// (oldest first, "" for none), each guess with its markers as the evaluation gave them, packed
// from the left: P in place, O not in place, - none.
constexpr char kVersion1To2[] =
    "ALTER TABLE games ADD COLUMN secret TEXT CHECK (secret GLOB '[1-9][1-9][1-9][1-9]');"
    "ALTER TABLE games ADD COLUMN played_rows TEXT CHECK (played_rows IS NULL OR"
    " (length(played_rows) = max(10 * rows_used - 1, 0)"
    "  AND played_rows NOT GLOB '*[^1-9PO:,-]*'));"
    "PRAGMA user_version = 2;";

// From version 2 to version 3: the date of a day's game, "2026-12-18"; NULL for a game whose
// secret was drawn at random, as every game before version 3 was.
constexpr char kVersion2To3[] = "ALTER TABLE games ADD COLUMN day TEXT CHECK (day IS NULL OR"
                                " day GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]');"
                                "PRAGMA user_version = 3;";

// From version 3 to version 4: whether the game was played in hard mode, 1 or 0 (0 for the
// games before, played in normal mode), and the help asked for in it, as "1C,1L,3H": each use,
// oldest first, as the 1-based row that was open and a letter, C the count, L the list, H a
// hint; "" for none; NULL for a game recorded before version 4, which reads as played without
// help. The check spells the form out by what may follow what: a use is a row, 1 to 9 or 10,
// then its letter, and a comma stands between a letter and the next row.
constexpr char kVersion3To4[] =
    "ALTER TABLE games ADD COLUMN hard_mode INTEGER NOT NULL DEFAULT 0"
    " CHECK (hard_mode IN (0, 1));"
    "ALTER TABLE games ADD COLUMN help TEXT CHECK (help IS NULL OR help = '' OR"
    " (help GLOB '[1-9]*[CLH]' AND help NOT GLOB '*[^0-9CLH,]*'"
    "  AND help NOT GLOB '*1[^0CLH]*' AND help NOT GLOB '*[02-9][^CLH]*'"
    "  AND help NOT GLOB '*[CLH][^,]*' AND help NOT GLOB '*,[^1-9]*'));"
    "PRAGMA user_version = 4;";

// From version 4 to version 5: a game may be kept while it is played, as "unfinished", so
// that a program stopped in the middle of it (a crash, a kill) leaves the game's start and
// the rows played. SQLite cannot widen a column's check in place: the table is made anew with
// every check of the versions before and the new outcome, and every game copied into it, ids
// and all.
constexpr char kVersion4To5[] =
    "CREATE TABLE games_5 ("
    " id INTEGER PRIMARY KEY,"
    " started_utc_ms INTEGER NOT NULL,"
    " seconds INTEGER NOT NULL CHECK (seconds >= 0),"
    " rows_used INTEGER NOT NULL CHECK (rows_used BETWEEN 0 AND 10),"
    " outcome TEXT NOT NULL"
    "  CHECK (outcome IN ('won', 'usedup', 'gaveup', 'quit', 'unfinished')),"
    " score_change REAL NOT NULL,"
    " score_after REAL NOT NULL,"
    " secret TEXT CHECK (secret GLOB '[1-9][1-9][1-9][1-9]'),"
    " played_rows TEXT CHECK (played_rows IS NULL OR"
    "  (length(played_rows) = max(10 * rows_used - 1, 0)"
    "   AND played_rows NOT GLOB '*[^1-9PO:,-]*')),"
    " day TEXT CHECK (day IS NULL OR"
    "  day GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]'),"
    " hard_mode INTEGER NOT NULL DEFAULT 0 CHECK (hard_mode IN (0, 1)),"
    " help TEXT CHECK (help IS NULL OR help = '' OR"
    "  (help GLOB '[1-9]*[CLH]' AND help NOT GLOB '*[^0-9CLH,]*'"
    "   AND help NOT GLOB '*1[^0CLH]*' AND help NOT GLOB '*[02-9][^CLH]*'"
    "   AND help NOT GLOB '*[CLH][^,]*' AND help NOT GLOB '*,[^1-9]*')));"
    "INSERT INTO games_5 (id, started_utc_ms, seconds, rows_used, outcome, score_change,"
    " score_after, secret, played_rows, day, hard_mode, help)"
    " SELECT id, started_utc_ms, seconds, rows_used, outcome, score_change, score_after,"
    " secret, played_rows, day, hard_mode, help FROM games;"
    "DROP TABLE games;"
    "ALTER TABLE games_5 RENAME TO games;"
    "PRAGMA user_version = 5;";
static_assert(SqliteGameHistory::kSchemaVersion == 5, "kVersion4To5 writes the latest version");

struct CloseDatabase
{
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

struct FinalizeStatement
{
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

QByteArray nativeName(const QString &path)
{
#ifdef Q_OS_WIN
    return path.toUtf8(); // SQLite's Windows layer takes UTF-8
#else
    return QFile::encodeName(path); // passed on to open() as it is
#endif
}

// Says why a call failed: SQLite's own words, or, where SQLite saw nothing wrong, that the
// file holds something other than a history this version can use.
void warn(sqlite3 *db, const char *what, const QString &path)
{
    const int code = db ? sqlite3_errcode(db) : SQLITE_NOMEM;
    const bool sqliteFailed = code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE;
    qCWarning(lcHistory, "%s %ls: %s", what, qUtf16Printable(path),
              !db            ? "out of memory"
              : sqliteFailed ? sqlite3_errmsg(db)
                             : "not a game history, or one of a later version");
}

// Read only; read, rolling back a write that a killed process left half done (which a read-only
// connection cannot); or write, creating the file if missing.
enum class Access { Read, Recover, Write };

Database open(const QString &path, Access access, int busyTimeoutMs, int *failure = nullptr)
{
    // Nothing is written through a link planted in the history's place (SQLite would create
    // or change what it names); a link is read, never written.
    if (access != Access::Read && QFileInfo(path).isSymLink()) {
        qCWarning(lcHistory, "the game history %ls is a link: not written", qUtf16Printable(path));
        if (failure)
            *failure = SQLITE_CANTOPEN;
        return nullptr;
    }
    sqlite3 *raw = nullptr;
    const int flags = access == Access::Write     ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                      : access == Access::Recover ? SQLITE_OPEN_READWRITE
                                                  : SQLITE_OPEN_READONLY;
    const int result = sqlite3_open_v2(nativeName(path).constData(), &raw, flags, nullptr);
    Database db(raw);
    if (result != SQLITE_OK) {
        warn(raw, "cannot open the game history", path);
        if (failure)
            *failure = result;
        return nullptr;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, busyTimeoutMs);
    return db;
}

bool exec(sqlite3 *db, const char *sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

Statement prepare(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK)
        return nullptr;
    return Statement(raw);
}

std::optional<qint64> singleInteger(sqlite3 *db, const char *sql)
{
    const Statement statement = prepare(db, sql);
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW)
        return std::nullopt;
    return sqlite3_column_int64(statement.get(), 0);
}

// The schema version of the open file: 0 for a file that holds nothing at all yet (SQLite
// takes an empty file for an empty database), nullopt for a file that is not a database, that
// holds something other than a history, or that cannot be read.
std::optional<qint64> schemaVersion(sqlite3 *db)
{
    const std::optional<qint64> version = singleInteger(db, "PRAGMA user_version");
    if (!version)
        return std::nullopt;
    if (*version == 0) {
        const std::optional<qint64> objects =
            singleInteger(db, "SELECT count(*) FROM sqlite_schema");
        if (!objects || *objects != 0)
            return std::nullopt;
    }
    return version;
}

// Rolls back whatever is still open, e.g. after a failed COMMIT that SQLite did not undo
// itself.
void endTransaction(sqlite3 *db)
{
    if (!sqlite3_get_autocommit(db))
        exec(db, "ROLLBACK");
}

const char *wordFor(GameOutcome outcome)
{
    for (const auto &entry : kOutcomeWords) {
        if (entry.outcome == outcome)
            return entry.word;
    }
    return nullptr;
}

std::optional<GameOutcome> outcomeFor(const unsigned char *text)
{
    if (!text)
        return std::nullopt;
    for (const auto &entry : kOutcomeWords) {
        if (qstrcmp(reinterpret_cast<const char *>(text), entry.word) == 0)
            return entry.outcome;
    }
    return std::nullopt;
}

QByteArrayView textOf(sqlite3_stmt *statement, int column)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    return {text, sqlite3_column_bytes(statement, column)};
}

bool isNumber(sqlite3_stmt *statement, int column)
{
    const int type = sqlite3_column_type(statement, column);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

// One row of the games table, or nullopt when it holds something no game could have.
std::optional<GameRecord> gameFromRow(sqlite3_stmt *row)
{
    for (int column : {0, 1, 2}) {
        if (sqlite3_column_type(row, column) != SQLITE_INTEGER)
            return std::nullopt;
    }
    if (!isNumber(row, 4) || !isNumber(row, 5))
        return std::nullopt;
    const std::optional<GameOutcome> outcome = outcomeFor(sqlite3_column_text(row, 3));
    const qint64 rows = sqlite3_column_int64(row, 2);
    if (!outcome || rows < 0 || rows > kBoardRows)
        return std::nullopt;
    GameRecord game;
    game.started = QDateTime::fromMSecsSinceEpoch(sqlite3_column_int64(row, 0), Qt::UTC);
    game.seconds = sqlite3_column_int64(row, 1);
    game.rowsUsed = static_cast<int>(rows);
    game.outcome = *outcome;
    game.scoreChange = sqlite3_column_double(row, 4);
    game.scoreAfter = sqlite3_column_double(row, 5);
    // Both or neither: a game kept with its rows, or one played before they were kept.
    const bool secretKept = sqlite3_column_type(row, 6) != SQLITE_NULL;
    if (secretKept != (sqlite3_column_type(row, 7) != SQLITE_NULL))
        return std::nullopt;
    if (secretKept) {
        const std::optional<Digits> secret = digitsFromRecord(textOf(row, 6));
        std::optional<QList<PlayedGuess>> played = rowsFromRecord(textOf(row, 7));
        if (!secret || !played)
            return std::nullopt;
        game.rowsKept = true;
        game.secret = *secret;
        game.rows = std::move(*played);
    }
    if (sqlite3_column_type(row, 8) != SQLITE_NULL) {
        const QByteArrayView day = textOf(row, 8);
        game.day = QDate::fromString(QLatin1StringView(day.data(), day.size()), Qt::ISODate);
        if (!game.day.isValid())
            return std::nullopt;
    }
    // Hard mode and help, both recorded since version 4: a game before it reads as played in
    // normal mode without help.
    if (sqlite3_column_type(row, 9) != SQLITE_INTEGER)
        return std::nullopt;
    const qint64 hardMode = sqlite3_column_int64(row, 9);
    if (hardMode != 0 && hardMode != 1)
        return std::nullopt;
    game.hardMode = hardMode == 1;
    if (sqlite3_column_type(row, 10) != SQLITE_NULL) {
        std::optional<QList<HelpUse>> help = helpFromRecord(textOf(row, 10));
        if (!help)
            return std::nullopt;
        game.help = std::move(*help);
    }
    if (!isWellFormed(game))
        return std::nullopt;
    return game;
}

// Binds the game's fields to the parameters 1 to 11, in the order of the table's columns.
void bindGame(sqlite3_stmt *st, const GameRecord &game)
{
    sqlite3_bind_int64(st, 1, game.started.toMSecsSinceEpoch());
    sqlite3_bind_int64(st, 2, game.seconds);
    sqlite3_bind_int(st, 3, game.rowsUsed);
    sqlite3_bind_text(st, 4, wordFor(game.outcome), -1, SQLITE_STATIC);
    sqlite3_bind_double(st, 5, game.scoreChange);
    sqlite3_bind_double(st, 6, game.scoreAfter);
    if (game.rowsKept) {
        sqlite3_bind_text(st, 7, recordDigits(game.secret).constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 8, recordRows(game.rows).constData(), -1, SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_null(st, 7);
        sqlite3_bind_null(st, 8);
    }
    if (game.day.isValid())
        sqlite3_bind_text(st, 9, game.day.toString(Qt::ISODate).toUtf8().constData(), -1,
                          SQLITE_TRANSIENT);
    else
        sqlite3_bind_null(st, 9);
    sqlite3_bind_int(st, 10, game.hardMode ? 1 : 0);
    // "" rather than NULL for none, which would say the game was recorded before help was.
    sqlite3_bind_text(st, 11, recordHelp(game.help).constData(), -1, SQLITE_TRANSIENT);
}

bool insert(sqlite3 *db, const GameRecord &game)
{
    const Statement statement =
        prepare(db, "INSERT INTO games (started_utc_ms, seconds, rows_used, outcome,"
                    " score_change, score_after, secret, played_rows, day, hard_mode, help)"
                    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    if (!statement)
        return false;
    bindGame(statement.get(), game);
    return sqlite3_step(statement.get()) == SQLITE_DONE;
}

// Writes the game over the entry `id`, if that entry is still an unfinished game of the same
// start: whatever else stands there (a history set aside and begun anew since) is left alone.
// True when the statement ran; *replaced says whether it found the entry.
bool update(sqlite3 *db, const GameRecord &game, qint64 id, bool *replaced)
{
    const Statement statement =
        prepare(db, "UPDATE games SET started_utc_ms = ?, seconds = ?, rows_used = ?,"
                    " outcome = ?, score_change = ?, score_after = ?, secret = ?,"
                    " played_rows = ?, day = ?, hard_mode = ?, help = ?"
                    " WHERE id = ? AND started_utc_ms = ? AND outcome = 'unfinished'");
    if (!statement)
        return false;
    sqlite3_stmt *st = statement.get();
    bindGame(st, game);
    sqlite3_bind_int64(st, 12, id);
    sqlite3_bind_int64(st, 13, game.started.toMSecsSinceEpoch());
    if (sqlite3_step(st) != SQLITE_DONE)
        return false;
    *replaced = sqlite3_changes(db) == 1;
    return true;
}

// Why a write failed, by SQLite's code for it.
HistoryWrite writeFailure(int code)
{
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return HistoryWrite::InUse;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_FULL:
    case SQLITE_IOERR:
        return HistoryWrite::Unwritable;
    default:
        return HistoryWrite::Unusable;
    }
}

// Brings the schema of a history inside a write transaction to the latest version: creates
// it in an empty file, migrates a history of an earlier version. False for a later version, or
// a failure.
bool bringUpToDate(sqlite3 *db, qint64 version)
{
    if (version == 0 && !exec(db, kCreateVersion1))
        return false;
    if (version <= 1 && !exec(db, kVersion1To2))
        return false;
    if (version <= 2 && !exec(db, kVersion2To3))
        return false;
    if (version <= 3 && !exec(db, kVersion3To4))
        return false;
    if (version <= 4 && !exec(db, kVersion4To5))
        return false;
    return version <= SqliteGameHistory::kSchemaVersion;
}

// A history this version migrates before it reads or writes it.
bool isEarlier(std::optional<qint64> version)
{
    return version && *version >= 1 && *version < SqliteGameHistory::kSchemaVersion;
}

} // namespace

SqliteGameHistory::SqliteGameHistory() = default;

SqliteGameHistory::SqliteGameHistory(const QString &file, int busyTimeoutMs)
    : m_file(file), m_busyTimeoutMs(busyTimeoutMs)
{}

QString SqliteGameHistory::defaultFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        return {};
    return folder + QStringLiteral("/history.sqlite");
}

bool SqliteGameHistory::mayHoldGames()
{
    const QString path = file();
    return !path.isEmpty() && QFileInfo::exists(path);
}

QString SqliteGameHistory::file() const
{
    if (m_file.isEmpty())
        m_file = defaultFile();
    return m_file;
}

HistoryWrite SqliteGameHistory::write(const GameRecord &game, qint64 id, qint64 *written)
{
    const QString path = file();
    // An empty name would make SQLite open a private temporary database and "succeed".
    if (path.isEmpty() || !isWellFormed(game))
        return HistoryWrite::Unusable;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qCWarning(lcHistory, "cannot create the folder of %ls", qUtf16Printable(path));
        return HistoryWrite::Unwritable;
    }
    int openFailure = SQLITE_OK;
    const Database db = open(path, Access::Write, m_busyTimeoutMs, &openFailure);
    if (!db)
        return writeFailure(openFailure);
    // IMMEDIATE takes the write lock first, so that a locked file fails here, after the busy
    // timeout, rather than half-way through.
    if (!exec(db.get(), "PRAGMA synchronous = FULL") || !exec(db.get(), "BEGIN IMMEDIATE")) {
        warn(db.get(), "cannot write the game history", path);
        return writeFailure(sqlite3_errcode(db.get()));
    }
    // A history of an earlier version is migrated in the same transaction as the game.
    const std::optional<qint64> version = schemaVersion(db.get());
    bool replaced = false;
    bool stored = version && bringUpToDate(db.get(), *version) &&
                  (!id || update(db.get(), game, id, &replaced));
    if (stored && !replaced)
        stored = insert(db.get(), game);
    const qint64 entry = replaced ? id : sqlite3_last_insert_rowid(db.get());
    if (!stored || !exec(db.get(), "COMMIT")) {
        warn(db.get(), "cannot write the game history", path);
        // A file SQLite reads without fault but which is no history of this version says so
        // by no error code.
        const bool known = version && *version <= kSchemaVersion;
        const HistoryWrite why =
            known ? writeFailure(sqlite3_errcode(db.get())) : HistoryWrite::Unusable;
        endTransaction(db.get());
        return why;
    }
    *written = entry;
    return HistoryWrite::Written;
}

bool SqliteGameHistory::record(const GameRecord &game)
{
    if (game.outcome == GameOutcome::Unfinished) {
        m_lastFailure = HistoryWrite::Unusable;
        return false;
    }
    // The game in play ends here, stored or not: once over, it is no longer in play.
    const bool ending = m_inPlayId != 0 && game.started == m_inPlayStarted;
    qint64 written = 0;
    m_lastFailure = write(game, ending ? m_inPlayId : 0, &written);
    if (ending) {
        m_inPlayId = 0;
        m_inPlayStarted = {};
    }
    return m_lastFailure == HistoryWrite::Written;
}

HistoryWrite SqliteGameHistory::recordStart(const GameRecord &game)
{
    if (game.outcome != GameOutcome::Unfinished)
        return HistoryWrite::Unusable;
    qint64 written = 0;
    const HistoryWrite result = write(game, 0, &written);
    if (result == HistoryWrite::Written) {
        m_inPlayId = written;
        m_inPlayStarted = game.started;
    }
    return result;
}

bool SqliteGameHistory::recordProgress(const GameRecord &game)
{
    if (m_inPlayId == 0 || game.started != m_inPlayStarted ||
        game.outcome != GameOutcome::Unfinished)
        return false;
    // Should the entry be gone (the history set aside since), the game is kept anew.
    qint64 written = 0;
    if (write(game, m_inPlayId, &written) != HistoryWrite::Written)
        return false;
    m_inPlayId = written;
    return true;
}

namespace {

using Status = HistoryRead::Status;

// The last call failed because another connection holds the file locked.
bool isBusy(sqlite3 *db)
{
    const int primary = sqlite3_errcode(db) & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// The outcome of a read that failed on this connection.
HistoryRead failedRead(sqlite3 *db, const QString &path)
{
    if (db && isBusy(db)) {
        qCWarning(lcHistory, "the game history %ls is in use", qUtf16Printable(path));
        return {Status::InUse};
    }
    warn(db, "cannot read the game history", path);
    return {Status::Unreadable};
}

// Every game of a history at version 1 or later, oldest first, within the read transaction
// that is open. nullopt when the file holds what no history could.
// Which games a read takes: all but the game in play (id 0 for none), or the last `last` of
// them (0 for all).
struct Selection
{
    qint64 inPlayId = 0;
    qint64 inPlayStartedMs = 0;
    int last = 0;
};

std::optional<QList<GameRecord>> gamesOf(sqlite3 *db, qint64 version, const Selection &which)
{
    // What an earlier version did not keep reads as the games of its time were: version 1 has
    // neither secrets nor rows, so its games read as played before they were kept; before
    // version 3 every game had a secret drawn at random; before version 4 neither hard mode
    // nor help was kept, and a game reads as played in normal mode without help.
    const char *kept = version == 1   ? "NULL, NULL, NULL, 0, NULL"
                       : version == 2 ? "secret, played_rows, NULL, 0, NULL"
                       : version == 3 ? "secret, played_rows, day, 0, NULL"
                                      : "secret, played_rows, day, hard_mode, help";
    QByteArray sql = QByteArray("SELECT started_utc_ms, seconds, rows_used, outcome,"
                                " score_change, score_after, ") +
                     kept + " FROM games";
    // The game in play is this program's own, not one a stopped program left unfinished.
    if (which.inPlayId != 0)
        sql += " WHERE NOT (id = " + QByteArray::number(which.inPlayId) +
               " AND started_utc_ms = " + QByteArray::number(which.inPlayStartedMs) + ")";
    sql += which.last > 0 ? " ORDER BY id DESC LIMIT " + QByteArray::number(which.last)
                          : QByteArray(" ORDER BY id");
    const Statement statement = prepare(db, sql.constData());
    if (!statement)
        return std::nullopt;
    QList<GameRecord> games;
    int step;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
        std::optional<GameRecord> game = gameFromRow(statement.get());
        if (!game)
            return std::nullopt;
        games.append(std::move(*game));
    }
    if (step != SQLITE_DONE)
        return std::nullopt;
    if (which.last > 0)
        std::reverse(games.begin(), games.end());
    return games;
}

// Takes a history of an earlier version to the latest, on its own connection's terms: only where
// it may write, and never waiting for more than the busy timeout. A history it cannot migrate
// now is read as it is, and migrated by a later call.
void migrate(sqlite3 *db, const QString &path)
{
    // A look first, so that a read takes no write lock where there is nothing to migrate.
    if (!exec(db, "BEGIN"))
        return;
    const std::optional<qint64> before = schemaVersion(db);
    endTransaction(db);
    if (!isEarlier(before))
        return;
    if (!exec(db, "PRAGMA synchronous = FULL") || !exec(db, "BEGIN IMMEDIATE")) {
        warn(db, "cannot migrate the game history", path);
        return;
    }
    // Another program may have migrated it in the meantime.
    const std::optional<qint64> version = schemaVersion(db);
    if (isEarlier(version) && (!bringUpToDate(db, *version) || !exec(db, "COMMIT")))
        warn(db, "cannot migrate the game history", path);
    endTransaction(db);
}

// Every game in the file, read this way.
HistoryRead readGames(const QString &path, Access access, int busyTimeoutMs, const Selection &which)
{
    const Database db = open(path, access, busyTimeoutMs);
    if (!db)
        return {Status::Unreadable};
    if (access != Access::Read)
        migrate(db.get(), path);
    // One read transaction, so that the version and the rows come from the same state.
    if (!exec(db.get(), "BEGIN"))
        return failedRead(db.get(), path);
    HistoryRead read;
    const std::optional<qint64> version = schemaVersion(db.get());
    if (version && *version == 0) {
        read.status = Status::Read;
    } else if (version && *version <= SqliteGameHistory::kSchemaVersion) {
        std::optional<QList<GameRecord>> games = gamesOf(db.get(), *version, which);
        if (games) {
            read.status = Status::Read;
            read.games = std::move(*games);
        }
    } else if (version) {
        qCWarning(lcHistory, "the game history %ls was written by a later version",
                  qUtf16Printable(path));
        read.status = Status::Newer;
    }
    if (read.status != Status::Read && read.status != Status::Newer)
        read = failedRead(db.get(), path);
    endTransaction(db.get());
    return read;
}

} // namespace

HistoryRead SqliteGameHistory::readAll()
{
    return read(0);
}

HistoryRead SqliteGameHistory::readLast()
{
    return read(1);
}

HistoryRead SqliteGameHistory::read(int last)
{
    const Selection which{m_inPlayId, m_inPlayId ? m_inPlayStarted.toMSecsSinceEpoch() : qint64(0),
                          last};
    const QString path = file();
    if (path.isEmpty())
        return {Status::Unreadable};
    if (!isTaken(path))
        return {Status::Read};
    // A writer killed in the middle of a game leaves a journal that only a connection allowed
    // to write can roll back; a history that cannot be written is still read as it is.
    const HistoryRead recovered = readGames(path, Access::Recover, m_busyTimeoutMs, which);
    if (recovered.status == Status::Read || recovered.status == Status::Newer)
        return recovered;
    const HistoryRead asItIs = readGames(path, Access::Read, m_busyTimeoutMs, which);
    if (asItIs.status == Status::Read || asItIs.status == Status::Newer)
        return asItIs;
    // A history held by someone else is never called unreadable: that would offer to set it
    // aside.
    const bool inUse = recovered.status == Status::InUse || asItIs.status == Status::InUse;
    return {inUse ? Status::InUse : Status::Unreadable};
}

bool SqliteGameHistory::startNew()
{
    const QString path = file();
    if (path.isEmpty())
        return false;
    QStringList present;
    for (const QString &ending : fileEndings()) {
        if (isTaken(path + ending))
            present.append(ending);
    }
    if (present.isEmpty())
        return true;

    const QString stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QFileInfo info(path);
    const QString stem =
        info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('-') + stamp;
    const QString suffix =
        info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    // A free name for the history and every companion, so that no rename replaces a file.
    QString target;
    for (int n = 1; n < 1000 && target.isEmpty(); ++n) {
        const QString candidate =
            stem + (n == 1 ? QString() : QStringLiteral("-%1").arg(n)) + suffix;
        const QStringList endings = fileEndings();
        if (std::none_of(endings.cbegin(), endings.cend(),
                         [&](const QString &ending) { return isTaken(candidate + ending); }))
            target = candidate;
    }
    if (target.isEmpty())
        return false;

    // The history first, then its journals. Should a journal stay behind, the history goes back
    // to it: a file parted from its journal might never be made whole again.
    QDir dir;
    QStringList moved;
    for (const QString &ending : present) {
        if (!dir.rename(path + ending, target + ending)) {
            qCWarning(lcHistory, "cannot move %ls aside", qUtf16Printable(path + ending));
            for (const QString &back : moved)
                dir.rename(target + back, path + back);
            return false;
        }
        moved.append(ending);
    }
    qCInfo(lcHistory, "the game history was moved to %ls", qUtf16Printable(target));
    return true;
}

} // namespace quorvane
