// tst_palettes.cpp: every game window under the desktop palettes players have: the layouts'
// own colours stay, the system colours they leave open keep their light values, and every
// text reads at a contrast of at least 4.5:1 against what lies behind it.
#include "colourvision.h"
#include "gamewindows.h"
#include "layouts/classiccolours.h"
#include "layouts/shapewidget.h"
#include "mainwindow/mainwindow.h"
#include "testhome.h"

#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// A high-contrast desktop: white text on black, yellow and green for the rest.
QPalette highContrastPalette()
{
    QPalette p(Qt::white, Qt::black, Qt::white, Qt::white, QColor(0x80, 0x80, 0x80), Qt::white,
               Qt::yellow, Qt::black, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x3f, 0xf2, 0x3f));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x3f, 0xf2, 0x3f));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x3f, 0xf2, 0x3f));
    p.setColor(QPalette::Highlight, QColor(0x1a, 0xeb, 0xff));
    return p;
}

// The colour that covers most of an area: what lies behind a text.
QColor commonestColour(const QImage &image, const QRect &area)
{
    QMap<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor::fromRgb(best);
}

// Some pixel of the area is drawn in the ink: at least three times nearer to it than to the
// background, as the anti-aliased strokes of a small text are.
bool drawnIn(const QImage &image, const QRect &area, QColor ink, QColor background)
{
    const auto distance = [](QRgb p, QColor c) {
        return std::abs(qRed(p) - c.red()) + std::abs(qGreen(p) - c.green()) +
               std::abs(qBlue(p) - c.blue());
    };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (3 * distance(p, ink) < distance(p, background))
                return true;
        }
    }
    return false;
}

} // namespace

class TestPalettes : public QObject
{
    Q_OBJECT

    GameFixture game;
    FakeLauncher launcher;
    QPalette desktop;

    std::unique_ptr<QWidget> open(const QString &which)
    {
        return openWindow(which, game, launcher);
    }

private slots:
    void init() { desktop = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(desktop); }

    void textsReadOnEveryPalette_data();
    void textsReadOnEveryPalette();
    void emptyMarkersStayWhite_data();
    void emptyMarkersStayWhite();
    void desktopChangeWhileShown();
    void menuCheckBoxesShowOnEveryPalette_data();
    void menuCheckBoxesShowOnEveryPalette();
};

void TestPalettes::textsReadOnEveryPalette_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QString>("window");
    const QList<std::pair<const char *, QPalette>> palettes{
        {"default", QApplication::palette()},
        {"dark", darkPalette()},
        {"high contrast", highContrastPalette()}};
    for (const auto &[name, palette] : palettes)
        for (const char *window : kGameWindows)
            QTest::addRow("%s, %s", name, window) << palette << QString::fromLatin1(window);
}

void TestPalettes::textsReadOnEveryPalette()
{
    QFETCH(QPalette, palette);
    QFETCH(QString, window);
    QApplication::setPalette(palette);
    const auto shown = open(window);
    QVERIFY(shown);
    const QImage image = shown->grab().toImage();

    int checked = 0;
    for (QWidget *widget : shown->findChildren<QWidget *>()) {
        QString text;
        QRect inside = widget->contentsRect();
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            text = label->text();
        } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
            text = button->text();
            // Inside the bevel: its outline is no background of the caption.
            QStyleOptionButton option;
            option.initFrom(button);
            inside =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        }
        if (text.trimmed().isEmpty() || !widget->isVisibleTo(shown.get()))
            continue;
        const QRect area = inside.translated(widget->mapTo(shown.get(), QPoint())) & image.rect();
        if (area.isEmpty())
            continue;
        const QColor ink = widget->palette().color(widget->foregroundRole());
        const QColor behind = commonestColour(image, area);
        const QString where = widget->objectName() + QStringLiteral(" \"") + text + u'"';
        QVERIFY2(contrast(ink, behind) >= 4.5,
                 qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                                .arg(where, ink.name(), behind.name())
                                .arg(contrast(ink, behind), 0, 'f', 2)));
        QVERIFY2(drawnIn(image, area, ink, behind),
                 qPrintable(where + QStringLiteral(": no text in ") + ink.name()));
        ++checked;
    }
    QVERIFY(checked > 0);
}

void TestPalettes::emptyMarkersStayWhite_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("default") << QApplication::palette();
    QTest::newRow("dark") << darkPalette();
    QTest::newRow("high contrast") << highContrastPalette();
}

// The empty markers of the board and the legend's circle beside "None ok" show the window
// background: white, never the desktop's dark field, which would read as a third kind of tip.
void TestPalettes::emptyMarkersStayWhite()
{
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    const auto shown = open(QStringLiteral("main"));
    QVERIFY(shown);
    auto *main = static_cast<MainWindow *>(shown.get());
    const QImage image = main->grab().toImage();
    const auto fill = [&](const ShapeWidget *marker) {
        return image.pixelColor(marker->mapTo(main, marker->rect().center()));
    };
    const auto *legend = main->findChild<ShapeWidget *>(QStringLiteral("gussdRsl_1_4"));
    QVERIFY(legend);
    QCOMPARE(fill(legend), QColor(Qt::white));
    for (int r = 0; r < kBoardRows; ++r) {
        for (int i = 0; i < kCells; ++i) {
            QCOMPARE(fill(main->marker(r, i)), QColor(Qt::white));
            // The inactive-caption border keeps its light grey too.
            QCOMPARE(main->marker(r, i)->effectiveBorderColor(),
                     classicPalette().color(QPalette::Mid));
        }
    }
}

// A desktop that switches to a dark theme while the game runs changes nothing in its windows.
void TestPalettes::desktopChangeWhileShown()
{
    const auto shown = open(QStringLiteral("main"));
    QVERIFY(shown);
    const QImage before = shown->grab().toImage();
    QApplication::setPalette(darkPalette());
    QCoreApplication::processEvents();
    const auto *title = shown->findChild<QLabel *>(QStringLiteral("strtgustmrlbl"));
    QVERIFY(title);
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(shown->grab().toImage(), before);
}

void TestPalettes::menuCheckBoxesShowOnEveryPalette_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("checked");
    const QList<std::pair<const char *, QPalette>> palettes{
        {"default", QApplication::palette()},
        {"dark", darkPalette()},
        {"high contrast", highContrastPalette()}};
    for (const auto &[name, palette] : palettes) {
        QTest::addRow("%s, unchecked", name) << palette << false;
        QTest::addRow("%s, checked", name) << palette << true;
    }
}

// The File menu's check items (Markers with shapes, Hard mode) show their box, ticked or not,
// at a contrast of at least 3:1 against the menu, as a control's outline must: on a dark
// desktop too, where the menu, which follows the desktop, would otherwise draw a dark box on a
// dark menu.
void TestPalettes::menuCheckBoxesShowOnEveryPalette()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, checked);
    // The desktop turns to the palette while the game runs.
    const auto shown = open(QStringLiteral("main"));
    QVERIFY(shown);
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
    auto *menu = shown->findChild<QMenu *>(QStringLiteral("hlpfld"));
    QVERIFY(menu);
    menu->popup(shown->mapToGlobal(QPoint(0, 20)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    for (const char *name : {"shapes", "hrdmd"}) {
        auto *item = shown->findChild<QAction *>(QString::fromLatin1(name));
        QVERIFY(item);
        QVERIFY(item->isCheckable());
        {
            const QSignalBlocker quiet(item); // a look only: the setting stays as it was
            item->setChecked(checked);
        }
        QCoreApplication::processEvents();
        const QImage image = menu->grab().toImage();
        const QRect row = menu->actionGeometry(item);
        const QColor behind = commonestColour(image, row);
        // The box stands at the item's start, before its text.
        const QRect box(row.left(), row.top(), std::min(row.height(), 22), row.height());
        double best = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                best = std::max(best, contrast(image.pixelColor(x, y), behind));
        QVERIFY2(best >= 3.0, qPrintable(QStringLiteral("%1: box at %2:1 on %3")
                                             .arg(item->text())
                                             .arg(best, 0, 'f', 2)
                                             .arg(behind.name())));
    }
    menu->hide();
}

QUORVANE_TEST_MAIN(TestPalettes)
#include "tst_palettes.moc"
