// tst_mainwindow.cpp: the main window played offscreen: loading, New Game, entering digits by
// keyboard and tray, submitting rows, the clock, Pause, Give up and the close path.
#include "entry/traywindow.h"
#include "layouts/linewidget.h"
#include "layouts/picturebox.h"
#include "layouts/shapewidget.h"
#include "lookback/statisticswindow.h"
#include "loopbackserver.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/score.h"
#include "platform/networkclient.h"
#include "testhome.h"
#include "windowfixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

using namespace quorvane;
using namespace quorvane::test;

Q_DECLARE_METATYPE(quorvane::GameOutcome)

namespace {

// The marker colours: green for a digit in its place, red for a right digit in the wrong place. A
// marker without a result has no valid back colour at all, which is what the tests look for on a
// blank one.
const QColor kGreen(0, 192, 0);
const QColor kRed(255, 0, 0);

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;
    // Declared after the fixture it is opened over, so that it is also destroyed first if
    // cleanup() has not already done so.
    std::unique_ptr<MainWindow> window;

    // A loaded, shown main window over a score file holding `score`.
    void open(const QByteArray &score = "0")
    {
        // The score is handed over here because the window reads it while loading. Fixture
        // settings that should affect loading, such as the locale or a failing history, are
        // therefore set before open().
        window = openMainWindow(*game, score);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // The name must be that of a QLabel inside the window: findChild gives null for an unknown
    // name or another widget type, and the result is used at once.
    QString label(const char *name) const
    {
        return window->findChild<QLabel *>(QLatin1String(name))->text();
    }
    QPushButton *button(const char *name) const
    {
        return window->findChild<QPushButton *>(QLatin1String(name));
    }
    // Tickers are found by their interval in milliseconds, and this is the one-second clock. The
    // pointer is dereferenced unchecked, so call this only after open(); the window has its ticker
    // even when no game is running.
    ManualTicker &clock() const { return *game->tickers.value(1000); }
    // Fires the clock by hand, so an hour of play takes 3600 calls and no waiting. A stopped
    // ticker ignores the call, which the minimise test relies on.
    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            clock().fire();
    }

    // A key typed as a player types it: to the control with the keyboard focus.
    static void typeWhereTheKeysGo(Qt::Key key)
    {
        // Asks the application, not the window, so a key that would land in the tray or nowhere
        // shows up as a failure. QVERIFY returns without a value when it fails, hence the void
        // result here and in open().
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, key);
    }

    // Types the four digits into the active row and presses its Ok button.
    void play(const QString &digits) { playRow(*window, digits); }

    QImage digitImage(int digit) const
    {
        // Reads the picture from the fixture's own folder, so it must be called while that digit's
        // file is still there.
        return QImage(game->numpic(QStringLiteral("pno%1.bmp").arg(digit)));
    }
    bool cellShows(int row, int index, int digit) const
    {
        // The picture on the cell may have another pixel format than the file. QImage counts
        // images of different formats as unequal, so the expected image is converted to the cell's
        // format before comparing.
        const PictureBox *cell = window->cell(row, index);
        return cell->hasPicture() &&
               cell->picture().toImage() ==
                   digitImage(digit).convertToFormat(cell->picture().toImage().format());
    }
    QByteArray scoreFile() const { return GameFixture::readFile(game->services.paths.scoreFile()); }

private slots:
    void init() { game = std::make_unique<GameFixture>(); }
    void cleanup()
    {
        // The window goes first because it was opened over the fixture's services. The default
        // locale belongs to the whole process, so it is put back here, where it also happens after
        // a failed test.
        window.reset();
        game.reset();
        QLocale::setDefault(QLocale::c());
    }

    // --- Loading ---

    void load_data()
    {
        QTest::addColumn<QByteArray>("content"); // "<missing>": no file
        QTest::addColumn<QString>("scoreLabel");
        QTest::addColumn<QString>("versionLabel");
        // A score that cannot be read leaves both labels at texts without a number, and load()
        // takes the version text "abc" as the sign of that failure.
        const QString error = QStringLiteral("Your Score :");
        const QString ok = QStringLiteral(" Ver. 2.1.2");
        QTest::newRow("zero") << QByteArray("0") << " Your Score : 0.000" << ok;
        QTest::newRow("fraction") << QByteArray("12.5") << " Your Score : 12.500" << ok;
        QTest::newRow("negative") << QByteArray("-3.25") << " Your Score : -3.250" << ok;
        // Only the first line counts: "7\r\nx" loads as 7, although the second line is no number.
        QTest::newRow("more lines") << QByteArray("7\r\nx") << " Your Score : 7.000" << ok;
        QTest::newRow("text") << QByteArray("abc") << error << "abc";
        QTest::newRow("empty") << QByteArray("") << error << "abc";
        // The length is given because a plain string literal would end at its first NUL and become
        // a second "empty" row.
        QTest::newRow("NUL bytes") << QByteArray("\0\0\0", 3) << error << "abc";
        QTest::newRow("missing") << QByteArray("<missing>") << error << "abc";
    }
    void load()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, scoreLabel);
        QFETCH(QString, versionLabel);
        open(content);
        QCOMPARE(label("ScorLbl"), scoreLabel);
        QCOMPARE(label("verlbl"), versionLabel);
        const bool failed = versionLabel == QLatin1String("abc");
        // A readable score loads without any message; an unreadable one gives exactly one, and the
        // score starts at 0.
        QCOMPARE(game->messages.shown.size(), failed ? 1 : 0);
        if (failed) {
            const auto &box = game->messages.shown.first();
            QCOMPARE(box.icon, MessageBoxes::Icon::Information);
            QCOMPARE(box.title, QStringLiteral("TELMORANS : ERROR"));
            QCOMPARE(box.text, QStringLiteral("Please Run this program as an administrator.\r\nRun "
                                              "\"Repair TELM-NVS Module\" from start >All "
                                              "Programs./Installed files missing. Contact: "
                                              "TELMORANS"));
            QCOMPARE(window->state().score, 0.0);
        }
        QVERIFY(!window->windowIcon().isNull());
        // The first show starts no clock and shows no tray.
        QVERIFY(!clock().isActive());
        // The tray already exists after loading but stays hidden until New Game. After a game has
        // ended the pointer is null instead, so tests for "no tray" differ before and after the
        // first game.
        QVERIFY(window->tray() && !window->tray()->isVisible());
    }

    // Loading reads 12.5 with a full stop whatever the locale is, while the label and the saved
    // file use the locale's comma. The locale must be set before open(), since the label is
    // written during loading.
    void loadReadsFullStopUnderCommaLocale()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        open("12.5");
        QCOMPARE(label("ScorLbl"), QStringLiteral(" Your Score : 12,500"));
        // Without a game running, giving up costs nothing but still writes the file, which makes
        // it a simple way to see the saved form.
        window->giveUp();
        QCOMPARE(scoreFile(), QByteArray("12,5"));
    }

    // --- New Game ---

    void newGameOpensRowOne()
    {
        open("3");
        window->newGame();
        const GameState &s = window->state();
        QVERIFY(s.gameInProgress);
        QCOMPARE(s.currentRow, qint16(0));
        QCOMPARE(s.focusedCell, qint16(0));
        // A new row is filled with 1 1 1 1 from the start, so it can be submitted at once and an
        // untouched cell counts as a 1.
        QCOMPARE(s.currentGuess, (Digits{1, 1, 1, 1}));
        // The fixture's secret when a test does not call setSecret(). Most tests here rely on it:
        // 1234 wins, 4321 has every digit misplaced and 5678 misses completely.
        QCOMPARE(s.secretDigits, (Digits{1, 2, 3, 4}));
        QCOMPARE(s.score, 3.0);
        // Only the first row is open: the other nine have neither enabled controls nor pictures.
        for (int r = 0; r < kBoardRows; ++r) {
            QCOMPARE(window->rowButton(r)->isEnabled(), r == 0);
            for (int i = 0; i < kCells; ++i) {
                QCOMPARE(window->cell(r, i)->isEnabled(), r == 0);
                QCOMPARE(window->cell(r, i)->hasPicture(), r == 0);
            }
        }
        QVERIFY(cellShows(0, 3, 1));
        // The secret's tiles carry a picture as soon as a game starts, the hidden one; before the
        // first game they have none.
        for (int i = 0; i < 4; ++i)
            QVERIFY(window->secretTile(i)->hasPicture());
        QVERIFY(!button("strtGm")->isEnabled());
        QVERIFY(window->tray() && window->tray()->isVisible());
        QVERIFY(clock().isActive());
        // An override cursor left behind would cover the whole application, so New Game must have
        // removed any it set by the time it returns.
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(game->messages.shown.isEmpty());
        QVERIFY(game->http.requested.isEmpty()); // no server configured: no request at all
    }

    void newGameClearsThePreviousGame()
    {
        open();
        window->newGame();
        play(QStringLiteral("5678"));
        play(QStringLiteral("4321"));
        play(QStringLiteral("1234")); // a win in row 3
        QVERIFY(window->showsWinPicture());
        // These three shapes are not among the board's markers, though their names follow the same
        // pattern. Their colours are noted here and compared after New Game, because clearing the
        // markers must not wipe them.
        const QColor legend[] = {
            window->findChild<ShapeWidget *>(QStringLiteral("gussdRsl_1_4"))->effectiveBackColor(),
            window->findChild<ShapeWidget *>(QStringLiteral("gussdRsl_1_5"))->backColor(),
            window->findChild<ShapeWidget *>(QStringLiteral("gussdRsl_1_6"))->backColor()};
        // Set before newGame(), which takes the secret into the state; the check for 9 8 7 6
        // further down shows that the new one was used.
        game->setSecret(9, 8, 7, 6);
        window->newGame();
        QVERIFY(!window->showsWinPicture());
        QCOMPARE(window->backgroundColour(), QColor(255, 192, 192));
        // Covers all forty markers, not just the three rows played, so a result left anywhere on
        // the board is found.
        for (int r = 0; r < kBoardRows; ++r)
            for (int i = 0; i < kCells; ++i)
                QVERIFY2(!window->marker(r, i)->backColor().isValid(), "marker still coloured");
        QCOMPARE(
            window->findChild<ShapeWidget *>(QStringLiteral("gussdRsl_1_4"))->effectiveBackColor(),
            legend[0]);
        QCOMPARE(window->findChild<ShapeWidget *>(QStringLiteral("gussdRsl_1_5"))->backColor(),
                 legend[1]);
        QCOMPARE(window->findChild<ShapeWidget *>(QStringLiteral("gussdRsl_1_6"))->backColor(),
                 legend[2]);
        // Row 4, left open by the win, is locked again.
        QVERIFY(!window->cell(3, 0)->isEnabled());
        QCOMPARE(window->state().secretDigits, (Digits{9, 8, 7, 6}));
        // The text set by New Game has two spaces after the colon, while the text written by a
        // tick has one. Both forms are expected exactly, so do not make them alike in one place
        // only.
        QCOMPARE(label("tmrDsply"), QStringLiteral("Time spent :  0:0:0"));
        // 5 is the line's starting end point, from which the first tick takes it to 15.
        QCOMPARE(window->findChild<LineWidget *>(QStringLiteral("tmeLine"))->x2(), 5);
    }

    void newGameWithMissingPicture_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // "<missing>": no file
        // A BMP header that claims 100000 x 100000 pixels of 24 bits.
        QByteArray enormous("BM", 2);
        // Appends a number as four bytes, lowest first, as BMP headers store them: 54 becomes 36
        // 00 00 00 in hexadecimal.
        const auto put32 = [&enormous](quint32 v) {
            for (int i = 0; i < 4; ++i)
                enormous.append(char((v >> (8 * i)) & 0xFF));
        };
        // The comma operator runs the calls from left to right, so the fields land in header
        // order. With the two letters, the four bytes below and six more zero fields the header is
        // 54 bytes long, and no pixel follows it.
        put32(54), put32(0), put32(54), put32(40), put32(100000), put32(100000);
        // One plane and 24 bits a pixel, as two 16-bit fields. The explicit length keeps the NUL
        // bytes, at which a plain literal would be cut off.
        enormous.append("\x01\x00\x18\x00", 4);
        put32(0), put32(0), put32(0), put32(0), put32(0), put32(0);
        QTest::newRow("hidden tile missing")
            << QStringLiteral("pnoGus.bmp") << QByteArray("<missing>");
        QTest::newRow("digit 1 missing") << QStringLiteral("pno1.bmp") << QByteArray("<missing>");
        QTest::newRow("hidden tile empty") << QStringLiteral("pnoGus.bmp") << QByteArray();
        QTest::newRow("digit 1 truncated")
            << QStringLiteral("pno1.bmp") << QByteArray("BM\x36\x10");
        // The claimed picture would need about 30 GB (100000 x 100000 x 3 bytes), so it has to be
        // refused like a missing file, not allocated.
        QTest::newRow("hidden tile enormous") << QStringLiteral("pnoGus.bmp") << enormous;
    }
    void newGameWithMissingPicture()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        open("10");
        // Removed only after the window has loaded, so that New Game is the step that meets the
        // missing file. The contents "<missing>" then leave it absent, and anything else writes a
        // broken file in its place.
        QVERIFY(QFile::remove(game->numpic(file)));
        if (content != "<missing>")
            GameFixture::writeFile(game->numpic(file), content);
        window->newGame();
        QCOMPARE(game->messages.shown.size(), 1);
        QCOMPARE(game->messages.shown.first().icon, MessageBoxes::Icon::Critical);
        QCOMPARE(game->messages.shown.first().title, QStringLiteral("TELMORANS: Files missing"));
        QCOMPARE(game->messages.shown.first().text, QStringLiteral("Installed Files missing"));
        // The window closes itself after the message. The game counted as started by then, so the
        // close costs four points: 10 becomes 6.
        QVERIFY(!window->isVisible());
        QCOMPARE(scoreFile(), QByteArray("6")); // the game had started: four points lost
    }

    void newGameAsksTheConfiguredServer_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::newRow("server answers") << true;
        QTest::newRow("server never answers") << false;
    }
    void newGameAsksTheConfiguredServer()
    {
        QFETCH(bool, answers);
        const QString path =
            QStringLiteral("/cgi-bin/games_telmorans/games_telmorans/numpic/backBingoPic.bmp");
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        // The silent answer accepts the request but sends nothing back, so New Game can only get
        // on through the fetcher's own time limit.
        server.answer(path, answers ? LoopbackHttpServer::Answer::ok("picture bytes")
                                    : LoopbackHttpServer::Answer::silent());
        // 300 milliseconds keeps the silent row short; without a limit New Game would wait for a
        // server that does not answer.
        NetworkFetcher fetcher(std::chrono::milliseconds(300));
        game->services.http = &fetcher;
        // The empty path gives the server's base address, to which the game adds the picture's
        // path. The fixture starts with no server set, which is why the other tests make no
        // request.
        game->services.settings.server = server.url(QString());
        open();
        window->newGame();
        // Exactly one request in both rows: a server that does not answer is not asked again.
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests.first().target, path.toLatin1());
        // A download that got no answer must leave no file behind, neither empty nor partial.
        QCOMPARE(GameFixture::readFile(game->numpic(QStringLiteral("backBingoPic.bmp"))),
                 answers ? QByteArray("picture bytes") : QByteArray("<missing>"));
        // Whatever the server did, the game is on and nobody was told.
        QVERIFY(window->state().gameInProgress);
        QVERIFY(clock().isActive());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(game->messages.shown.isEmpty());
    }

    void functionKeysWorkWhateverHasTheFocus_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus"); // a control's name, or "" for the window
        QTest::addColumn<QString>("title");
        const QString help = QStringLiteral("TELMORANS");
        const QString update = QStringLiteral("TELMORANS : Internet connection required");
        // The title tells which command answered the key: F1 brings the help box and F2 the update
        // check's message.
        QTest::newRow("F1, window") << int(Qt::Key_F1) << QString() << help;
        QTest::newRow("F1, cell") << int(Qt::Key_F1) << QStringLiteral("gussd_1_2") << help;
        QTest::newRow("F2, cell") << int(Qt::Key_F2) << QStringLiteral("gussd_1_0") << update;
        QTest::newRow("F2, button") << int(Qt::Key_F2) << QStringLiteral("shwrslt") << update;
    }
    void functionKeysWorkWhateverHasTheFocus()
    {
        QFETCH(int, key);
        QFETCH(QString, focus);
        QFETCH(QString, title);
        game->connectivity.online = false; // F2 then answers at once, without a server
        open();
        window->newGame();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // The key is sent to the control itself and must reach the window's command from there. A
        // cell handles keys of its own, so it is the likeliest place for F1 or F2 to be swallowed.
        QWidget *target = focus.isEmpty() ? window.get() : window->findChild<QWidget *>(focus);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(game->messages.shown.size(), 1);
        QCOMPARE(game->messages.shown.first().title, title);
        QVERIFY(window->state().gameInProgress); // the game is untouched
    }

    // --- Entering digits ---

    void digitKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("digit"); // 0: ignored
        QTest::newRow("5") << int(Qt::Key_5) << 0 << 5;
        QTest::newRow("keypad 9") << int(Qt::Key_9) << int(Qt::KeypadModifier) << 9;
        QTest::newRow("shift 3") << int(Qt::Key_3) << int(Qt::ShiftModifier) << 3;
        QTest::newRow("ctrl 7") << int(Qt::Key_7) << int(Qt::ControlModifier) << 7;
        // No tile stands for 0, so both zero keys are ignored like letters.
        QTest::newRow("0") << int(Qt::Key_0) << 0 << 0;
        QTest::newRow("keypad 0") << int(Qt::Key_0) << int(Qt::KeypadModifier) << 0;
        QTest::newRow("letter") << int(Qt::Key_A) << 0 << 0;
        QTest::newRow("up") << int(Qt::Key_Up) << 0 << 0;
        QTest::newRow("down") << int(Qt::Key_Down) << 0 << 0;
        QTest::newRow("enter") << int(Qt::Key_Return) << 0 << 0;
        QTest::newRow("delete") << int(Qt::Key_Delete) << 0 << 0;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << 0;
    }
    void digitKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, digit);
        open();
        window->newGame();
        // The key goes straight to the third cell while the state still has cell 1 as the focused
        // one. The digit must land in the cell that received the key.
        QTest::keyClick(window->cell(0, 2), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // An ignored key leaves the 1 that New Game put there, so the expected digit is 1 in those
        // rows.
        const int shown = digit ? digit : 1;
        QCOMPARE(window->state().currentGuess[2], qint16(shown));
        QVERIFY(cellShows(0, 2, shown));
        QCOMPARE(window->state().focusedCell, qint16(0)); // the focus does not advance
        // Rows and cells are counted from 1 in the spoken name and from 0 in the code: cell(0, 2)
        // is "Row 1, cell 3".
        QCOMPARE(window->cell(0, 2)->accessibleName(),
                 QStringLiteral("Row 1, cell 3: %1").arg(shown));
    }

    void arrowKeysMoveWithinTheRow()
    {
        open();
        window->newGame();
        auto *frame = window->findChild<ShapeWidget *>(QStringLiteral("scltnsqr"));
        // The frame is placed in twips, 15 to a pixel, at 40 twips left of and above the cell,
        // then rounded to whole pixels. A cell at x = 100 puts it at (1500 - 40) / 15 = 97.33, so
        // 97. Subtracting a rounded 3 pixels instead is not the same rule.
        const auto frameAt = [&](int i) {
            const QPoint cell = window->cell(0, i)->pos();
            return QPoint(qRound((cell.x() * 15 - 40) / 15.0), qRound((cell.y() * 15 - 40) / 15.0));
        };
        QCOMPARE(frame->pos(), frameAt(0));
        QTest::keyClick(window->cell(0, 0), Qt::Key_Left); // no wrap
        QCOMPARE(window->state().focusedCell, qint16(0));
        QTest::keyClick(window->cell(0, 0), Qt::Key_Right);
        // With NumLock off the keypad's arrows arrive as arrow keys with the keypad modifier, so a
        // handler that wants no modifiers at all would miss them.
        QTest::keyClick(window->cell(0, 1), Qt::Key_Right,
                        Qt::KeypadModifier); // keypad 6, NumLock off
        QCOMPARE(window->state().focusedCell, qint16(2));
        QCOMPARE(frame->pos(), frameAt(2));
        // The first of these two steps reaches the last cell and the second has nowhere to go, so
        // the focus stays at index 3 without wrapping to the next row.
        QTest::keyClick(window->cell(0, 2), Qt::Key_Right);
        QTest::keyClick(window->cell(0, 3), Qt::Key_Right);
        QCOMPARE(window->state().focusedCell, qint16(3));
        QTest::keyClick(window->cell(0, 3), Qt::Key_Left, Qt::KeypadModifier);
        QCOMPARE(window->state().focusedCell, qint16(2));
        QCOMPARE(frame->pos(), frameAt(2));
        // Down is not a way to change rows; only submitting a row opens the next.
        QTest::keyClick(window->cell(0, 2), Qt::Key_Down);
        QCOMPARE(window->state().currentRow, qint16(0));
    }

    void missingDigitPictureChangesNothing()
    {
        open();
        window->newGame();
        // Removed after New Game, so the loss is met when the digit is typed. The guess must keep
        // its 1: storing a 5 while the cell still shows a 1 would submit a digit the player cannot
        // see.
        QVERIFY(QFile::remove(game->numpic(QStringLiteral("pno5.bmp"))));
        QTest::keyClick(window->cell(0, 1), Qt::Key_5);
        QCOMPARE(window->state().currentGuess[1], qint16(1));
        QVERIFY(cellShows(0, 1, 1));
        QVERIFY(game->messages.shown.isEmpty());
    }

    void trayEntersIntoTheFocusedCell()
    {
        open();
        window->newGame();
        TrayWindow *tray = window->tray();
        QTest::keyClick(window->cell(0, 0), Qt::Key_Right);
        QTest::keyClick(window->cell(0, 1), Qt::Key_Right);
        // A single click moves the selection frame only.
        QTest::mouseClick(tray->square(6), Qt::LeftButton);
        // The frame surrounds the square, so it stands 3 pixels left of it and 3 above.
        QCOMPARE(tray->selectionFrame()->pos(), tray->square(6)->pos() - QPoint(3, 3));
        QCOMPARE(window->state().currentGuess, (Digits{1, 1, 1, 1}));
        // Squares are counted from 0 and digits from 1, so square(4) enters a 5. It goes into the
        // third cell, where the two Right keys left the focus, although the click was in another
        // window.
        QTest::mouseDClick(tray->square(4), Qt::LeftButton);
        QCOMPARE(window->state().currentGuess, (Digits{1, 1, 5, 1}));
        QVERIFY(cellShows(0, 2, 5));
        // The second double-click replaces the digit in the same cell, 5 by 9, because entering a
        // digit does not move the focus on.
        QTest::mouseDClick(tray->square(8), Qt::LeftButton);
        QCOMPARE(window->state().currentGuess, (Digits{1, 1, 9, 1}));
        QVERIFY(cellShows(0, 2, 9));
        QCOMPARE(window->state().focusedCell, qint16(2));
    }

    void trayStandsBesideTheMainWindowWhenShown()
    {
        open();
        window->move(window->pos() + QPoint(50, 20));
        window->newGame();
        // The tray's outer frame: its right edge on the main window's left edge, its top 2400
        // twips below the main window's top.
        const auto besideMain = [this] {
            // Frame geometry includes the title bar and borders, so the windows are compared as
            // they appear on the screen. QRect::right() is the last column inside the rectangle,
            // hence the 1 added; 160 pixels are the 2400 twips at 15 to a pixel.
            const QRect tray = window->tray()->frameGeometry();
            const QRect main = window->frameGeometry();
            return tray.right() + 1 == main.left() && tray.top() == main.top() + 160;
        };
        QVERIFY(besideMain());
        const QPoint beside = window->tray()->pos();
        // Shown, it does not follow the main window.
        window->move(window->pos() + QPoint(30, 30));
        // Minimising and restoring brings the tray back where it was, not beside the window's new
        // place.
        window->showMinimized();
        window->showNormal();
        QCOMPARE(window->tray()->pos(), beside);
        window->giveUp(); // closes the tray; the next New Game makes and places a new one
        // Near the left edge, where it would fall off the screen, it stands on the right.
        window->move(10, 30);
        // Only a newly made tray is placed, so the window has to be moved before this New Game.
        // With 10 pixels to its left there is no room, and the tray takes the right side at the
        // same height.
        window->newGame();
        const QRect tray = window->tray()->frameGeometry();
        const QRect main = window->frameGeometry();
        QCOMPARE(tray.left(), main.right() + 1);
        QCOMPARE(tray.top(), main.top() + 160);
    }

    // --- Submitting rows ---

    void repeatedDigitsAreQuestioned()
    {
        open();
        window->newGame();
        // Answering No must leave everything as it was: the row stays open, no marker is coloured
        // and the digits can still be changed.
        window->rowButton(0)->click(); // 1 1 1 1, answered No
        QCOMPARE(game->messages.shown.size(), 1);
        const auto &box = game->messages.shown.first();
        QCOMPARE(box.icon, MessageBoxes::Icon::Question);
        QCOMPARE(box.title, QStringLiteral("TELMORANS"));
        QCOMPARE(box.text, QStringLiteral("You have selected identical numbers. Resulting tips may "
                                          "be partially true. Wish to continue?"));
        QCOMPARE(box.buttons, MessageBoxes::Buttons::YesNo);
        QCOMPARE(window->state().currentRow, qint16(0));
        QVERIFY(window->rowButton(0)->isEnabled());
        QVERIFY(!window->marker(0, 0)->backColor().isValid());

        // The answer is queued before the click, because the question is asked and answered inside
        // click().
        game->messages.answerNext(MessageBoxes::Answer::Yes);
        QTest::keyClick(window->cell(0, 0), Qt::Key_2);
        QTest::keyClick(window->cell(0, 1), Qt::Key_2);
        QTest::keyClick(window->cell(0, 2), Qt::Key_5);
        QTest::keyClick(window->cell(0, 3), Qt::Key_6);
        // The 2 in cell 2 stands in its place, yet the row gets one red marker and no green one.
        // This is the partly true tip the question speaks of when digits repeat, and the expected
        // markers keep it so.
        window->rowButton(0)->click(); // 2 2 5 6 against 1 2 3 4
        QCOMPARE(game->messages.shown.size(), 2);
        QCOMPARE(window->marker(0, 0)->backColor(), kRed);
        QVERIFY(!window->marker(0, 1)->backColor().isValid());
        QVERIFY(window->marker(0, 0)->toolTip().startsWith(
            QStringLiteral("right digit, wrong place\nThe markers' order counts:")));
        // The accepted row is locked and the next one opens with its own 1 1 1 1, while the old
        // row keeps showing the digits that were submitted.
        QCOMPARE(window->state().currentRow, qint16(1));
        QCOMPARE(window->state().currentGuess, (Digits{1, 1, 1, 1}));
        QVERIFY(window->cell(1, 0)->isEnabled() && !window->cell(0, 0)->isEnabled());
        QVERIFY(window->rowButton(1)->isEnabled() && !window->rowButton(0)->isEnabled());
        QVERIFY(cellShows(1, 0, 1) && cellShows(0, 0, 2));
    }

    void winInRowThree()
    {
        open("0");
        window->newGame();
        play(QStringLiteral("5678"));
        play(QStringLiteral("4321"));
        // 4 3 2 1 holds all the digits of 1 2 3 4 with none in its place, so all four markers are
        // red.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(window->marker(1, i)->backColor(), kRed);
        play(QStringLiteral("1234"));
        const GameState &s = window->state();
        // A win in row 3 adds 4. Elsewhere here row 1 adds 6 and row 2 adds 5, so each further row
        // costs a point. No tick was fired, so the time bonus plays no part.
        QCOMPARE(s.score, 4.0);
        QCOMPARE(label("ScorLbl"), QStringLiteral(" Your Score : 4.000"));
        QCOMPARE(scoreFile(), QByteArray("4"));
        QVERIFY(!s.gameInProgress);
        // A win still moves on to the next row: row 4 is open and shows 1s although the game is
        // over. The guess in the state is not reset with it and stays at the winning digits.
        QCOMPARE(s.currentRow, qint16(3));
        QCOMPARE(s.currentGuess, (Digits{1, 2, 3, 4}));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(window->marker(2, i)->backColor(), kGreen);
            QVERIFY(window->cell(3, i)->isEnabled() && cellShows(3, i, 1));
            QCOMPARE(window->secretTile(i)->picture().toImage().size(), digitImage(i + 1).size());
        }
        // With every Ok button locked, the open fourth row cannot be submitted.
        for (int r = 0; r < kBoardRows; ++r)
            QVERIFY(!window->rowButton(r)->isEnabled());
        QVERIFY(window->showsWinPicture());
        QVERIFY(!clock().isActive());
        QVERIFY(button("strtGm")->isEnabled());
        QVERIFY(!window->tray());
        QCOMPARE(window->findChild<PictureBox *>(QStringLiteral("guspicbox"))->backColor(),
                 QColor(Qt::white));
        QVERIFY(game->messages.shown.isEmpty());
    }

    void winWhenTheScoreCannotBeSaved()
    {
        open("0");
        // Makes the fixture's file layer refuse to replace the score file, while the file itself
        // stays as it was. Set after open(), so loading is not disturbed.
        game->files.failReplace << game->services.paths.scoreFile();
        window->newGame();
        play(QStringLiteral("1234"));
        QVERIFY(!window->state().gameInProgress);
        // A failed save does not undo the win: the score in memory stays at 6, the buttons end up
        // as after any win, and only the file remains at 0.
        QCOMPARE(window->state().score, 6.0);
        for (int r = 0; r < kBoardRows; ++r)
            QVERIFY(!window->rowButton(r)->isEnabled());
        QVERIFY(button("strtGm")->isEnabled());
        QVERIFY(!clock().isActive());
        // The score on screen and the one kept differ: the player is told so.
        QCOMPARE(game->messages.shown.size(), 1);
        QCOMPARE(game->messages.shown[0].title, QStringLiteral("TELMORANS : ERROR"));
        QVERIFY(game->messages.shown[0].text.startsWith(
            QStringLiteral("Your score could not be saved.\n")));
        QCOMPARE(scoreFile(), QByteArray("0"));
    }

    // What stands in the way of the score file, and what the player is told of it.
    void scoreThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only file") << "read-only"
                                        << "\nThe file or its folder is read-only.";
        QTest::newRow("folder in its place") << "folder"
                                             << "\nA folder stands where the file should be.";
        QTest::newRow("link out of the home folder")
            << "link"
            << "\nThe file is a link to a file that is not your own";
    }

    void scoreThatCannotBeWritten()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, reason);
        open("8.748");
        const QString file = game->services.paths.scoreFile();
        QTemporaryDir elsewhere; // outside the home folder
        // The link's target lies outside the home folder. It must come through unchanged, so it
        // gets recognisable contents to compare afterwards.
        const QString target = elsewhere.filePath(QStringLiteral("passwd"));
        if (obstacle == QLatin1String("read-only")) {
            QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        } else if (obstacle == QLatin1String("folder")) {
            // mkdir and link both fail where a file already exists, so the score file is removed
            // before either takes its place.
            QVERIFY(QFile::remove(file));
            QVERIFY(QDir().mkdir(file));
        } else {
            GameFixture::writeFile(target, "root:x:0:0");
            QVERIFY(QFile::remove(file));
            QVERIFY(QFile::link(target, file));
        }
        window->newGame();
        window->giveUp();
        // Giving up takes 4 from 8.748. The label shows the new score even though it could not be
        // saved.
        QCOMPARE(label("ScorLbl"), QStringLiteral(" Your Score : 4.748"));
        QCOMPARE(game->messages.shown.size(), 1);
        QCOMPARE(game->messages.shown[0].title, QStringLiteral("TELMORANS : ERROR"));
        QVERIFY2(game->messages.shown[0].text.contains(reason),
                 qPrintable(game->messages.shown[0].text));
        // The obstacle must still be what it was: the old text in the file, a folder, or a link.
        // Replacing the link by a plain file would be wrong too, so the link and its target are
        // both checked.
        if (obstacle == QLatin1String("read-only"))
            QCOMPARE(scoreFile(), QByteArray("8.748"));
        else if (obstacle == QLatin1String("folder"))
            QVERIFY(QFileInfo(file).isDir());
        else {
            QVERIFY(QFileInfo(file).isSymLink());
            QCOMPARE(GameFixture::readFile(target), QByteArray("root:x:0:0"));
        }
        // The only entry allowed is the score file, folder or link itself. Hidden entries are
        // listed as well, since a temporary file may start with a dot.
        QCOMPARE(QDir(game->documents())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                     .size(),
                 1); // no temporary left beside it
    }

    // "12.5" and a stray byte: the start says the score cannot be read and shows 0; the next
    // save keeps the old file beside the new one, says where, and only the first save does.
    void unreadableScoreIsKeptAside()
    {
        open(QByteArray("12.5\x01"));
        QCOMPARE(game->messages.shown.size(), 1); // the start-up error, as before
        QCOMPARE(game->messages.shown[0].title, QStringLiteral("TELMORANS : ERROR"));
        window->newGame();
        window->giveUp();
        // An unreadable score counts as 0, so giving up leads to -4 and not to 12.5 - 4.
        QCOMPARE(scoreFile(), QByteArray("-4"));
        const QStringList aside = QDir(game->documents())
                                      .entryList({QStringLiteral("qvrnScor.pdf.unreadable-*")},
                                                 QDir::Files | QDir::Hidden);
        QCOMPARE(aside.size(), 1);
        // The old file keeps its name and gets ".unreadable-", a date and six digits after it. The
        // pattern is anchored at both ends, so nothing may stand before or after.
        QVERIFY2(QRegularExpression(
                     QStringLiteral("^qvrnScor\\.pdf\\.unreadable-\\d{4}-\\d\\d-\\d\\d-\\d{6}$"))
                     .match(aside[0])
                     .hasMatch(),
                 qPrintable(aside[0]));
        // The copy must hold the same bytes, stray byte included, so that the player can still
        // recover the old score from it.
        QCOMPARE(GameFixture::readFile(game->documents() + QLatin1Char('/') + aside[0]),
                 QByteArray("12.5\x01"));
        // The second message is a notice with the plain title, not an error, because the save
        // itself went through.
        QCOMPARE(game->messages.shown.size(), 2);
        QCOMPARE(game->messages.shown[1].title, QStringLiteral("TELMORANS"));
        QVERIFY2(game->messages.shown[1].text.contains(
                     QDir::toNativeSeparators(game->documents() + QLatin1Char('/') + aside[0])),
                 qPrintable(game->messages.shown[1].text));

        // The file now holds a readable -4, so a second save goes straight over it: -8, no new
        // message and no second file put aside.
        window->newGame();
        window->giveUp();
        QCOMPARE(scoreFile(), QByteArray("-8"));
        QCOMPARE(game->messages.shown.size(), 2);
        QCOMPARE(QDir(game->documents())
                     .entryList({QStringLiteral("qvrnScor.pdf.unreadable-*")},
                                QDir::Files | QDir::Hidden)
                     .size(),
                 1);
    }

    // When the unreadable file cannot be moved aside, nothing is written over it.
    void unreadableScoreThatCannotBeKeptIsLeftAlone()
    {
        open(QByteArray("12.5\x01"));
        // Only the moving aside fails here. Writing the new score would work, so it takes a
        // deliberate refusal to leave the old bytes in place.
        game->files.failSetAside << game->services.paths.scoreFile();
        window->newGame();
        window->giveUp();
        QCOMPARE(scoreFile(), QByteArray("12.5\x01"));
        QCOMPARE(game->messages.shown.size(), 2);
        // The title separates this from the notice of a file kept aside: here the score was not
        // saved at all.
        QCOMPARE(game->messages.shown[1].title, QStringLiteral("TELMORANS : ERROR"));
    }

    void missInRowTen()
    {
        open("7");
        window->newGame();
        for (int r = 0; r < kBoardRows; ++r)
            play(QStringLiteral("5678"));
        const GameState &s = window->state();
        // The background turns pale yellow when the board is used up; New Game brings back the
        // pale red one.
        QCOMPARE(window->backgroundColour(), QColor(255, 255, 192));
        QVERIFY(!s.gameInProgress);
        // There is no eleventh row to move to, so the row index stays at 9, the last one, and that
        // row is locked. The guess is reset to 1s all the same.
        QCOMPARE(s.currentRow, qint16(9));
        QCOMPARE(s.currentGuess, (Digits{1, 1, 1, 1}));
        for (int i = 0; i < 4; ++i)
            QVERIFY(!window->cell(9, i)->isEnabled());
        for (int r = 0; r < kBoardRows; ++r)
            QVERIFY(!window->rowButton(r)->isEnabled());
        QVERIFY(button("strtGm")->isEnabled());
        QVERIFY(!window->tray());
        QVERIFY(!clock().isActive());
        // Using up the board costs nothing, unlike giving up: 7 stays 7.
        QCOMPARE(s.score, 7.0);
        QCOMPARE(scoreFile(), QByteArray("7"));
        window->close(); // no game running: costs nothing
        QCOMPARE(scoreFile(), QByteArray("7"));
    }

    // --- Clock, Pause ---

    void clockTicks_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("time");
        QTest::newRow("1") << 1 << "Time spent : 0:0:1";
        QTest::newRow("59") << 59 << "Time spent : 0:0:59";
        QTest::newRow("60") << 60 << "Time spent : 0:1:0";
        QTest::newRow("61") << 61 << "Time spent : 0:1:1";
        QTest::newRow("3599") << 3599 << "Time spent : 0:59:59";
        QTest::newRow("3600") << 3600 << "Time spent : 1:0:0";
    }
    void clockTicks()
    {
        QFETCH(int, ticks);
        QFETCH(QString, time);
        open("0");
        window->newGame();
        tick(ticks);
        QCOMPARE(label("tmrDsply"), time);
        // The expected text goes through the program's own label function, so this checks the
        // value and not the format. For 60 ticks it is 0.25 - 0.06 = 0.190, and the three decimals
        // hide the rounding of repeated steps.
        QCOMPARE(label("ScorLbl"), scoreLabelText(0.25 - 0.001 * ticks));
    }

    void firstTickAndBlink()
    {
        open("2");
        window->newGame();
        QCOMPARE(label("ScorLbl"), QStringLiteral(" Your Score : 2.000"));
        auto *box = window->findChild<PictureBox *>(QStringLiteral("guspicbox"));
        tick();
        // The first tick brings both changes at once: 2 + 0.25 - 0.001 = 2.249.
        QCOMPARE(label("ScorLbl"), QStringLiteral(" Your Score : 2.249"));
        // The box turns light on the first tick and then alternates with the dark colour, one
        // change a tick.
        QCOMPARE(box->backColor(), QColor(128, 255, 255));
        tick();
        QCOMPARE(box->backColor(), QColor(192, 64, 0));
        tick();
        QCOMPARE(box->backColor(), QColor(128, 255, 255));
    }

    void timeLine_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("x2");
        // 615 ticks put the end at 5 + 615 x 10 = 6155, and the next one starts it again at 120.
        // The window must take one step for each tick to match these values.
        QTest::newRow("615") << 615 << 6155;
        QTest::newRow("616") << 616 << 120;
        QTest::newRow("617") << 617 << 130;
    }
    void timeLine()
    {
        QFETCH(int, ticks);
        QFETCH(int, x2);
        open();
        window->newGame();
        tick(ticks);
        QCOMPARE(window->findChild<LineWidget *>(QStringLiteral("tmeLine"))->x2(), x2);
    }

    void minimiseStopsTheClock()
    {
        open("0");
        window->newGame();
        tick(3);
        const QString score = label("ScorLbl");
        // The Pause button has no paused state of its own: it minimises the window, and minimising
        // is what stops the clock.
        window->findChild<QPushButton *>(QStringLiteral("pose"))->click();
        QVERIFY(window->isMinimized());
        QVERIFY(!clock().isActive());
        QVERIFY(window->tray()->windowState() & Qt::WindowMinimized);
        tick(100); // a running timer would tick now; a stopped one does not
        QCOMPARE(label("ScorLbl"), score);
        QCOMPARE(label("tmrDsply"), QStringLiteral("Time spent : 0:0:3"));
        window->showNormal();
        // Restoring starts the clock again from where it stood, so the next tick shows 4 seconds
        // and the pause counts neither as time nor against the score.
        QVERIFY(clock().isActive());
        QVERIFY(!(window->tray()->windowState() & Qt::WindowMinimized));
        tick();
        QCOMPARE(label("tmrDsply"), QStringLiteral("Time spent : 0:0:4"));
    }

    // Restored after Pause, the main window is the active window again and the keys go to the
    // open row's cell the player was in, whether Pause was clicked (which leaves the focus where
    // it was) or reached by the keyboard (which takes it there).
    void restoreGivesTheKeysBackToTheCell_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("Pause clicked") << false;
        QTest::newRow("Pause reached by the keyboard") << true;
    }

    void restoreGivesTheKeysBackToTheCell()
    {
        QFETCH(bool, byKeyboard);
        open();
        window->newGame();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window->cell(0, 0), Qt::Key_Right);
        QTest::keyClick(window->cell(0, 1), Qt::Key_Right);
        if (byKeyboard) {
            // Reaching the button by Tab takes the focus out of the cell, so after the restore the
            // window has to put it back; a mouse click leaves it in the cell.
            button("pose")->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button("pose"), Qt::Key_Space);
        } else {
            QTest::mouseClick(button("pose"), Qt::LeftButton);
        }
        QVERIFY(window->isMinimized());
        window->showNormal();
        // Activation arrives later through the event loop, so it is waited for. The focus checks
        // below make sense only once the window is active.
        QTRY_VERIFY(window->isActiveWindow());
        QCOMPARE(window->focusWidget(), window->cell(0, 2));
        // Sent to whatever really has the focus: a key sent straight to the cell would pass even
        // if the player's keys went nowhere.
        typeWhereTheKeysGo(Qt::Key_7);
        QVERIFY(cellShows(0, 2, 7));
        QCOMPARE(window->state().currentGuess, (Digits{1, 1, 7, 1}));
    }

    // From the moment the tray is minimised until it is shown again it takes no keyboard focus:
    // restored, it leaves the keys with the main window, whatever the window manager does on
    // its restore. Shown again, it takes them when the player asks.
    void minimisedTrayTakesNoFocusUntilShownAgain()
    {
        open();
        window->newGame();
        // The handle exists only once the tray has a native window, which it has after New Game
        // shows it. The focus flag is read from this QWindow, the object that the window system
        // deals with.
        QWindow *tray = window->tray()->windowHandle();
        QVERIFY(tray);
        QVERIFY(!(tray->flags() & Qt::WindowDoesNotAcceptFocus));
        window->showMinimized();
        // Checked without waiting: the flag must be set by the time the minimise call returns,
        // before any restore can hand the tray the keys.
        QVERIFY(tray->flags() & Qt::WindowDoesNotAcceptFocus);
        window->showNormal();
        QTRY_VERIFY(tray->isExposed());
        // The flag is cleared some time after the tray is exposed again, so the test waits for it.
        // Asking with Ctrl+T before that would find a window that still refuses the focus.
        QTRY_VERIFY(!(tray->flags() & Qt::WindowDoesNotAcceptFocus));
        QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
        QTRY_VERIFY(window->tray()->isActiveWindow());
    }

    // The tray closed with its X during a game comes back, where it stood, with the keys:
    // by Ctrl+T or by its menu item. Without a game neither brings it.
    void closedTrayComesBack_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Ctrl+T") << true;
        QTest::newRow("menu item") << false;
    }

    void closedTrayComesBack()
    {
        QFETCH(bool, byKey);
        open();
        auto *item = window->findChild<QAction *>(QStringLiteral("shwtray"));
        QVERIFY(item);
        // Asks for the tray in the way this row tests. A disabled QAction ignores trigger(), so
        // both ways can be tried without a game as well.
        const auto ask = [&] {
            if (byKey)
                QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
            else
                item->trigger();
        };
        QVERIFY(!item->isEnabled());
        ask();
        QVERIFY(!window->tray()->isVisible());

        window->newGame();
        QVERIFY(item->isEnabled());
        const QPoint stood = window->tray()->pos();
        // Closing the tray by itself only hides it, so tray() is still valid afterwards and the
        // place it stood is kept.
        window->tray()->close();
        QVERIFY(!window->tray()->isVisible());
        ask();
        QVERIFY(window->tray()->isVisible());
        QCOMPARE(window->tray()->pos(), stood);
        QTRY_VERIFY(window->tray()->isActiveWindow());

        window->giveUp();
        QVERIFY(!item->isEnabled());
        ask();
        // The end of a game takes the tray away altogether, so a null pointer is accepted as well
        // as a hidden window.
        QVERIFY(!window->tray() || !window->tray()->isVisible());
    }

    void pauseWithoutAGame()
    {
        open();
        // Pause works as a plain minimise when no game is on, and the restore must not start a
        // clock or show a tray.
        window->pause();
        QVERIFY(window->isMinimized());
        window->showNormal();
        QVERIFY(!clock().isActive());
        QVERIFY(!window->tray()->isVisible());
    }

    // --- Give up ---

    void giveUp_data()
    {
        QTest::addColumn<QString>("before"); // what happened before the press
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("scoreLabel");
        // Giving up costs 4 points, and only while a game is running: a second press, a win or a
        // used-up board leaves the score as it is. The win in row 1 gives 10 + 6 = 16.
        QTest::newRow("during a game") << "game" << QByteArray("6") << " Your Score : 6.000";
        QTest::newRow("twice") << "game,giveup" << QByteArray("6") << " Your Score : 6.000";
        QTest::newRow("after a win") << "game,win" << QByteArray("16") << " Your Score : 16.000";
        QTest::newRow("after a used-up board")
            << "game,miss" << QByteArray("10") << " Your Score : 10.000";
        QTest::newRow("before any game") << "" << QByteArray("10") << " Your Score : 10.000";
    }
    void giveUp()
    {
        QFETCH(QString, before);
        QFETCH(QByteArray, file);
        QFETCH(QString, scoreLabel);
        open("10");
        // The steps are searched for in the text, not run in its order, so a new row must fit the
        // fixed order used here: game, give up, win, miss.
        if (before.contains(QLatin1String("game")))
            window->newGame();
        if (before.contains(QLatin1String("giveup")))
            window->giveUp();
        if (before.contains(QLatin1String("win")))
            play(QStringLiteral("1234"));
        if (before.contains(QLatin1String("miss")))
            for (int r = 0; r < kBoardRows; ++r)
                play(QStringLiteral("5678"));
        // Whatever earlier steps saved is overwritten with text that is no score, so the check
        // below can only pass if this press wrote the file itself.
        GameFixture::writeFile(game->services.paths.scoreFile(), "stale");
        window->findChild<QPushButton *>(QStringLiteral("shwrslt"))->click();
        QCOMPARE(scoreFile(), file); // rewritten whether or not the score changed
        QCOMPARE(label("ScorLbl"), scoreLabel);
        QVERIFY(!window->state().gameInProgress);
        QVERIFY(!clock().isActive());
        QVERIFY(button("strtGm")->isEnabled());
        QVERIFY(!window->tray());
        for (int r = 0; r < kBoardRows; ++r)
            QVERIFY(!window->rowButton(r)->isEnabled());
        QCOMPARE(window->findChild<PictureBox *>(QStringLiteral("guspicbox"))->backColor(),
                 QColor(Qt::white));
        // The secret is shown after any game, but without one there is nothing to reveal and the
        // tiles stay empty.
        QCOMPARE(window->secretTile(0)->hasPicture(), !before.isEmpty());
    }

    void giveUpWhenTheScoreCannotBeWritten()
    {
        open("10");
        window->newGame();
        QFile::remove(game->services.paths.scoreFile());
        // A folder of that name cannot be replaced by a file, so the save fails on the real file
        // system and not through the fixture.
        QDir().mkpath(game->services.paths.scoreFile()); // a folder in the file's place
        window->giveUp();
        QCOMPARE(label("ScorLbl"), QStringLiteral(" Your Score : 6.000"));
        QVERIFY(button("strtGm")->isEnabled());
        QVERIFY(!window->state().gameInProgress);
        window->newGame(); // the game goes on
        QVERIFY(window->state().gameInProgress);
    }

    // --- Closing ---

    void closeDuringAGame()
    {
        open("0");
        window->newGame();
        tick(2);
        window->close();
        // Two ticks give 0.25 - 0.002 = 0.248, and closing a running game takes 4 off: -3.752.
        QCOMPARE(scoreFile(), QByteArray("-3.752"));
        QVERIFY(!window->tray());
    }

    void documentsFolderDeletedDuringAGame()
    {
        open("0");
        window->newGame();
        // Takes the folder away together with the score file, after loading has read it.
        QVERIFY(QDir(game->documents()).removeRecursively());
        window->giveUp(); // the score cannot be written: the game goes on all the same
        QCOMPARE(label("ScorLbl"), QStringLiteral(" Your Score : -4.000"));
        window->newGame();
        QVERIFY(window->state().gameInProgress);
        QVERIFY(window->close());
        // A failed save must not create the folder again. Both messages have to name the missing
        // folder as the reason.
        QVERIFY(!QFileInfo::exists(game->documents()));
        // Both saves, the give-up's and the close's, say why the score was not kept.
        QCOMPARE(game->messages.shown.size(), 2);
        for (const auto &shown : std::as_const(game->messages.shown)) {
            QCOMPARE(shown.title, QStringLiteral("TELMORANS : ERROR"));
            QVERIFY2(shown.text.contains(QStringLiteral("\nIts folder is missing.")),
                     qPrintable(shown.text));
        }
    }

    void closeWithoutAGameWritesNothing()
    {
        open("5");
        // Text that could not come from a save, so any write during the close would show. Giving
        // up without a game does write the file; closing without one does not.
        GameFixture::writeFile(game->services.paths.scoreFile(), "untouched");
        window->close();
        QCOMPARE(scoreFile(), QByteArray("untouched"));
    }

    void closeCompletesWhenTheScoreCannotBeWritten()
    {
        open("0");
        window->newGame();
        game->files.failReplace << game->services.paths.scoreFile();
        // close() gives false when a window refuses to close, so this shows that a failed save
        // does not keep the player in the program.
        QVERIFY(window->close());
        QVERIFY(!window->isVisible());
    }

    // --- The history of games ---

    void endedGamesAreRecorded_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<int>("games");
        // The column type needs GameOutcome known to Qt's meta-type system, which the declaration
        // at the top provides.
        QTest::addColumn<GameOutcome>("outcome");
        QTest::addColumn<int>("rowsUsed");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("win in row 2")
            << "game,miss,win" << 1 << GameOutcome::Won << 2 << QByteArray("15");
        // Ten full misses end the game without cost, so the file stays at 10 with ten rows used.
        QTest::newRow("used up") << "game,ten misses" << 1 << GameOutcome::UsedUp << 10
                                 << QByteArray("10");
        // Rows used counts the rows submitted, not the open one: one miss and then giving up is 1,
        // and giving up at once is 0.
        QTest::newRow("give up") << "game,miss,giveup" << 1 << GameOutcome::GaveUp << 1
                                 << QByteArray("6");
        QTest::newRow("give up twice")
            << "game,giveup,giveup" << 1 << GameOutcome::GaveUp << 0 << QByteArray("6");
        // Closing costs the same 4 points as giving up but is recorded as its own outcome.
        QTest::newRow("close during a game")
            << "game,miss,miss,close" << 1 << GameOutcome::Quit << 2 << QByteArray("6");
        // Only the games count and the file matter here: with no game expected the test returns
        // before it reads the outcome and the rows.
        QTest::newRow("give up before any game")
            << "giveup" << 0 << GameOutcome::Quit << 0 << QByteArray("10");
        // Closing after the end must not add a second record or take points again.
        QTest::newRow("close after a win")
            << "game,win,close" << 1 << GameOutcome::Won << 1 << QByteArray("16");
    }
    void endedGamesAreRecorded()
    {
        QFETCH(QString, moves);
        QFETCH(int, games);
        QFETCH(GameOutcome, outcome);
        QFETCH(int, rowsUsed);
        QFETCH(QByteArray, file);
        open("10");
        // The moves run in the order written. An unknown word is skipped silently, so a misspelt
        // move in a new row does nothing.
        for (const QString &move : moves.split(u',')) {
            if (move == QLatin1String("game"))
                window->newGame();
            else if (move == QLatin1String("miss"))
                play(QStringLiteral("5678"));
            else if (move == QLatin1String("ten misses"))
                for (int r = 0; r < kBoardRows; ++r)
                    play(QStringLiteral("5678"));
            else if (move == QLatin1String("win"))
                play(QStringLiteral("1234"));
            else if (move == QLatin1String("giveup"))
                window->giveUp();
            else if (move == QLatin1String("close"))
                window->close();
        }
        QCOMPARE(scoreFile(), file);
        QCOMPARE(game->history.games.size(), games);
        if (!games)
            return;
        const GameRecord &record = game->history.games.last();
        QCOMPARE(record.outcome, outcome);
        QCOMPARE(record.rowsUsed, rowsUsed);
        // The history holds what the score file holds: the history takes the game, with the
        // score it leads to, and the score file then.
        QCOMPARE(record.scoreAfter, parseScoreText(file).value());
        // Every row starts from 10 and fires no tick, so all values are whole numbers and can be
        // compared exactly: a win in row 2 gives 15 - 10 = 5.
        QCOMPARE(record.scoreChange, record.scoreAfter - 10.0);
        QVERIFY(record.started.isValid());
        // Start times are kept in UTC, so records do not depend on the zone the player was in.
        QCOMPARE(record.started.timeSpec(), Qt::UTC);
    }

    void historyThatFailsChangesNothingElse()
    {
        // Makes each attempt to record a game fail. The win must still be scored, saved and shown
        // as usual.
        game->history.fail = true;
        open("10");
        window->newGame();
        play(QStringLiteral("1234"));
        // One attempt for one game: the failure is not retried.
        QCOMPARE(game->history.attempts, 1);
        QCOMPARE(scoreFile(), QByteArray("16"));
        QVERIFY(!window->state().gameInProgress);
        QVERIFY(button("strtGm")->isEnabled());
        // The player is told, once, at the end of the game.
        QCOMPARE(game->messages.shown.size(), 1);
        QCOMPARE(game->messages.shown[0].title, QStringLiteral("TELMORANS : Game history"));
        QVERIFY2(game->messages.shown[0].text.startsWith(
                     QStringLiteral("This game could not be recorded in the game history")),
                 qPrintable(game->messages.shown[0].text));
        window->newGame(); // the game goes on
        QVERIFY(window->state().gameInProgress);
    }

    void statisticsOpenWithF3()
    {
        open("10");
        window->newGame();
        play(QStringLiteral("1234"));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_F3);
        // Found by its type among the main window's children, so the statistics window must have
        // the main window as its parent.
        auto *statistics = window->findChild<StatisticsWindow *>();
        QVERIFY(statistics);
        QTRY_VERIFY(statistics->isVisible());
        QCOMPARE(statistics->windowTitle(), QStringLiteral("The Quorvane - Statistics"));
        QCOMPARE(statistics->page(), StatisticsWindow::Page::Figures);
        // A game that ends while it is open shows there at once; closing the game closes it.
        window->newGame();
        window->giveUp();
        // The win and the game given up are both recorded, the second one while the statistics
        // window was open.
        QCOMPARE(game->history.games.size(), 2);
        window->close();
        QVERIFY(!statistics->isVisible());
    }

    // The statistics window gives the keys back to the main window when it closes while it is
    // the active window, by its Escape, its Close button or otherwise alike; the focus is
    // where the player left it, in the open row.
    void statisticsGiveTheKeysBack_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << QStringLiteral("Escape");
        QTest::newRow("Close button") << QStringLiteral("closeButton");
        QTest::newRow("closed") << QStringLiteral("close");
    }

    void statisticsGiveTheKeysBack()
    {
        QFETCH(QString, how);
        open();
        window->newGame();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window->cell(0, 0), Qt::Key_Right);
        QTest::keyClick(window.get(), Qt::Key_F3);
        auto *statistics = window->findChild<StatisticsWindow *>();
        QVERIFY(statistics);
        QVERIFY(QTest::qWaitForWindowActive(statistics));
        QCoreApplication::processEvents(); // every activation asked for so far
        // All three ways are expected to end in the same close handling, so a way that skips it
        // would leave the keys without a window.
        if (how == QLatin1String("Escape"))
            QTest::keyClick(statistics, Qt::Key_Escape);
        else if (how == QLatin1String("closeButton"))
            statistics->findChild<QPushButton *>(QStringLiteral("closeButton"))->click();
        else
            statistics->close();
        QVERIFY(!statistics->isVisible());
        QTRY_VERIFY(window->isActiveWindow());
        // The Right key before F3 had put the focus in the second cell, so this tells a kept focus
        // from one set back to the first cell.
        QCOMPARE(window->focusWidget(), window->cell(0, 1));
        typeWhereTheKeysGo(Qt::Key_6);
        QVERIFY(cellShows(0, 1, 6));
    }

    // A statistics window that closes while another window has the keys leaves them there.
    void inactiveStatisticsLeaveTheKeysAlone()
    {
        open();
        window->newGame();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key_F3);
        auto *statistics = window->findChild<StatisticsWindow *>();
        QVERIFY(QTest::qWaitForWindowActive(statistics));
        // Makes the tray the active window, so the statistics window is open but does not have the
        // keys when it closes.
        window->tray()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window->tray()));
        QCoreApplication::processEvents();
        statistics->close();
        QVERIFY(!statistics->isVisible());
        // Without this turn of the event loop, a wrongly requested activation of the main window
        // would still be waiting and the check below would pass too early.
        QCoreApplication::processEvents(); // an activation asked for by the close
        QVERIFY(window->tray()->isActiveWindow());
    }

    void closeClosesTheCompanionsInOrder()
    {
        open();
        QWidget welcome;
        QWidget marker;
        welcome.show();
        // The window is told of two companions and must close the one on show along with itself.
        // The second is never shown, so only the first can be seen to go.
        window->setCompanions(&welcome, &marker);
        window->close();
        QVERIFY(!welcome.isVisible());
    }
};

// Supplies main() for the widget tests. The moc file is included after it because the Q_OBJECT
// class is declared in this source file and not in a header.
QUORVANE_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
