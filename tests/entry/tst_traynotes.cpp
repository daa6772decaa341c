// tst_traynotes.cpp: the player's notes on the tray's digits: the cycle, any note on any digit,
// clearing.
#include "entry/traynotes.h"
#include "testhome.h"

using namespace quorvane;

Q_DECLARE_METATYPE(quorvane::TrayNote)

namespace {

// A note by its letter: "-" none, "x" ruled out, "o" in the secret.
TrayNote noteOf(QChar letter)
{
    if (letter == u'x')
        return TrayNote::RuledOut;
    if (letter == u'o')
        return TrayNote::InSecret;
    return TrayNote::None;
}

} // namespace

class TestTrayNotes : public QObject
{
    Q_OBJECT

private slots:
    void cycle_data();
    void cycle();
    void anyDigitAnyNote_data();
    void anyDigitAnyNote();
    void digitsOutsideTheTray_data();
    void digitsOutsideTheTray();
};

void TestTrayNotes::cycle_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("steps");
    QTest::addColumn<TrayNote>("note");

    const TrayNote round[] = {TrayNote::None, TrayNote::RuledOut, TrayNote::InSecret};
    for (int digit : {1, 5, 9})
        for (int steps = 0; steps <= 4; ++steps)
            QTest::addRow("digit %d, %d steps", digit, steps) << digit << steps << round[steps % 3];
}

// Ruled out, in the secret, none, and round again; no other digit moves with it.
void TestTrayNotes::cycle()
{
    QFETCH(int, digit);
    QFETCH(int, steps);
    QFETCH(TrayNote, note);

    TrayNotes notes;
    TrayNote last = TrayNote::None;
    for (int i = 0; i < steps; ++i)
        last = notes.cycle(digit);
    QCOMPARE(last, note);
    QCOMPARE(notes.note(digit), note);
    QCOMPARE(nextNote(last), notes.cycle(digit));
    for (int other = 1; other <= TrayNotes::kDigits; ++other) {
        if (other != digit)
            QCOMPARE(notes.note(other), TrayNote::None);
    }
}

void TestTrayNotes::anyDigitAnyNote_data()
{
    QTest::addColumn<QString>("pattern"); // digits 1 to 9

    QTest::newRow("none") << QStringLiteral("---------");
    QTest::newRow("all ruled out") << QStringLiteral("xxxxxxxxx");
    // More digits than the secret holds: nothing checks the player's notes.
    QTest::newRow("all in the secret") << QStringLiteral("ooooooooo");
    QTest::newRow("mixed") << QStringLiteral("xo-ox-xxo");
    QTest::newRow("ends only") << QStringLiteral("o-------x");
}

// Each digit takes whatever note the player gives it; clearing takes every note off, and the
// cycle starts again from none.
void TestTrayNotes::anyDigitAnyNote()
{
    QFETCH(QString, pattern);

    TrayNotes notes;
    for (int digit = 1; digit <= TrayNotes::kDigits; ++digit) {
        const TrayNote wanted = noteOf(pattern.at(digit - 1));
        while (notes.note(digit) != wanted)
            notes.cycle(digit);
    }
    for (int digit = 1; digit <= TrayNotes::kDigits; ++digit)
        QCOMPARE(notes.note(digit), noteOf(pattern.at(digit - 1)));

    notes.clear();
    for (int digit = 1; digit <= TrayNotes::kDigits; ++digit)
        QCOMPARE(notes.note(digit), TrayNote::None);
    QCOMPARE(notes.cycle(4), TrayNote::RuledOut);
}

void TestTrayNotes::digitsOutsideTheTray_data()
{
    QTest::addColumn<int>("digit");
    QTest::newRow("0") << 0;
    QTest::newRow("10") << 10;
    QTest::newRow("-1") << -1;
}

// A digit the tray does not have carries no note, and cycling it changes none of the nine.
void TestTrayNotes::digitsOutsideTheTray()
{
    QFETCH(int, digit);

    TrayNotes notes;
    notes.cycle(1);
    notes.cycle(9);
    notes.cycle(9);
    QCOMPARE(notes.cycle(digit), TrayNote::None);
    QCOMPARE(notes.note(digit), TrayNote::None);
    QCOMPARE(notes.note(1), TrayNote::RuledOut);
    QCOMPARE(notes.note(9), TrayNote::InSecret);
    for (int other = 2; other <= 8; ++other)
        QCOMPARE(notes.note(other), TrayNote::None);
}

QUORVANE_GUILESS_TEST_MAIN(TestTrayNotes)
#include "tst_traynotes.moc"
