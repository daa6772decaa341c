// bench_game.cpp: what the game's frequent commands cost on an offscreen main window, each with
// its repaint, next to two baselines measured in the same run: one label of a bare window
// taking a new text, and one full repaint of the main window (a frame's worth of this window).
// The figures are for reading; nothing here passes or fails on time.
#include "evaluation/rowresult.h"
#include "gamefixture.h"
#include "mainwindow/mainwindow.h"
#include "layouts/pictures.h"
#include "testhome.h"

#include <QLabel>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Paints now what is waiting to be painted, as the window's next frame would, instead of
// waiting for the platform's frame timer.
void paintPending(QWidget *window)
{
    QCoreApplication::sendPostedEvents();
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window, &request);
}

Digits digits(int a, int b, int c, int d)
{
    return {qint16(a), qint16(b), qint16(c), qint16(d)};
}

Digits digits(const QString &text)
{
    return digits(text[0].digitValue(), text[1].digitValue(), text[2].digitValue(),
                  text[3].digitValue());
}

} // namespace

class BenchGame : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;
    std::unique_ptr<MainWindow> window;

    void openWindow()
    {
        GameFixture::writeFile(game->services.paths.scoreFile(), "0");
        window = std::make_unique<MainWindow>(game->services);
        window->load();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        paintPending(window.get());
    }

private slots:
    void init()
    {
        game = std::make_unique<GameFixture>();
        openWindow();
    }
    void cleanup()
    {
        window.reset();
        game.reset();
    }

    // --- Baselines ----------------------------------------------------------------------------

    void labelTextBaseline()
    {
        QWidget bare;
        QLabel label(QStringLiteral("Time spent :  0:0:0"), &bare);
        label.setGeometry(10, 10, 180, 15);
        bare.resize(374, 153);
        bare.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bare));
        paintPending(&bare);
        int n = 0;
        QBENCHMARK
        {
            label.setText(QStringLiteral("Time spent : 0:0:%1").arg(++n % 60));
            paintPending(&bare);
        }
    }

    void wholeWindowBaseline()
    {
        QBENCHMARK
        {
            window->update();
            paintPending(window.get());
        }
    }

    // --- The clock ----------------------------------------------------------------------------

    void clockTick()
    {
        window->newGame();
        paintPending(window.get());
        QBENCHMARK
        {
            window->clockTick();
            paintPending(window.get());
        }
        QVERIFY(window->state().startBonusGiven);
    }

    // --- Row evaluation -----------------------------------------------------------------------

    void evaluateRow_data()
    {
        QTest::addColumn<QString>("guess");
        QTest::newRow("win") << QStringLiteral("1234");
        QTest::newRow("no common digit") << QStringLiteral("5678");
        QTest::newRow("all out of place") << QStringLiteral("4321");
        QTest::newRow("repeated digits") << QStringLiteral("3333");
    }
    void evaluateRow()
    {
        QFETCH(QString, guess);
        const Digits secret = digits(1, 2, 3, 4);
        const Digits row = digits(guess);
        // One iteration is a thousand evaluations: its milliseconds read as microseconds each.
        volatile int sink = 0;
        QBENCHMARK
        {
            for (int i = 0; i < 1000; ++i) {
                const RowMarkers markers = quorvane::evaluateRow(secret, row);
                sink =
                    sink + int(markers[0]) + int(isWin(secret, row)) + int(hasRepeatedDigits(row));
            }
        }
        Q_UNUSED(sink)
    }

    // A submitted row that misses, with its markers, the next row's tiles and the repaint.
    void submitRow()
    {
        window->newGame();
        paintPending(window.get());
        QBENCHMARK
        {
            window->state().currentRow = 0;
            window->state().currentGuess = digits(2, 1, 5, 6);
            window->submitRow();
            paintPending(window.get());
        }
        QVERIFY(window->state().gameInProgress);
        QCOMPARE(window->state().currentRow, 1);
    }

    // --- New Game -----------------------------------------------------------------------------

    // No server is configured, so New Game makes no request.
    void newGame()
    {
        QVERIFY(game->services.settings.server.isEmpty());
        QBENCHMARK
        {
            window->newGame();
            paintPending(window.get());
        }
        QVERIFY(game->messages.shown.isEmpty());
        QVERIFY(game->http.requested.isEmpty());
    }

    // The part of New Game that reads files: the hidden tile and the digit 1.
    void newGamePictures()
    {
        QBENCHMARK
        {
            QVERIFY(loadPicture(game->services.paths.hiddenTile(), 1.0));
            QVERIFY(loadPicture(game->services.paths.digitPicture(1), 1.0));
        }
    }
};

QUORVANE_TEST_MAIN(BenchGame)
#include "bench_game.moc"
