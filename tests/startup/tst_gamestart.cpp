// tst_gamestart.cpp: the start-up from the welcome window to the main window, the refusal of a
// second run, a failed start-up with the administrator notice, and the end of the run.
#include "buildpaths.h"
#include "gamefixture.h"
#include "mainwindow/mainwindow.h"
#include "startup/gamestart.h"
#include "startup/markerwindow.h"
#include "startup/noticewindow.h"
#include "startup/welcomewindow.h"
#include "testhome.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>

using namespace quorvane;
using namespace quorvane::test;

// Runs the whole start in one process and checks it from outside: the outcome of begin(), the
// windows that are up, the recorded message boxes and the bytes of the marker and score files.
// Each test gets a fresh fixture and a GameStart built on its services, so windows and files never
// carry over from one row to the next. Time does not pass by itself here: the step from welcome to
// main window happens when a test fires the ticker by hand. Where another running copy matters, a
// real second process holds the lock.
class TestGameStart : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;
    // Built on game->services, so it must go before game does; declaring it second gives that
    // order on destruction too.
    std::unique_ptr<GameStart> start;

    // Asked afresh on each call, so the path follows any later change to services.paths.
    QString marker() const { return game->services.paths.markerFile(); }
    QString score() const { return game->services.paths.scoreFile(); }

private slots:
    // The contact is set before GameStart is built, so it is in place whenever the start reads the
    // services.
    void init()
    {
        game = std::make_unique<GameFixture>();
        game->services.settings.contactEmail = QStringLiteral("games@example.org");
        start = std::make_unique<GameStart>(game->services);
    }
    void cleanup()
    {
        // The start goes first because it was built on services that belong to the fixture.
        start.reset();
        game.reset();
    }

    // Only a first line of exactly "File open" refuses. Everything else, from a missing file to
    // the same words in another case, counts as not open and lets the game run.
    void markerDecidesTheStart_data()
    {
        QTest::addColumn<QByteArray>("content"); // "<missing>": no file
        QTest::addColumn<bool>("refused");
        QTest::newRow("missing") << QByteArray("<missing>") << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("a") << QByteArray("a") << false;
        QTest::newRow("File closed") << QByteArray("File closed") << false;
        QTest::newRow("File open") << QByteArray("File open") << true;
        // The first line ends at the CR, which leaves "File open"; what follows does not rescue
        // the start.
        QTest::newRow("File open, more lines") << QByteArray("File open\r\nmore") << true;
        QTest::newRow("other case") << QByteArray("file open") << false;
        QTest::newRow("trailing blank") << QByteArray("File open ") << false;
        // The explicit length keeps the bytes behind the embedded NUL. Without it the array would
        // end after two bytes and the words "File open" would never reach the file.
        QTest::newRow("binary") << QByteArray("\x01\xff\0File open", 13) << false;
    }
    void markerDecidesTheStart()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, refused);
        // The "<missing>" row writes nothing, so begin() has to create the marker itself.
        if (content != "<missing>")
            GameFixture::writeFile(marker(), content);
        const auto outcome = start->begin();
        if (refused) {
            QCOMPARE(outcome, GameStart::Outcome::Refused);
            QCOMPARE(game->messages.shown.size(), 1);
            QCOMPARE(game->messages.shown.first().icon, MessageBoxes::Icon::Information);
            QCOMPARE(game->messages.shown.first().title, QStringLiteral("TELMORANS"));
            QCOMPARE(game->messages.shown.first().text,
                     QStringLiteral(
                         "The Quorvane already open./ Run Quorvane Repair from startup menu"));
            // Polled, because the welcome window may go only once the event loop runs.
            QTRY_VERIFY(!start->welcomeWindow());
            QVERIFY(!start->mainWindow() && !start->markerWindow());
            // A refusal must not rewrite the marker: in the two-line row "more" is still there
            // afterwards.
            QCOMPARE(GameFixture::readFile(marker()), content);
        } else {
            QCOMPARE(outcome, GameStart::Outcome::Running);
            QVERIFY(game->messages.shown.isEmpty());
            QVERIFY(start->welcomeWindow()->isVisible());
            // The marker window exists from the start of a run but stays hidden; a refused start
            // has none at all.
            QVERIFY(start->markerWindow() && !start->markerWindow()->isVisible());
            // Whatever the row put there, a running game leaves exactly these nine bytes, which is
            // what makes the next start refuse if this one never closes.
            QCOMPARE(GameFixture::readFile(marker()), QByteArray("File open"));
        }
        // A missing score file is created holding 0; an existing one is left alone.
        QCOMPARE(GameFixture::readFile(score()), QByteArray("0"));
    }

    void existingScoreFileIsNotTouched()
    {
        // Text that is no number must neither stop the start nor be replaced by 0; begin() makes a
        // score file only when there is none.
        GameFixture::writeFile(score(), "not even a number");
        QCOMPARE(start->begin(), GameStart::Outcome::Running);
        QCOMPARE(GameFixture::readFile(score()), QByteArray("not even a number"));
    }

    void welcomeWindowShowsTheContact()
    {
        start->begin();
        // The label is found by its object name, so renaming it in the window breaks this lookup.
        // The expected text is the fixed prefix plus the contact set in init().
        QCOMPARE(start->welcomeWindow()->findChild<QLabel *>(QStringLiteral("wbad"))->text(),
                 QStringLiteral("Email : games@example.org"));
    }

    void handOverAfterTheTimer()
    {
        QCOMPARE(start->begin(), GameStart::Outcome::Running);
        QVERIFY(!start->mainWindow());
        // The ticker is looked up under the key 2500 and must already be running; firing it by
        // hand brings the hand-over without a wait.
        QVERIFY(game->tickers.value(2500)->isActive());
        game->tickers.value(2500)->fire();
        QVERIFY(start->mainWindow() && start->mainWindow()->isVisible());
        QTRY_VERIFY(!start->welcomeWindow());
        // begin() created the score file with "0", and the label shows that value with three
        // decimals.
        QCOMPARE(start->mainWindow()->findChild<QLabel *>(QStringLiteral("ScorLbl"))->text(),
                 QStringLiteral(" Your Score : 0.000"));
        QCOMPARE(start->mainWindow()->findChild<QLabel *>(QStringLiteral("verlbl"))->text(),
                 QStringLiteral(" Ver. 2.1.2"));
        // The timer went with the welcome window: the hand-over happens once.
        QTRY_VERIFY(!game->tickers.value(2500));
        QVERIFY(game->messages.shown.isEmpty());
    }

    void closingTheGameClosesTheMarker()
    {
        start->begin();
        game->tickers.value(2500)->fire();
        start->mainWindow()->close();
        // Read straight after close() with no polling, so the marker has to be written before
        // close() returns.
        QCOMPARE(GameFixture::readFile(marker()), QByteArray("File closed"));
        QCOMPARE(GameFixture::readFile(score()), QByteArray("0"));
        // The next start proceeds.
        GameStart again(game->services);
        // The first GameStart still exists at this point, so closing the main window, not
        // destroying the object, must be what lets the next start in.
        QCOMPARE(again.begin(), GameStart::Outcome::Running);
    }

    void sessionEndClosesThroughTheOrdinaryPath()
    {
        start->begin();
        game->tickers.value(2500)->fire();
        start->mainWindow()->newGame();
        start->endSession();
        QCOMPARE(GameFixture::readFile(marker()), QByteArray("File closed"));
        // The fresh file held 0; with a game begun and the session ended it holds -4. Nothing is
        // polled, so the score must be on disk when endSession() returns.
        QCOMPARE(GameFixture::readFile(score()), QByteArray("-4"));
    }

    void sessionEndBeforeTheHandOver()
    {
        start->begin();
        // No main window exists yet, but begin() has already written "File open". Ending the
        // session must close the marker without relying on the main window's close.
        start->endSession();
        QCOMPARE(GameFixture::readFile(marker()), QByteArray("File closed"));
    }

    void failedStartShowsTheNotice_data()
    {
        QTest::addColumn<QString>("failing"); // which operation fails, and on which file
        QTest::newRow("score file cannot be created") << QStringLiteral("create score");
        QTest::newRow("marker cannot be created") << QStringLiteral("create marker");
        QTest::newRow("marker cannot be read") << QStringLiteral("read marker");
        QTest::newRow("marker cannot be written") << QStringLiteral("replace marker");
        QTest::newRow("no documents folder") << QStringLiteral("documents");
        QTest::newRow("a folder in place of the lock") << QStringLiteral("lock");
    }
    void failedStartShowsTheNotice()
    {
        QFETCH(QString, failing);
        // The last word picks the file: "create score" gives the score file, the rest fall to the
        // marker. For "documents" and "lock" the value is not used.
        const QString file = failing.endsWith(QLatin1String("score")) ? score() : marker();
        if (failing.startsWith(QLatin1String("create")))
            game->files.failCreate << file;
        else if (failing.startsWith(QLatin1String("read")))
            game->files.failRead << file;
        else if (failing.startsWith(QLatin1String("replace")))
            game->files.failReplace << file;
        else if (failing == QLatin1String("lock"))
            QVERIFY(QDir().mkpath(game->documents() + QStringLiteral("/.qvropnd.lock")));
        else
            game->services.paths.documents.clear();
        // Built again after the services were changed, so that the start cannot be working from
        // what it took over in init().
        start = std::make_unique<GameStart>(game->services);

        QCOMPARE(start->begin(), GameStart::Outcome::Failed);
        QCOMPARE(game->messages.shown.size(), 1);
        const auto &box = game->messages.shown.first();
        QCOMPARE(box.icon, MessageBoxes::Icon::Information);
        QCOMPARE(box.title, QStringLiteral("TELMORANS : ERROR"));
        QCOMPARE(box.text, QStringLiteral("Run \"Repair The Quorvane.\" from start >All "
                                          "Programs./Installed files missing. Contact: "
                                          "TELMORANS\r\n*Please Run this program as an "
                                          "administrator."));
        QTRY_VERIFY(!start->welcomeWindow());
        QVERIFY(!start->mainWindow());
        NoticeWindow *notice = start->noticeWindow();
        // Only a failed start brings up this window; a refused one ends with its message box.
        QVERIFY(notice && notice->isVisible());
        QCOMPARE(notice->windowTitle(),
                 QStringLiteral(" TELMORANS : Required to Run this program as Administrator"));
        QVERIFY(!notice->windowIcon().isNull());
        // Enter closes it: OK holds the focus.
        QVERIFY(QTest::qWaitForWindowActive(notice));
        // The key goes to whichever widget has the focus, so the window closes only if that widget
        // is the button that closes it.
        QTest::keyClick(notice->focusWidget(), Qt::Key_Space);
        QTRY_VERIFY(!start->noticeWindow());
        // The lock comes first: without it nothing is made.
        if (failing == QLatin1String("lock")) {
            QVERIFY(!QFileInfo::exists(marker()));
            QVERIFY(!QFileInfo::exists(score()));
        }
    }

    // The operating system tells a running game from one that crashed: a copy that holds the
    // lock runs, and a second start asks it for its window and ends without a word; the same
    // marker with no lock held was left by a crash and refuses the start as always.
    void runningGameOrCrash_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("another copy runs") << false;
        QTest::newRow("that copy was killed") << true;
    }
    void runningGameOrCrash()
    {
        QFETCH(bool, killed);
        GameFixture::writeFile(marker(), "File open");
        GameFixture::writeFile(score(), "12.5");
        QProcess other;
        // The holder takes the same lock file the game uses. Waiting for its "Held" line makes
        // sure the lock is taken before begin() runs; otherwise the start could get there first.
        other.start(
            test::buildPath(QUORVANE_LOCK_HOLDER),
            {game->documents() + QStringLiteral("/.qvropnd.lock"), QStringLiteral("listen")});
        QVERIFY(other.waitForReadyRead(30000));
        QCOMPARE(other.readLine().trimmed(), QByteArray("Held"));
        if (killed) {
            other.kill();
            // The killed process must be gone before begin() looks, or its lock could still count
            // as held.
            QVERIFY(other.waitForFinished(30000));
        }

        // While the refusal is on the screen, the repair tool it names must find no game
        // running: the refused start holds no lock (another process asks, as the tool would).
        QByteArray lockWhileRefused;
        // Called while the box is up. The probe is a separate process, as a lock is meant to be
        // seen between processes, and it is finished before the callback returns.
        game->messages.whileShown = [&] {
            QProcess probe;
            probe.start(test::buildPath(QUORVANE_LOCK_HOLDER),
                        {game->documents() + QStringLiteral("/.qvropnd.lock")});
            if (probe.waitForReadyRead(30000))
                lockWhileRefused = probe.readLine().trimmed();
            probe.closeWriteChannel();
            probe.waitForFinished(30000);
        };
        const auto outcome = start->begin();
        QCOMPARE(GameFixture::readFile(marker()), QByteArray("File open"));
        QCOMPARE(GameFixture::readFile(score()), QByteArray("12.5"));
        QVERIFY(!start->mainWindow() && !start->markerWindow());
        QTRY_VERIFY(!start->welcomeWindow());
        if (killed) {
            QCOMPARE(outcome, GameStart::Outcome::Refused);
            QCOMPARE(game->messages.shown.size(), 1);
            // "Held" here comes from the probe: it got the lock while the refusal was showing. An
            // empty value would mean that the callback never ran or the probe printed nothing.
            QCOMPARE(lockWhileRefused, QByteArray("Held"));
            return;
        }
        // The marker bytes are the same as in the killed row; only the live lock turns a refusal
        // into this silent outcome.
        QCOMPARE(outcome, GameStart::Outcome::AlreadyRunning);
        QVERIFY(game->messages.shown.isEmpty());
#ifdef Q_OS_UNIX
        // The running copy was asked for its window.
        QTRY_VERIFY_WITH_TIMEOUT(other.canReadLine(), 30000);
        QCOMPARE(other.readLine().trimmed(), QByteArray("forward"));
#endif
        other.closeWriteChannel();
        QVERIFY(other.waitForFinished(30000));
    }

    // Asked for its window, the game shows the one the player deals with: a paused (minimised)
    // main window comes back.
    void comesForwardWhenAsked()
    {
        QCOMPARE(start->begin(), GameStart::Outcome::Running);
        game->tickers.value(2500)->fire();
        MainWindow *main = start->mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        main->setWindowState(Qt::WindowMinimized);
        // The window system may minimise with a delay. Without this wait bringForward() could run
        // on a window still shown normally, and the next check would prove nothing.
        QTRY_VERIFY(main->isMinimized());
        start->bringForward();
        QTRY_VERIFY(!main->isMinimized());
        QVERIFY(main->isVisible());
    }
};

QUORVANE_TEST_MAIN(TestGameStart)
#include "tst_gamestart.moc"
