// fakes.h: stand-ins for the platform layer, so tests can see and steer what the game asks of
// the desktop, the disk and the network.
#pragma once

#include "platform/filestore.h"
#include "platform/history.h"
#include "platform/messages.h"
#include "platform/network.h"
#include "platform/random.h"
#include "platform/shell.h"
#include "platform/ticker.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include <deque>
#include <functional>

namespace quorvane::test {

// Records every message box and answers from a queue (Ok, or No for a question, when empty).
class FakeMessageBoxes : public MessageBoxes
{
public:
    struct Shown
    {
        Icon icon;
        QString title;
        QString text;
        Buttons buttons;
    };

    Answer ask(QWidget *parent, Icon icon, const QString &title, const QString &text,
               Buttons buttons) override;

    void answerNext(Answer answer) { answers.push_back(answer); }
    // Runs inside the next box, as if the player looked at the screen while it was open.
    std::function<void()> whileShown;

    QList<Shown> shown;
    std::deque<Answer> answers;
};

// The real disk store, with operations that fail on demand for chosen paths ("" = every path).
class FlakyFileStore : public DiskFileStore
{
public:
    std::optional<QByteArray> readFirstLine(const QString &path) const override;
    WriteResult create(const QString &path, const QByteArray &content) override;
    WriteResult replace(const QString &path, const QByteArray &content,
                        Links links = Links::Replace) override;
    bool remove(const QString &path) override;
    std::optional<QString> setAside(const QString &path, const QString &ending) override;

    QSet<QString> failRead, failCreate, failReplace, failRemove, failSetAside;
    mutable QStringList calls; // "read path", "create path", ...

private:
    static bool matches(const QSet<QString> &set, const QString &path);
};

class FakeClipboard : public Clipboard
{
public:
    void setText(const QString &copied) override { text = copied; }
    QString text;
};

class FakeOpener : public DocumentOpener
{
public:
    bool open(const QString &absolutePath) override
    {
        opened << absolutePath;
        return result;
    }
    QStringList opened;
    bool result = true;
};

class FakeLauncher : public ProgramLauncher
{
public:
    bool start(const QString &absolutePath) override
    {
        started << absolutePath;
        return result;
    }
    QStringList started;
    bool result = true;
};

// Answers with the body it was given, or fails.
class FakeFetcher : public HttpFetcher
{
public:
    Download fetch(const QUrl &url, const Limits &limits) override;
    QList<QUrl> requested;
    bool succeed = true;
    QByteArray body;
    Download::Status failure = Download::Status::Failed; // what a failed fetch says
};

class FakeConnectivity : public Connectivity
{
public:
    bool isOnline() override { return online; }
    bool online = true;
};

// Yields the given values in turn, then repeats the last.
class FixedUniform : public UniformSource
{
public:
    explicit FixedUniform(QList<float> values) : m_values(std::move(values)) {}
    float next() override;

    // The value that draws digit d (1..9).
    static float forDigit(int d) { return (float(d) - 0.5f) / 9.0f; }
    static FixedUniform forSecret(int a, int b, int c, int d)
    {
        return FixedUniform({forDigit(a), forDigit(b), forDigit(c), forDigit(d)});
    }

private:
    QList<float> m_values;
    qsizetype m_next = 0;
};

// The games recorded, in memory; fails on demand. A game kept at its start is the game in
// play until record() ends it, left out of reads as the real history leaves it.
class FakeHistory : public GameHistory
{
public:
    bool record(const GameRecord &game) override
    {
        ++attempts;
        const bool ending = inPlay >= 0 && games[inPlay].started == game.started;
        if (fail) {
            if (ending)
                inPlay = -1;
            return false;
        }
        if (ending)
            games[inPlay] = game;
        else
            games << game;
        inPlay = -1;
        return true;
    }
    HistoryWrite recordStart(const GameRecord &game) override
    {
        ++startAttempts;
        if (fail)
            return failure;
        games << game;
        inPlay = int(games.size()) - 1;
        return HistoryWrite::Written;
    }
    bool recordProgress(const GameRecord &game) override
    {
        if (fail || inPlay < 0 || games[inPlay].started != game.started)
            return false;
        games[inPlay] = game;
        return true;
    }
    HistoryWrite lastFailure() const override { return failure; }
    HistoryRead readAll() override
    {
        if (unreadable)
            return {HistoryRead::Status::Unreadable};
        if (status != HistoryRead::Status::Read)
            return {status};
        QList<GameRecord> read = games;
        if (inPlay >= 0)
            read.removeAt(inPlay);
        return {HistoryRead::Status::Read, read};
    }
    bool startNew() override
    {
        games.clear();
        inPlay = -1;
        unreadable = false;
        return true;
    }
    bool mayHoldGames() override { return !games.isEmpty() || unreadable; }

    // The program stops during the game in play: what it kept stays as it is.
    void stopProgram() { inPlay = -1; }

    QList<GameRecord> games; // every game kept, the game in play among them
    int attempts = 0;        // of record()
    int startAttempts = 0;   // of recordStart()
    int inPlay = -1;         // the game in play's index in games, -1 for none
    bool fail = false;
    HistoryWrite failure = HistoryWrite::Unwritable; // why a write fails, when it fails
    bool unreadable = false;
    HistoryRead::Status status = HistoryRead::Status::Read; // what a read finds, but for games
};

// A clock that ticks only when told to.
class ManualTicker : public Ticker
{
public:
    using Ticker::Ticker;
    void start() override { m_active = true; }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    // Delivers one tick if the ticker is running, as the event loop would.
    void fire()
    {
        if (m_active)
            emit tick();
    }

private:
    bool m_active = false;
};

} // namespace quorvane::test
