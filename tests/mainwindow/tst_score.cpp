// tst_score.cpp: the score label's text and the score file's value, written and read back
// under different number settings.
#include "mainwindow/score.h"
#include "testhome.h"

#include <cmath>
#include <limits>

using namespace quorvane;

namespace {

// The locales a player may switch between: full stop, comma, a minus sign of its own
// (Swedish), and digits and separators of its own (Arabic).
const char *const kLocales[] = {"C", "en_US", "de_DE", "fr_FR", "sv_SE", "ar_EG"};

// The data rows name a locale as text, and the tests turn that name into a QLocale here just
// before calling the code under test.
QLocale localeNamed(const QString &name)
{
    return name == QLatin1String("C") ? QLocale::c() : QLocale(name);
}

// A score of whole thousandths as the file should hold it, e.g. -3350 -> "-3.35".
QByteArray millisText(qint64 millis)
{
    // The sign is written apart from the digits because integer division drops it for small
    // values: -500 / 1000 is 0, yet the text must be "-0.5".
    QByteArray text = millis < 0 ? QByteArray("-") : QByteArray();
    const qint64 magnitude = millis < 0 ? -millis : millis;
    text += QByteArray::number(magnitude / 1000);
    // Padding keeps the place value: 5 thousandths become "005" and so "0.005", where a bare "5"
    // would read as five tenths.
    QByteArray fraction = QByteArray::number(magnitude % 1000).rightJustified(3, '0');
    // Stripping can use up the whole fraction: 3000 gives "000", then an empty text, and the
    // result is "3" with no separator. 3350 gives "350", then "35", so "3.35".
    while (fraction.endsWith('0'))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += '.' + fraction;
    return text;
}

} // namespace

// Qt Test runs each slot once per row of the _data slot that shares its name, so the two names
// must stay paired. The slots share no state, and each can run alone.
class TestScore : public QObject
{
    Q_OBJECT

private slots:
    void labelText_data();
    void labelText();
    void fileText_data();
    void fileText();
    void tickSumsStayShort_data();
    void tickSumsStayShort();
    void parse_data();
    void parse();
    void roundTripAcrossLocales_data();
    void roundTripAcrossLocales();
};

void TestScore::labelText_data()
{
    QTest::addColumn<double>("score");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("number");

    // The label has exactly three decimals, rounded and not cut: 12.2496 ends as 12.250, and
    // 0.9996 carries into the whole part. The rows above a thousand matter because QLocale groups
    // digits by default, which would turn 1234.500 into 1,234.500 under en_US.
    const struct
    {
        const char *name;
        double score;
        const char *locale, *number;
    } rows[] = {
        {"rounds up", 12.2496, "C", "12.250"},
        {"rounds down", 12.2494, "C", "12.249"},
        {"carries", 0.9996, "C", "1.000"},
        {"zero", 0.0, "C", "0.000"},
        {"below one", 0.249, "C", "0.249"},
        {"negative", -3.25, "C", "-3.250"},
        {"negative below one", -0.001, "C", "-0.001"},
        {"no grouping", 1234.5, "en_US", "1234.500"},
        {"no grouping, large", -1234567.0, "en_US", "-1234567.000"},
        {"comma", 12.2496, "de_DE", "12,250"},
        {"comma, no grouping", 1234.5, "de_DE", "1234,500"},
        {"no space grouping", 98765.4321, "fr_FR", "98765,432"},
    };
    // Streaming a const char * into a test row stores a QString, so these pointers fit the two
    // QString columns.
    for (const auto &r : rows)
        QTest::newRow(r.name) << r.score << r.locale << r.number;
}

void TestScore::labelText()
{
    QFETCH(double, score);
    QFETCH(QString, locale);
    QFETCH(QString, number);
    // The prefix is compared to the letter, leading blank and the blank before the colon included.
    // Only the number follows the locale.
    QCOMPARE(scoreLabelText(score, localeNamed(locale)), QStringLiteral(" Your Score : ") + number);
}

void TestScore::fileText_data()
{
    QTest::addColumn<double>("score");
    QTest::addColumn<QString>("locale");
    // Expected texts need an explicit QByteArray: a bare literal would be stored as a QString and
    // not match the type of this column.
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("12.249") << 12.249 << "C" << QByteArray("12.249");
    QTest::newRow("zero") << 0.0 << "C" << QByteArray("0");
    // Negative zero compares equal to zero but formats with a minus sign unless that is handled,
    // and the file must not hold "-0".
    QTest::newRow("negative zero") << -0.0 << "C" << QByteArray("0");
    QTest::newRow("whole") << 7.0 << "C" << QByteArray("7");
    QTest::newRow("trailing zeros") << 12.5 << "C" << QByteArray("12.5");
    QTest::newRow("thousandth") << 0.001 << "C" << QByteArray("0.001");
    QTest::newRow("negative") << -3.25 << "C" << QByteArray("-3.25");
    QTest::newRow("no grouping") << 1234.5 << "en_US" << QByteArray("1234.5");
    QTest::newRow("million") << 1000000.0 << "en_US" << QByteArray("1000000");
    QTest::newRow("large") << 123456789.125 << "C" << QByteArray("123456789.125");
    // The file keeps digits that the label rounds away, so storing a score does not cut it to
    // thousandths.
    QTest::newRow("more decimals than shown") << 12.3456 << "C" << QByteArray("12.3456");
    // The sum is really 0.30000000000000004. This row and the next ask for noise to be dropped
    // after ten decimals, while the large row above, with twelve significant digits, shows that
    // the limit is on decimals and not on significant digits.
    QTest::newRow("sum of tenths") << 0.1 + 0.2 << "C" << QByteArray("0.3");
    QTest::newRow("third") << 1.0 / 3.0 << "C" << QByteArray("0.3333333333");
    QTest::newRow("comma") << 12.5 << "de_DE" << QByteArray("12,5");
    QTest::newRow("comma, no grouping") << -1234.5 << "de_DE" << QByteArray("-1234,5");
    // The comma comes from the locale, but the minus must be the plain hyphen and not the separate
    // minus character Swedish uses.
    QTest::newRow("own minus sign") << -3.25 << "sv_SE" << QByteArray("-3,25");
    // The Arabic digits and separator are not in the file's one-byte code page.
    QTest::newRow("own digits") << -12.5 << "ar_EG" << QByteArray("-12.5");
    // A magnitude this large is expected in exponent form, not as a long run of digits.
    QTest::newRow("not ordinary") << 1e20 << "C" << QByteArray("1e+20");
}

void TestScore::fileText()
{
    QFETCH(double, score);
    QFETCH(QString, locale);
    QFETCH(QByteArray, text);
    QCOMPARE(scoreFileText(score, localeNamed(locale)), text);
}

// A score moves by 0.25 and by 0.001 a tick; the file must show the thousandths it should
// hold, not the binary noise of thousands of additions.
void TestScore::tickSumsStayShort_data()
{
    // Starts are whole thousandths so that the expected text comes from exact integer arithmetic.
    // From 3000 the first tick expects 3000 + 250 - 1 = 3249, which is "3.249".
    QTest::addColumn<qint64>("startMillis");
    QTest::newRow("from 0") << qint64(0);
    QTest::newRow("from 3") << qint64(3000);
    QTest::newRow("from 12.5") << qint64(12500);
    QTest::newRow("from -1000.5") << qint64(-1000500);
    QTest::newRow("from 123456.789") << qint64(123456789);
}

void TestScore::tickSumsStayShort()
{
    QFETCH(qint64, startMillis);
    double score = double(startMillis) / 1000.0; // as read from the file
    score += 0.25;                               // the first tick of a game
    // Some starts cross zero on the way: from 0 the score is due at exactly zero on tick 250,
    // where a tiny negative remainder must still be written as "0".
    for (int tick = 1; tick <= 20000; ++tick) {
        // The subtraction is repeated on purpose. Computing tick * 0.001 in one step would not
        // build up the rounding error this test is about.
        score -= 0.001;
        const QByteArray expected = millisText(startMillis + 250 - tick);
        const QByteArray text = scoreFileText(score, QLocale::c());
        // Comparing by hand lets the failure message name the tick at which the texts first part.
        if (text != expected)
            QFAIL(qPrintable(QStringLiteral("after %1 ticks: %2, expected %3")
                                 .arg(tick)
                                 .arg(QString::fromLatin1(text), QString::fromLatin1(expected))));
    }
}

void TestScore::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<double>("value");

    // The outcome never depends on the number settings: a player who changes language
    // between two runs reads back the same score.
    const struct
    {
        const char *name;
        // A QByteArray with an explicit length keeps embedded NULs, which a char pointer would end
        // at. In "1\0002" the octal escape takes three digits, so the bytes are 1, NUL and 2.
        QByteArray text;
        bool readable;
        double value;
    } cases[] = {
        {"zero", "0", true, 0.0},
        {"full stop", "12.5", true, 12.5},
        {"comma", "12,5", true, 12.5},
        {"negative", "-3.25", true, -3.25},
        {"negative comma", "-3,25", true, -3.25},
        {"thousandth", "0.001", true, 0.001},
        {"plus sign", "+2", true, 2.0},
        {"blanks around", " 7 ", true, 7.0},
        // A lone separator is a decimal one: the file never holds a thousands separator.
        {"comma and three digits", "1,234", true, 1.234},
        {"full stop and three digits", "1.234", true, 1.234},
        {"trailing zeros, full stop", "12.500", true, 12.5},
        {"trailing zeros, comma", "12,500", true, 12.5},
        {"largest", "1e308", true, 1e308},
        {"most negative", "-1e308", true, -1e308},
        {"overflow", "1e309", false, 0.0},
        {"letters", "abc", false, 0.0},
        {"empty", "", false, 0.0},
        {"blank", "   ", false, 0.0},
        {"NUL", QByteArray("\0", 1), false, 0.0},
        {"NUL after digits", QByteArray("12\0", 3), false, 0.0},
        {"NUL between digits", QByteArray("1\0002", 3), false, 0.0},
        {"nan", "nan", false, 0.0},
        {"inf", "inf", false, 0.0},
        {"minus inf", "-inf", false, 0.0},
        {"grouped, full stop", "1,234.5", false, 0.0},
        {"grouped, comma", "1.234,5", false, 0.0},
        {"two commas", "1,234,567", false, 0.0},
        {"space grouped", "1 234", false, 0.0},
        {"two numbers", "7 5", false, 0.0},
        {"number and text", "12.5 points", false, 0.0},
    };
    // Crossing the cases with the locales gives one expectation per text whatever the locale, so a
    // parser that leaned on the locale's own separators would fail here.
    for (const auto &c : cases)
        for (const char *locale : kLocales)
            QTest::addRow("%s, %s", c.name, locale)
                << c.text << QString::fromLatin1(locale) << c.readable << c.value;
}

void TestScore::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, locale);
    QFETCH(bool, readable);
    QFETCH(double, value);

    const std::optional<double> score = parseScoreText(text, localeNamed(locale));
    // Readability is settled first because an empty optional must not be dereferenced. The 0.0 in
    // unreadable rows only fills the column and is not compared.
    QCOMPARE(score.has_value(), readable);
    if (readable)
        QCOMPARE(*score, value);
}

void TestScore::roundTripAcrossLocales_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("reader");
    // Writer and reader run through the full square, same-locale pairs included, as if the number
    // settings changed between saving and loading.
    for (const char *writer : kLocales)
        for (const char *reader : kLocales)
            QTest::addRow("%s to %s", writer, reader)
                << QString::fromLatin1(writer) << QString::fromLatin1(reader);
}

void TestScore::roundTripAcrossLocales()
{
    QFETCH(QString, writer);
    QFETCH(QString, reader);
    // 1234.567 is the telling value: de_DE writes "1234,567", and a reader taking the comma for a
    // thousands separator would return 1234567.
    const double scores[] = {0.0, 12.5, -3.25, 0.001, 1234.567, -1000000.5, 98765.4321, 7.0};
    for (double score : scores) {
        const QByteArray text = scoreFileText(score, localeNamed(writer));
        const std::optional<double> read = parseScoreText(text, localeNamed(reader));
        QVERIFY2(read.has_value(), text.constData());
        // QCOMPARE on doubles allows a relative difference of about one part in 10^12, so this
        // asks for the same score and not for identical bits.
        QCOMPARE(*read, score);
    }
}

QUORVANE_GUILESS_TEST_MAIN(TestScore)
#include "tst_score.moc"
