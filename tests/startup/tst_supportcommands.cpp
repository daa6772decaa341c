// tst_supportcommands.cpp: "Help file" and "Check for updates..." as the player meets them,
// with the real client and disk against a server of the test's own on 127.0.0.1.
#include "fakes.h"
#include "loopbackserver.h"
#include "testhome.h"

#include "platform/networkclient.h"
#include "platform/paths.h"
#include "startup/supportcommands.h"
#include "startup/updatecheck.h"

#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTemporaryDir>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

using namespace quorvane;
using quorvane::test::FakeMessageBoxes;
using quorvane::test::LoopbackHttpServer;
using Answer = LoopbackHttpServer::Answer;
using namespace std::chrono_literals;

// Runs checkForUpdates() and openHelp() and judges them by the message boxes, the requests sent,
// the documents opened and the files left behind. services() bundles what one command gets: the
// real disk and client with a server on loopback, or fakes where a test needs a failure or must
// prove that nothing was asked. The commands are called directly and have finished when they
// return, so results are compared straight afterwards. Server, message boxes and documents folder
// are shared by all tests, which is why init() clears them before each row.
Q_DECLARE_METATYPE(LoopbackHttpServer::Answer)

namespace {

const QString kUpdateTitle = QStringLiteral("TELMORANS : Update");
// Differs from the title for "no updates" by the trailing " - ", so the two cannot be swapped
// unnoticed.
const QString kNewerTitle = QStringLiteral("TELMORANS : Update - ");
const QString kNoUpdates = QStringLiteral("No updates available.");
const QString kUpdates =
    QStringLiteral("updates available. Send email for the link to download Updates");
const QString kMaker = QStringLiteral("TELMORANS");
const QString kServerDown = QStringLiteral("Server down check later.");

// overrideCursor() is null while no override is set, so that is tested before the shape. Another
// override cursor does not count as the hourglass.
bool hourglassShown()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

} // namespace

class SupportCommandsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<LoopbackHttpServer> m_server;
    // A new folder for every row, so a help document made in one test is not found in the next.
    std::unique_ptr<QTemporaryDir> m_install;
    QString m_startDir;
    // Receives the messages instead of the screen. Its whileShown callback lets a test look at the
    // cursor at the moment a message is up.
    FakeMessageBoxes m_messages;
    DiskFileStore m_files;
    // The client as the game has it, with a short timeout so a silent server costs little.
    NetworkFetcher m_http{1500ms};

    // Services gets plain pointers, so the stores and fakes passed in must outlive the command;
    // the tests keep them as members or locals around the call. A test passes null for what its
    // command does not use. The server must already be listening, because its address becomes the
    // configured one.
    Services services(FileStore *files, HttpFetcher *http, Connectivity *connectivity,
                      DocumentOpener *opener = nullptr)
    {
        Services s;
        s.files = files;
        s.messages = &m_messages;
        s.http = http;
        s.connectivity = connectivity;
        s.opener = opener;
        s.paths = GamePaths{documentsFolder(), m_install->path(), {}};
        s.settings.server = m_server->url(QStringLiteral("/"));
        return s;
    }

    // Built from the same documents folder as in services(), so the tests look for the downloaded
    // copy where the command puts it.
    static QString updateCopy() { return GamePaths{documentsFolder(), {}, {}}.updateCopy(); }

    // The count is compared first, and a mismatch returns, so at(0) is not reached on an empty
    // list. A failure leaves only this helper; the calling test continues.
    void verifyOneMessage(const QString &title, const QString &text)
    {
        QCOMPARE(m_messages.shown.size(), 1);
        QCOMPARE(m_messages.shown.at(0).icon, MessageBoxes::Icon::Information);
        QCOMPARE(m_messages.shown.at(0).buttons, MessageBoxes::Buttons::Ok);
        QCOMPARE(m_messages.shown.at(0).title, title);
        QCOMPARE(m_messages.shown.at(0).text, text);
    }

private slots:
    // Runs once, before any row data is built, which matters because the redirect rows ask the
    // server for its address and port.
    void initTestCase()
    {
        QVERIFY(!documentsFolder().isEmpty());
        m_server = std::make_unique<LoopbackHttpServer>();
        QVERIFY(m_server->listen());
        m_startDir = QDir::currentPath();
    }

    void init()
    {
        QVERIFY(m_server->reset());
        // Besides the old messages this drops the old whileShown callback, which refers to local
        // variables of a test that has ended.
        m_messages = FakeMessageBoxes();
        m_install = std::make_unique<QTemporaryDir>();
        QVERIFY(m_install->isValid());
        // The documents folder is not renewed like the install folder, so a copy left by an
        // earlier row, such as the one that cannot be deleted, is removed here.
        QFile::remove(updateCopy());
    }

    void cleanup()
    {
        // Whatever happened, no path of a command may leave the hourglass up.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        // A successful openHelp() makes the install folder the current one. It is left again
        // before init() replaces that folder, since some systems do not delete a current
        // directory.
        QDir::setCurrent(m_startDir);
    }

    void updateCheck_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("title"); // empty: no message at all
        QTest::addColumn<QString>("text");
        const QString moved = QStringLiteral("/moved");
        QTest::newRow("212") << Answer::ok("212") << kUpdateTitle << kNoUpdates;
        QTest::newRow("213") << Answer::ok("213") << kNewerTitle << kUpdates;
        QTest::newRow("22") << Answer::ok("22") << kNewerTitle << kUpdates;
        QTest::newRow("3") << Answer::ok("3") << kNewerTitle << kUpdates;
        QTest::newRow("1000") << Answer::ok("1000") << kUpdateTitle << kNoUpdates;
        QTest::newRow("empty") << Answer::ok({}) << kUpdateTitle << kNoUpdates;
        QTest::newRow("CR LF and more lines")
            << Answer::ok("212\r\n999\r\n213") << kUpdateTitle << kNoUpdates;
        QTest::newRow("404") << Answer::error(404) << QString() << QString();
        QTest::newRow("over the cap")
            << Answer::ok("213\r\n" + QByteArray(kVersionFileMaxBytes, '9')) << QString()
            << QString();
        QTest::newRow("never answers") << Answer::silent() << QString() << QString();
        QTest::newRow("redirect on loopback")
            << Answer::redirect(m_server->url(moved)) << kNewerTitle << kUpdates;
        QTest::newRow("redirect to plain http elsewhere")
            << Answer::redirect(
                   QUrl(QStringLiteral("http://localhost:%1/moved").arg(m_server->port())))
            << QString() << QString();
        // The maker's server is one host: another is not asked, whatever it would say.
        QTest::newRow("redirect to https elsewhere")
            << Answer::redirect(
                   QUrl(QStringLiteral("https://localhost:%1/moved").arg(m_server->port())))
            << QString() << QString();
        // Compressed "213" read as it came would be a wrong "No updates available.".
        Answer compressed = Answer::ok(QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03"
                                                  "\x33\x32\x34\x06\x00\x48\x8e\x23\xa1"
                                                  "\x03\x00\x00\x00",
                                                  23));
        compressed.headers.append({"Content-Encoding", QByteArray("gzip")});
        QTest::newRow("compressed answer") << compressed << kMaker << kServerDown;
        QTest::newRow("endless header")
            << Answer::endless("HTTP/1.1 200 OK\r\nX-Endless: ", QByteArray(64 * 1024, 'a'))
            << QString() << QString();
    }
    void updateCheck()
    {
        QFETCH(Answer, answer);
        QFETCH(QString, title);
        QFETCH(QString, text);
        const QString path = QLatin1String(kVersionFilePath);
        m_server->answer(path, answer);
        m_server->answer(QStringLiteral("/moved"), Answer::ok("213"));
        bool hourglassDuringRequest = false;
        m_server->onRequest = [&](const LoopbackHttpServer::Request &) {
            hourglassDuringRequest = hourglassShown();
        };
        bool pointerWhileShown = true;
        m_messages.whileShown = [&] { pointerWhileShown = QGuiApplication::overrideCursor(); };

        SystemConnectivity connectivity(m_server->url(QStringLiteral("/")));
        QElapsedTimer clock;
        clock.start();
        checkForUpdates(nullptr, services(&m_files, &m_http, &connectivity));

        QVERIFY(clock.elapsed() < 10000);
        QVERIFY(!m_server->requests.isEmpty());
        QCOMPARE(m_server->requests.at(0).target, path.toLatin1());
        QVERIFY(hourglassDuringRequest);
        for (const auto &request : std::as_const(m_server->requests))
            QVERIFY(request.target.startsWith(path.toLatin1()) || request.target == "/moved");
        if (title.isEmpty()) {
            QVERIFY(m_messages.shown.isEmpty());
        } else {
            verifyOneMessage(title, text);
            QVERIFY(!pointerWhileShown);
        }
        QVERIFY(!QFileInfo::exists(updateCopy()));
    }

    // Without a usable server the check asks nobody and says nothing.
    void noUsableServer_data()
    {
        QTest::addColumn<QString>("server");
        QTest::newRow("not configured") << QString();
        QTest::newRow("plain http elsewhere") << QStringLiteral("http://games.example.org");
        QTest::newRow("file") << QStringLiteral("file:///srv/www");
    }
    // Plain http is accepted for the loopback server in updateCheck(), but not for another host.
    // The fake fetcher records requests, so the empty list proves that the address is rejected
    // before anything is sent.
    void noUsableServer()
    {
        QFETCH(QString, server);
        test::FakeFetcher http;
        test::FakeConnectivity connectivity;
        Services s = services(&m_files, &http, &connectivity);
        s.settings.server = QUrl(server, QUrl::StrictMode);
        checkForUpdates(nullptr, s);
        QVERIFY(http.requested.isEmpty());
        QVERIFY(m_messages.shown.isEmpty());
        QVERIFY(!QFileInfo::exists(updateCopy()));
    }

    // Unlike an unusable server, a missing connection is reported. It is found out before the
    // fetch, so no request is made.
    void notConnected()
    {
        test::FakeFetcher http;
        test::FakeConnectivity connectivity;
        connectivity.online = false;
        bool pointerWhileShown = true;
        m_messages.whileShown = [&] { pointerWhileShown = QGuiApplication::overrideCursor(); };
        checkForUpdates(nullptr, services(&m_files, &http, &connectivity));
        verifyOneMessage(QStringLiteral("TELMORANS : Internet connection required"),
                         QStringLiteral("Active Internet connection is required."));
        QVERIFY(!pointerWhileShown);
        QVERIFY(http.requested.isEmpty());
    }

    // A downloaded copy that cannot be read or deleted: the server is blamed, once.
    void unusableCopy_data()
    {
        QTest::addColumn<bool>("readFails");
        QTest::newRow("read fails") << true;
        QTest::newRow("delete fails") << false;
    }
    void unusableCopy()
    {
        QFETCH(bool, readFails);
        // The choice below yields one of the two sets itself, not a copy, so the insert reaches
        // the store that is passed on.
        test::FlakyFileStore files;
        (readFails ? files.failRead : files.failRemove).insert(updateCopy());
        test::FakeFetcher http;
        // This body would normally announce an update. Getting the server message instead, also
        // when only the delete fails, shows that the copy must be read and removed before the
        // version is reported.
        http.body = "213";
        test::FakeConnectivity connectivity;
        checkForUpdates(nullptr, services(&files, &http, &connectivity));
        verifyOneMessage(kMaker, kServerDown);
        // One request: a failure on the local disk does not start a second download.
        QCOMPARE(http.requested.size(), 1);
    }

    // Something planted where the copy goes is neither written through nor removed: the link,
    // the file it names (or the lack of one) and a folder stay as they were, and the player
    // is told why there is no answer.
    void somethingInTheCopysPlace_data()
    {
        QTest::addColumn<QString>("planted"); // "link", "dangling link" or "folder"
        QTest::newRow("link to a file elsewhere") << QStringLiteral("link");
        QTest::newRow("link to nothing yet") << QStringLiteral("dangling link");
        QTest::newRow("folder") << QStringLiteral("folder");
    }
    void somethingInTheCopysPlace()
    {
        QFETCH(QString, planted);
#ifdef Q_OS_WIN
        if (planted.contains(QLatin1String("link")))
            QSKIP("symbolic links need a privilege the tests do not have");
#endif
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString outside = elsewhere.filePath(QStringLiteral("passwd"));
        const QByteArray outsideContent = "root:x:0:0:root:/root:/bin/sh\n";
        if (planted == QLatin1String("link")) {
            QFile file(outside);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(outsideContent);
        }
        if (planted == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(updateCopy()));
        else
            QVERIFY(QFile::link(outside, updateCopy()));
        const auto cleanUp = qScopeGuard([] {
            QFile::remove(updateCopy());
            QDir().rmdir(updateCopy());
        });
        m_server->answer(QLatin1String(kVersionFilePath), Answer::ok("server:x:0:0"));

        SystemConnectivity connectivity(m_server->url(QStringLiteral("/")));
        checkForUpdates(nullptr, services(&m_files, &m_http, &connectivity));

        verifyOneMessage(
            kUpdateTitle,
            QStringLiteral("The update check could not save its download, because \"%1\" is a "
                           "link, a folder or something else that is not a plain file. It was "
                           "left as it is.")
                .arg(QDir::toNativeSeparators(updateCopy())));
        const QFileInfo copy(updateCopy());
        if (planted == QLatin1String("folder")) {
            QVERIFY(copy.isDir());
        } else {
            QVERIFY(copy.isSymLink());
            QCOMPARE(copy.symLinkTarget(), outside);
        }
        if (planted == QLatin1String("link")) {
            QFile file(outside);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), outsideContent);
        } else {
            QVERIFY(!QFileInfo::exists(outside));
        }
    }

    // A plain file already there is a copy an earlier check could not read: it is replaced by
    // a new file, never written to, so that another name for it (a hard link) keeps its
    // content.
    void earlierCopyIsReplaced_data()
    {
        QTest::addColumn<bool>("hardLink");
        QTest::newRow("read-only earlier copy") << false;
#ifndef Q_OS_WIN
        QTest::newRow("hard link to a file elsewhere") << true;
#endif
    }
    void earlierCopyIsReplaced()
    {
        QFETCH(bool, hardLink);
        QTemporaryDir elsewhere(documentsFolder() + QStringLiteral("/elsewhere-XXXXXX"));
        QVERIFY(elsewhere.isValid());
        const QString other = elsewhere.filePath(QStringLiteral("other"));
        {
            QFile file(hardLink ? other : updateCopy());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("999");
        }
#ifndef Q_OS_WIN
        if (hardLink)
            QCOMPARE(::link(QFile::encodeName(other).constData(),
                            QFile::encodeName(updateCopy()).constData()),
                     0);
#endif
        if (!hardLink)
            QVERIFY(QFile::setPermissions(updateCopy(), QFileDevice::ReadOwner));
        m_server->answer(QLatin1String(kVersionFilePath), Answer::ok("212"));

        SystemConnectivity connectivity(m_server->url(QStringLiteral("/")));
        checkForUpdates(nullptr, services(&m_files, &m_http, &connectivity));

        verifyOneMessage(kUpdateTitle, kNoUpdates);
        QVERIFY(!QFileInfo::exists(updateCopy()));
        if (hardLink) {
            QFile file(other);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("999"));
        }
    }

    void helpOpensTheDocument_data()
    {
        QTest::addColumn<bool>("viewerStarts");
        QTest::newRow("viewer starts") << true;
        // Nothing on the desktop opens it (no PDF viewer, no launcher): a box says where it is.
        QTest::newRow("nothing opens it") << false;
    }
    void helpOpensTheDocument()
    {
        QFETCH(bool, viewerStarts);
        const QString document = m_install->filePath(QStringLiteral("HlpQuorvane.pdf"));
        QFile file(document);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        test::FakeOpener opener;
        opener.result = viewerStarts;

        openHelp(nullptr, services(&m_files, &m_http, nullptr, &opener));
        QCOMPARE(opener.opened, QStringList{QFileInfo(document).absoluteFilePath()});
        QVERIFY(QFileInfo(opener.opened.at(0)).isAbsolute());
        if (viewerStarts) {
            QVERIFY(m_messages.shown.isEmpty());
        } else {
            verifyOneMessage(QStringLiteral("TELMORANS : Help"),
                             QStringLiteral("The help file cannot be opened: the system has no "
                                            "program to show it (a PDF viewer).\n\nThe help "
                                            "file is:\n") +
                                 QDir::toNativeSeparators(QFileInfo(document).absoluteFilePath()));
        }
        QCOMPARE(QFileInfo(QDir::currentPath()).canonicalFilePath(),
                 QFileInfo(m_install->path()).canonicalFilePath());
    }

    // The language is tried first, then English, and no third choice is made. French with only the
    // German document therefore ends in the message, and so does English when just the German one
    // is there.
    void helpInThePlayersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("documents");
        QTest::addColumn<QString>("opened"); // none: the missing help's message
        const QString english = QStringLiteral("HlpQuorvane.pdf");
        const QString german = QStringLiteral("HlpQuorvane_de.pdf");
        QTest::newRow("German") << QStringLiteral("de") << QStringList{english, german} << german;
        QTest::newRow("German, English only")
            << QStringLiteral("de") << QStringList{english} << english;
        QTest::newRow("English") << QString() << QStringList{english, german} << english;
        QTest::newRow("English missing, German there")
            << QString() << QStringList{german} << QString();
        QTest::newRow("French, German only")
            << QStringLiteral("fr") << QStringList{german} << QString();
    }
    // The document in the game's language, else the English one.
    void helpInThePlayersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, documents);
        QFETCH(QString, opened);
        for (const QString &name : documents) {
            QFile file(m_install->filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        test::FakeOpener opener;
        Services s = services(&m_files, &m_http, nullptr, &opener);
        // Set after services(), which leaves the language empty; empty means the English document
        // without a suffix.
        s.paths.language = language;

        openHelp(nullptr, s);
        if (opened.isEmpty()) {
            verifyOneMessage(kMaker,
                             QStringLiteral("Help file does not exisit, contact TELMORANS"));
            QVERIFY(opener.opened.isEmpty());
        } else {
            QCOMPARE(opener.opened,
                     QStringList{QFileInfo(m_install->filePath(opened)).absoluteFilePath()});
        }
    }

    void helpMissing_data()
    {
        QTest::addColumn<bool>("folderInItsPlace");
        QTest::newRow("missing") << false;
        QTest::newRow("a folder in its place") << true;
    }
    // A folder with the document's name exists as a path but is no file, so it must lead to the
    // same message and not to the viewer.
    void helpMissing()
    {
        QFETCH(bool, folderInItsPlace);
        if (folderInItsPlace)
            QVERIFY(QDir(m_install->path()).mkdir(QStringLiteral("HlpQuorvane.pdf")));
        test::FakeOpener opener;
        const QString before = QDir::currentPath();

        openHelp(nullptr, services(&m_files, &m_http, nullptr, &opener));
        verifyOneMessage(kMaker, QStringLiteral("Help file does not exisit, contact TELMORANS"));
        QVERIFY(opener.opened.isEmpty());
        // The current folder is changed only when there is a document to open.
        QCOMPARE(QDir::currentPath(), before);
    }
};

// The override cursor belongs to QGuiApplication, so these tests use the main with a GUI.
QUORVANE_TEST_MAIN(SupportCommandsTest)
#include "tst_supportcommands.moc"
