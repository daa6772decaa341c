// tst_soak.cpp: many games and hours of ticks through the main window, offscreen: memory stays
// flat and the score stays exactly what the rules give.
#include "evaluation/rowresult.h"
#include "gamefixture.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/score.h"
#include "testhome.h"

#include "layouts/picturebox.h"

#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Resident memory of this process in kilobytes.
qint64 residentKb()
{
    // Files under /proc report a size of 0, so the text is read in one go with readAll() rather
    // than line by line until atEnd().
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The line looks like "VmRSS:   51234 kB": dropping the six characters of the label, trimming
    // and taking the first word leaves 51234.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

} // namespace

// Drives a real main window through fired ticks, typed digits and clicked buttons while keeping
// its own running score beside the window's. One test plays 400 games and compares score, memory,
// label and score file; the other runs a single game for over three hours of ticks. Ticks are
// fired by hand, so no real time passes.
class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void manyGames()
    {
        GameFixture game;
        quint64 seed = 1;
        // Each generator gets the next seed, so they differ within a run but are the same in every
        // run.
        game.services.newRandom = [&seed] { return std::make_unique<SeededUniform>(seed++); };
        // Written before load(), so that the window's score and expected both start from 0.
        GameFixture::writeFile(game.services.paths.scoreFile(), "0");
        MainWindow window(game.services);
        window.load();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // A fixed seed repeats the same tick counts, misses and surrenders in every run.
        QRandomGenerator decide(20261216);
        double expected = 0.0;
        const int games = 400;
        const int warmUp = 50;
        qint64 memoryAfterWarmUp = 0;
        for (int g = 0; g < games; ++g) {
            if (g == warmUp) {
                // Closed windows still waiting for deletion would count as used memory, so they
                // are flushed before this reading, as they are before the last one.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                memoryAfterWarmUp = residentKb();
            }
            window.newGame();
            const Digits secret = window.state().secretDigits;
            // From 0 to 199 ticks. With none the game earns no start bonus; with three it stands
            // at 0.25 - 0.003 = 0.247.
            const int ticks = int(decide.bounded(200));
            for (int t = 0; t < ticks; ++t) {
                game.tickers.value(1000)->fire();
                if (t == 0)
                    expected += 0.25; // the start bonus
                expected -= 0.001;
            }
            // A few wrong rows, then the secret or giving up.
            const int misses = int(decide.bounded(9));
            for (int row = 0; row < misses; ++row) {
                Digits guess = secret;
                // The shift is 1, 2 or 3, never the 4 that would restore the secret: 1234 becomes
                // 2341, 3412, 4123, then 2341 again. This relies on the secret's digits being
                // different.
                std::rotate(guess.begin(), guess.begin() + 1 + row % 3, guess.end());
                for (int i = 0; i < 4; ++i)
                    QTest::keyClick(window.cell(row, i), Qt::Key(Qt::Key_0 + guess[i]));
                window.rowButton(row)->click();
            }
            if (decide.bounded(3) == 0) {
                window.giveUp();
                expected -= 4.0;
            } else {
                // The secret goes into the first unused row, at most index 8 after eight misses.
                for (int i = 0; i < 4; ++i)
                    QTest::keyClick(window.cell(misses, i), Qt::Key(Qt::Key_0 + secret[i]));
                window.rowButton(misses)->click();
                // No misses add 6, six add 0, and eight take 2 away.
                expected += 7 - (misses + 1); // a win in row k: 7 - k
            }
            QVERIFY(!window.state().gameInProgress);
            QCOMPARE(window.state().score, expected); // exactly, not approximately
            // What the event loop would do between games: delete the closed tray.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qint64 growth = residentKb() - memoryAfterWarmUp;
#ifndef QUORVANE_ASAN // AddressSanitizer holds freed memory back; its leak check stands in
        // The limit covers the 350 games after the warm-up, so a leak of about 12 kB a game fails.
        QVERIFY2(growth < 4096, qPrintable(QStringLiteral("grew by %1 kB").arg(growth)));
#else
        Q_UNUSED(growth);
#endif
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("ScorLbl"))->text(),
                 scoreLabelText(expected));
        // The file holds the score as text, hence the small tolerance below.
        const auto stored = parseScoreText(GameFixture::readFile(game.services.paths.scoreFile()));
        QVERIFY(stored);
        QVERIFY(qAbs(*stored - expected) < 1e-6);
    }

    void hoursOfTicks()
    {
        GameFixture game;
        GameFixture::writeFile(game.services.paths.scoreFile(), "0");
        MainWindow window(game.services);
        window.load();
        window.show();
        window.newGame();
        double expected = 0.0;
        // 10800 + 420 + 9 = 11229 ticks, one for each second played.
        const int ticks = 3 * 3600 + 7 * 60 + 9;
        for (int t = 0; t < ticks; ++t) {
            game.tickers.value(1000)->fire();
            if (t == 0)
                expected += 0.25; // the start bonus
            expected -= 0.001;
        }
        // Minutes and seconds are shown without leading zeros.
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("tmrDsply"))->text(),
                 QStringLiteral("Time spent : 3:7:9"));
        QCOMPARE(window.state().score, expected);
        // 0.25 - 11229 * 0.001 = -10.979.
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("ScorLbl"))->text(),
                 QStringLiteral(" Your Score : -10.979"));
    }
};

QUORVANE_TEST_MAIN(TestSoak)
#include "tst_soak.moc"
