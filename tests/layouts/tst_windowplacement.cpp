// tst_windowplacement.cpp: every window stands inside the screen's work area: the rule for one
// frame and one work area, and the two programs' windows on a screen smaller than the main
// window (offscreen, with a screen of the test's own).
#include "gamewindows.h"
#include "layouts/screen.h"
#include "testhome.h"

#include <QFile>
#include <QScreen>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// The offscreen screen the windows are shown on: lower than the main window, wider than all.
constexpr QSize kScreen(800, 600);

// Whether a frame stands inside a work area, or, along a side where it is the larger, starts
// where the work area starts.
bool standsInside(const QRect &frame, const QRect &area)
{
    const auto side = [](int start, int length, int areaStart, int areaLength) {
        return length >= areaLength
                   ? start == areaStart
                   : start >= areaStart && start + length <= areaStart + areaLength;
    };
    return side(frame.left(), frame.width(), area.left(), area.width()) &&
           side(frame.top(), frame.height(), area.top(), area.height());
}

QString describe(const QRect &frame, const QRect &area)
{
    return QStringLiteral("frame %1,%2 %3x%4 in work area %5,%6 %7x%8")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height());
}

} // namespace

class WindowPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void insideWorkArea_data();
    void insideWorkArea();
    void windowsStandInsideTheWorkArea_data();
    void windowsStandInsideTheWorkArea();
    void centredOver_data();
    void centredOver();
    void besideOwner_data();
    void besideOwner();
    void opensCentredOverItsOwner_data();
    void opensCentredOverItsOwner();
};

void WindowPlacementTest::insideWorkArea_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QPoint>("expected");

    // 1280 x 1024 less a task bar of 40 at the bottom.
    const QRect bottomBar(0, 0, 1280, 984);
    // A second screen right of the first, its task bar at the top.
    const QRect secondScreen(1280, 30, 1024, 738);

    QTest::newRow("inside") << QRect(100, 50, 400, 600) << bottomBar << QPoint(100, 50);
    QTest::newRow("filling it exactly") << QRect(0, 0, 1280, 984) << bottomBar << QPoint(0, 0);
    // The main window at 144 dpi, 962 high, centred on the whole screen and so over the bar.
    QTest::newRow("bottom over the task bar")
        << QRect(436, 40, 408, 962) << bottomBar << QPoint(436, 22);
    QTest::newRow("off the right") << QRect(1100, 100, 300, 200) << bottomBar << QPoint(980, 100);
    QTest::newRow("off the left and the top")
        << QRect(-50, -20, 300, 200) << bottomBar << QPoint(0, 0);
    QTest::newRow("off the bottom right corner")
        << QRect(1200, 900, 300, 200) << bottomBar << QPoint(980, 784);
    QTest::newRow("taller than the work area")
        << QRect(436, 20, 408, 1000) << bottomBar << QPoint(436, 0);
    QTest::newRow("taller, and off the right")
        << QRect(1100, 20, 408, 1000) << bottomBar << QPoint(872, 0);
    QTest::newRow("wider than the work area")
        << QRect(-100, 300, 1400, 200) << bottomBar << QPoint(0, 300);
    QTest::newRow("larger both ways") << QRect(-30, -40, 1500, 1100) << bottomBar << QPoint(0, 0);
    QTest::newRow("on the second screen, under its bar")
        << QRect(1400, 0, 300, 200) << secondScreen << QPoint(1400, 30);
    QTest::newRow("on the second screen, off its right")
        << QRect(2200, 400, 300, 200) << secondScreen << QPoint(2004, 400);
    QTest::newRow("larger than the second screen")
        << QRect(1300, 10, 1100, 800) << secondScreen << QPoint(1280, 30);
    QTest::newRow("no work area") << QRect(-50, -20, 300, 200) << QRect() << QPoint(-50, -20);
}

void WindowPlacementTest::insideWorkArea()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, workArea);
    QFETCH(QPoint, expected);
    QCOMPARE(quorvane::insideWorkArea(frame, workArea), expected);
}

// Each window as the programs show it, on a screen lower than the main window. The statistics
// and review windows stand where the window system puts them; `systemPuts` stands for a system
// that puts them off the screen (a cascade of new windows, say). The tray is placed beside the
// main window as it is designed to, partly off the screen near its left edge, and is not here.
void WindowPlacementTest::windowsStandInsideTheWorkArea_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QPoint>("systemPuts");
    for (const char *which : {"main", "welcome", "notice", "repair", "statistics", "review"})
        QTest::newRow(which) << QString::fromLatin1(which) << QPoint();
    for (const char *which : {"statistics", "review"})
        QTest::addRow("%s, put off the screen", which)
            << QString::fromLatin1(which) << QPoint(kScreen.width() - 50, kScreen.height() - 40);
}

void WindowPlacementTest::windowsStandInsideTheWorkArea()
{
    QFETCH(QString, which);
    QFETCH(QPoint, systemPuts);
    const QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    QCOMPARE(screen->geometry().size(), kScreen);
    const QRect area = screen->availableGeometry();

    GameFixture fixture;
    FakeLauncher launcher;
    std::unique_ptr<QWidget> window = buildWindow(which, fixture, launcher);
    QVERIFY(window);
    if (!systemPuts.isNull())
        window->move(systemPuts);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    if (which == QLatin1String("main"))
        QVERIFY2(window->frameGeometry().height() > area.height(), "the screen is too high");
    QTRY_VERIFY2(standsInside(window->frameGeometry(), area),
                 qPrintable(describe(window->frameGeometry(), area)));
}

void WindowPlacementTest::centredOver_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QPoint>("expected");

    // On a work area of 1280 x 984 (a task bar of 40 at the bottom).
    QTest::newRow("smaller than the owner")
        << QSize(200, 100) << QRect(400, 200, 408, 650) << QPoint(504, 475);
    QTest::newRow("larger than the owner")
        << QSize(860, 460) << QRect(400, 200, 408, 650) << QPoint(174, 295);
    QTest::newRow("owner near the left edge")
        << QSize(860, 460) << QRect(0, 100, 408, 650) << QPoint(0, 195);
    QTest::newRow("owner near the bottom right")
        << QSize(860, 460) << QRect(860, 500, 408, 650) << QPoint(420, 524);
    QTest::newRow("wider than the work area")
        << QSize(1400, 460) << QRect(400, 200, 408, 650) << QPoint(0, 295);
}

void WindowPlacementTest::centredOver()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, owner);
    QFETCH(QPoint, expected);
    QCOMPARE(quorvane::centredOver(frame, owner, QRect(0, 0, 1280, 984)), expected);
}

void WindowPlacementTest::besideOwner_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QPoint>("expected");

    // A tray of 135 x 180 on a work area of 1280 x 984, 160 below the owner's top.
    QTest::newRow("room on the left") << QRect(436, 40, 408, 650) << QPoint(301, 200);
    QTest::newRow("touching the left edge") << QRect(135, 40, 408, 650) << QPoint(0, 200);
    QTest::newRow("near the left edge: on the right")
        << QRect(10, 30, 408, 650) << QPoint(418, 190);
    QTest::newRow("no room either side") << QRect(10, 30, 1200, 650) << QPoint(0, 190);
    QTest::newRow("near the bottom") << QRect(436, 900, 408, 84) << QPoint(301, 804);
}

void WindowPlacementTest::besideOwner()
{
    QFETCH(QRect, owner);
    QFETCH(QPoint, expected);
    QCOMPARE(quorvane::besideOwner(QSize(135, 180), owner, 160, QRect(0, 0, 1280, 984)), expected);
}

// The statistics and the review open centred over the main window, as far as the work area
// lets them, wherever the main window stands; and again when it has moved and they open again.
void WindowPlacementTest::opensCentredOverItsOwner_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QPoint>("ownerAt");
    for (const char *which : {"statistics", "review"}) {
        QTest::addRow("%s, owner in the middle", which)
            << QString::fromLatin1(which) << QPoint(250, 200);
        QTest::addRow("%s, owner at the top left", which)
            << QString::fromLatin1(which) << QPoint(0, 0);
        QTest::addRow("%s, owner at the bottom right", which)
            << QString::fromLatin1(which) << QPoint(kScreen.width() - 320, kScreen.height() - 220);
    }
}

void WindowPlacementTest::opensCentredOverItsOwner()
{
    QFETCH(QString, which);
    QFETCH(QPoint, ownerAt);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();

    QWidget owner;
    owner.resize(300, 200);
    owner.move(ownerAt);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    GameFixture fixture;
    FakeLauncher launcher;
    std::unique_ptr<QWidget> built = buildWindow(which, fixture, launcher);
    QVERIFY(built);
    // As the main window opens it: one of its own windows.
    std::unique_ptr<QWidget> window;
    if (which == QLatin1String("review"))
        window = std::make_unique<ReviewWindow>(fixture.history, &owner);
    else
        window = std::make_unique<StatisticsWindow>(fixture.history, &owner);

    // Wholly inside: these windows give way to a screen lower than they would be.
    const auto centred = [&] {
        const QRect frame = window->frameGeometry();
        return frame.topLeft() ==
                   quorvane::centredOver(frame.size(), owner.frameGeometry(), area) &&
               area.contains(frame);
    };
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY2(centred(), qPrintable(describe(window->frameGeometry(), area)));
    if (ownerAt == QPoint(250, 200) && window->frameGeometry().width() < area.width())
        QVERIFY(qAbs(window->frameGeometry().center().x() - owner.frameGeometry().center().x()) <=
                1);

    // Moved by the player and closed; the owner moves; opened again, it is centred again.
    window->move(5, 5);
    window->close();
    owner.move(area.right() - owner.frameGeometry().width() - ownerAt.x() / 2, ownerAt.y() / 2);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY2(centred(), qPrintable(describe(window->frameGeometry(), area)));
}

int main(int argc, char *argv[])
{
    quorvane::test::TestHome home;
    // Qt's offscreen platform with one screen of the size above, its windows framed.
    const QString config = home.path() + QStringLiteral("/screen.json");
    {
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(QStringLiteral(R"({"windowFrameMargins": true, "screens": [{"name": "small",
            "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96, "dpr": 1}]})")
                       .arg(kScreen.width())
                       .arg(kScreen.height())
                       .toUtf8());
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    WindowPlacementTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowplacement.moc"
