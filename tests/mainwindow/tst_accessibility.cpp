// tst_accessibility.cpp: the game through a screen reader and the keyboard: every row's result
// and the end of a game said where the focus lands, no hidden tile telling its digit, the
// clock and the score read when asked but never announced, and the tray from the keyboard.
#include "entry/traywindow.h"
#include "layouts/picturebox.h"
#include "mainwindow/mainwindow.h"
#include "testhome.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace quorvane;
using namespace quorvane::test;

namespace {

QString accessible(QObject *object, QAccessible::Text text)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(text) : QStringLiteral("<none>");
}

// The accessibility events raised for the objects watched, while installed.
QList<std::pair<QObject *, QAccessible::Event>> events;
QSet<QObject *> watched;
void recordEvent(QAccessibleEvent *event)
{
    if (watched.contains(event->object()))
        events << std::pair(event->object(), event->type());
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;
    std::unique_ptr<MainWindow> window;

    void open()
    {
        window = openMainWindow(*game);
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void play(const QString &digits) { playRow(*window, digits); }
    // What a screen reader says of the control that has the focus: its name and description.
    QString focused() const
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? accessible(focus, QAccessible::Name) + QStringLiteral(" | ") +
                           accessible(focus, QAccessible::Description)
                     : QStringLiteral("<no focus>");
    }

private slots:
    void init()
    {
        game = std::make_unique<GameFixture>();
        game->setSecret(5, 3, 8, 4);
    }
    void cleanup()
    {
        window.reset();
        game.reset();
    }

    void resultWhereTheFocusLands_data();
    void resultWhereTheFocusLands();
    void hiddenTilesTellNoDigit();
    void clockAndScoreAreNotAnnounced();
    void trayFromTheKeyboard();
    void commandsHaveKeys_data();
    void commandsHaveKeys();
};

void TestAccessibility::resultWhereTheFocusLands_data()
{
    QTest::addColumn<QStringList>("moves"); // guesses, or "give up"
    QTest::addColumn<QString>("heard");

    QTest::newRow("a miss") << QStringList{u"1267"_s}
                            << QStringLiteral(
                                   "Row 2, cell 1: 1 | Row 1: 0 in place, 0 not in place");
    QTest::newRow("in place and not")
        << QStringList{u"1267"_s, u"5834"_s}
        << QStringLiteral("Row 3, cell 1: 1 | Row 2: 2 in place, 2 not in place");
    QTest::newRow("a win in row 2")
        << QStringList{u"1267"_s, u"5384"_s}
        << QStringLiteral("Row 3, cell 1: 1 | Row 2: 4 in place, 0 not in place. "
                          "Found in row 2");
    QStringList ten(10, QStringLiteral("1267"));
    ten.last() = QStringLiteral("3851");
    QTest::newRow("the board used up")
        << ten
        << QStringLiteral(
               "New Game | Row 10: 0 in place, 3 not in place. Not found: the secret was 5 3 8 4");
    QTest::newRow("given up") << QStringList{u"1267"_s, u"give up"_s}
                              << QStringLiteral("New Game | Given up: the secret was 5 3 8 4");
}

void TestAccessibility::resultWhereTheFocusLands()
{
    QFETCH(QStringList, moves);
    QFETCH(QString, heard);
    open();
    window->newGame();
    for (const QString &move : std::as_const(moves)) {
        if (move == QLatin1String("give up"))
            window->giveUp();
        else
            play(move);
    }
    QCOMPARE(focused(), heard);
    // The next game starts without the last one's words.
    window->newGame();
    QCOMPARE(accessible(window->cell(0, 0), QAccessible::Description), QString());
}

// A finished game names the secret's digits; the next New Game hides them again.
void TestAccessibility::hiddenTilesTellNoDigit()
{
    open();
    for (int i = 0; i < 4; ++i)
        QCOMPARE(accessible(window->secretTile(i), QAccessible::Name),
                 QStringLiteral("Secret digit %1: hidden").arg(i + 1));
    window->newGame();
    window->giveUp();
    QCOMPARE(accessible(window->secretTile(0), QAccessible::Name),
             QStringLiteral("Secret digit 1: 5"));
    QCOMPARE(accessible(window->secretTile(3), QAccessible::Name),
             QStringLiteral("Secret digit 4: 4"));
    window->newGame();
    for (int i = 0; i < 4; ++i)
        QCOMPARE(accessible(window->secretTile(i), QAccessible::Name),
                 QStringLiteral("Secret digit %1: hidden").arg(i + 1));
}

// Read when the player comes to them, never announced: a screen reader would otherwise speak
// every second.
void TestAccessibility::clockAndScoreAreNotAnnounced()
{
    open();
    auto *time = window->findChild<QLabel *>(QStringLiteral("tmrDsply"));
    auto *score = window->findChild<QLabel *>(QStringLiteral("ScorLbl"));
    window->newGame();
    QAccessible::setActive(true);
    watched = {time, score};
    events.clear();
    QAccessible::installUpdateHandler(recordEvent);
    for (int i = 0; i < 3; ++i)
        game->tickers.value(1000)->fire();
    QAccessible::installUpdateHandler(nullptr);
    QCOMPARE(events.size(), 0);
    QCOMPARE(accessible(time, QAccessible::Name), QStringLiteral("Time spent : 0:0:3"));
    QCOMPARE(accessible(score, QAccessible::Name), QStringLiteral("Your Score : 0.247"));
}

// Ctrl+T goes to the tray; the arrows move the black frame, Enter and Space enter its digit
// into the cell that had the focus, Escape goes back to the board.
void TestAccessibility::trayFromTheKeyboard()
{
    open();
    window->newGame();
    QTest::keyClick(window->cell(0, 0), Qt::Key_Right); // cell 2
    QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
    TrayWindow *tray = window->tray();
    QTRY_VERIFY(tray->square(0)->hasFocus() || QApplication::focusWidget() == tray->square(0));
    QCOMPARE(accessible(tray->square(0), QAccessible::Name), QStringLiteral("Digit 1"));
    QWidget *square = tray->square(0);
    QTest::keyClick(square, Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), tray->square(4));
    QCOMPARE(tray->selectionFrame()->pos(), tray->square(4)->pos() - QPoint(3, 3));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(window->state().currentGuess[1], qint16(5));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(window->state().currentGuess[1], qint16(2));
    // At the edges the frame stays.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), tray->square(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(window->isActiveWindow());
    QCOMPARE(window->state().focusedCell, qint16(1));
}

void TestAccessibility::commandsHaveKeys_data()
{
    QTest::addColumn<int>("key"); // with Alt
    QTest::addColumn<QString>("command");
    QTest::newRow("New Game") << int(Qt::Key_N) << QStringLiteral("strtGm");
    QTest::newRow("Give up") << int(Qt::Key_G) << QStringLiteral("shwrslt");
    QTest::newRow("Pause") << int(Qt::Key_P) << QStringLiteral("pose");
    QTest::newRow("Exit") << int(Qt::Key_E) << QStringLiteral("extgm");
}

void TestAccessibility::commandsHaveKeys()
{
    QFETCH(int, key);
    QFETCH(QString, command);
    open();
    auto *button = window->findChild<QPushButton *>(command);
    QVERIFY(button);
    QSignalSpy pressed(button, &QPushButton::clicked);
    QTest::keyClick(window.get(), Qt::Key(key), Qt::AltModifier);
    QTRY_COMPARE(pressed.size(), 1); // a button pressed by its key shows itself pressed first
}

QUORVANE_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
