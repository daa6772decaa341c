// tst_layouts.cpp: every game window's layout, loaded as the windows load it, against the
// design tables.
#include "layouts/layoutfonts.h"
#include "layouts/linewidget.h"
#include "layouts/picturebox.h"
#include "layouts/shapewidget.h"
#include "layouttables.h"
#include "testhome.h"

#include "ui_mainwindow.h"
#include "ui_markerwindow.h"
#include "ui_noticewindow.h"
#include "ui_traywindow.h"
#include "ui_welcomewindow.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;
using namespace quorvane;
using namespace quorvane::test;

// Loads each window's form, caches it, and compares the live widgets with the rows of the design
// tables. A test's data function turns windows or controls into rows, and the test fetches one row
// and looks the widget up by object name in the cached form. Frames, controls, tab order,
// stacking, the main menu and marker shapes are read from those shared forms, so a test that shows
// or clicks a window loads its own. The two metatype declarations let Window and Control travel
// through QTest's data columns.
Q_DECLARE_METATYPE(quorvane::test::Window)
Q_DECLARE_METATYPE(quorvane::test::Control)

namespace {

// 1440 twips to the inch at 96 pixels to the inch makes 15 twips to a pixel.
constexpr int kTwipsPerPixel = 15;

// Each of the four numbers is cut to whole pixels by itself, so a cell of 525 x 585 twips is 35 x
// 39 pixels. Left 20 and width 25 become 1 and 1, putting the right edge at pixel 2, although 45
// twips would be 3 pixels.
QRect pixels(QRect twips)
{
    return {twips.x() / kTwipsPerPixel, twips.y() / kTwipsPerPixel, twips.width() / kTwipsPerPixel,
            twips.height() / kTwipsPerPixel};
}

// A window's form as its window class loads it: setupUi, then the layout fonts.
struct Form
{
    // Owns the whole widget tree. Moving a Form moves only this pointer, not the widgets, so
    // client stays valid as long as the Form lives.
    std::unique_ptr<QWidget> window;
    QWidget *client = nullptr; // the area the tables measure from
};

// Builds a fresh, unshown form on every call; the caller owns it. The cached forms come from here
// through client().
Form load(Window which)
{
    Form form;
    switch (which) {
    case Window::Main: {
        auto window = std::make_unique<QMainWindow>();
        // Only a bundle of pointers: the widgets belong to their parents, so this may go out of
        // scope once client has been noted.
        Ui::MainWindow ui;
        ui.setupUi(window.get());
        // The tables measure from below the menu bar, which is where the central widget starts.
        form.client = ui.centralwidget;
        form.window = std::move(window);
        break;
    }
    case Window::Tray:
        form.window = std::make_unique<QWidget>();
        Ui::TrayWindow().setupUi(form.window.get());
        break;
    case Window::Welcome:
        form.window = std::make_unique<QWidget>();
        Ui::WelcomeWindow().setupUi(form.window.get());
        break;
    case Window::Marker:
        form.window = std::make_unique<QWidget>();
        Ui::MarkerWindow().setupUi(form.window.get());
        break;
    case Window::Notice:
        form.window = std::make_unique<QWidget>();
        Ui::NoticeWindow().setupUi(form.window.get());
        break;
    }
    // The windows without a menu bar are their own client area.
    if (!form.client)
        form.client = form.window.get();
    // Comes after setupUi, because the widgets whose fonts it deals with must exist first.
    applyLayoutFonts(form.window.get());
    return form;
}

// Names the data rows, so a failure report tells which window it concerns. The empty string after
// the switch is reached only by a value outside the enum.
const char *windowName(Window which)
{
    switch (which) {
    case Window::Main:
        return "main";
    case Window::Tray:
        return "tray";
    case Window::Welcome:
        return "welcome";
    case Window::Marker:
        return "marker";
    case Window::Notice:
        return "notice";
    }
    return "";
}

// Feeds windowRows(). The compiler doesn't compare this list with the enum, so a new window must
// be added here by hand to get its rows.
constexpr Window allWindows[] = {Window::Main, Window::Tray, Window::Welcome, Window::Marker,
                                 Window::Notice};

// The face a font is really drawn with.
QString drawnFace(const QFont &font)
{
    // QFont::family() repeats the family that was asked for, even when it isn't installed;
    // QFontInfo reports the one that was matched.
    return QFontInfo(font).family();
}

// Class names as the meta-object gives them, namespace included. The comparison is exact, so a
// subclass doesn't pass for its base. A kind without an entry makes at() throw.
const QByteArray &expectedClass(Kind kind)
{
    static const std::map<Kind, QByteArray> names{{Kind::Label, "QLabel"},
                                                  {Kind::Button, "QPushButton"},
                                                  {Kind::PictureBox, "quorvane::PictureBox"},
                                                  {Kind::Shape, "quorvane::ShapeWidget"},
                                                  {Kind::Line, "quorvane::LineWidget"}};
    return names.at(kind);
}

// Asks for the name assistive technology receives, not just the accessibleName property: for a
// label or button with no name set, Qt falls back to its text. A widget without an interface gives
// an empty string, which matches a row that has no accessible name.
QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name).trimmed() : QString();
}

// The bounding box of the pixels a widget paints itself, without its background.
QRect paintedArea(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Leaving out DrawWindowBackground keeps the backdrop from being rendered, so every pixel that
    // isn't fully transparent comes from the widget's own painting. Faint antialiased edge pixels
    // count too.
    widget->render(&image, {}, {}, QWidget::DrawChildren);
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                area |= QRect(x, y, 1, 1);
    // Uniting with an empty rectangle yields the other one, so the first painted pixel starts the
    // box. If nothing was painted the result is empty, with size 0 x 0.
    return area;
}

} // namespace

// QTest runs the private slots in order of declaration and calls X_data before X to get its rows.
// The private helpers after the slots are not run as tests.
class LayoutsTest : public QObject
{
    Q_OBJECT

private slots:
    void frames_data();
    void frames();
    // A row holds a control but not its window, so each data function and its test must name the
    // same window.
    void mainWindow_data() { controlRows(Window::Main); }
    void mainWindow() { checkControl(Window::Main); }
    void trayWindow_data() { controlRows(Window::Tray); }
    void trayWindow() { checkControl(Window::Tray); }
    void welcomeWindow_data() { controlRows(Window::Welcome); }
    void welcomeWindow() { checkControl(Window::Welcome); }
    void noticeWindow_data() { controlRows(Window::Notice); }
    void noticeWindow() { checkControl(Window::Notice); }
    void everyControlAndNoOther_data() { windowRows(); }
    void everyControlAndNoOther();
    void tabOrder_data() { windowRows(); }
    void tabOrder();
    void shapesAndLinesLieBelowTheControls_data() { windowRows(); }
    void shapesAndLinesLieBelowTheControls();
    void titleBandLiesBelowVersionAndTime();
    void mainMenu();
    void markersAreRound_data();
    void markersAreRound();
    void noticeAnswersEnterAndSpace_data();
    void noticeAnswersEnterAndSpace();

private:
    // Loads the form on first use and returns the same widgets from then on. A test can therefore
    // be run alone, without an earlier one having prepared the form.
    QWidget *client(Window which)
    {
        auto found = m_forms.find(which);
        if (found == m_forms.end())
            found = m_forms.emplace(which, load(which)).first;
        return found->second.client;
    }
    QWidget *window(Window which)
    {
        // Called for its side effect: it makes sure the entry exists, since at() throws for a
        // missing key.
        client(which);
        return m_forms.at(which).window.get();
    }

    void windowRows();
    void controlRows(Window which);
    void checkControl(Window which);
    static void checkFont(QWidget *widget, const FontSpec &expected);
    static void checkCaptionFits(QWidget *widget, const Control &expected);

    // One form per window for the whole run. Changes made to these widgets would be seen by every
    // later test.
    std::map<Window, Form> m_forms;
};

// The column name and type must match the QFETCH(Window, window) in the tests that use these rows.
void LayoutsTest::windowRows()
{
    QTest::addColumn<Window>("window");
    for (Window which : allWindows)
        QTest::newRow(windowName(which)) << which;
}

// Each control becomes a row named after it, so a failure names the control and one row can be run
// by itself.
void LayoutsTest::controlRows(Window which)
{
    QTest::addColumn<Control>("control");
    for (const Control &control : controlsOf(which))
        QTest::newRow(qPrintable(control.name)) << control;
}

// A failing QCOMPARE returns from this helper only; the caller carries on, with the test already
// recorded as failed. The same holds for checkCaptionFits().
void LayoutsTest::checkFont(QWidget *widget, const FontSpec &expected)
{
    const QFont font = widget->font();
    QCOMPARE(font.family(), expected.family);
    // A font sized in pixels reports -1 here, so the form has to set its sizes in points.
    QCOMPARE(font.pointSizeF(), expected.points);
    QCOMPARE(font.bold(), expected.bold);
    QCOMPARE(font.underline(), expected.underline);
    // A face the desktop lacks is drawn with one of the same widths, never the default face.
    if (!QFontDatabase::hasFamily(expected.family)) {
        const QStringList standIns{u"Liberation Sans"_s, u"Arimo"_s};
        QVERIFY2(standIns.contains(drawnFace(font)), qPrintable(drawnFace(font)));
    }
}

// Measures the caption with the widget's real font, so a substituted face that runs wider shows up
// here as text that would be cut off.
void LayoutsTest::checkCaptionFits(QWidget *widget, const Control &expected)
{
    // The ampersand marks a button's mnemonic and takes no room: "&File" is measured as "File".
    const QString shown =
        expected.kind == Kind::Button ? QString(expected.text).remove(u'&') : expected.text;
    if (shown.trimmed().isEmpty())
        return;
    const QFontMetrics metrics(widget->font());
    // For a boxed label this already leaves out the frame.
    QRect room = widget->contentsRect();
    if (expected.kind == Kind::Button)
        room.adjust(2, 2, -2, -2); // the button's bevel
    // Wrapped text is broken at the available width, so it usually fails by height, or by width
    // when a single word is too long. Other text is taken as one line: its advance by the font's
    // height.
    const QRect needed =
        expected.wraps
            ? metrics.boundingRect(room, int(Qt::TextWordWrap | expected.alignment), shown)
            : QRect(room.topLeft(), QSize(metrics.horizontalAdvance(shown), metrics.height()));
    QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
             qPrintable(u"%1 needs %2 x %3 pixels, has %4 x %5"_s.arg(shown)
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(room.width())
                            .arg(room.height())));
}

void LayoutsTest::frames_data()
{
    windowRows();
}

void LayoutsTest::frames()
{
    QFETCH(Window, window);
    const Frame expected = frameOf(window);
    QWidget *area = client(window);
    // The row's local variable hides the member function of the same name, hence this->.
    QWidget *top = this->window(window);

    QCOMPARE(top->windowTitle(), expected.caption);
    // QSize divides by a real number and rounds, unlike pixels(), which cuts off: 1000 twips would
    // be 67 here and 66 there.
    const QSize size = expected.clientTwips / kTwipsPerPixel;
    QCOMPARE(area->size(), size);
    // Minimum and maximum equal to the size mean the user can't resize the area.
    QCOMPARE(area->minimumSize(), size);
    QCOMPARE(area->maximumSize(), size);
    checkFont(area, expected.font);

    const QColor desktopWindow = QApplication::palette().color(QPalette::Window);
    // Both groups are checked, so the colours must not change when the window loses the focus.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor back = area->palette().color(group, QPalette::Window);
        QCOMPARE(back, expected.fill == Fill::Colour ? expected.back : desktopWindow);
        if (expected.textColour.isValid())
            QCOMPARE(area->palette().color(group, QPalette::WindowText), expected.textColour);
    }
    // A top-level window paints its background anyway, but a child such as the central widget
    // fills its own only with this flag set.
    if (expected.fill == Fill::Colour && area != top)
        QVERIFY(area->autoFillBackground());
}

// Checks what all kinds share first, then the part that belongs to the kind. The class name is
// compared early, so the casts further down can't give null.
void LayoutsTest::checkControl(Window which)
{
    QFETCH(Control, control);
    QWidget *area = client(which);
    // The search goes through nested containers as well, so an object name must be unique within
    // its window.
    QWidget *widget = area->findChild<QWidget *>(control.name);
    QVERIFY2(widget, qPrintable(control.name));

    QCOMPARE(QByteArray(widget->metaObject()->className()), expectedClass(control.kind));
    QWidget *container =
        control.container.isEmpty() ? area : area->findChild<QWidget *>(control.container);
    QVERIFY(container);
    QCOMPARE(widget->parentWidget(), container);
    QCOMPARE(widget->isEnabled(), control.enabled);
    QCOMPARE(widget->toolTip(), control.toolTip);
    QCOMPARE(accessibleName(widget), control.accessibleName);
    QCOMPARE(widget->focusPolicy(), control.takesFocus ? Qt::StrongFocus : Qt::NoFocus);

    // Lines leave early: their rows carry end points instead of a rectangle, and they have no text
    // or font to check. The end points are compared in twips, the widget's geometry in pixels of
    // its container.
    if (control.kind == Kind::Line) {
        auto *line = qobject_cast<LineWidget *>(widget);
        QCOMPARE(QLine(line->x1(), line->y1(), line->x2(), line->y2()), control.line);
        QCOMPARE(line->lineColor(), control.lineColour);
        QCOMPARE(line->lineWidth(), control.lineWidth);
        // The widget covers both ends, so the whole line is painted.
        QVERIFY(line->geometry().contains(control.line.p1() / kTwipsPerPixel));
        QVERIFY(line->geometry().contains(control.line.p2() / kTwipsPerPixel));
        // The widget covers the line's whole bounding box, so without this it would take clicks
        // meant for what lies beneath.
        QVERIFY(line->testAttribute(Qt::WA_TransparentForMouseEvents));
        return;
    }

    QRect place = pixels(control.twips);
    if (control.sizedToText) {
        const QFontMetrics metrics(widget->font());
        // Width and height grow separately and never shrink: a 60 x 13 label whose text needs 64 x
        // 12 is expected at 64 x 13.
        place.setSize(
            place.size().expandedTo({metrics.horizontalAdvance(control.text), metrics.height()}));
    }
    QCOMPARE(widget->geometry(), place);
    // A row without a font of its own must show the window's. Shapes draw no text.
    if (control.kind != Kind::Shape)
        checkFont(widget, control.font ? *control.font : frameOf(which).font);

    switch (control.kind) {
    case Kind::Label: {
        auto *label = qobject_cast<QLabel *>(widget);
        QCOMPARE(label->text(), control.text);
        // The tables give only the horizontal alignment; the text must always start at the top.
        QCOMPARE(label->alignment(), control.alignment | Qt::AlignTop);
        QCOMPARE(label->wordWrap(), control.wraps);
        QCOMPARE(label->frameShape(), control.boxed ? QFrame::Box : QFrame::NoFrame);
        if (control.boxed) {
            QCOMPARE(label->frameShadow(), QFrame::Plain);
            QCOMPARE(label->lineWidth(), 1);
        }
        QCOMPARE(label->autoFillBackground(), control.fill != Fill::Transparent);
        // Inactive too: a window that loses the focus keeps its colours.
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            // The label is asked which palette role it paints with, so the check holds whichever
            // role the form chose. A transparent label has no background colour to compare.
            const QColor back = label->palette().color(group, label->backgroundRole());
            if (control.fill == Fill::Colour)
                QCOMPARE(back, control.back);
            else if (control.fill == Fill::ButtonFace)
                QCOMPARE(back, QApplication::palette().color(group, QPalette::Button));
            if (control.textColour.isValid())
                QCOMPARE(label->palette().color(group, label->foregroundRole()),
                         control.textColour);
        }
        checkCaptionFits(label, control);
        break;
    }
    case Kind::Button:
        QCOMPARE(qobject_cast<QPushButton *>(widget)->text(), control.text);
        checkCaptionFits(widget, control);
        break;
    case Kind::PictureBox: {
        auto *box = qobject_cast<PictureBox *>(widget);
        QCOMPARE(box->backColor(), control.back);
        // A freshly loaded form has empty boxes; this relies on no test putting a picture into the
        // cached form.
        QVERIFY(!box->hasPicture());
        // The border is one pixel inside the box's size: a 35 x 39 cell has 33 x 37 for its
        // picture.
        QCOMPARE(box->contentsRect(), box->rect().adjusted(1, 1, -1, -1));
        break;
    }
    case Kind::Shape: {
        auto *shape = qobject_cast<ShapeWidget *>(widget);
        QCOMPARE(shape->shape(),
                 control.circle ? ShapeWidget::Shape::Circle : ShapeWidget::Shape::Rectangle);
        QCOMPARE(shape->borderColor(), control.borderColour);
        // An invalid colour must stay invalid in the property and be resolved only when read as
        // the effective colour, here from the palette's Mid role.
        if (!control.borderColour.isValid())
            QCOMPARE(shape->effectiveBorderColor(), shape->palette().color(QPalette::Mid));
        QCOMPARE(shape->borderWidth(), control.borderWidth);
        QCOMPARE(shape->isOpaque(), control.opaque);
        QCOMPARE(shape->backColor(), control.back);
        // A fill colour matters only for an opaque shape; without one of its own it takes the
        // desktop's Base colour.
        if (control.opaque && !control.back.isValid())
            QCOMPARE(shape->effectiveBackColor(), QApplication::palette().color(QPalette::Base));
        QVERIFY(shape->testAttribute(Qt::WA_TransparentForMouseEvents));
        break;
    }
    // Lines have already returned above; the case keeps the switch complete.
    case Kind::Line:
        break;
    }
}

// Both lists are sorted, so order doesn't matter, but duplicates and strays do: a widget without a
// name appears as an empty string and fails the comparison. The search starts at the client area,
// so the menu bar isn't counted.
void LayoutsTest::everyControlAndNoOther()
{
    QFETCH(Window, window);
    QStringList expected;
    for (const Control &control : controlsOf(window))
        expected << control.name;
    QStringList found;
    for (QWidget *widget : client(window)->findChildren<QWidget *>())
        found << widget->objectName();
    expected.sort();
    found.sort();
    QCOMPARE(found, expected);
}

// The Tab key visits the cells and buttons in the order of their tab positions; labels and
// the boxes that only hold or show pictures are never a stop.
void LayoutsTest::tabOrder()
{
    QFETCH(Window, window);
    QList<Control> stops;
    for (const Control &control : controlsOf(window))
        if (control.takesFocus)
            stops << control;
    // Stops in one window need distinct tab numbers, since std::sort doesn't keep the order of
    // equal ones.
    std::sort(stops.begin(), stops.end(),
              [](const Control &a, const Control &b) { return a.tab < b.tab; });
    QStringList expected;
    for (const Control &control : std::as_const(stops))
        expected << control.name;

    QWidget *area = client(window);
    QStringList visited;
    QList<QWidget *> all = area->findChildren<QWidget *>();
    QWidget *first = nullptr;
    // Does two jobs: in a window with no stops any widget that accepts Tab is a failure, otherwise
    // it finds the widget where the walk begins.
    for (QWidget *widget : std::as_const(all))
        if (widget->focusPolicy() & Qt::TabFocus) {
            if (expected.isEmpty())
                QFAIL(qPrintable(widget->objectName() + u" takes the focus"_s));
            if (widget->objectName() == expected.first())
                first = widget;
        }
    if (expected.isEmpty())
        return;
    QVERIFY(first);
    QWidget *widget = first;
    // The focus chain is a ring through all of the window's widgets, including those that never
    // take the focus, so the walk skips these and anything outside the client area.
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && all.contains(widget))
            visited << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first && visited.size() <= expected.size());
    QCOMPARE(visited, expected);
}

// Shapes and lines are drawn on their container's surface: the focus frames show only where
// they stand out of the focused square, and the rules pass behind the board.
void LayoutsTest::shapesAndLinesLieBelowTheControls()
{
    QFETCH(Window, window);
    QList<QWidget *> containers{client(window)};
    containers += client(window)->findChildren<QWidget *>();
    for (QWidget *container : std::as_const(containers)) {
        bool controlSeen = false;
        // Qt keeps child widgets in stacking order, the last on top. A shape or line found after
        // any control of the same container would therefore be drawn over it.
        for (QObject *child : container->children()) {
            auto *widget = qobject_cast<QWidget *>(child);
            if (!widget)
                continue;
            const bool drawing =
                qobject_cast<ShapeWidget *>(widget) || qobject_cast<LineWidget *>(widget);
            if (!drawing)
                controlSeen = true;
            else
                QVERIFY2(!controlSeen, qPrintable(widget->objectName() + u" lies on top"_s));
        }
    }
}

// The version and the time stand on the title band of the main window.
void LayoutsTest::titleBandLiesBelowVersionAndTime()
{
    QWidget *area = client(Window::Main);
    const QObjectList order = area->children();
    const auto place = [&](const QString &name) {
        // Positions can be compared only among siblings, hence the direct children. A missing
        // widget gives -1.
        return order.indexOf(area->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly));
    };
    // Without this a missing band, at -1, would pass as lying below the others. A missing version
    // or time label fails by itself, as no place from 0 up is less than -1.
    QVERIFY(place(u"mnlbl"_s) >= 0);
    QVERIFY(place(u"mnlbl"_s) < place(u"verlbl"_s));
    QVERIFY(place(u"mnlbl"_s) < place(u"tmrDsply"_s));
}

void LayoutsTest::mainMenu()
{
    QWidget *top = window(Window::Main);
    auto *bar = qobject_cast<QMainWindow *>(top)->menuBar();
    QCOMPARE(bar->actions().size(), 1);
    auto *menu = top->findChild<QMenu *>(u"hlpfld"_s);
    QVERIFY(menu);
    QCOMPARE(bar->actions().first(), menu->menuAction());
    QCOMPARE(menu->title(), u"File"_s);

    // An empty name stands for a separator, an empty key for an entry without a shortcut.
    struct Item
    {
        QString name, text;
        QKeySequence key;
    };
    // Listed in the order the menu shows them; the loop below compares by position.
    const QList<Item> items{{u"BThlp"_s, u"Help file"_s, QKeySequence(Qt::Key_F1)},
                            {u"chkupdte"_s, u"Check for updates..."_s, QKeySequence(Qt::Key_F2)},
                            {u"sttstcs"_s, u"Statistics..."_s, QKeySequence(Qt::Key_F3)},
                            {u"rvwgm"_s, u"Review last game..."_s, QKeySequence(Qt::Key_F5)},
                            {u"shapes"_s, u"Markers with shapes"_s, QKeySequence(Qt::Key_F4)},
                            // The game's own, after the described ones: the day's game, and
                            // help while playing.
                            {QString(), QString(), QKeySequence()},
                            {u"tdygm"_s, u"Today's game"_s, QKeySequence(Qt::Key_F6)},
                            {u"cpyrslt"_s, u"Copy result"_s, QKeySequence(Qt::CTRL | Qt::Key_C)},
                            {QString(), QString(), QKeySequence()},
                            {u"shwtray"_s, u"Digit tray"_s, QKeySequence(Qt::CTRL | Qt::Key_T)},
                            {u"pssbl"_s, u"Secrets still possible..."_s, QKeySequence(Qt::Key_F7)},
                            {u"hnt"_s, u"Hint"_s, QKeySequence(Qt::Key_F8)},
                            {u"hrdmd"_s, u"Hard mode"_s, QKeySequence()}};
    // Must come before the loop, which uses the same index for both lists.
    QCOMPARE(menu->actions().size(), items.size());
    for (int i = 0; i < items.size(); ++i) {
        QAction *action = menu->actions().at(i);
        QCOMPARE(action->isSeparator(), items[i].name.isEmpty());
        if (action->isSeparator())
            continue;
        QCOMPARE(action->objectName(), items[i].name);
        QCOMPARE(action->text(), items[i].text);
        QCOMPARE(action->shortcut(), items[i].key);
        QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
    }
}

void LayoutsTest::markersAreRound_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("diameter");
    // A circle takes the shorter side of its box: 22 of 22 x 23, and 14 of 14 x 16.
    QTest::newRow("row marker, 22 x 23") << u"gussdRsl_4_2"_s << QSize(22, 22);
    QTest::newRow("legend, 14 x 16") << u"gussdRsl_1_6"_s << QSize(14, 14);
}

void LayoutsTest::markersAreRound()
{
    QFETCH(QString, name);
    QFETCH(QSize, diameter);
    auto *marker = client(Window::Main)->findChild<ShapeWidget *>(name);
    QVERIFY(marker);
    // Compares the size of what was painted, not where it lies in the widget.
    const QRect painted = paintedArea(marker);
    QCOMPARE(painted.size(), diameter);
}

// The notice opens with its button focused; the usual keys press it, as in a dialog.
void LayoutsTest::noticeAnswersEnterAndSpace_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void LayoutsTest::noticeAnswersEnterAndSpace()
{
    QFETCH(int, key);
    // A form of its own, because this test shows and activates the window and the cached one must
    // stay as loaded.
    Form notice = load(Window::Notice);
    auto *ok = notice.window->findChild<QPushButton *>(u"runsetp"_s);
    QVERIFY(ok);
    notice.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(notice.window.get()));
    notice.window->activateWindow();
    // Activation arrives through the event loop, so this waits until the button really has the
    // focus; the key press would otherwise have no certain target.
    QTRY_COMPARE(QApplication::focusWidget(), ok);
    QSignalSpy clicked(ok, &QPushButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // Exactly one click per key. QPushButton answers Return and Enter when it is a default or
    // auto-default button, and outside a dialog auto-default starts switched off.
    QCOMPARE(clicked.size(), 1);
}

QUORVANE_TEST_MAIN(LayoutsTest)
#include "tst_layouts.moc"
