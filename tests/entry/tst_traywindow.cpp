// tst_traywindow.cpp: the player's notes on the tray, offscreen: right clicks and keys move a
// digit's note on, a noted digit is still entered, a screen reader reads the note, and the note
// shows over every digit's picture whatever the desktop's colours.
#include "colourvision.h"
#include "entry/traywindow.h"
#include "gamefixture.h"
#include "layouts/picturebox.h"
#include "layouts/shapewidget.h"
#include "testhome.h"

#include <QAccessible>
#include <QContextMenuEvent>

#include <cmath>

using namespace quorvane;
using namespace quorvane::test;

Q_DECLARE_METATYPE(quorvane::TrayNote)

namespace {

constexpr TrayNote kRound[] = {TrayNote::None, TrayNote::RuledOut, TrayNote::InSecret};

void contextMenu(QWidget *square, QContextMenuEvent::Reason reason)
{
    const QPoint centre = square->rect().center();
    QContextMenuEvent event(reason, centre, square->mapToGlobal(centre));
    QApplication::sendEvent(square, &event);
}

// What the player does to a square, as the window system delivers it.
void perform(QWidget *square, const QString &gesture)
{
    const QPoint centre = square->rect().center();
    if (gesture == QLatin1String("right click")) {
        QTest::mouseClick(square, Qt::RightButton, {}, centre);
    } else if (gesture == QLatin1String("right click, menu event on the press")) {
        QTest::mousePress(square, Qt::RightButton, {}, centre);
        contextMenu(square, QContextMenuEvent::Mouse);
        QTest::mouseRelease(square, Qt::RightButton, {}, centre);
    } else if (gesture == QLatin1String("right click, menu event on the release")) {
        QTest::mouseClick(square, Qt::RightButton, {}, centre);
        contextMenu(square, QContextMenuEvent::Mouse);
    } else if (gesture == QLatin1String("right double click")) {
        // Widgets see the second press of a double click as the double click alone.
        QTest::mouseClick(square, Qt::RightButton, {}, centre);
        QTest::mouseDClick(square, Qt::RightButton, {}, centre);
    } else if (gesture == QLatin1String("right double click, menu events on the presses")) {
        // The second menu event comes before the double click.
        QTest::mousePress(square, Qt::RightButton, {}, centre);
        contextMenu(square, QContextMenuEvent::Mouse);
        QTest::mouseRelease(square, Qt::RightButton, {}, centre);
        contextMenu(square, QContextMenuEvent::Mouse);
        QTest::mouseDClick(square, Qt::RightButton, {}, centre);
    } else if (gesture == QLatin1String("right double click, menu events on the releases")) {
        QTest::mouseClick(square, Qt::RightButton, {}, centre);
        contextMenu(square, QContextMenuEvent::Mouse);
        QTest::mouseDClick(square, Qt::RightButton, {}, centre);
        contextMenu(square, QContextMenuEvent::Mouse);
    } else if (gesture == QLatin1String("menu event alone")) {
        contextMenu(square, QContextMenuEvent::Mouse);
    } else if (gesture == QLatin1String("shift F10")) {
        QTest::keyClick(square, Qt::Key_F10, Qt::ShiftModifier);
        contextMenu(square, QContextMenuEvent::Keyboard);
    } else if (gesture == QLatin1String("N")) {
        QTest::keyClick(square, Qt::Key_N);
    } else if (gesture == QLatin1String("shift N")) {
        QTest::keyClick(square, Qt::Key_N, Qt::ShiftModifier);
    } else if (gesture == QLatin1String("menu key")) {
        QTest::keyClick(square, Qt::Key_Menu);
    } else if (gesture == QLatin1String("menu key, then its menu event")) {
        QTest::keyClick(square, Qt::Key_Menu);
        contextMenu(square, QContextMenuEvent::Keyboard);
    } else if (gesture == QLatin1String("left click")) {
        QTest::mouseClick(square, Qt::LeftButton, {}, centre);
    } else if (gesture == QLatin1String("middle click")) {
        QTest::mouseClick(square, Qt::MiddleButton, {}, centre);
    } else if (gesture == QLatin1String("ctrl N")) {
        QTest::keyClick(square, Qt::Key_N, Qt::ControlModifier);
    } else if (gesture == QLatin1String("alt N")) {
        QTest::keyClick(square, Qt::Key_N, Qt::AltModifier);
    } else {
        QFAIL(qPrintable(QStringLiteral("no such gesture: ") + gesture));
    }
}

QString accessibleName(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
}

QImage grabbed(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels of the area changed between the pictures.
int changedIn(const QImage &before, const QImage &after, const QRect &area)
{
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            changed += before.pixel(x, y) != after.pixel(x, y);
    return changed;
}

} // namespace

class TestTrayWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;
    std::unique_ptr<TrayWindow> tray;
    QPalette desktop;

    void open()
    {
        tray = std::make_unique<TrayWindow>(game->services.paths, nullptr);
        tray->show();
        QVERIFY(QTest::qWaitForWindowExposed(tray.get()));
    }
    // Moves the digit's note on by right clicks until it is the one wanted.
    void setNote(int digit, TrayNote wanted)
    {
        while (tray->note(digit) != wanted)
            QTest::mouseClick(tray->square(digit - 1), Qt::RightButton);
    }

private slots:
    void init()
    {
        desktop = QApplication::palette();
        game = std::make_unique<GameFixture>();
    }
    void cleanup()
    {
        tray.reset();
        game.reset();
        QApplication::setPalette(desktop);
    }

    void gesturesMoveTheNote_data();
    void gesturesMoveTheNote();
    void notedDigitIsStillEntered_data();
    void notedDigitIsStillEntered();
    void clearNotes();
    void screenReaderReadsTheNote_data();
    void screenReaderReadsTheNote();
    void noteShowsOverEveryPicture_data();
    void noteShowsOverEveryPicture();
};

void TestTrayWindow::gesturesMoveTheNote_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("steps"); // how far one gesture moves the note
    QTest::addColumn<bool>("keyboard");
    const auto row = [](const char *gesture, int digit, int steps, bool keyboard) {
        QTest::newRow(gesture) << QString::fromLatin1(gesture) << digit << steps << keyboard;
    };

    // From the mouse: the frame comes to the square as a click brings it.
    row("right click", 5, 1, false);
    // A window system sends a context-menu event with the press: one request, one step.
    row("right click, menu event on the press", 9, 1, false);
    row("right click, menu event on the release", 3, 1, false);
    // Two quick right clicks are two steps, though the second is a double click.
    row("right double click", 7, 2, false);
    row("right double click, menu events on the presses", 7, 2, false);
    row("right double click, menu events on the releases", 2, 2, false);
    row("menu event alone", 2, 1, false);
    row("left click", 5, 0, false);
    row("middle click", 5, 0, false);

    // From the keyboard, on the square that has the focus.
    row("N", 6, 1, true);
    row("shift N", 8, 1, true);
    row("menu key", 1, 1, true);
    row("menu key, then its menu event", 9, 1, true);
    row("shift F10", 4, 1, true);
    row("ctrl N", 6, 0, true);
    row("alt N", 6, 0, true);
}

// Three steps go round: ruled out, in the secret, none. The square becomes the framed one, as
// a click makes it, and no other digit's note moves.
void TestTrayWindow::gesturesMoveTheNote()
{
    QFETCH(QString, gesture);
    QFETCH(int, digit);
    QFETCH(int, steps);
    QFETCH(bool, keyboard);

    open();
    QWidget *square = tray->square(digit - 1);
    if (keyboard)
        square->setFocus(Qt::OtherFocusReason);
    QSignalSpy changed(tray.get(), &TrayWindow::noteChanged);
    for (int done = 1; done <= 3; ++done) {
        perform(square, gesture);
        const TrayNote expected = kRound[(done * steps) % 3];
        QCOMPARE(tray->note(digit), expected);
        QCOMPARE(changed.size(), done * steps);
        if (steps > 0) {
            QCOMPARE(changed.last().at(0).toInt(), digit);
            QCOMPARE(changed.last().at(1).value<TrayNote>(), expected);
        }
        QCOMPARE(tray->selectionFrame()->pos(), square->pos() - QPoint(3, 3));
    }
    for (int other = 1; other <= TrayWindow::kSquares; ++other) {
        if (other != digit)
            QCOMPARE(tray->note(other), TrayNote::None);
    }
}

void TestTrayWindow::notedDigitIsStillEntered_data()
{
    QTest::addColumn<TrayNote>("note");
    QTest::addColumn<QString>("how");

    for (TrayNote note : kRound) {
        const char *name = note == TrayNote::None       ? "no note"
                           : note == TrayNote::RuledOut ? "ruled out"
                                                        : "in the secret";
        for (const char *how : {"double click", "Return", "keypad Enter", "Space"})
            QTest::addRow("%s, %s", name, how) << note << QString::fromLatin1(how);
    }
}

// The note is the player's own: a ruled-out digit goes into the cell like any other, and
// entering it leaves the note as it was. The mark over the picture takes no click from it.
void TestTrayWindow::notedDigitIsStillEntered()
{
    QFETCH(TrayNote, note);
    QFETCH(QString, how);

    open();
    setNote(5, note);
    PictureBox *square = tray->square(4);
    square->setFocus(Qt::OtherFocusReason);
    const QPoint centre = square->rect().center();
    QCOMPARE(tray->childAt(square->mapTo(tray.get(), centre)), square);

    QSignalSpy chosen(tray.get(), &TrayWindow::digitChosen);
    if (how == QLatin1String("double click"))
        QTest::mouseDClick(square, Qt::LeftButton, {}, centre);
    else if (how == QLatin1String("Return"))
        QTest::keyClick(square, Qt::Key_Return);
    else if (how == QLatin1String("keypad Enter"))
        QTest::keyClick(square, Qt::Key_Enter, Qt::KeypadModifier);
    else
        QTest::keyClick(square, Qt::Key_Space);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().at(0).toInt(), 5);
    QCOMPARE(tray->note(5), note);
}

// Every note comes off, on the screen and in the squares' names; the next step starts again
// from "ruled out".
void TestTrayWindow::clearNotes()
{
    open();
    QList<QImage> plain;
    for (int i = 0; i < TrayWindow::kSquares; ++i)
        plain << grabbed(tray->square(i));
    setNote(1, TrayNote::RuledOut);
    setNote(2, TrayNote::InSecret);
    setNote(9, TrayNote::InSecret);
    QVERIFY(grabbed(tray->square(0)) != plain[0]);

    QSignalSpy changed(tray.get(), &TrayWindow::noteChanged);
    tray->clearNotes();
    QCOMPARE(changed.size(), 0);
    for (int i = 0; i < TrayWindow::kSquares; ++i) {
        QCOMPARE(tray->note(i + 1), TrayNote::None);
        QCOMPARE(accessibleName(tray->square(i)), QStringLiteral("Digit %1").arg(i + 1));
        QVERIFY2(grabbed(tray->square(i)) == plain[i], qPrintable(QString::number(i + 1)));
    }
    QTest::mouseClick(tray->square(1), Qt::RightButton);
    QCOMPARE(tray->note(2), TrayNote::RuledOut);
}

void TestTrayWindow::screenReaderReadsTheNote_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("name");

    QTest::newRow("no note") << 3 << 0 << QStringLiteral("Digit 3");
    QTest::newRow("ruled out") << 3 << 1 << QStringLiteral("Digit 3, ruled out");
    QTest::newRow("in the secret") << 3 << 2 << QStringLiteral("Digit 3, in the secret");
    QTest::newRow("round to none") << 3 << 3 << QStringLiteral("Digit 3");
    QTest::newRow("digit 9 ruled out") << 9 << 1 << QStringLiteral("Digit 9, ruled out");
}

// The square's name carries its note, from the keyboard as from the mouse, and loses it when
// the notes are cleared. (Setting a widget's name is what tells a screen reader it changed; the
// offscreen platform has no screen reader to hear it.)
void TestTrayWindow::screenReaderReadsTheNote()
{
    QFETCH(int, digit);
    QFETCH(int, steps);
    QFETCH(QString, name);

    open();
    QWidget *square = tray->square(digit - 1);
    square->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(square, Qt::Key_N);
    QCOMPARE(accessibleName(square), name);
    for (int other = 1; other <= TrayWindow::kSquares; ++other) {
        if (other != digit)
            QCOMPARE(accessibleName(tray->square(other - 1)),
                     QStringLiteral("Digit %1").arg(other));
    }

    tray->clearNotes();
    QCOMPARE(accessibleName(square), QStringLiteral("Digit %1").arg(digit));
    setNote(digit, kRound[steps % 3]);
    QCOMPARE(accessibleName(square), name);
}

void TestTrayWindow::noteShowsOverEveryPicture_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<TrayNote>("note");
    QTest::addColumn<int>("digit");

    const std::pair<const char *, QPalette> palettes[] = {{"default", QApplication::palette()},
                                                          {"dark", darkPalette()}};
    for (const auto &[paletteName, palette] : palettes)
        for (TrayNote note : {TrayNote::RuledOut, TrayNote::InSecret})
            for (int digit = 1; digit <= TrayWindow::kSquares; ++digit)
                QTest::addRow("%s, %s, digit %d", paletteName,
                              note == TrayNote::RuledOut ? "ruled out" : "in the secret", digit)
                    << palette << note << digit;
}

// The note reads over the digit's picture: dark ink over the pale ground and a light halo over
// the dark digit, in fixed colours that no desktop palette changes. The two notes differ in
// shape: the strokes cross the middle, the ring runs beside the edges. The box's border stays.
void TestTrayWindow::noteShowsOverEveryPicture()
{
    QFETCH(QPalette, palette);
    QFETCH(TrayNote, note);
    QFETCH(int, digit);

    QApplication::setPalette(palette);
    open();
    PictureBox *square = tray->square(digit - 1);
    QVERIFY(square->hasPicture());
    const QImage plain = grabbed(square);
    setNote(digit, note);
    const QImage noted = grabbed(square);
    QCOMPARE(noted.size(), plain.size());

    const QRect inside = square->contentsRect();
    int inkOnGround = 0;
    QStringList unedged;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const QColor before = plain.pixelColor(x, y);
            const QColor after = noted.pixelColor(x, y);
            if (!inside.contains(x, y)) {
                QCOMPARE(after, before);
                continue;
            }
            if (after == before || contrast(after, Qt::white) < 4.5)
                continue;
            // A dark pixel of the mark: it stands out from the ground it covers, or, over the
            // dark digit, from a light edge beside it.
            if (contrast(after, before) >= 3 && luminance(after) < luminance(before))
                ++inkOnGround;
            bool edged = false;
            for (int dy = -2; dy <= 2 && !edged; ++dy) {
                for (int dx = -2; dx <= 2 && !edged; ++dx) {
                    const QPoint beside(x + dx, y + dy);
                    edged =
                        inside.contains(beside) && contrast(noted.pixelColor(beside), after) >= 3;
                }
            }
            if (!edged)
                unedged << QStringLiteral("%1,%2").arg(x).arg(y);
        }
    }
    QVERIFY2(inkOnGround >= 50, qPrintable(QString::number(inkOnGround)));
    QVERIFY2(unedged.isEmpty(), qPrintable(QStringLiteral("no light edge beside ") +
                                           unedged.join(QStringLiteral(" "))));

    const QPoint middle = inside.center();
    const QRect centre(middle - QPoint(1, 1), QSize(3, 3));
    const QRect besideLeftEdge(inside.left() + 1, middle.y() - 1, 5, 3);
    const bool crossed = note == TrayNote::RuledOut;
    QCOMPARE(changedIn(plain, noted, centre) > 0, crossed);
    QCOMPARE(changedIn(plain, noted, besideLeftEdge) > 0, !crossed);
}

QUORVANE_TEST_MAIN(TestTrayWindow)
#include "tst_traywindow.moc"
