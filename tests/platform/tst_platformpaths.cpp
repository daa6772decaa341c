// tst_platformpaths.cpp: where the player's files and settings are kept, as the system the game
// runs on keeps them: the documents folder, the settings (the registry on Windows, a
// configuration file elsewhere) and the game history's file.
#include "platform/history.h"
#include "platform/paths.h"
#include "testhome.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#ifdef Q_OS_WIN
#include <shlobj.h>
#include <windows.h>
#endif

using namespace quorvane;

namespace {

#ifdef Q_OS_WIN
// A folder as the shell reports it.
QString knownFolder(REFKNOWNFOLDERID id)
{
    // The caller has to free the returned string whether or not the call succeeds, so the free
    // below stands outside the condition. CoTaskMemFree accepts a null pointer, and after a
    // failure the result stays empty.
    PWSTR path = nullptr;
    QString result;
    // Qt's paths use forward slashes, so the backslashes are converted to let the result be
    // compared with them directly.
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)))
        result = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return result;
}
#endif

// The settings where the system keeps them, read and written without the game's code.
QSettings storedSettings()
{
#ifdef Q_OS_WIN
    // QSettings cannot be copied; returning the freshly built object works because it is
    // constructed directly in the caller's variable.
    return QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software\\TELMORANS\\Quorvane"),
                     QSettings::NativeFormat);
#else
    // The path is spelled out in full instead of being derived from the application's names, so a
    // wrong name or folder on the game's side shows up as a mismatch.
    return QSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/TELMORANS/Quorvane.conf"),
                     QSettings::IniFormat);
#endif
}

} // namespace

// The tests write through the game's code and read through storedSettings(), or the other way
// round, so that both must agree on the place. init() empties that place before each test and each
// data row, so no row sees values left by another.
class PlatformPathsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void documentsFolderIsTheUsers();
    void documentsFolderIsMadeWhenMissing();
    void settingsAreReadFromTheSystemsPlace_data();
    void settingsAreReadFromTheSystemsPlace();
    void markerShapesAreStoredThere_data();
    void markerShapesAreStoredThere();
    void historyIsInTheApplicationDataFolder();
};

// Runs once, before the first init(). Qt builds its default settings and application data
// locations from these two names, and the expected paths in this class spell out the same pair.
void PlatformPathsTest::initTestCase()
{
    // As the game names itself in main().
    QCoreApplication::setOrganizationName(QStringLiteral("TELMORANS"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
}

void PlatformPathsTest::init()
{
    // sync() writes the clearing out at once and brings the status up to date, so a store that
    // cannot be written fails here and not later in a test with misleading values.
    QSettings settings = storedSettings();
    settings.clear();
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
}

void PlatformPathsTest::documentsFolderIsTheUsers()
{
    const QString folder = documentsFolder();
    QVERIFY(!folder.isEmpty());
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(QFileInfo(folder).isWritable());
#ifdef Q_OS_WIN
    // The shell's Documents known folder.
    QCOMPARE(folder, knownFolder(FOLDERID_Documents));
#else
    // The XDG documents folder, in the test's home.
    QCOMPARE(folder, QDir::homePath() + QStringLiteral("/Documents"));
#endif
}

void PlatformPathsTest::documentsFolderIsMadeWhenMissing()
{
#ifdef Q_OS_WIN
    QSKIP("Windows makes the Documents known folder itself");
#else
    // A fresh account without a Documents folder yet.
    const QString expected = QDir::homePath() + QStringLiteral("/Documents");
    // This deletes the folder with everything in it, so the home directory must be the test's own.
    // It also succeeds when the folder does not exist, so the test does not depend on which test
    // ran before.
    QVERIFY(QDir(expected).removeRecursively());
    // The call itself has to create the folder: it was removed just above, and the next check
    // looks for it on disk.
    QCOMPARE(documentsFolder(), expected);
    QVERIFY(QFileInfo(expected).isDir());
#endif
}

void PlatformPathsTest::settingsAreReadFromTheSystemsPlace_data()
{
    // The first column holds the keys and values to store; the others hold what load() must return
    // for them. With nothing stored that is an empty address, an empty e-mail and false.
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QUrl>("server");
    QTest::addColumn<QString>("contactEmail");
    QTest::addColumn<bool>("markerShapes");

    QTest::newRow("nothing stored") << QVariantMap{} << QUrl() << QString() << false;
    QTest::newRow("everything stored")
        << QVariantMap{{QStringLiteral("server"), QStringLiteral("https://quorvane.example/up")},
                       {QStringLiteral("contactEmail"), QStringLiteral("games@quorvane.example")},
                       {QStringLiteral("markerShapes"), true}}
        << QUrl(QStringLiteral("https://quorvane.example/up"))
        << QStringLiteral("games@quorvane.example") << true;
}

void PlatformPathsTest::settingsAreReadFromTheSystemsPlace()
{
    QFETCH(QVariantMap, stored);
    {
        // The inner block destroys this object before load() runs, and the QSettings destructor
        // writes out any pending changes.
        QSettings settings = storedSettings();
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            settings.setValue(it.key(), it.value());
    }
    const GameSettings loaded = GameSettings::load();
    // QTEST compares the value with the named column of the current data row.
    QTEST(loaded.server, "server");
    QTEST(loaded.contactEmail, "contactEmail");
    QTEST(loaded.markerShapes, "markerShapes");
}

void PlatformPathsTest::markerShapesAreStoredThere_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void PlatformPathsTest::markerShapesAreStoredThere()
{
    QFETCH(bool, on);
    QVERIFY(GameSettings::storeMarkerShapes(on));
    QCOMPARE(GameSettings::load().markerShapes, on);
    const QSettings settings = storedSettings();
    // The "off" row needs this check: an absent key also reads as false, so comparing the value
    // alone would pass with nothing stored.
    QVERIFY(settings.contains(QStringLiteral("markerShapes")));
    QCOMPARE(settings.value(QStringLiteral("markerShapes")).toBool(), on);
}

void PlatformPathsTest::historyIsInTheApplicationDataFolder()
{
#ifdef Q_OS_WIN
    // The roaming folder is expected here, not the local one.
    const QString appData = knownFolder(FOLDERID_RoamingAppData);
#else
    const QString appData = QDir::homePath() + QStringLiteral("/.local/share");
#endif
    // A failed shell lookup gives an empty string; stopping here reports that instead of a
    // confusing path mismatch.
    QVERIFY(!appData.isEmpty());
    QCOMPARE(SqliteGameHistory::defaultFile(),
             appData + QStringLiteral("/TELMORANS/Quorvane/history.sqlite"));
}

QUORVANE_GUILESS_TEST_MAIN(PlatformPathsTest)
#include "tst_platformpaths.moc"
