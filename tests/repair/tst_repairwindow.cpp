// tst_repairwindow.cpp: the repair tool's window, its one-click sequence and its closing.
#include "buildpaths.h"
#include "fakes.h"
#include "repairwindow.h"
#include "testhome.h"

#include <QFontDatabase>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

#include <algorithm>

using namespace quorvane;
using namespace std::chrono_literals;

namespace {

// Builds a RepairWindow over real files in temporary folders, with the launcher and the message
// boxes faked, and checks it before, during and after a repair. Cases click the button or close
// the window, follow the repairFinished and closed signals through QSignalSpy, then compare the
// marker, the recorded launches, the current folder and the close timer. The override cursor and
// the current folder belong to the whole process, so cleanup() resets both between cases.
enum class MarkerState { Holding, Missing, Directory };

const QString kWaitingCaption = QStringLiteral(" TELMORANS : Repair The Quorvane");
const QString kRepairingCaption = QStringLiteral(" TELMORANS : Repairing The Quorvane");

// A documents folder and an installation folder of their own, with the marker and the game
// set up as a case needs them.
struct Folders
{
    // Both folders are deleted with the struct. Cases declare Folders first, so it is destroyed
    // last, after the window that uses the paths.
    QTemporaryDir documents, install;

    GamePaths paths() const { return {documents.path(), install.path(), {}}; }
    QString marker() const { return paths().markerFile(); }

    // Missing writes nothing at all. Directory puts a folder at the marker's path, which makes
    // opening it as a file for writing fail.
    void setMarker(MarkerState state, const QByteArray &content = {}) const
    {
        if (state == MarkerState::Directory) {
            QDir().mkpath(marker());
        } else if (state == MarkerState::Holding) {
            QFile file(marker());
            file.open(QIODevice::WriteOnly);
            file.write(content);
        }
    }
    // An empty file is enough: the fake launcher's record is compared by path, and the content
    // plays no part. Constructing the QFile touches nothing on disk, so its folder can still be
    // made before open().
    void installGame() const
    {
        QFile file(gameExecutable(paths()));
        QDir().mkpath(QFileInfo(file).path());
        file.open(QIODevice::WriteOnly);
    }
    // A marker that cannot be opened reads as empty, just like an empty file, so repair() checks
    // the missing and directory cases by other means.
    QByteArray markerContent() const
    {
        QFile file(marker());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Every place the label was moved to, in order.
class MoveRecorder : public QObject
{
public:
    explicit MoveRecorder(QWidget *watched) { watched->installEventFilter(this); }
    QList<int> xs;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends the move event once the widget is in its new place, so x() is already the new
        // position.
        if (event->type() == QEvent::Move)
            xs << static_cast<QWidget *>(watched)->x();
        // False passes the event on, so the label behaves as if it were not watched.
        return false;
    }
};

// The window's parts are found by type and object name. Renaming one in the window makes its
// lookup return null, which the cases would then dereference.
QPushButton *button(QWidget &window)
{
    return window.findChild<QPushButton *>(QStringLiteral("Command1"));
}
QLabel *label(QWidget &window)
{
    return window.findChild<QLabel *>(QStringLiteral("wtlbl"));
}
QTimer *closeTimer(QWidget &window)
{
    return window.findChild<QTimer *>(QStringLiteral("tmr"));
}

} // namespace

// Lets the enum travel in a QVariant, which addColumn and QFETCH need. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(MarkerState)

class RepairWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void layout();
    void repair_data();
    void repair();
    void lifecycle();
    void closingBeforeTheClickChangesNothing();
    void runningGameIsLeftAlone_data();
    void runningGameIsLeftAlone();

private:
    QString m_startDir;
};

void RepairWindowTest::initTestCase()
{
    // Taken before the first case, since a repair changes the current folder.
    m_startDir = QDir::currentPath();
}

// The tool never gives back the hourglass or its folder; the next case starts afresh.
void RepairWindowTest::cleanup()
{
    // Override cursors form a stack and each restore removes one, hence the loop until none is
    // left.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    QDir::setCurrent(m_startDir);
}

void RepairWindowTest::layout()
{
    Folders folders;
    DiskFileStore files;
    test::FakeLauncher launcher;
    test::FakeMessageBoxes messages;
    RepairWindow window(files, launcher, messages, folders.paths());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.objectName(), QStringLiteral("repr"));
    QCOMPARE(window.windowTitle(), kWaitingCaption);
    QCOMPARE(window.size(), QSize(319, 43));
    // Equal limits mean that the player cannot resize the window.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.windowType(), Qt::Tool);
    QVERIFY(
        !(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!window.windowIcon().isNull());
    const QPoint offCentre =
        window.geometry().center() - window.screen()->availableGeometry().center();
    // Centres are whole pixels, so rounding may put each axis one pixel off; 1 + 1 still passes.
    QVERIFY2(offCentre.manhattanLength() <= 2, "the window is centred on the screen");

    QCOMPARE(window.font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(window.font().pointSizeF(), 8.25);
    QCOMPARE(button(window)->font().pointSizeF(), 8.25);
    QCOMPARE(label(window)->font().pointSizeF(), 12.0);
    // font() gives the family asked for and QFontInfo the one really used, so the substitute shows
    // only where the first is not installed.
    if (!QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif")))
        QCOMPARE(QFontInfo(label(window)->font()).family(), QStringLiteral("Liberation Sans"));

    QCOMPARE(button(window)->text(), QStringLiteral("Please click to repair The Quorvane"));
    QCOMPARE(button(window)->geometry(), QRect(24, 10, 251, 22));
    QCOMPARE(label(window)->text(), QStringLiteral("Please wait..."));
    QCOMPARE(label(window)->geometry(), QRect(26, 10, 103, 20));
    // The label's centre, (77, 19), also lies inside the button, which spans 24 to 274 across and
    // 10 to 31 down. Getting the button back shows that the waiting label is covered or hidden.
    QCOMPARE(window.childAt(label(window)->geometry().center()), button(window));

    QCOMPARE(closeTimer(window)->interval(), 1000);
    QVERIFY(closeTimer(window)->isSingleShot());
    QVERIFY(!closeTimer(window)->isActive());
}

void RepairWindowTest::repair_data()
{
    QTest::addColumn<MarkerState>("state");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("gamePresent");

    struct Marker
    {
        const char *name;
        MarkerState state;
        QByteArray before, after;
    };
    // The last two rows leave both contents empty because repair() looks there at what stands at
    // the marker's path, not at its text.
    const Marker markers[] = {
        {"open", MarkerState::Holding, "File open", "File closed"},
        {"fresh", MarkerState::Holding, "a", "File closed"},
        {"missing", MarkerState::Missing, {}, {}},
        {"unwritable", MarkerState::Directory, {}, {}},
    };
    for (const Marker &marker : markers) {
        for (const bool game : {true, false}) {
            // Four markers, each with and without the game, give eight rows, such as "marker open,
            // game missing".
            QTest::addRow("marker %s, game %s", marker.name, game ? "present" : "missing")
                << marker.state << marker.before << marker.after << game;
        }
    }
}

void RepairWindowTest::repair()
{
    QFETCH(MarkerState, state);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(bool, gamePresent);

    Folders folders;
    folders.setMarker(state, before);
    if (gamePresent)
        folders.installGame();
    DiskFileStore files;
    test::FakeLauncher launcher;
    test::FakeMessageBoxes messages;
    RepairWindow window(files, launcher, messages, folders.paths(), 40ms);
    window.show();
    QSignalSpy finished(&window, &RepairWindow::repairFinished);
    QTest::mouseClick(button(window), Qt::LeftButton);
    // wait() counts only signals emitted after it is called, so the repair has to end from the
    // event loop, not inside the click.
    QVERIFY(finished.wait());

    switch (state) {
    case MarkerState::Holding:
        QCOMPARE(folders.markerContent(), after);
        break;
    case MarkerState::Missing:
        // The repair must not create a marker where there was none.
        QVERIFY(!QFileInfo::exists(folders.marker()));
        break;
    case MarkerState::Directory:
        QVERIFY(QFileInfo(folders.marker()).isDir());
        break;
    }
    // The launch depends on the game's presence alone: a missing or unwritable marker does not
    // prevent it, and without a game the repair still finishes.
    QCOMPARE(launcher.started,
             gamePresent ? QStringList{gameExecutable(folders.paths())} : QStringList{});
    QCOMPARE(QDir::currentPath(), QDir(folders.install.path()).absolutePath());
    QVERIFY(closeTimer(window)->isActive());
}

void RepairWindowTest::lifecycle()
{
    Folders folders;
    folders.setMarker(MarkerState::Holding, "File open");
    folders.installGame();
    DiskFileStore files;
    test::FakeLauncher launcher;
    test::FakeMessageBoxes messages;
    RepairWindow window(files, launcher, messages, folders.paths(), 300ms);
    // Watching starts before the window is shown, so the label's resting position may be recorded
    // first. That does not upset the order checks, as 26 is also where the slide begins.
    MoveRecorder moves(label(window));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy finished(&window, &RepairWindow::repairFinished);
    QSignalSpy closed(&window, &RepairWindow::closed);

    QTest::mouseClick(button(window), Qt::LeftButton);

    // Repairing: the label shows in the button's place, nothing is changed yet, and the
    // player cannot cut the slide short.
    QCOMPARE(window.windowTitle(), kRepairingCaption);
    QVERIFY(button(window)->isHidden());
    QVERIFY(label(window)->isVisible());
    QCOMPARE(window.childAt(label(window)->geometry().center()), label(window));
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // The checks from the click to here never wait, so they see the window before the slide can
    // move on.
    QCOMPARE(folders.markerContent(), QByteArray("File open"));
    QVERIFY(launcher.started.isEmpty());
    // close() returns false when the window refuses the close event, and closed must then stay
    // silent too.
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QVERIFY(closed.isEmpty());

    QVERIFY(finished.wait());

    // Closing: the label is back at rest after reaching the far end, and the timer runs.
    const auto far = std::max_element(moves.xs.cbegin(), moves.xs.cend());
    // With no moves recorded max_element returns the end, which must not be dereferenced.
    QVERIFY(far != moves.xs.cend());
    QCOMPARE(*far, 200);
    // Positions must rise to the far end and then fall. For 26, 110, 200, 120, 26 the first check
    // covers 26, 110; the second reads backwards 26, 120, 200, so it too expects rising order.
    QVERIFY(std::is_sorted(moves.xs.cbegin(), far));
    QVERIFY(std::is_sorted(moves.xs.crbegin(), std::make_reverse_iterator(far)));
    QCOMPARE(label(window)->pos(), QPoint(26, 10));
    QCOMPARE(window.windowTitle(), kRepairingCaption);
    QVERIFY(button(window)->isHidden());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QCOMPARE(launcher.started, QStringList{gameExecutable(folders.paths())});
    QVERIFY(closeTimer(window)->isActive());
    QVERIFY(window.isVisible());

    // The timer closes the window after one second; the longer limit leaves room for a slow
    // machine.
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 5000);
    QCOMPARE(closed.size(), 1);
    QVERIFY(!closeTimer(window)->isActive());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
}

void RepairWindowTest::closingBeforeTheClickChangesNothing()
{
    Folders folders;
    folders.setMarker(MarkerState::Holding, "File open");
    folders.installGame();
    DiskFileStore files;
    test::FakeLauncher launcher;
    test::FakeMessageBoxes messages;
    RepairWindow window(files, launcher, messages, folders.paths(), 40ms);
    QSignalSpy finished(&window, &RepairWindow::repairFinished);
    QSignalSpy closed(&window, &RepairWindow::closed);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Unlike during the slide, closing is accepted here, and it must leave no trace of a repair.
    QVERIFY(window.close());

    QVERIFY(!window.isVisible());
    QCOMPARE(closed.size(), 1);
    QCOMPARE(folders.markerContent(), QByteArray("File open"));
    QVERIFY(launcher.started.isEmpty());
    QCOMPARE(QDir::currentPath(), m_startDir);
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(!closeTimer(window)->isActive());
    QVERIFY(finished.isEmpty());
}

void RepairWindowTest::runningGameIsLeftAlone_data()
{
    QTest::addColumn<bool>("startedDuringTheSlide");
    QTest::newRow("running at the click") << false;
    QTest::newRow("started during the slide") << true;
}

// A running game holds its lock: its marker is right as it is, and a second game would lose
// score. The tool says so, changes nothing, starts nothing and closes.
void RepairWindowTest::runningGameIsLeftAlone()
{
    QFETCH(bool, startedDuringTheSlide);
    Folders folders;
    folders.setMarker(MarkerState::Holding, "File open");
    folders.installGame();
    DiskFileStore files;
    test::FakeLauncher launcher;
    test::FakeMessageBoxes messages;
    RepairWindow window(files, launcher, messages, folders.paths(), 300ms);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy finished(&window, &RepairWindow::repairFinished);
    QSignalSpy closed(&window, &RepairWindow::closed);

    QProcess game;
    const auto startGame = [&] {
        // The helper process is given the lock file's path in this case's documents folder, and
        // its "Held" line is the sign that it has the lock.
        game.start(test::buildPath(QUORVANE_LOCK_HOLDER),
                   {folders.documents.filePath(QStringLiteral(".qvropnd.lock"))});
        // Blocks the event loop: the slide cannot end before the game holds its lock.
        QVERIFY(game.waitForReadyRead(30000));
        QCOMPARE(game.readLine().trimmed(), QByteArray("Held"));
    };
    if (!startedDuringTheSlide)
        startGame();
    QTest::mouseClick(button(window), Qt::LeftButton);
    // A lock taken after the click must count as well, so looking for it only at the click would
    // fail this row.
    if (startedDuringTheSlide) {
        QCOMPARE(window.windowTitle(), kRepairingCaption);
        startGame();
    }

    // Waits for closed, because repairFinished is not emitted on this path.
    QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 10000);
    QVERIFY(!window.isVisible());
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first().icon, MessageBoxes::Icon::Information);
    QCOMPARE(messages.shown.first().title, QStringLiteral("TELMORANS"));
    QCOMPARE(messages.shown.first().text,
             QStringLiteral("The Quorvane is running, so there is nothing to repair. Nothing "
                            "was changed."));
    QCOMPARE(folders.markerContent(), QByteArray("File open"));
    QVERIFY(launcher.started.isEmpty());
    QVERIFY(finished.isEmpty());
    QVERIFY(!closeTimer(window)->isActive());
    // A repair would have made the installation folder current, so the lock has to be checked
    // before that change.
    QCOMPARE(QDir::currentPath(), m_startDir);
    // The end of its input is the helper's cue to exit. Waiting for that lets it release the lock
    // before the documents folder is deleted.
    game.closeWriteChannel();
    QVERIFY(game.waitForFinished(30000));
}

QUORVANE_TEST_MAIN(RepairWindowTest)
#include "tst_repairwindow.moc"
