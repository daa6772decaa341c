// tst_secret.cpp: drawing the secret: four distinct digits 1 to 9, every arrangement as likely.
#include "fakes.h"
#include "mainwindow/secret.h"
#include "testhome.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace quorvane;
using quorvane::test::FixedUniform;

namespace {

QString digitText(const Digits &d)
{
    QString text;
    for (qint16 v : d)
        text += QString::number(v);
    return text;
}

// Pearson's statistic of observed counts against a uniform expectation.
double chiSquare(const QList<int> &counts)
{
    double total = 0;
    for (int c : counts)
        total += c;
    const double expected = total / double(counts.size());
    double sum = 0;
    for (int c : counts)
        sum += (c - expected) * (c - expected) / expected;
    return sum;
}

struct Uniformity
{
    double worstPosition = 0; // largest statistic of the four positions, 9 cells, 8 df
    double worstPair = 0;     // largest of the neighbouring pairs, 72 cells, 71 df
};

Uniformity measureUniformity(UniformSource &random, int draws)
{
    QList<QList<int>> positions(4, QList<int>(9, 0));
    QList<QList<int>> pairs(3, QList<int>(81, 0));
    for (int n = 0; n < draws; ++n) {
        const Digits s = drawSecret(random);
        for (int i = 0; i < 4; ++i)
            ++positions[i][s[std::size_t(i)] - 1];
        for (int i = 0; i < 3; ++i)
            ++pairs[i][(s[std::size_t(i)] - 1) * 9 + s[std::size_t(i) + 1] - 1];
    }
    Uniformity u;
    for (const auto &counts : positions)
        u.worstPosition = std::max(u.worstPosition, chiSquare(counts));
    for (auto counts : pairs) {
        // Equal digits can never stand side by side; only the 72 possible pairs count.
        QList<int> possible;
        for (int a = 0; a < 9; ++a)
            for (int b = 0; b < 9; ++b)
                if (a != b)
                    possible << counts[a * 9 + b];
        u.worstPair = std::max(u.worstPair, chiSquare(possible));
    }
    return u;
}

// Far beyond the 0.1 % points (26.1 for 8 df, 112 for 71 df): loose, so only a real bias fails.
constexpr double kPositionLimit = 35.0;
constexpr double kPairLimit = 135.0;
constexpr int kUniformityDraws = 36000;

// Every fourth value is squeezed below 8/9, where it draws no 9: the 9 turns up about a
// quarter less often than the other digits.
class ShortUniform : public UniformSource
{
public:
    explicit ShortUniform(quint64 seed) : m_inner(seed) {}
    float next() override
    {
        const float r = m_inner.next();
        return ++m_count % 4 == 0 ? r * 8.0f / 9.0f : r;
    }

private:
    SeededUniform m_inner;
    int m_count = 0;
};

// On a clash the digit moves on by one instead of being drawn again: positions stay uniform,
// but a digit is followed by its successor twice as often as by any other digit.
class SuccessorSecret
{
public:
    static Digits draw(UniformSource &random)
    {
        Digits s{};
        for (std::size_t i = 0; i < 4; ++i) {
            s[i] = digitFromUniform(random.next());
            while (std::find(s.begin(), s.begin() + std::ptrdiff_t(i), s[i]) !=
                   s.begin() + std::ptrdiff_t(i))
                s[i] = qint16(s[i] % 9 + 1);
        }
        return s;
    }
};

} // namespace

class TestSecret : public QObject
{
    Q_OBJECT

private slots:
    void secretIsDistinctDigits();
    void secretRedraw_data();
    void secretRedraw();
    void digitFromUniformEdges_data();
    void digitFromUniformEdges();
    void secretIsUniform();
    void uniformityCheckCatchesBias();
};

void TestSecret::secretIsDistinctDigits()
{
    SeededUniform random(20240611);
    for (int n = 0; n < 20000; ++n) {
        const Digits s = drawSecret(random);
        for (std::size_t i = 0; i < 4; ++i) {
            QVERIFY2(s[i] >= 1 && s[i] <= 9, qPrintable(digitText(s)));
            for (std::size_t j = i + 1; j < 4; ++j)
                QVERIFY2(s[i] != s[j], qPrintable(digitText(s)));
        }
    }
    // The generator's values themselves stay within [0, 1).
    for (int n = 0; n < 100000; ++n) {
        const float r = random.next();
        QVERIFY(r >= 0.0f && r < 1.0f);
    }
}

void TestSecret::secretRedraw_data()
{
    QTest::addColumn<QString>("draws");  // the digits the generator yields, in turn
    QTest::addColumn<QString>("secret"); // what is drawn from them

    const struct
    {
        const char *name, *draws, *secret;
    } rows[] = {
        // Groups: the four first draws, then the redraws of digits 1, 2 and 3 ("-": none).
        {"distinct at once", "5279", "5279"},
        {"all equal", "3333 35 537 79", "3579"},
        // All four are drawn before any redraw, and a redrawn digit is checked against the
        // digits before it only.
        {"first pair", "1123 2 3 4", "1234"},
        {"third repeats the first", "8182 - 7", "8172"},
        {"last repeats each", "1231 - - 2319", "1239"},
        {"checked against redrawn digits", "9944 94 2 428", "9428"},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << r.draws << r.secret;
}

void TestSecret::secretRedraw()
{
    QFETCH(QString, draws);
    QFETCH(QString, secret);

    QList<float> values;
    for (QChar c : draws)
        if (c.isDigit())
            values << FixedUniform::forDigit(c.digitValue());
    values << FixedUniform::forDigit(6); // a sentinel: it must be the next value, unused
    FixedUniform random(values);

    QCOMPARE(digitText(drawSecret(random)), secret);
    QCOMPARE(random.next(), FixedUniform::forDigit(6));
}

void TestSecret::digitFromUniformEdges_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("digit");
    QTest::newRow("0") << 0.0f << 1;
    QTest::newRow("largest below 1") << std::nextafter(1.0f, 0.0f) << 9;
    QTest::newRow("smallest above 0") << std::numeric_limits<float>::denorm_min() << 1;
    for (int d = 1; d <= 9; ++d)
        QTest::addRow("middle of %d", d) << FixedUniform::forDigit(d) << d;
}

void TestSecret::digitFromUniformEdges()
{
    QFETCH(float, r);
    QFETCH(int, digit);
    QCOMPARE(int(digitFromUniform(r)), digit);
}

void TestSecret::secretIsUniform()
{
    SeededUniform random(7);
    const Uniformity u = measureUniformity(random, kUniformityDraws);
    QVERIFY2(u.worstPosition < kPositionLimit, qPrintable(QString::number(u.worstPosition)));
    QVERIFY2(u.worstPair < kPairLimit, qPrintable(QString::number(u.worstPair)));
}

// The limits above are loose, yet tight enough to see the usual mistakes.
void TestSecret::uniformityCheckCatchesBias()
{
    ShortUniform shortDraws(7);
    const double shortStatistic = measureUniformity(shortDraws, kUniformityDraws).worstPosition;
    QVERIFY2(shortStatistic > kPositionLimit, qPrintable(QString::number(shortStatistic)));

    SeededUniform random(7);
    QList<int> counts(81, 0);
    for (int n = 0; n < kUniformityDraws; ++n) {
        const Digits s = SuccessorSecret::draw(random);
        ++counts[(s[0] - 1) * 9 + s[1] - 1];
    }
    QList<int> possible;
    for (int a = 0; a < 9; ++a)
        for (int b = 0; b < 9; ++b)
            if (a != b)
                possible << counts[a * 9 + b];
    QVERIFY(chiSquare(possible) > kPairLimit);
}

QUORVANE_GUILESS_TEST_MAIN(TestSecret)
#include "tst_secret.moc"
