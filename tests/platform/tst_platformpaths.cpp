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
#else
#include <pwd.h>
#include <unistd.h>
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
    void storingAChoiceKeepsTheOtherSettings();
    void linkedSettingsFileIsRefused();
    void homeFromThePasswordDatabase_data();
    void homeFromThePasswordDatabase();
    void noDocumentsFolderIsMadeOutsideTheHome();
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

void PlatformPathsTest::storingAChoiceKeepsTheOtherSettings()
{
    {
        QSettings settings = storedSettings();
        settings.setValue(QStringLiteral("server"), QStringLiteral("https://quorvane.example/up"));
        settings.setValue(QStringLiteral("contactEmail"), QStringLiteral("games@quorvane.example"));
        settings.setValue(QStringLiteral("Other/key with spaces"), QStringLiteral("a=b; c"));
    }
    QVERIFY(GameSettings::storeHardMode(true));
    QVERIFY(GameSettings::storeMarkerShapes(true));
    const GameSettings loaded = GameSettings::load();
    QCOMPARE(loaded.server, QUrl(QStringLiteral("https://quorvane.example/up")));
    QCOMPARE(loaded.contactEmail, QStringLiteral("games@quorvane.example"));
    QVERIFY(loaded.hardMode && loaded.markerShapes);
    QCOMPARE(storedSettings().value(QStringLiteral("Other/key with spaces")).toString(),
             QStringLiteral("a=b; c"));
#ifndef Q_OS_WIN
    // What a fallback file (the organisation's, beside the game's) sets is read through it,
    // never copied into the game's own file.
    {
        QSettings organisation(
            QFileInfo(settingsFile()).dir().filePath(QStringLiteral("../TELMORANS.conf")),
            QSettings::IniFormat);
        organisation.setValue(QStringLiteral("fromTheOrganisation"), true);
    }
    QVERIFY(QSettings(QStringLiteral("TELMORANS"), QStringLiteral("Quorvane"))
                .value(QStringLiteral("fromTheOrganisation"))
                .toBool());
    QVERIFY(GameSettings::storeHardMode(false));
    QVERIFY(!storedSettings().contains(QStringLiteral("fromTheOrganisation")));
    QFile::remove(QFileInfo(settingsFile()).dir().filePath(QStringLiteral("../TELMORANS.conf")));
    // Nothing of the staged copies is left beside the file.
    QCOMPARE(QFileInfo(settingsFile()).dir().entryList(QDir::Files | QDir::Hidden),
             QStringList(QStringLiteral("Quorvane.conf")));
#endif
}

// A link planted in place of the settings file is not written through, nor replaced: the
// player is told (by the window) and both stay as they are.
void PlatformPathsTest::linkedSettingsFileIsRefused()
{
#ifdef Q_OS_WIN
    QSKIP("the settings are in the registry");
#else
    QTemporaryDir outside;
    const QString named = outside.filePath(QStringLiteral("passwd"));
    {
        QFile file(named);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("root:x:0:0:root:/root:/bin/sh\n");
    }
    const QString file = settingsFile();
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QFile::remove(file);
    QVERIFY(QFile::link(named, file));
    const WriteResult result = GameSettings::storeHardMode(true);
    QCOMPARE(result.fault, WriteFault::Link);
    QVERIFY(QFileInfo(file).isSymLink());
    QFile read(named);
    QVERIFY(read.open(QIODevice::ReadOnly));
    QCOMPARE(read.readAll(), QByteArray("root:x:0:0:root:/root:/bin/sh\n"));
    QCOMPARE(QDir(outside.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    QVERIFY(QFile::remove(file));
#endif
}

void PlatformPathsTest::homeFromThePasswordDatabase_data()
{
    QTest::addColumn<QByteArray>("home"); // "<unset>": no HOME at all
    QTest::newRow("unset") << QByteArray("<unset>");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("relative") << QByteArray("Documents/..");
}

// Without a usable HOME the game takes the home of the account it runs as; it never goes on
// with the root of the file system as its home. Only the variable is looked at here: the real
// home is never touched by a test.
void PlatformPathsTest::homeFromThePasswordDatabase()
{
#ifdef Q_OS_WIN
    QSKIP("Windows knows the user's folders without HOME");
#else
    QFETCH(QByteArray, home);
    const QByteArray testHome = qgetenv("HOME");
    if (home == "<unset>")
        qunsetenv("HOME");
    else
        qputenv("HOME", home);
    settleHomeFolder();
    const QByteArray settled = qgetenv("HOME");
    qputenv("HOME", testHome);
    const passwd *entry = getpwuid(geteuid());
    QVERIFY(entry && entry->pw_dir);
    QCOMPARE(settled, QByteArray(entry->pw_dir));
    QVERIFY(settled.startsWith('/'));

    // A usable HOME is left as it is.
    settleHomeFolder();
    QCOMPARE(qgetenv("HOME"), testHome);
#endif
}

// The documents folder that the desktop names outside the home folder is not made.
void PlatformPathsTest::noDocumentsFolderIsMadeOutsideTheHome()
{
#ifdef Q_OS_WIN
    QSKIP("Windows makes the Documents known folder itself");
#else
    QTemporaryDir outside;
    const QString elsewhere = outside.filePath(QStringLiteral("Documents"));
    const QString userDirs =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        QStringLiteral("/user-dirs.dirs");
    {
        QFile file(userDirs);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(elsewhere) + "\"\n");
    }
    const QString found = documentsFolder();
    QVERIFY(QFile::remove(userDirs));
    QCOMPARE(found, QString());
    QVERIFY(!QFileInfo::exists(elsewhere));
    // Once it is there (the player made it), it is used.
    QVERIFY(QDir().mkdir(elsewhere));
    {
        QFile file(userDirs);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(elsewhere) + "\"\n");
    }
    const QString existing = documentsFolder();
    QVERIFY(QFile::remove(userDirs));
    QCOMPARE(existing, elsewhere);
#endif
}

QUORVANE_GUILESS_TEST_MAIN(PlatformPathsTest)
#include "tst_platformpaths.moc"
