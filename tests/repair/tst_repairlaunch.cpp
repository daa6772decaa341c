// tst_repairlaunch.cpp: the repair tool starts a real program from its own folder.
#include "buildpaths.h"
#include "fakes.h"
#include "repairwindow.h"
#include "testhome.h"

#include <QPushButton>
#include <QSignalSpy>

using namespace quorvane;
using namespace std::chrono_literals;

class RepairLaunchTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void startsTheGameBesideTheTool();
};

void RepairLaunchTest::cleanup()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void RepairLaunchTest::startsTheGameBesideTheTool()
{
    QTemporaryDir documents, install;
    const GamePaths paths{documents.path(), install.path(), {}};
    const QString game = gameExecutable(paths);
    QVERIFY(QDir().mkpath(QFileInfo(game).path()));
    QVERIFY(QFile::copy(quorvane::test::buildPath(QUORVANE_STANDIN_GAME), game));
    QFile marker(paths.markerFile());
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.write("File open");
    marker.close();

    const QString previousDir = QDir::currentPath();
    DiskFileStore files;
    ProcessLauncher launcher;
    test::FakeMessageBoxes messages;
    RepairWindow window(files, launcher, messages, paths, 40ms);
    window.show();
    QSignalSpy finished(&window, &RepairWindow::repairFinished);
    window.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    QVERIFY(finished.wait());
    // The repair makes the installation folder current for the whole process, so the old one is
    // put back before that folder is removed.
    QDir::setCurrent(previousDir);

    const QString trace = QFileInfo(game).path() + QStringLiteral("/started.txt");
    // The program runs in its own process, so its file may appear only after repairFinished.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(trace), 15000);
    QFile ran(trace);
    QVERIFY(ran.open(QIODevice::ReadOnly));
    // Both sides are made canonical, so a temporary path reached through a symbolic link still
    // matches.
    QCOMPARE(QFileInfo(QString::fromUtf8(ran.readAll())).canonicalFilePath(),
             QFileInfo(game).canonicalPath());
    QVERIFY(marker.open(QIODevice::ReadOnly));
    QCOMPARE(marker.readAll(), QByteArray("File closed"));
}

QUORVANE_TEST_MAIN(RepairLaunchTest)
#include "tst_repairlaunch.moc"
