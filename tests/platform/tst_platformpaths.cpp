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
    PWSTR path = nullptr;
    QString result;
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
    return QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software\\TELMORANS\\Quorvane"),
                     QSettings::NativeFormat);
#else
    return QSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/TELMORANS/Quorvane.conf"),
                     QSettings::IniFormat);
#endif
}

} // namespace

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
    void choicesAreStoredThere_data();
    void choicesAreStoredThere();
    void historyIsInTheApplicationDataFolder();
};

void PlatformPathsTest::initTestCase()
{
    // As the game names itself in main().
    QCoreApplication::setOrganizationName(QStringLiteral("TELMORANS"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
}

void PlatformPathsTest::init()
{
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
    QVERIFY(QDir(expected).removeRecursively());
    QCOMPARE(documentsFolder(), expected);
    QVERIFY(QFileInfo(expected).isDir());
#endif
}

void PlatformPathsTest::settingsAreReadFromTheSystemsPlace_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QUrl>("server");
    QTest::addColumn<QString>("contactEmail");
    QTest::addColumn<bool>("markerShapes");
    QTest::addColumn<bool>("hardMode");

    QTest::newRow("nothing stored") << QVariantMap{} << QUrl() << QString() << false << false;
    QTest::newRow("everything stored")
        << QVariantMap{{QStringLiteral("server"), QStringLiteral("https://quorvane.example/up")},
                       {QStringLiteral("contactEmail"), QStringLiteral("games@quorvane.example")},
                       {QStringLiteral("markerShapes"), true},
                       {QStringLiteral("hardMode"), true}}
        << QUrl(QStringLiteral("https://quorvane.example/up"))
        << QStringLiteral("games@quorvane.example") << true << true;
}

void PlatformPathsTest::settingsAreReadFromTheSystemsPlace()
{
    QFETCH(QVariantMap, stored);
    {
        QSettings settings = storedSettings();
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            settings.setValue(it.key(), it.value());
    }
    const GameSettings loaded = GameSettings::load();
    QTEST(loaded.server, "server");
    QTEST(loaded.contactEmail, "contactEmail");
    QTEST(loaded.markerShapes, "markerShapes");
    QTEST(loaded.hardMode, "hardMode");
}

void PlatformPathsTest::choicesAreStoredThere_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("on");
    for (const char *key : {"markerShapes", "hardMode"}) {
        QTest::addRow("%s on", key) << QString::fromLatin1(key) << true;
        QTest::addRow("%s off", key) << QString::fromLatin1(key) << false;
    }
}

// The player's choices of the File menu, each under its own key, read back by the next run.
void PlatformPathsTest::choicesAreStoredThere()
{
    QFETCH(QString, key);
    QFETCH(bool, on);
    const bool markerShapes = key == QLatin1String("markerShapes");
    QVERIFY(markerShapes ? GameSettings::storeMarkerShapes(on) : GameSettings::storeHardMode(on));
    const GameSettings loaded = GameSettings::load();
    QCOMPARE(markerShapes ? loaded.markerShapes : loaded.hardMode, on);
    QCOMPARE(markerShapes ? loaded.hardMode : loaded.markerShapes, false);
    const QSettings settings = storedSettings();
    QVERIFY(settings.contains(key));
    QCOMPARE(settings.value(key).toBool(), on);
}

void PlatformPathsTest::historyIsInTheApplicationDataFolder()
{
#ifdef Q_OS_WIN
    const QString appData = knownFolder(FOLDERID_RoamingAppData);
#else
    const QString appData = QDir::homePath() + QStringLiteral("/.local/share");
#endif
    QVERIFY(!appData.isEmpty());
    QCOMPARE(SqliteGameHistory::defaultFile(),
             appData + QStringLiteral("/TELMORANS/Quorvane/history.sqlite"));
}

QUORVANE_GUILESS_TEST_MAIN(PlatformPathsTest)
#include "tst_platformpaths.moc"
