// tst_installfolders.cpp: where a program finds its data and its network module: the
// installation's folders when it sits in the installed programs' folder, else beside itself.
#include "platform/paths.h"
#include "testhome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvane;

// Checks the choice between two sets of folders: the configured installation's, or the program's
// own folder for everything. A table of folder pairs tests the rule itself through
// locateInstallFolders(), with a real folder and a symbolic link made in initTestCase(). The last
// two tests then look at the values built into this program and at what it finds for itself when
// run.
class InstallFoldersTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other slots, and skips them if it fails.
    void initTestCase();
    void rule_data();
    void rule();
    void theBuildConfiguresAnInstallation();
    void aProgramInTheBuildTreeFindsEverythingBesideItself();

private:
    // Deleted with its contents when the test object goes.
    QTemporaryDir m_root;
};

void InstallFoldersTest::initTestCase()
{
    QVERIFY(m_root.isValid());
    // Only games/ is made; the "@/gone" row needs its folder to stay missing.
    QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("games")));
    QVERIFY(QFile::link(m_root.filePath(QStringLiteral("games")),
                        m_root.filePath(QStringLiteral("link"))));
}

// "@" stands for a temporary folder holding games/ and link, a symbolic link to games/.
void InstallFoldersTest::rule_data()
{
    // rule() fetches the columns by these names and types, so both must change together.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<bool>("takesInstallation");

    // clang-format off
    QTest::newRow("in the installed programs' folder")    << "/usr/games"        << "/usr/games"   << true;
    QTest::newRow("the folder with a trailing slash")     << "/usr/games/"       << "/usr/games"   << true;
    // Both spellings clean up to /usr/games.
    QTest::newRow("the folder by a longer way")           << "/usr/lib/../games" << "/usr/./games" << true;
    QTest::newRow("through a link to the folder")         << "@/link"            << "@/games"      << true;
    // The link is now on the installation's side, so resolving the program's folder alone would
    // not be enough.
    QTest::newRow("the folder, installed through a link") << "@/games"           << "@/link"       << true;
    QTest::newRow("the build tree")                       << "/work/build/bin"   << "/usr/games"   << false;
    QTest::newRow("a copy of the build tree")             << "/tmp/copy/bin"     << "/usr/games"   << false;
    // Only the folder itself counts, not what lies below it.
    QTest::newRow("a folder inside the programs' folder") << "/usr/games/old"    << "/usr/games"   << false;
    // Comparing just the ends of the paths would wrongly match here.
    QTest::newRow("a folder of the same name elsewhere")  << "/opt/x/usr/games"  << "/usr/games"   << false;
    // A bare "starts with" test would wrongly match here.
    QTest::newRow("a name that begins the same")          << "/usr/games2"       << "/usr/games"   << false;
    QTest::newRow("the prefix above the folder")          << "/usr"              << "/usr/games"   << false;
    QTest::newRow("a missing folder beside a real one")   << "@/gone"            << "@/games"      << false;
    QTest::newRow("no installation configured")           << "/usr/games"        << ""             << false;
    // clang-format on
}

void InstallFoldersTest::rule()
{
    QFETCH(QString, program);
    QFETCH(QString, installed);
    QFETCH(bool, takesInstallation);
    // The rows keep "@" and it is filled in here, on local copies; rows without it pass through
    // unchanged.
    program.replace(QLatin1Char('@'), m_root.path());
    installed.replace(QLatin1Char('@'), m_root.path());

    // Three different paths, so a result that mixes up the folders fails.
    const InstallFolders installation{installed, QStringLiteral("/usr/share/games/quorvane"),
                                      QStringLiteral("/usr/lib/x86_64-linux-gnu/quorvane")};
    const InstallFolders beside{program, program, program};
    const InstallFolders found = locateInstallFolders(program, installation);
    // The answer must keep the configured spelling: for "@/games" installed as "@/link", the
    // programs' folder found is the link, not the folder it leads to.
    QCOMPARE(found.programs, takesInstallation ? installation.programs : beside.programs);
    QCOMPARE(found.data, takesInstallation ? installation.data : beside.data);
    QCOMPARE(found.modules, takesInstallation ? installation.modules : beside.modules);
}

// The programs carry the folders the build was configured to install to, all absolute.
void InstallFoldersTest::theBuildConfiguresAnInstallation()
{
    const InstallFolders configured = configuredInstallFolders();
    for (const QString &folder : {configured.programs, configured.data, configured.modules}) {
        QVERIFY2(QDir::isAbsolutePath(folder), qPrintable(folder));
        // A clean path has no trailing or doubled slash and no "." or ".." part.
        QVERIFY2(QDir::cleanPath(folder) == folder, qPrintable(folder));
    }
    // Data and modules are each compared with programs but not with each other, so those two may
    // share a folder.
    QVERIFY(configured.programs != configured.data);
    QVERIFY(configured.programs != configured.modules);
}

// This test program runs from the build tree, as the programs do from its bin/ folder.
void InstallFoldersTest::aProgramInTheBuildTreeFindsEverythingBesideItself()
{
    const QString own = QCoreApplication::applicationDirPath();
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    QCOMPARE(installFolders(), (InstallFolders{own, own, own}));
    // The game and the repair tool must both settle on the same folder.
    QCOMPARE(GamePaths::forThisRun().install, own);
    QCOMPARE(GamePaths::forRepairTool().install, own);
}

QUORVANE_GUILESS_TEST_MAIN(InstallFoldersTest)
#include "tst_installfolders.moc"
