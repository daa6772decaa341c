// tst_rules.cpp: row evaluation, drawing the secret, the clock and the cell keys.
#include "entry/keymap.h"
#include "evaluation/rowresult.h"
#include "fakes.h"
#include "mainwindow/clock.h"
#include "mainwindow/round.h"
#include "mainwindow/secret.h"
#include "testhome.h"

#include <cmath>
#include <limits>

using namespace quorvane;
using quorvane::test::FixedUniform;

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

class TestRules : public QObject
{
    Q_OBJECT

private slots:
    void evaluation_data();
    void evaluation();

    void secretIsDistinctDigits();
    void secretRedraw_data();
    void secretRedraw();
    void digitFromUniformEdges_data();
    void digitFromUniformEdges();
    void secretIsUniform();
    void uniformityCheckCatchesBias();

    void clockTicks_data();
    void clockTicks();
    void timeLine_data();
    void timeLine();
    void blink_data();
    void blink();

    void cellKeys_data();
    void cellKeys();
};

void TestRules::evaluation_data()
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

void TestRules::evaluation()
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

void TestRules::secretIsDistinctDigits()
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

void TestRules::secretRedraw_data()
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

void TestRules::secretRedraw()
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

void TestRules::digitFromUniformEdges_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("digit");
    QTest::newRow("0") << 0.0f << 1;
    QTest::newRow("largest below 1") << std::nextafter(1.0f, 0.0f) << 9;
    QTest::newRow("smallest above 0") << std::numeric_limits<float>::denorm_min() << 1;
    for (int d = 1; d <= 9; ++d)
        QTest::addRow("middle of %d", d) << FixedUniform::forDigit(d) << d;
}

void TestRules::digitFromUniformEdges()
{
    QFETCH(float, r);
    QFETCH(int, digit);
    QCOMPARE(int(digitFromUniform(r)), digit);
}

void TestRules::secretIsUniform()
{
    SeededUniform random(7);
    const Uniformity u = measureUniformity(random, kUniformityDraws);
    QVERIFY2(u.worstPosition < kPositionLimit, qPrintable(QString::number(u.worstPosition)));
    QVERIFY2(u.worstPair < kPairLimit, qPrintable(QString::number(u.worstPair)));
}

// The limits above are loose, yet tight enough to see the usual mistakes.
void TestRules::uniformityCheckCatchesBias()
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

void TestRules::clockTicks_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("score");

    QTest::newRow("1") << 1 << "Time spent : 0:0:1" << 0.249;
    QTest::newRow("59") << 59 << "Time spent : 0:0:59" << 0.191;
    QTest::newRow("60") << 60 << "Time spent : 0:1:0" << 0.19;
    QTest::newRow("61") << 61 << "Time spent : 0:1:1" << 0.189;
    QTest::newRow("3599") << 3599 << "Time spent : 0:59:59" << -3.349;
    QTest::newRow("3600") << 3600 << "Time spent : 1:0:0" << -3.35;
    QTest::newRow("3661") << 3661 << "Time spent : 1:1:1" << -3.411;
}

void TestRules::clockTicks()
{
    QFETCH(int, ticks);
    QFETCH(QString, label);
    QFETCH(double, score);

    GameState state; // as New Game leaves it: counters 0, no bonus yet, score 0
    Round round(state);
    for (int n = 0; n < ticks; ++n)
        round.tick();
    QCOMPARE(clockLabelText(state), label);
    QVERIFY2(std::abs(state.score - score) < 1e-9,
             qPrintable(QString::number(state.score, 'g', 17)));
    QCOMPARE(state.startBonusGiven, qint16(1));
}

void TestRules::timeLine_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("x2");
    QTest::newRow("1") << 1 << 15;
    QTest::newRow("614") << 614 << 6145;
    QTest::newRow("615") << 615 << 6155;
    QTest::newRow("616") << 616 << 120;
    QTest::newRow("617") << 617 << 130;
    // From 120 it reaches 6150, still grows once more to 6160, and snaps back.
    QTest::newRow("619") << 616 + 603 << 6150;
    QTest::newRow("620") << 616 + 604 << 6160;
    QTest::newRow("621") << 616 + 605 << 120;
}

void TestRules::timeLine()
{
    QFETCH(int, ticks);
    QFETCH(int, x2);
    int line = kTimeLineStartX2;
    for (int n = 0; n < ticks; ++n)
        line = nextTimeLineX2(line);
    QCOMPARE(line, x2);
}

void TestRules::blink_data()
{
    QTest::addColumn<Rgb>("start");
    QTest::newRow("design colour") << kBlinkDark;
    QTest::newRow("white after a reveal") << rgb(255, 255, 255);
    QTest::newRow("light cyan") << kBlinkLight;
}

void TestRules::blink()
{
    QFETCH(Rgb, start);
    QCOMPARE(kBlinkLight, Rgb(0x80FFFF)); // &H00FFFF80&: red 128, green 255, blue 255
    QCOMPARE(kBlinkDark, Rgb(0xC04000));  // &H000040C0&: red 192, green 64, blue 0

    const Rgb first = nextBlinkColour(start);
    QCOMPARE(first, start == kBlinkLight ? kBlinkDark : kBlinkLight);
    Rgb colour = first;
    for (int n = 0; n < 6; ++n) {
        const Rgb next = nextBlinkColour(colour);
        QCOMPARE(next, colour == kBlinkLight ? kBlinkDark : kBlinkLight);
        colour = next;
    }
}

Q_DECLARE_METATYPE(CellKey::Kind)

void TestRules::cellKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<CellKey::Kind>("kind");
    QTest::addColumn<int>("digit");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const struct
    {
        const char *name;
        Qt::KeyboardModifiers modifiers;
    } variants[] = {
        {"", none},
        {" shift", Qt::ShiftModifier},
        {" ctrl", Qt::ControlModifier},
        {" keypad", Qt::KeypadModifier},
    };
    for (int d = 1; d <= 9; ++d)
        for (const auto &v : variants)
            QTest::addRow("%d%s", d, v.name)
                << int(Qt::Key_0) + d << v.modifiers << quint32(0) << CellKey::Digit << d;

    QTest::newRow("0") << int(Qt::Key_0) << none << quint32(19) << CellKey::Ignore << 0;
    QTest::newRow("keypad 0") << int(Qt::Key_0) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                              << quint32(90) << CellKey::Ignore << 0;
    QTest::newRow("shift 0") << int(Qt::Key_ParenRight) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                             << quint32(19) << CellKey::Ignore << 0;
    QTest::newRow("letter") << int(Qt::Key_A) << none << quint32(38) << CellKey::Ignore << 0;
    QTest::newRow("shift letter") << int(Qt::Key_Q) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                  << quint32(24) << CellKey::Ignore << 0;
    QTest::newRow("up") << int(Qt::Key_Up) << none << quint32(111) << CellKey::Ignore << 0;
    QTest::newRow("down") << int(Qt::Key_Down) << none << quint32(116) << CellKey::Ignore << 0;
    QTest::newRow("home") << int(Qt::Key_Home) << none << quint32(110) << CellKey::Ignore << 0;
    QTest::newRow("end") << int(Qt::Key_End) << none << quint32(115) << CellKey::Ignore << 0;
    QTest::newRow("return") << int(Qt::Key_Return) << none << quint32(36) << CellKey::Ignore << 0;
    QTest::newRow("enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                           << quint32(104) << CellKey::Ignore << 0;
    QTest::newRow("delete") << int(Qt::Key_Delete) << none << quint32(119) << CellKey::Ignore << 0;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << quint32(22) << CellKey::Ignore
                               << 0;
    // NumLock off: keypad 1 is End, keypad 8 is Up.
    QTest::newRow("keypad end") << int(Qt::Key_End) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                << quint32(87) << CellKey::Ignore << 0;
    QTest::newRow("keypad up") << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                               << quint32(80) << CellKey::Ignore << 0;

    QTest::newRow("left") << int(Qt::Key_Left) << none << quint32(113) << CellKey::Left << 0;
    QTest::newRow("right") << int(Qt::Key_Right) << none << quint32(114) << CellKey::Right << 0;
    QTest::newRow("shift left") << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                << quint32(113) << CellKey::Left << 0;
    QTest::newRow("keypad 4, NumLock off")
        << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::KeypadModifier) << quint32(83)
        << CellKey::Left << 0;
    QTest::newRow("keypad 6, NumLock off")
        << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::KeypadModifier) << quint32(85)
        << CellKey::Right << 0;

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    // X11 reports a shifted main-row digit by its symbol; the key code (10 to 18 for 1 to 9)
    // still names the digit key.
    QTest::newRow("shift 1 on X11")
        << int(Qt::Key_Exclam) << Qt::KeyboardModifiers(Qt::ShiftModifier) << quint32(10)
        << CellKey::Digit << 1;
    QTest::newRow("ctrl shift 9 on X11")
        << int(Qt::Key_ParenLeft) << (Qt::ShiftModifier | Qt::ControlModifier) << quint32(18)
        << CellKey::Digit << 9;
    // Layouts whose digits are the shifted level (French AZERTY) give the symbol unshifted.
    QTest::newRow("unshifted 1 on AZERTY")
        << int(Qt::Key_Ampersand) << none << quint32(10) << CellKey::Digit << 1;
    QTest::newRow("unshifted 7 on AZERTY")
        << int(Qt::Key_Egrave) << none << quint32(16) << CellKey::Digit << 7;
#endif
}

void TestRules::cellKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(quint32, scanCode);
    QFETCH(CellKey::Kind, kind);
    QFETCH(int, digit);

    const CellKey result = cellKey(key, modifiers, scanCode, 0);
    QCOMPARE(result.kind, kind);
    if (kind == CellKey::Digit)
        QCOMPARE(result.digit, digit);
}

QUORVANE_GUILESS_TEST_MAIN(TestRules)
#include "tst_rules.moc"
