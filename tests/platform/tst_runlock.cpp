// tst_runlock.cpp: the running game's lock against real processes: held by one process at a
// time, given up when its holder ends or is killed, reported at once where none can be made;
// a second start's request to come forward; and the session bus that is never started.
#include "buildpaths.h"
#include "platform/desktop.h"
#include "platform/filelock.h"
#include "platform/session.h"
#include "testhome.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <memory>

using namespace quorvane;

namespace {

// A lock holder in a process of its own; ended when it goes out of scope.
class Holder
{
public:
    explicit Holder(const QString &path, bool listen = false)
    {
        QStringList args{path};
        if (listen)
            args << QStringLiteral("listen");
        m_process.start(test::buildPath(QUORVANE_LOCK_HOLDER), args);
    }
    ~Holder()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(30000))
            m_process.kill();
    }
    // The next line it prints, waited for.
    QString nextLine(int timeout = 30000)
    {
        QElapsedTimer clock;
        clock.start();
        while (!m_process.canReadLine() && clock.elapsed() < timeout &&
               m_process.state() != QProcess::NotRunning)
            m_process.waitForReadyRead(100);
        return QString::fromLatin1(m_process.readLine()).trimmed();
    }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
};

} // namespace

class TestRunLock : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString lockPath() const { return m_dir.filePath(QStringLiteral(".qvropnd.lock")); }

private slots:
    void cleanup()
    {
        QFile::remove(lockPath());
        QDir(lockPath()).removeRecursively();
    }

    void oneHolderAtATime_data()
    {
        QTest::addColumn<bool>("killed"); // the holder is killed rather than ending
        QTest::newRow("holder ends") << false;
        QTest::newRow("holder killed") << true;
    }
    void oneHolderAtATime()
    {
        QFETCH(bool, killed);
        {
            const RunLock mine(lockPath());
            QCOMPARE(mine.state(), RunLock::State::Held);
            QVERIFY(QFileInfo(lockPath()).isFile());
        }
        // Given up with its holder: another process takes it.
        Holder other(lockPath());
        QCOMPARE(other.nextLine(), QStringLiteral("Held"));
        {
            const RunLock mine(lockPath());
            QCOMPARE(mine.state(), RunLock::State::Busy);
            QCOMPARE(mine.holder(), other.process().processId());
            // Busy says so at once, and a third process sees the same.
            Holder third(lockPath());
            QCOMPARE(third.nextLine(), QStringLiteral("Busy"));
        }
        if (killed)
            other.process().kill();
        else
            other.process().closeWriteChannel();
        QVERIFY(other.process().waitForFinished(30000));
        const RunLock mine(lockPath());
        QCOMPARE(mine.state(), RunLock::State::Held);
    }

    void cannotBeMade_data()
    {
        QTest::addColumn<QString>("inPlace");
        QTest::newRow("a folder in its place") << QStringLiteral("folder");
        QTest::newRow("its folder missing") << QStringLiteral("no folder");
#ifdef Q_OS_UNIX
        QTest::newRow("a link in its place") << QStringLiteral("link");
        QTest::newRow("a pipe in its place") << QStringLiteral("pipe");
#endif
    }
    void cannotBeMade()
    {
        QFETCH(QString, inPlace);
        QString path = lockPath();
        const QString target = m_dir.filePath(QStringLiteral("elsewhere"));
        if (inPlace == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (inPlace == QLatin1String("no folder")) {
            path = m_dir.filePath(QStringLiteral("gone/.qvropnd.lock"));
        } else if (inPlace == QLatin1String("link")) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kept");
            file.close();
            QVERIFY(QFile::link(target, path));
        }
#ifdef Q_OS_UNIX
        else if (inPlace == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
#endif
        // One try, no wait: nothing else holds it, nothing is waited for.
        const RunLock lock(path);
        QCOMPARE(lock.state(), RunLock::State::Unavailable);
        QVERIFY(!lock.error().isEmpty());
        if (inPlace == QLatin1String("link")) {
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("kept"));
        }
        QFile::remove(target);
    }

    void forwardRequestReachesTheHolder()
    {
#ifndef Q_OS_UNIX
        QSKIP("On Windows the second start brings the window forward itself");
#else
        Holder game(lockPath(), true);
        QCOMPARE(game.nextLine(), QStringLiteral("Held"));
        const RunLock second(lockPath());
        QCOMPARE(second.state(), RunLock::State::Busy);
        QVERIFY(bringGameForward(second.holder()));
        QCOMPARE(game.nextLine(), QStringLiteral("forward"));
        QVERIFY(bringGameForward(second.holder()));
        QCOMPARE(game.nextLine(), QStringLiteral("forward"));
#endif
    }

    // A request can come the moment the lock is taken, before the game listens for it; it
    // must not end the game.
    void requestBeforeListeningLeavesTheHolder()
    {
#ifndef Q_OS_UNIX
        QSKIP("On Windows the second start brings the window forward itself");
#else
        Holder game(lockPath(), false);
        QCOMPARE(game.nextLine(), QStringLiteral("Held"));
        const qint64 pid = game.process().processId();
        QVERIFY(bringGameForward(pid));
        // Still there and still holding: a third process finds the lock taken.
        Holder third(lockPath());
        QCOMPARE(third.nextLine(), QStringLiteral("Busy"));
        QCOMPARE(game.process().state(), QProcess::Running);
        QVERIFY(!bringGameForward(0));
#endif
    }

    void sessionBusIsNeverStarted_data()
    {
        QTest::addColumn<QByteArray>("address");  // before; "<unset>" for none
        QTest::addColumn<bool>("userBus");        // a bus socket in XDG_RUNTIME_DIR
        QTest::addColumn<QByteArray>("expected"); // after; "<user bus>" for that bus
        QTest::newRow("no bus anywhere")
            << QByteArray("<unset>") << false << QByteArray("disabled:");
        QTest::newRow("empty address") << QByteArray("") << false << QByteArray("disabled:");
        QTest::newRow("the user's bus")
            << QByteArray("<unset>") << true << QByteArray("<user bus>");
        QTest::newRow("the session's bus") << QByteArray("unix:path=/run/some/bus") << true
                                           << QByteArray("unix:path=/run/some/bus");
    }
    void sessionBusIsNeverStarted()
    {
#ifndef Q_OS_UNIX
        QSKIP("Windows starts no bus");
#else
        QFETCH(QByteArray, address);
        QFETCH(bool, userBus);
        QFETCH(QByteArray, expected);
        const QByteArray oldAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        // A folder name that an address must escape.
        QTemporaryDir runtime(QDir::tempPath() + QStringLiteral("/run time,=%-XXXXXX"));
        QVERIFY(runtime.isValid());
        const QByteArray socketPath = QFile::encodeName(runtime.filePath(QStringLiteral("bus")));
        int fd = -1;
        if (userBus) {
            fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un name = {};
            name.sun_family = AF_UNIX;
            QVERIFY(size_t(socketPath.size()) < sizeof name.sun_path);
            std::memcpy(name.sun_path, socketPath.constData(), size_t(socketPath.size()));
            QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&name), sizeof name), 0);
        }
        if (address == "<unset>")
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        else
            qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

        keepSessionBusFromStarting();
        const QByteArray after = qgetenv("DBUS_SESSION_BUS_ADDRESS");

        qputenv("DBUS_SESSION_BUS_ADDRESS", oldAddress);
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
        if (fd >= 0)
            ::close(fd);
        if (expected == "<user bus>") {
            QVERIFY2(after.startsWith("unix:path="), after.constData());
            // Unescaped, the address names the socket itself.
            QCOMPARE(QByteArray::fromPercentEncoding(after.mid(10)), socketPath);
            const QByteArray path = after.mid(10);
            QVERIFY2(!path.contains(' ') && !path.contains(',') && !path.contains('='),
                     after.constData());
        } else {
            QCOMPARE(after, expected);
        }
#endif
    }
};

QUORVANE_GUILESS_TEST_MAIN(TestRunLock)
#include "tst_runlock.moc"
