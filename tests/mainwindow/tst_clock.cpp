// tst_clock.cpp: the clock a tick at a time: the time label, the score, the time line, the blink.
#include "mainwindow/clock.h"
#include "mainwindow/round.h"
#include "testhome.h"

#include <cmath>

using namespace quorvane;

// Drives the clock rules directly, without a window or a running timer. Round::tick changes the
// GameState it was built over and clockLabelText reads that same state, while the time line, blink
// and duration helpers take a value and return the next one. Qt Test runs a slot once for each row
// of the slot named after it with _data added, so the QFETCH names must match the column names and
// types there.
class TestClock : public QObject
{
    Q_OBJECT

private slots:
    void clockTicks_data();
    void clockTicks();
    void timeLine_data();
    void timeLine();
    void blink_data();
    void blink();
    void duration_data();
    void duration();
};

void TestClock::clockTicks_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("score");

    // The score is 0.25 less 0.001 a tick: 1 tick gives 0.249, and 3600 ticks give 0.25 - 3.6 =
    // -3.35. The label's fields are not padded.
    QTest::newRow("1") << 1 << "Time spent : 0:0:1" << 0.249;
    QTest::newRow("59") << 59 << "Time spent : 0:0:59" << 0.191;
    QTest::newRow("60") << 60 << "Time spent : 0:1:0" << 0.19;
    QTest::newRow("61") << 61 << "Time spent : 0:1:1" << 0.189;
    QTest::newRow("3599") << 3599 << "Time spent : 0:59:59" << -3.349;
    QTest::newRow("3600") << 3600 << "Time spent : 1:0:0" << -3.35;
    QTest::newRow("3661") << 3661 << "Time spent : 1:1:1" << -3.411;
}

void TestClock::clockTicks()
{
    QFETCH(int, ticks);
    QFETCH(QString, label);
    QFETCH(double, score);

    GameState state; // as New Game leaves it: counters 0, no bonus yet, score 0
    Round round(state);
    for (int n = 0; n < ticks; ++n)
        round.tick();
    QCOMPARE(clockLabelText(state), label);
    // 0.001 has no exact binary form, so thousands of ticks may leave a tiny rounding error that
    // an exact comparison would report.
    QVERIFY2(std::abs(state.score - score) < 1e-9,
             qPrintable(QString::number(state.score, 'g', 17)));
    // Still 1 after 3661 ticks: the 0.25 is given once, not on each tick.
    QCOMPARE(state.startBonusGiven, qint16(1));
}

void TestClock::timeLine_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("x2");
    QTest::newRow("1") << 1 << 15;
    QTest::newRow("614") << 614 << 6145;
    QTest::newRow("615") << 615 << 6155;
    // The line grows by 10 from 5: 615 ticks reach 5 + 6150 = 6155, and the next step restarts it
    // at 120, not at 5.
    QTest::newRow("616") << 616 << 120;
    QTest::newRow("617") << 617 << 130;
    // From 120 it reaches 6150, still grows once more to 6160, and snaps back.
    QTest::newRow("619") << 616 + 603 << 6150;
    QTest::newRow("620") << 616 + 604 << 6160;
    QTest::newRow("621") << 616 + 605 << 120;
}

void TestClock::timeLine()
{
    QFETCH(int, ticks);
    QFETCH(int, x2);
    int line = kTimeLineStartX2;
    for (int n = 0; n < ticks; ++n)
        line = nextTimeLineX2(line);
    QCOMPARE(line, x2);
}

void TestClock::blink_data()
{
    QTest::addColumn<Rgb>("start");
    QTest::newRow("design colour") << kBlinkDark;
    QTest::newRow("white after a reveal") << rgb(255, 255, 255);
    QTest::newRow("light cyan") << kBlinkLight;
}

void TestClock::blink()
{
    QFETCH(Rgb, start);
    QCOMPARE(kBlinkLight, Rgb(0x80FFFF)); // &H00FFFF80&: red 128, green 255, blue 255
    QCOMPARE(kBlinkDark, Rgb(0xC04000));  // &H000040C0&: red 192, green 64, blue 0

    const Rgb first = nextBlinkColour(start);
    // Any start but the light colour turns light first, so white also enters the two-colour cycle.
    QCOMPARE(first, start == kBlinkLight ? kBlinkDark : kBlinkLight);
    Rgb colour = first;
    for (int n = 0; n < 6; ++n) {
        const Rgb next = nextBlinkColour(colour);
        QCOMPARE(next, colour == kBlinkLight ? kBlinkDark : kBlinkLight);
        colour = next;
    }
}

void TestClock::duration_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << qint64(0) << QStringLiteral("0:00:00");
    QTest::newRow("under a minute") << qint64(59) << QStringLiteral("0:00:59");
    QTest::newRow("a minute") << qint64(60) << QStringLiteral("0:01:00");
    QTest::newRow("under an hour") << qint64(3599) << QStringLiteral("0:59:59");
    QTest::newRow("an hour") << qint64(3600) << QStringLiteral("1:00:00");
    QTest::newRow("ten hours and more") << qint64(36061) << QStringLiteral("10:01:01");
    // A negative duration is shown as zero, without a minus sign.
    QTest::newRow("negative") << qint64(-5) << QStringLiteral("0:00:00");
}

void TestClock::duration()
{
    QFETCH(qint64, seconds);
    QTEST(durationText(seconds, QLocale::c()), "text");
}

QUORVANE_GUILESS_TEST_MAIN(TestClock)
#include "tst_clock.moc"
