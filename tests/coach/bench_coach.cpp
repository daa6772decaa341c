// bench_coach.cpp: QBENCHMARKs of the coach: a ten-row game's review from nothing, as a review
// window asks for it, and the best guess of rows 1 and 2. Figures are printed, never judged.
#include "coach/coach.h"
#include "coachtestdata.h"
#include "testhome.h"

using namespace Qt::StringLiterals;
using namespace quorvane;
using namespace quorvane::test;

class BenchCoach : public QObject
{
    Q_OBJECT

private slots:
    void createCoach();
    void reviewTenRows_data();
    void reviewTenRows();
    void bestGuess_data();
    void bestGuess();
};

// The tables a coach holds for the game's digits, made and given back.
void BenchCoach::createCoach()
{
    QBENCHMARK
    {
        Coach coach;
        QCOMPARE(coach.secretCount(), 3024);
    }
}

void BenchCoach::reviewTenRows_data()
{
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("guesses");

    QTest::newRow("found in row 10")
        << u"7295"_s << u"1234 1243 5678 1122 6587 2759 9275 3468 7925 7295"_s;
    // Rows that tell little keep many secrets consistent, and the search long, row after row.
    QTest::newRow("lost, rows telling little")
        << u"9548"_s << u"1111 1122 2211 3344 4433 1212 3434 5566 6655 7788"_s;
}

// What a review window shows at once for a ten-row game: per row the consistent secrets before
// and after it, and the secrets to expect after the player's guess. The coach is made for it
// and destroyed.
void BenchCoach::reviewTenRows()
{
    QFETCH(QString, secret);
    QFETCH(QString, guesses);
    const Digits s = digitsOf(secret);
    const std::vector<Digits> played = guessesOf(guesses);

    QBENCHMARK
    {
        const Coach coach;
        const GameReview review = coach.review(s, played);
        QCOMPARE(review.rows.size(), std::size_t(10));
    }
}

void BenchCoach::bestGuess_data()
{
    QTest::addColumn<QString>("position");

    QTest::newRow("row 1") << QString();
    QTest::newRow("row 2 after 1234, its largest part") << u"1234:rr"_s;
    QTest::newRow("row 2 after 1122") << u"1122:rr"_s;
    QTest::newRow("row 3") << u"1234:rr 5617:gr"_s;
}

void BenchCoach::bestGuess()
{
    QFETCH(QString, position);
    const std::vector<PlayedRow> rows = positionOf(position);
    const Coach coach;

    QBENCHMARK
    {
        QVERIFY(coach.bestGuess(rows).has_value());
    }
}

QUORVANE_GUILESS_TEST_MAIN(BenchCoach)
#include "bench_coach.moc"
