// gamefixture.h: a game wired to a temporary documents folder, a copy of the installed
// pictures, fakes for the desktop and the network, a fixed secret and hand-driven clocks.
#pragma once

#include "buildpaths.h"
#include "fakes.h"
#include "platform/services.h"

#include <QDir>
#include <QMap>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace quorvane::test {

// Sets up everything a game needs in its constructor, so a test can build windows from services
// and then steer them through the fakes. Services points at the fixture's own members, so the
// fixture must outlive whatever was built from it.
class GameFixture
{
public:
    GameFixture()
    {
        const QString numpic = install.path() + QStringLiteral("/numpic");
        // QFile::copy() does not create folders, so the target must exist first. Working on a copy
        // lets a test damage or delete pictures without touching the build.
        QDir().mkpath(numpic);
        const QDir built(buildPath(QUORVANE_BUILD_NUMPIC));
        for (const QString &name : built.entryList(QDir::Files))
            QFile::copy(built.filePath(name), numpic + QLatin1Char('/') + name);
        QDir().mkpath(documents());

        services.files = &files;
        services.messages = &messages;
        services.http = &http;
        services.connectivity = &connectivity;
        services.opener = &opener;
        services.clipboard = &clipboard;
        services.history = &history;
        services.paths = GamePaths{documents(), install.path(), {}};
        // The secret is read when a source is made, so setSecret() affects later sources and not
        // one already handed out.
        services.newRandom = [this] { return std::make_unique<FixedUniform>(secret); };
        services.newTicker = [this](int ms) {
            auto ticker = std::make_unique<ManualTicker>();
            // The caller owns the ticker, and the QPointer here turns null once it is destroyed. A
            // second ticker with the same interval takes the first one's place in the map.
            tickers[ms] = ticker.get();
            return ticker;
        };
    }

    QString documents() const { return home.path() + QStringLiteral("/Documents"); }
    QString numpic(const QString &name) const
    {
        return install.path() + QStringLiteral("/numpic/") + name;
    }

    void setSecret(int a, int b, int c, int d)
    {
        // Each value is the middle of its digit's ninth of 0..1: digit 1 gives 0.5 / 9 = 0.056,
        // digit 4 gives 3.5 / 9 = 0.389.
        secret = {FixedUniform::forDigit(a), FixedUniform::forDigit(b), FixedUniform::forDigit(c),
                  FixedUniform::forDigit(d)};
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        // On failure this marks the test failed but returns only from this helper, so the calling
        // test runs on.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        // The marker text lets a comparison tell an absent file from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir home;
    QTemporaryDir install;
    FlakyFileStore files;
    FakeMessageBoxes messages;
    FakeFetcher http;
    FakeConnectivity connectivity;
    FakeOpener opener;
    FakeClipboard clipboard;
    FakeHistory history;
    QList<float> secret = {FixedUniform::forDigit(1), FixedUniform::forDigit(2),
                           FixedUniform::forDigit(3), FixedUniform::forDigit(4)};
    QMap<int, QPointer<ManualTicker>> tickers; // by interval: 1000 the clock, 2500 the hand-over
    Services services;
};

} // namespace quorvane::test
