// tst_supportrules.cpp: the version text and its comparison, and which URLs the client may use.
#include "testhome.h"

#include "platform/network.h"
#include "startup/updatecheck.h"

#include <QHostAddress>

using namespace quorvane;

class SupportRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void versionText_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("expected");
        QTest::newRow("this release") << 2 << 1 << 2 << QStringLiteral("212");
        QTest::newRow("two-digit part") << 10 << 0 << 3 << QStringLiteral("1003");
        QTest::newRow("zeros are written") << 2 << 10 << 0 << QStringLiteral("2100");
    }
    void versionText()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, expected);
        QCOMPARE(quorvane::versionText(major, minor, revision), expected);
    }

    void runningVersionComesFromTheBuild()
    {
        QCOMPARE(runningVersionText(), QStringLiteral("212"));
    }

    void isNewerVersion_data()
    {
        QTest::addColumn<QByteArray>("remote");
        QTest::addColumn<bool>("newer");
        QTest::newRow("same") << QByteArray("212") << false;
        QTest::newRow("next revision") << QByteArray("213") << true;
        QTest::newRow("22 sorts after 212") << QByteArray("22") << true;
        QTest::newRow("3") << QByteArray("3") << true;
        QTest::newRow("1000 sorts before 212") << QByteArray("1000") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("prefix of running") << QByteArray("21") << false;
        QTest::newRow("running is a prefix") << QByteArray("2120") << true;
        QTest::newRow("older") << QByteArray("211") << false;
        QTest::newRow("trailing blank") << QByteArray("212 ") << true;
        // A code-page letter above 127 compares by its code, not as a negative char.
        QTest::newRow("high byte") << QByteArray("\xe9") << true;
    }
    void isNewerVersion()
    {
        QFETCH(QByteArray, remote);
        QFETCH(bool, newer);
        QCOMPARE(quorvane::isNewerVersion(remote, QStringLiteral("212")), newer);
    }

    // Every spelling of a loopback address QUrl accepts, and the near misses; the answer is
    // also checked against Qt Network's own reading of the address.
    void isLoopbackHost_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("loopback");
        const auto row = [](const char *url, bool loopback) {
            QTest::newRow(url) << QString::fromLatin1(url) << loopback;
        };
        row("http://127.0.0.1/", true);
        row("http://127.255.255.254:8080/", true);
        row("http://127.1/", true);
        row("http://0x7f.0.0.1/", true);
        row("http://2130706433/", true);
        row("http://0177.0.0.1/", true);
        row("http://127.000.000.001/", true);
        row("http://[::1]/", true);
        row("http://[0:0:0:0:0:0:0:1]/", true);
        row("http://[::ffff:127.0.0.1]/", true);
        row("http://[::ffff:7f00:1]/", true);
        row("http://128.0.0.1/", false);
        row("http://126.255.255.255/", false);
        row("http://1.127.0.0.1/", false);
        row("http://127.0.0.1./", false);
        row("http://127.0.0.1.example.org/", false);
        row("http://localhost/", false);
        row("http://[::127.0.0.1]/", false);
        row("http://[::2]/", false);
        row("http://[fe80::1%25lo]/", false);
        row("http://[::ffff:128.0.0.1]/", false);
        row("http:///x", false);
        row("", false);
    }
    void isLoopbackHost()
    {
        QFETCH(QString, url);
        QFETCH(bool, loopback);
        QCOMPARE(quorvane::isLoopbackHost(QUrl(url)), loopback);
        QHostAddress address;
        QCOMPARE(address.setAddress(QUrl(url).host()) && address.isLoopback(), loopback);
    }

    void isAllowedUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << QStringLiteral("https://games.example.org/x.txt") << true;
        QTest::newRow("https with port")
            << QStringLiteral("https://games.example.org:8443/") << true;
        QTest::newRow("http loopback") << QStringLiteral("http://127.0.0.1:8080/x") << true;
        QTest::newRow("http loopback v6") << QStringLiteral("http://[::1]:8080/x") << true;
        QTest::newRow("http elsewhere") << QStringLiteral("http://games.example.org/x") << false;
        QTest::newRow("http localhost by name") << QStringLiteral("http://localhost/x") << false;
        QTest::newRow("http loopback-looking name")
            << QStringLiteral("http://127.0.0.1.example.org/x") << false;
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("ftp") << QStringLiteral("ftp://games.example.org/x") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("no scheme") << QStringLiteral("games.example.org/x") << false;
        QTest::newRow("no host") << QStringLiteral("https:///x") << false;
        QTest::newRow("user and password")
            << QStringLiteral("https://maker:secret@games.example.org/") << false;
        QTest::newRow("user only")
            << QStringLiteral("https://games.example.org@evil.example/") << false;
    }
    void isAllowedUrl()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(quorvane::isAllowedUrl(QUrl(url)), allowed);
    }

    void isAllowedRedirect_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("allowed");
        const QString https = QStringLiteral("https://games.example.org/a");
        const QString loopback = QStringLiteral("http://127.0.0.1:8080/a");
        // Only back to where the request went: the maker's server is one host.
        QTest::newRow("https, same host")
            << https << QStringLiteral("https://games.example.org/b") << true;
        QTest::newRow("https, same host in capitals, port spelled out")
            << https << QStringLiteral("https://GAMES.Example.org:443/b") << true;
        QTest::newRow("https to another host")
            << https << QStringLiteral("https://cdn.example.net/b") << false;
        QTest::newRow("https to a host of the same domain")
            << https << QStringLiteral("https://www.games.example.org/b") << false;
        QTest::newRow("https to another port")
            << https << QStringLiteral("https://games.example.org:8443/b") << false;
        QTest::newRow("https to http")
            << https << QStringLiteral("http://games.example.org/b") << false;
        QTest::newRow("https to loopback http")
            << https << QStringLiteral("http://127.0.0.1/b") << false;
        QTest::newRow("loopback, same place")
            << loopback << QStringLiteral("http://127.0.0.1:8080/b") << true;
        QTest::newRow("loopback to another port")
            << loopback << QStringLiteral("http://127.0.0.1:9090/b") << false;
        QTest::newRow("loopback to https")
            << loopback << QStringLiteral("https://example.net/b") << false;
        QTest::newRow("loopback to http elsewhere")
            << loopback << QStringLiteral("http://games.example.org/b") << false;
        QTest::newRow("loopback to localhost by name")
            << loopback << QStringLiteral("http://localhost:8080/b") << false;
        QTest::newRow("to file") << https << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("to https with user")
            << https << QStringLiteral("https://u:p@games.example.org/b") << false;
    }
    void isAllowedRedirect()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, allowed);
        QCOMPARE(quorvane::isAllowedRedirect(QUrl(from), QUrl(to)), allowed);
    }

    void serverUrl_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("expected"); // empty: no URL at all
        const QString path = QLatin1String(kVersionFilePath);
        QTest::newRow("https") << QStringLiteral("https://games.example.org")
                               << QStringLiteral("https://games.example.org") + path;
        QTest::newRow("trailing slash") << QStringLiteral("https://games.example.org/")
                                        << QStringLiteral("https://games.example.org") + path;
        QTest::newRow("with base path") << QStringLiteral("https://example.org/games//")
                                        << QStringLiteral("https://example.org/games") + path;
        QTest::newRow("with port") << QStringLiteral("https://games.example.org:8443")
                                   << QStringLiteral("https://games.example.org:8443") + path;
        QTest::newRow("http loopback") << QStringLiteral("http://127.0.0.1:8080/")
                                       << QStringLiteral("http://127.0.0.1:8080") + path;
        QTest::newRow("not configured") << QString() << QString();
        QTest::newRow("http elsewhere") << QStringLiteral("http://games.example.org") << QString();
        QTest::newRow("file") << QStringLiteral("file:///srv/www") << QString();
        QTest::newRow("no scheme") << QStringLiteral("games.example.org") << QString();
        QTest::newRow("malformed") << QStringLiteral("https://games example.org") << QString();
        QTest::newRow("userinfo") << QStringLiteral("https://maker:pw@games.example.org")
                                  << QString();
        QTest::newRow("query") << QStringLiteral("https://games.example.org/?site=1") << QString();
    }
    void serverUrl()
    {
        QFETCH(QString, server);
        QFETCH(QString, expected);
        // Read the way the settings are read.
        const QUrl url =
            quorvane::serverUrl(QUrl(server, QUrl::StrictMode), QLatin1String(kVersionFilePath));
        QCOMPARE(url.isValid(), !expected.isEmpty());
        if (!expected.isEmpty())
            QCOMPARE(url.toString(), expected);
    }
};

QUORVANE_GUILESS_TEST_MAIN(SupportRulesTest)
#include "tst_supportrules.moc"
