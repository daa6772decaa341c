// tst_rowresult.cpp: a guess scored against the secret: markers, the win, repeated digits.
#include "evaluation/rowresult.h"
#include "testhome.h"

using namespace quorvane;

namespace {

// "1234" -> {1, 2, 3, 4}
Digits digits(const QString &text)
{
    Q_ASSERT(text.size() == 4);
    Digits d{};
    for (int i = 0; i < 4; ++i)
        d[std::size_t(i)] = qint16(text.at(i).digitValue());
    return d;
}

// G in place, R out of place, - unchanged.
QString markerText(const RowMarkers &markers)
{
    QString text;
    for (Marker m : markers)
        text += m == Marker::InPlace      ? QLatin1Char('G')
                : m == Marker::OutOfPlace ? QLatin1Char('R')
                                          : QLatin1Char('-');
    return text;
}

} // namespace

class TestRowResult : public QObject
{
    Q_OBJECT

private slots:
    void evaluation_data();
    void evaluation();
};

void TestRowResult::evaluation_data()
{
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("guess");
    QTest::addColumn<QString>("markers"); // G in place, R out of place, - left as it was
    QTest::addColumn<bool>("win");
    QTest::addColumn<bool>("repeated");

    const struct
    {
        const char *name, *secret, *guess, *markers;
        bool win, repeated;
    } rows[] = {
        {"all in place", "1234", "1234", "GGGG", true, false},
        {"none", "1234", "5678", "----", false, false},
        {"all out of place", "1234", "4321", "RRRR", false, false},
        // The in-place 7 is third: markers follow the secret's positions, not the colours.
        {"secret order", "5279", "2571", "RRG-", false, false},
        {"1125", "1234", "1125", "GR--", false, true},
        // The 2 stands in its place, but its first occurrence in the guess is position 0.
        {"2256", "1234", "2256", "R---", false, true},
        {"3333", "1234", "3333", "R---", false, true},

        {"fresh row", "1234", "1111", "G---", false, true},
        {"fresh row, no 1", "5279", "1111", "----", false, true},
        {"last digit everywhere", "1234", "4444", "R---", false, true},
        {"two pairs", "1234", "2121", "RR--", false, true},
        {"in place after first", "9876", "6996", "RR--", false, true},
        // The first 3 stands in its place; the second adds nothing.
        {"pair at the end", "1234", "5633", "G---", false, true},
        {"three in place", "1234", "1235", "GGG-", false, false},
        {"rotated", "1234", "2341", "RRRR", false, false},
        {"one red one green", "3917", "9517", "RGG-", false, false},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << r.secret << r.guess << r.markers << r.win << r.repeated;
}

void TestRowResult::evaluation()
{
    QFETCH(QString, secret);
    QFETCH(QString, guess);
    QFETCH(QString, markers);
    QFETCH(bool, win);
    QFETCH(bool, repeated);

    QCOMPARE(markerText(evaluateRow(digits(secret), digits(guess))), markers);
    QCOMPARE(isWin(digits(secret), digits(guess)), win);
    QCOMPARE(hasRepeatedDigits(digits(guess)), repeated);
}

QUORVANE_GUILESS_TEST_MAIN(TestRowResult)
#include "tst_rowresult.moc"
