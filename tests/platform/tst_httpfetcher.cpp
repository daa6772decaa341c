// tst_httpfetcher.cpp: the HTTP client against a server of the test's own on 127.0.0.1.
#include "buildpaths.h"
#include "loopbackserver.h"
#include "testhome.h"

#include "platform/networkclient.h"
#include "platform/networkmodule.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>
#include <QSslConfiguration>
#include <QSslSocket>

using namespace quorvane;
using quorvane::test::LoopbackHttpServer;
using Answer = LoopbackHttpServer::Answer;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(LoopbackHttpServer::Answer)
Q_DECLARE_METATYPE(quorvane::HttpFetcher::Download::Status)

namespace {

// The time allowed to a download that ends on its own, well or badly: one that no load on the
// machine reaches (under Wine, with the other tests and a build beside it, one request can take
// seconds, and a limit of a few seconds made a download that should succeed fail). A download
// that fails by the answer it gets, or by a short time limit of its own, must end long before
// it: within half of it.
constexpr std::chrono::milliseconds kPatient = 120s;
constexpr qint64 kLongBeforeMs = kPatient.count() / 2;
constexpr int kPatientMs = static_cast<int>(kPatient.count());

NetworkFetcher::Limits patient(qint64 maxBytes = NetworkFetcher::Limits{}.maxBytes)
{
    return {kPatient, maxBytes};
}

} // namespace

class HttpFetcherTest : public QObject
{
    Q_OBJECT

    // What a failed download must not have touched.
    static constexpr char kOldContent[] = "old content";

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LoopbackHttpServer> m_server;

    QString target() const { return m_dir->filePath(QStringLiteral("download.bin")); }

    static QByteArray contentOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeOldTarget() const
    {
        QFile file(target());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kOldContent);
    }

    // The target and nothing else: no temporary file of an abandoned download stays behind.
    void verifyOnlyTargetInFolder() const
    {
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("download.bin")});
    }

private slots:
    // One server for the whole run: the data tables need its port before any test starts.
    void initTestCase()
    {
        m_server = std::make_unique<LoopbackHttpServer>();
        QVERIFY(m_server->listen());
    }

    void init()
    {
        QVERIFY(m_server->reset());
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void cleanup() { m_dir.reset(); }

    void replacesTheTargetWithTheWholeBody()
    {
        writeOldTarget();
        static const char raw[] = "line one\r\n\0\xff binary\nend";
        const QByteArray body(raw, sizeof raw - 1);
        m_server->answer(QStringLiteral("/file"), Answer::ok(body));

        NetworkFetcher fetcher;
        QVERIFY(fetcher.fetchToFile(m_server->url(QStringLiteral("/file")), target(), patient()));
        QCOMPARE(contentOf(target()), body);
        QCOMPARE(m_server->requests.size(), 1);
        QCOMPARE(m_server->requests.at(0).method, QByteArray("GET"));
        verifyOnlyTargetInFolder();
    }

#ifndef Q_OS_WIN
    // What the server sends never goes through a link planted where the file goes: the link
    // itself is replaced, and what it named keeps its content.
    void linkAtTheTargetIsReplacedNotFollowed()
    {
        QTemporaryDir outside;
        const QString named = outside.filePath(QStringLiteral("named"));
        {
            QFile file(named);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kept");
        }
        QVERIFY(QFile::link(named, target()));
        m_server->answer(QStringLiteral("/file"), Answer::ok("from the server"));
        NetworkFetcher fetcher;
        QVERIFY(fetcher.fetchToFile(m_server->url(QStringLiteral("/file")), target(), patient()));
        QVERIFY(!QFileInfo(target()).isSymLink());
        QCOMPARE(contentOf(target()), QByteArray("from the server"));
        QCOMPARE(contentOf(named), QByteArray("kept"));
    }
#endif

    void emptyBodyIsAnEmptyFile()
    {
        writeOldTarget();
        m_server->answer(QStringLiteral("/file"), Answer::ok({}));
        NetworkFetcher fetcher;
        QVERIFY(fetcher.fetchToFile(m_server->url(QStringLiteral("/file")), target(), patient()));
        QCOMPARE(contentOf(target()), QByteArray());
    }

    void bodyExactlyAtTheCapIsAccepted()
    {
        const QByteArray body(4096, 'v');
        m_server->answer(QStringLiteral("/file"), Answer::ok(body));
        NetworkFetcher fetcher;
        QVERIFY(
            fetcher.fetchToFile(m_server->url(QStringLiteral("/file")), target(), patient(4096)));
        QCOMPARE(contentOf(target()), body);
    }

    // A chain /hop0 -> /hop1 -> ... -> /hopN whose last link has the body: followed up to
    // kMaxRedirects links; a longer one is given up without asking for the rest.
    void followsRedirects_data()
    {
        QTest::addColumn<int>("hops");
        QTest::addColumn<bool>("relative"); // a Location without scheme and host
        const int most = NetworkFetcher::kMaxRedirects;
        QTest::newRow("one") << 1 << false;
        QTest::newRow("one, relative location") << 1 << true;
        QTest::newRow("as many as allowed") << most << false;
        QTest::newRow("one more than allowed") << most + 1 << false;
    }
    void followsRedirects()
    {
        QFETCH(int, hops);
        QFETCH(bool, relative);
        writeOldTarget();
        const auto hop = [](int i) { return QStringLiteral("/hop%1").arg(i); };
        for (int i = 0; i < hops; ++i)
            m_server->answer(
                hop(i), Answer::redirect(relative ? QUrl(hop(i + 1)) : m_server->url(hop(i + 1))));
        m_server->answer(hop(hops), Answer::ok("moved here"));

        NetworkFetcher fetcher;
        const bool followed = hops <= NetworkFetcher::kMaxRedirects;
        QCOMPARE(fetcher.fetchToFile(m_server->url(hop(0)), target(), patient()), followed);
        QCOMPARE(contentOf(target()),
                 followed ? QByteArray("moved here") : QByteArray(kOldContent));
        QSet<QByteArray> asked;
        for (const auto &request : std::as_const(m_server->requests))
            asked.insert(request.target);
        for (int i = 0; i < hops; ++i)
            QVERIFY2(asked.contains(hop(i).toLatin1()), qPrintable(hop(i)));
        QCOMPARE(asked.contains(hop(hops).toLatin1()), followed);
        verifyOnlyTargetInFolder();
    }

    // Every way a download can go wrong: false, long before a patient time limit, and the old
    // file kept. All but two fail by the answer; those two by a short time limit of their own.
    void failureKeepsTheOldFile_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("timeoutMs");
        const QUrl here = m_server->url(QStringLiteral("/file"));
        QTest::newRow("404") << Answer::error(404) << kPatientMs;
        QTest::newRow("500") << Answer::error(500) << kPatientMs;
        QTest::newRow("body over the cap") << Answer::ok(QByteArray(4097, 'x')) << kPatientMs;
        QTest::newRow("endless body without a length")
            << Answer::raw({}, Answer::Kind::Flood) << kPatientMs;
        // Refused as soon as the length is announced, not when the rest fails to come.
        QTest::newRow("announced length over the cap")
            << Answer::raw("HTTP/1.1 200 OK\r\nContent-Length: 100000000\r\n\r\nabc") << kPatientMs;
        QTest::newRow("body cut short")
            << Answer::raw("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nabc",
                           Answer::Kind::RawClose)
            << kPatientMs;
        QTest::newRow("hangs up without an answer")
            << Answer::raw({}, Answer::Kind::RawClose) << kPatientMs;
        QTest::newRow("garbage instead of HTTP")
            << Answer::raw("SSH-2.0-OpenSSH\r\n", Answer::Kind::RawClose) << kPatientMs;
        QTest::newRow("never answers") << Answer::silent() << 300;
        // A byte now and then keeps a transfer timeout from ever firing; the deadline does.
        QTest::newRow("trickles forever") << Answer::raw("x", Answer::Kind::Trickle) << 600;
        QTest::newRow("redirects to itself") << Answer::redirect(here) << kPatientMs;
        QTest::newRow("redirect to plain http by name")
            << Answer::redirect(
                   QUrl(QStringLiteral("http://localhost:%1/file2").arg(m_server->port())))
            << kPatientMs;
        // Only back to the same host and port: another name for this machine, another of its
        // addresses or another port are other servers.
        QTest::newRow("redirect to https by another name")
            << Answer::redirect(
                   QUrl(QStringLiteral("https://localhost:%1/file2").arg(m_server->port())))
            << kPatientMs;
        QTest::newRow("redirect to another host, scheme left out")
            << Answer::redirect(QUrl(QStringLiteral("//localhost:%1/file2").arg(m_server->port())))
            << kPatientMs;
        QTest::newRow("redirect to another loopback address")
            << Answer::redirect(
                   QUrl(QStringLiteral("http://127.0.0.2:%1/file2").arg(m_server->port())))
            << kPatientMs;
        QTest::newRow("redirect to another port")
            << Answer::redirect(
                   QUrl(QStringLiteral("http://127.0.0.1:%1/file2")
                            .arg(m_server->port() == 65535 ? 1 : m_server->port() + 1)))
            << kPatientMs;
        QTest::newRow("compressed body") << [] {
            Answer gzip = Answer::ok("\x1f\x8b\x08\x00compressed");
            gzip.headers.append({"Content-Encoding", QByteArray("gzip")});
            return gzip;
        }() << kPatientMs;
    }
    void failureKeepsTheOldFile()
    {
        QFETCH(Answer, answer);
        QFETCH(int, timeoutMs);
        writeOldTarget();
        m_server->answer(QStringLiteral("/file"), answer);
        m_server->answer(QStringLiteral("/file2"), Answer::ok("followed"));

        NetworkFetcher fetcher;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!fetcher.fetchToFile(m_server->url(QStringLiteral("/file")), target(),
                                     {std::chrono::milliseconds(timeoutMs), 4096}));
        QVERIFY2(clock.elapsed() < kLongBeforeMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(contentOf(target()), QByteArray(kOldContent));
        verifyOnlyTargetInFolder();
        // Qt may send a request once more on a fresh connection when the server hangs up after
        // answering; a redirect loop still ends after a handful of requests, not Qt's fifty.
        QVERIFY2(m_server->requests.size() <= 2 * (1 + NetworkFetcher::kMaxRedirects),
                 qPrintable(QString::number(m_server->requests.size())));
        for (const auto &request : std::as_const(m_server->requests))
            QVERIFY(!request.target.startsWith("/file2"));
    }

    // A server that never ends its head, fast or slowly: the fetch fails at the head's limit or
    // at the deadline, long before a patient limit, and the client itself closes the
    // connection. What the server could hand to the system meanwhile stays far below what it
    // would have sent to a client that went on reading (the system's buffers take some).
    void endlessHeadIsCutOff_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("timeoutMs");
        const QByteArray status = "HTTP/1.1 200 OK\r\n";
        QTest::newRow("one header line, 64 KiB at a time")
            << Answer::endless(status + "X-Endless: ", QByteArray(64 * 1024, 'a')) << kPatientMs;
        QTest::newRow("header lines of 8000 bytes")
            << Answer::endless(status, "X-Line: " + QByteArray(8000, 'b') + "\r\n") << kPatientMs;
        QTest::newRow("short header lines")
            << Answer::endless(status, "X-Short: 1\r\n") << kPatientMs;
        QTest::newRow("a status line without end")
            << Answer::endless("HTTP/1.1 200 ", QByteArray(4096, 'c')) << kPatientMs;
        QTest::newRow("interim answers without end")
            << Answer::endless({}, "HTTP/1.1 100 Continue\r\n\r\n") << kPatientMs;
        // Far from any size limit: only the deadline ends it.
        Answer slow = Answer::endless(status + "X-Slow: ", "s", Answer::Kind::RawTrickle);
        slow.trickleMs = 20;
        slow.maxChunks = 1000;
        QTest::newRow("one header line, a byte now and then") << slow << 600;
    }
    void endlessHeadIsCutOff()
    {
        QFETCH(Answer, answer);
        QFETCH(int, timeoutMs);
        writeOldTarget();
        m_server->answer(QStringLiteral("/file"), answer);

        NetworkFetcher fetcher;
        QElapsedTimer clock;
        clock.start();
        const auto download = fetcher.fetch(m_server->url(QStringLiteral("/file")),
                                            {std::chrono::milliseconds(timeoutMs), 4096});
        QVERIFY2(clock.elapsed() < kLongBeforeMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(download.status, HttpFetcher::Download::Status::Failed);
        QVERIFY(download.body.isEmpty());
        // The client closed before returning; the server notices at once, or nearly.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->closedByClient, 1, 30000);
        QCOMPARE(m_server->requests.size(), 1);
        QVERIFY2(m_server->bytesSent < LoopbackHttpServer::kMaxFloodBytes / 4,
                 qPrintable(QString::number(m_server->bytesSent)));
    }

    // Asked for as stored, a body sent compressed is refused, and said to be so; the same body
    // declared as stored is taken.
    void encodedBodyIsRefused_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<HttpFetcher::Download::Status>("status");
        using Status = HttpFetcher::Download::Status;
        const auto encoded = [](QByteArray coding) {
            Answer answer = Answer::ok("\x1f\x8b\x08\x00 213");
            answer.headers.append({"Content-Encoding", std::move(coding)});
            return answer;
        };
        QTest::newRow("gzip") << encoded("gzip") << Status::Encoded;
        QTest::newRow("x-gzip in capitals") << encoded("X-GZIP") << Status::Encoded;
        QTest::newRow("identity, then deflate") << encoded("identity, deflate") << Status::Encoded;
        QTest::newRow("gzip under chunked")
            << Answer::raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n"
                           "5\r\n\x1f\x8b\x08\x00 \r\n0\r\n\r\n",
                           Answer::Kind::RawClose)
            << Status::Encoded;
        QTest::newRow("identity") << encoded("identity") << Status::Fetched;
    }
    void encodedBodyIsRefused()
    {
        QFETCH(Answer, answer);
        QFETCH(HttpFetcher::Download::Status, status);
        m_server->answer(QStringLiteral("/file"), answer);
        NetworkFetcher fetcher;
        const auto download = fetcher.fetch(m_server->url(QStringLiteral("/file")), patient(4096));
        QCOMPARE(download.status, status);
        QCOMPARE(download.body,
                 download.fetched() ? QByteArray("\x1f\x8b\x08\x00 213") : QByteArray());
    }

    // Chunked bodies are joined; the head's and the body's framing do not change the file.
    void chunkedBodyIsJoined()
    {
        writeOldTarget();
        m_server->answer(QStringLiteral("/file"),
                         Answer::raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                     "4\r\nline\r\n6\r\n one\r\n\r\n0\r\n\r\n"));
        NetworkFetcher fetcher;
        QVERIFY(fetcher.fetchToFile(m_server->url(QStringLiteral("/file")), target(), patient()));
        QCOMPARE(contentOf(target()), QByteArray("line one\r\n"));
    }

    void timeoutCapShortensLongerLimits()
    {
        m_server->answer(QStringLiteral("/file"), Answer::silent());
        NetworkFetcher fetcher(300ms);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(
            !fetcher.fetchToFile(m_server->url(QStringLiteral("/file")), target(), patient(4096)));
        QVERIFY2(clock.elapsed() < kLongBeforeMs, qPrintable(QString::number(clock.elapsed())));
    }

    // Nothing is asked of the server when the answer could not be used anyway.
    void refusedBeforeAnyRequest_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("path"); // below the test's folder, which stands for "@"
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<qint64>("maxBytes");
        const QUrl good = m_server->url(QStringLiteral("/file"));
        const QString folder = QStringLiteral("@");
        QTest::newRow("plain http by name")
            << QUrl(QStringLiteral("http://localhost:%1/file").arg(m_server->port()))
            << folder + QStringLiteral("/t") << 5000 << qint64(4096);
        QTest::newRow("target is a folder") << good << folder << 5000 << qint64(4096);
        QTest::newRow("folder missing")
            << good << folder + QStringLiteral("/missing/t") << 5000 << qint64(4096);
        QTest::newRow("no target") << good << QString() << 5000 << qint64(4096);
        QTest::newRow("relative target") << good << QStringLiteral("t") << 5000 << qint64(4096);
        QTest::newRow("no time") << good << folder + QStringLiteral("/t") << 0 << qint64(4096);
        QTest::newRow("no room") << good << folder + QStringLiteral("/t") << 5000 << qint64(0);
    }
    void refusedBeforeAnyRequest()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, path);
        QFETCH(int, timeoutMs);
        QFETCH(qint64, maxBytes);
        path.replace(QLatin1Char('@'), m_dir->path());
        m_server->answer(QStringLiteral("/file"), Answer::ok("body"));
        NetworkFetcher fetcher;
        QVERIFY(!fetcher.fetchToFile(url, path, {std::chrono::milliseconds(timeoutMs), maxBytes}));
        QVERIFY(m_server->requests.isEmpty());
        QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("t"))));
    }

    // A certificate nobody vouches for is refused; the same server trusted is fetched from,
    // so the refusal is the certificate's doing.
    void tlsNeedsATrustedCertificate_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::newRow("self-signed") << false;
        QTest::newRow("trusted by the test") << true;
    }
    void tlsNeedsATrustedCertificate()
    {
        QFETCH(bool, trusted);
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS backend");
        const auto credentials = test::LoopbackCertificate::generate();
        if (credentials.certificate.isNull() || credentials.key.isNull())
            QSKIP("openssl could not make a certificate");
        LoopbackHttpServer server;
        QVERIFY(server.listenTls(credentials.certificate, credentials.key));
        server.answer(QStringLiteral("/file"), Answer::ok("secret"));

        const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
        const auto restore =
            qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(original); });
        if (trusted) {
            QSslConfiguration configuration = original;
            configuration.addCaCertificate(credentials.certificate);
            QSslConfiguration::setDefaultConfiguration(configuration);
        }
        NetworkFetcher fetcher;
        QCOMPARE(fetcher.fetchToFile(server.url(QStringLiteral("/file")), target(), patient(4096)),
                 trusted);
        QCOMPARE(QFileInfo::exists(target()), trusted);
        if (trusted)
            QCOMPARE(contentOf(target()), QByteArray("secret"));
    }
    // The game's own client, loaded from the program's folder when it is first needed.
    void moduleLoadsTheClientOnFirstUse()
    {
        writeOldTarget();
        m_server->answer(QStringLiteral("/file"), Answer::ok("from the module"));
        NetworkModule network(quorvane::test::buildPath(QUORVANE_NETWORK_MODULE_DIR),
                              m_server->url(QStringLiteral("/")));
        QVERIFY(network.isOnline()); // a server on this machine counts as reachable
        QVERIFY(
            network.fetchToFile(m_server->url(QStringLiteral("/file")), target(), patient(4096)));
        QCOMPARE(contentOf(target()), QByteArray("from the module"));
    }

    // Without a usable module the network is out of reach: offline, nothing asked of the
    // server, nothing written, and one warning for the maintainer.
    void moduleThatCannotLoadIsOffline_data()
    {
        QTest::addColumn<QString>("folder");     // "@" is an empty folder of the test's own
        QTest::addColumn<QByteArray>("written"); // put there under the module's file name
        QTest::newRow("no module") << QStringLiteral("@") << QByteArray();
        QTest::newRow("not a library") << QStringLiteral("@") << QByteArray("#!/bin/sh\n");
        QTest::newRow("built for another interface")
            << quorvane::test::buildPath(QUORVANE_STALE_MODULE_DIR) << QByteArray();
        // The real module is there, but a relative folder would let the current directory
        // choose the code that runs.
        QTest::newRow("relative folder")
            << QDir::current().relativeFilePath(
                   quorvane::test::buildPath(QUORVANE_NETWORK_MODULE_DIR))
            << QByteArray();
    }
    void moduleThatCannotLoadIsOffline()
    {
        QFETCH(QString, folder);
        QFETCH(QByteArray, written);
        QTemporaryDir empty;
        if (folder == QLatin1String("@")) {
            folder = empty.path();
#ifdef Q_OS_WIN
            const QString fileName = QStringLiteral("quorvane_network.dll");
#else
            const QString fileName = QStringLiteral("libquorvane_network.so");
#endif
            QFile file(empty.filePath(fileName));
            if (!written.isEmpty()) {
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(written);
            }
        }
        writeOldTarget();
        m_server->answer(QStringLiteral("/file"), Answer::ok("body"));

        NetworkModule network(folder, m_server->url(QStringLiteral("/")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("network module")));
        QVERIFY(!network.isOnline());
        QVERIFY(
            !network.fetchToFile(m_server->url(QStringLiteral("/file")), target(), {5000ms, 4096}));
        QVERIFY(!network.load());
        QVERIFY(m_server->requests.isEmpty());
        QCOMPARE(contentOf(target()), QByteArray(kOldContent));
    }
};

QUORVANE_GUILESS_TEST_MAIN(HttpFetcherTest)
#include "tst_httpfetcher.moc"
