// tst_markerorder.cpp: where the board says that the markers' order counts: the legend's and
// the markers' tooltips and accessible descriptions, and, once a run, the box of the secrets
// still possible or of hard mode's refusal the first time the order makes the difference.
#include "layouts/markerlook.h"
#include "layouts/shapewidget.h"
#include "testhome.h"
#include "windowfixture.h"

#include <QAction>
#include <QLabel>

using namespace quorvane;
using namespace quorvane::test;
using namespace Qt::StringLiterals;

namespace {

// The first words of the one-time explanation.
const QString kOrderCounts = u"The markers' order counts:"_s;

} // namespace

class TestMarkerOrder : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;
    std::unique_ptr<MainWindow> window;

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void init()
    {
        game = std::make_unique<GameFixture>(); // the secret 1 2 3 4
        window = openMainWindow(*game, "10");
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        window.reset();
        game.reset();
    }

    void legendAndMarkersSayIt();
    void explainedOnceWhereTheOrderMatters_data();
    void explainedOnceWhereTheOrderMatters();
};

void TestMarkerOrder::legendAndMarkersSayIt()
{
    QVERIFY(markerOrderNote().contains(u"order"_s));
    QList<QWidget *> widgets;
    for (const char *name :
         {"gussdRsl_1_4", "gussdRsl_1_5", "gussdRsl_1_6", "Label3", "Label4", "Label5"})
        widgets << window->findChild<QWidget *>(QString::fromLatin1(name));
    for (int r = 0; r < kBoardRows; ++r)
        for (int i = 0; i < kCells; ++i)
            widgets << window->marker(r, i);
    for (QWidget *widget : std::as_const(widgets)) {
        QVERIFY(widget);
        QCOMPARE(widget->toolTip(), markerOrderNote());
        QCOMPARE(widget->accessibleDescription(), markerOrderNote());
    }
    // The legend's captions stay as they are.
    QCOMPARE(window->findChild<QLabel *>(u"Label4"_s)->text(), u"Num. ok  place ok"_s);
    // A painted marker says what it means, and keeps the note.
    window->newGame();
    playRow(*window, u"5231");
    QCOMPARE(window->marker(0, 0)->toolTip(), u"right digit, wrong place\n"_s + markerOrderNote());
    QCOMPARE(window->marker(0, 0)->accessibleDescription(), markerOrderNote());
}

// Each ask: "F7" for the secrets still possible, else a guess that hard mode is to judge.
// `explained`: whether the box of each ask carries the explanation.
void TestMarkerOrder::explainedOnceWhereTheOrderMatters_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("asks");
    QTest::addColumn<QList<bool>>("explained");

    // 5231 against 1 2 3 4 shows red, green, green: read by counts, far more secrets fit.
    QTest::newRow("F7 where the order counts, asked twice")
        << QStringList{u"5231"_s} << QStringList{u"F7"_s, u"F7"_s} << QList<bool>{true, false};
    QTest::newRow("F7 before any row")
        << QStringList() << QStringList{u"F7"_s} << QList<bool>{false};
    // No marker: the order tells nothing.
    QTest::newRow("F7 after a row of blanks")
        << QStringList{u"5678"_s} << QStringList{u"F7"_s} << QList<bool>{false};
    // 1562 shows green, red; 2534 would show red, green: the same counts.
    QTest::newRow("hard mode, only the order broken, twice")
        << QStringList{u"1562"_s} << QStringList{u"2534"_s, u"2534"_s} << QList<bool>{true, false};
    QTest::newRow("hard mode, a count broken")
        << QStringList{u"1562"_s} << QStringList{u"5678"_s, u"2534"_s} << QList<bool>{false, true};
    QTest::newRow("once for both")
        << QStringList{u"1562"_s} << QStringList{u"F7"_s, u"2534"_s} << QList<bool>{true, false};
}

void TestMarkerOrder::explainedOnceWhereTheOrderMatters()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, asks);
    QFETCH(QList<bool>, explained);
    window->findChild<QAction *>(u"hrdmd"_s)->setChecked(true);
    window->newGame();
    for (const QString &row : rows)
        playRow(*window, row);
    for (int k = 0; k < asks.size(); ++k) {
        game->messages.shown.clear();
        game->messages.answerNext(MessageBoxes::Answer::No);
        const int row = window->state().currentRow;
        if (asks[k] == u"F7"_s) {
            window->showPossibleSecrets();
        } else {
            for (int i = 0; i < 4; ++i)
                QTest::keyClick(window->cell(row, i),
                                Qt::Key(Qt::Key_0 + asks[k].at(i).digitValue()));
            window->rowButton(row)->click();
            QCOMPARE(window->state().currentRow, qint16(row)); // refused
        }
        QVERIFY(!game->messages.shown.isEmpty());
        const QString text = game->messages.shown[0].text;
        QVERIFY2(text.contains(kOrderCounts) == explained[k], qPrintable(asks[k] + u": "_s + text));
    }
}

QUORVANE_TEST_MAIN(TestMarkerOrder)
#include "tst_markerorder.moc"
