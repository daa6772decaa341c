// tst_markershapes.cpp: "Markers with shapes": the three kinds of tip differ by shape as well
// as colour, on the board and in the legend, in grey and to every kind of colour blindness;
// without it the markers look as designed; the choice is kept for the next run.
#include "colourvision.h"
#include "layouts/picturebox.h"
#include "layouts/shapewidget.h"
#include "mainwindow/mainwindow.h"
#include "testhome.h"
#include "windowfixture.h"

#include <QAction>
#include <QPushButton>
#include <QSettings>

using namespace quorvane;
using namespace quorvane::test;

Q_DECLARE_METATYPE(quorvane::test::Vision)

namespace {

// At least this many grey levels, on average over a marker's square, set two kinds apart.
constexpr double kApart = 40.0;

} // namespace

class TestMarkerShapes : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;
    std::unique_ptr<MainWindow> window;

    void open(bool shapes)
    {
        game->services.settings.markerShapes = shapes;
        window = openMainWindow(*game);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // Row 1 shows in place, in place, not in place, not in place (guess 1 2 4 3 against the
    // secret 1 2 3 4); row 2 stays empty.
    void playKinds()
    {
        window->newGame();
        playRow(*window, u"1243");
    }

    QImage grabOf(const QWidget *marker, const QImage &shot) const
    {
        return shot.copy(QRect(marker->mapTo(window.get(), QPoint()), marker->size()));
    }

    QAction *shapesItem() const { return window->findChild<QAction *>(QStringLiteral("shapes")); }

private slots:
    void init() { game = std::make_unique<GameFixture>(); }
    void cleanup()
    {
        window.reset();
        game.reset();
    }

    void kindsStandApart_data();
    void kindsStandApart();
    void withoutShapesTheDesignedLook();
    void choiceIsKeptForTheNextRun();
    void choiceThatCannotBeKeptIsSaid();
};

void TestMarkerShapes::kindsStandApart_data()
{
    QTest::addColumn<Vision>("vision");
    QTest::addColumn<bool>("legend");
    const std::pair<const char *, Vision> visions[] = {{"grey", Vision::Full},
                                                       {"protanopia", Vision::Protanopia},
                                                       {"deuteranopia", Vision::Deuteranopia},
                                                       {"tritanopia", Vision::Tritanopia}};
    for (const auto &[name, vision] : visions) {
        QTest::addRow("%s, board", name) << vision << false;
        QTest::addRow("%s, legend", name) << vision << true;
    }
}

void TestMarkerShapes::kindsStandApart()
{
    QFETCH(Vision, vision);
    QFETCH(bool, legend);
    open(true);
    playKinds();
    const QImage shot = simulateVision(window->grab().toImage(), vision);
    const auto marker = [&](const char *name) {
        return window->findChild<ShapeWidget *>(QString::fromLatin1(name));
    };
    const QImage inPlace = grabOf(legend ? marker("gussdRsl_1_5") : window->marker(0, 0), shot);
    const QImage outOfPlace = grabOf(legend ? marker("gussdRsl_1_6") : window->marker(0, 2), shot);
    const QImage none = grabOf(legend ? marker("gussdRsl_1_4") : window->marker(1, 0), shot);
    const struct
    {
        const char *pair;
        double distance;
    } pairs[] = {{"in place / not in place", meanGreyDistance(inPlace, outOfPlace)},
                 {"in place / none", meanGreyDistance(inPlace, none)},
                 {"not in place / none", meanGreyDistance(outOfPlace, none)}};
    for (const auto &p : pairs)
        QVERIFY2(
            p.distance >= kApart,
            qPrintable(
                QStringLiteral("%1: %2 grey levels").arg(QLatin1String(p.pair)).arg(p.distance)));
}

// Off, the markers are the plain circles of the design, on the board and in the legend, and
// switching the shapes on and off again leaves every pixel as it was.
void TestMarkerShapes::withoutShapesTheDesignedLook()
{
    open(false);
    playKinds();
    QVERIFY(!shapesItem()->isChecked());
    for (ShapeWidget *shape : window->findChildren<ShapeWidget *>())
        QCOMPARE(shape->pattern(), ShapeWidget::Pattern::Plain);
    const QImage designed = window->grab().toImage();
    shapesItem()->trigger();
    QVERIFY(window->marker(0, 0)->pattern() == ShapeWidget::Pattern::Bullseye);
    QVERIFY(window->marker(0, 2)->pattern() == ShapeWidget::Pattern::Ring);
    QVERIFY(window->grab().toImage() != designed);
    shapesItem()->trigger();
    QCOMPARE(window->grab().toImage(), designed);
}

// The item is remembered in the settings file as markerShapes; a window takes it from the
// settings read at start and does not read them again.
void TestMarkerShapes::choiceIsKeptForTheNextRun()
{
    QCOMPARE(GameSettings::load().markerShapes, false);
    open(false);
    shapesItem()->trigger();
    QSettings file(QStringLiteral("TELMORANS"), QStringLiteral("Quorvane"));
    QCOMPARE(file.value(QStringLiteral("markerShapes")), QVariant(true));
    QCOMPARE(GameSettings::load().markerShapes, true);

    // The next run starts with the markers in shapes.
    game->services.settings = GameSettings::load();
    MainWindow next(game->services);
    QVERIFY(next.findChild<QAction *>(QStringLiteral("shapes"))->isChecked());
    QCOMPARE(next.findChild<ShapeWidget *>(QStringLiteral("gussdRsl_1_6"))->pattern(),
             ShapeWidget::Pattern::Ring);

    // Switching back is kept too.
    shapesItem()->trigger();
    QCOMPARE(GameSettings::load().markerShapes, false);
}

// A link planted in place of the settings file: the markers change for this run, the player is
// told that the choice is not kept, and what the link names is untouched.
void TestMarkerShapes::choiceThatCannotBeKeptIsSaid()
{
#ifdef Q_OS_WIN
    QSKIP("the settings are in the registry");
#else
    QTemporaryDir outside;
    const QString named = outside.filePath(QStringLiteral("bashrc"));
    GameFixture::writeFile(named, "echo hello\n");
    const QString file = settingsFile();
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QFile::remove(file);
    QVERIFY(QFile::link(named, file));
    open(false);
    shapesItem()->trigger();
    QVERIFY(shapesItem()->isChecked()); // for this run all the same
    QCOMPARE(game->messages.shown.size(), 1);
    QCOMPARE(game->messages.shown[0].title, QStringLiteral("TELMORANS : ERROR"));
    QVERIFY2(game->messages.shown[0].text.contains(QStringLiteral("link")),
             qPrintable(game->messages.shown[0].text));
    QCOMPARE(GameFixture::readFile(named), QByteArray("echo hello\n"));
    QVERIFY(QFileInfo(file).isSymLink());
    QVERIFY(QFile::remove(file));
#endif
}

QUORVANE_TEST_MAIN(TestMarkerShapes)
#include "tst_markershapes.moc"
