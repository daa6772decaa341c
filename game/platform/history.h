// history.h: the history of ended games, kept in an SQLite database.
#pragma once

#include "state/gamerecord.h"

#include <QList>
#include <QString>

namespace quorvane {

// What a read of the history found. Only an unreadable history is one to set aside: a history
// in use is whole, and reads again once the other process lets go of it.
struct HistoryRead
{
    enum class Status {
        Read,       // games holds every game recorded, oldest first; none when nothing was yet
        InUse,      // another process holds the file locked and did not let go in time
        Unreadable, // not a game history this version can read: damaged, another program's
                    // file, or one that cannot be opened
        Newer,      // a history written by a later version of the game, left as it is
    };
    Status status = Status::Unreadable;
    QList<GameRecord> games{}; // empty unless read

    friend bool operator==(const HistoryRead &, const HistoryRead &) = default;
};

// Why a write to the history failed.
enum class HistoryWrite {
    Written,
    InUse,      // another process holds the file locked and did not let go in time
    Unwritable, // the file, or the folder it is to be made in, cannot be written (read-only,
                // or no room left)
    Unusable,   // not a history this version can write: damaged, another program's file, or one
                // written by a later version
};

// Every ended game, oldest first. The history is an extra: no failure here may touch the
// score file or stop the game, so every call reports failure by its result and never throws.
// Tests and windows that only show the history substitute their own.
class GameHistory
{
public:
    virtual ~GameHistory() = default;

    // Adds one game, with its secret and rows when it has them, its mode and its help. False
    // when it could not be stored; the history is then as it was. The game in play (see
    // recordStart) ends here: its entry takes the game as it ended.
    virtual bool record(const GameRecord &game) = 0;

    // Keeps a game as it starts, as unfinished, so that a program stopped during it leaves it
    // in the history: the game in play of this history, until record() ends it. Written when
    // it is stored; otherwise why not, and the history is as it was.
    virtual HistoryWrite recordStart(const GameRecord &game)
    {
        Q_UNUSED(game);
        return HistoryWrite::Unusable;
    }

    // The game in play as it stands now, rows and help so far, still unfinished. False when
    // there is no game in play or it could not be stored; its entry then stays as it was.
    virtual bool recordProgress(const GameRecord &game)
    {
        Q_UNUSED(game);
        return false;
    }

    // Why the last record() that failed failed.
    virtual HistoryWrite lastFailure() const { return HistoryWrite::Unusable; }

    // Every game recorded, oldest first, each with its secret and rows, or why there are none
    // to show. The game in play is not among them: it is not over. An unfinished game read
    // here is one whose program was stopped during it.
    virtual HistoryRead readAll() = 0;

    // The last game recorded (the game in play left out), or none, read as readAll() reads.
    virtual HistoryRead readLast()
    {
        HistoryRead read = readAll();
        if (read.games.size() > 1)
            read.games = {read.games.last()};
        return read;
    }

    // Sets the present history aside, so that the next record starts an empty one. Nothing
    // is deleted. False when it could not be moved; it then stays where it was.
    virtual bool startNew() = 0;

    // Whether a game may have been recorded, known without opening the history: false only
    // when nothing can have been.
    virtual bool mayHoldGames() { return true; }
};

// The history in one SQLite file. Nothing is opened before the first call, and each call
// opens the file, does its work and closes it again: no handle or lock outlives a call. Start-up
// reads at most the last game, and only from a history that is there.
class SqliteGameHistory : public GameHistory
{
public:
    // How long a call waits for another process that holds the file locked before it fails.
    // The game waits on its one thread, so this stays short.
    static constexpr int kDefaultBusyTimeoutMs = 1000;

    // The schema this code reads and writes. Version 1 kept the games without their secrets
    // and rows, version 2 without the date of a day's game, version 3 without hard mode and
    // the help asked for, version 4 without unfinished games; the first call that may write
    // to such a history migrates it in place, in one transaction, every game kept: its games
    // read as played before the rows were kept, as games of a random secret, or as played in
    // normal mode without help (a history that cannot be written reads that way as it is). A
    // file of a later version is left alone.
    static constexpr int kSchemaVersion = 5;

    // The history in the application data folder, "history.sqlite". The folder is looked up
    // on first use.
    SqliteGameHistory();
    // The history in the given file (tests and tools).
    explicit SqliteGameHistory(const QString &file, int busyTimeoutMs = kDefaultBusyTimeoutMs);

    bool record(const GameRecord &game) override;
    HistoryWrite recordStart(const GameRecord &game) override;
    bool recordProgress(const GameRecord &game) override;
    HistoryWrite lastFailure() const override { return m_lastFailure; }
    HistoryRead readAll() override;
    HistoryRead readLast() override;

    // Renames the file, and the journal files SQLite may have left beside it, by the date
    // and time: "history.sqlite" becomes "history-2025-03-14-153009.sqlite" (with "-2", "-3"
    // ... when that name is taken). True when there was nothing to move.
    bool startNew() override;

    // Whether the file is there: a look at the folder, nothing opened.
    bool mayHoldGames() override;

    // The file the history lives in.
    QString file() const;

    // The application data folder's history file.
    static QString defaultFile();

private:
    // Writes the game: a new entry, or, with `id`, in place of that entry when it is still the
    // game started then (nothing else is ever overwritten).
    HistoryWrite write(const GameRecord &game, qint64 id, qint64 *written);
    HistoryRead read(int last);

    mutable QString m_file;
    int m_busyTimeoutMs = kDefaultBusyTimeoutMs;
    HistoryWrite m_lastFailure = HistoryWrite::Written;
    // The game in play: its entry, and when it started; 0 for none.
    qint64 m_inPlayId = 0;
    QDateTime m_inPlayStarted;
};

} // namespace quorvane
