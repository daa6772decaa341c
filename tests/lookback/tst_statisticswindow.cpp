// tst_statisticswindow.cpp: the statistics window offscreen, over a temporary history: what
// it says and draws for an empty, a short and an unreadable history, and how it is reached
// from the keyboard and by a screen reader.
#include "layouts/chartwidget.h"
#include "lookback/statisticswindow.h"
#include "platform/history.h"
#include "testhome.h"

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QPushButton>

using namespace quorvane;
using namespace Qt::StringLiterals;

// The _data functions pass these types through QTest::addColumn and QFETCH, which carry values as
// meta types. GameRecord is declared so that a QList<GameRecord> can be a column as well.
Q_DECLARE_METATYPE(HistoryRead::Status)
Q_DECLARE_METATYPE(StatisticsWindow::Page)
Q_DECLARE_METATYPE(GameRecord)

namespace {

const QString kTitle = QStringLiteral("The Quorvane - Statistics");

// Builds one finished game. Members not named in the braces keep their defaults, so a test that
// needs a day, help or hard mode sets it on the returned record.
GameRecord game(GameOutcome outcome, int rows, qint64 seconds, double scoreAfter)
{
    // Shared by every call in the process, so each game starts one hour after the one built before
    // it, whichever test built that one. Tests may rely on the order of the starts, but not on a
    // particular start time.
    static qint64 started = 1'741'953'600'000;
    started += 3'600'000;
    return {
        QDateTime::fromMSecsSinceEpoch(started, Qt::UTC), seconds, rows, outcome, 0.0, scoreAfter};
}

// Six games: wins in rows 3, 1, 2 and 2, a give-up and a used-up board between them.
QList<GameRecord> shortHistory()
{
    // The elements of a braced list are evaluated from left to right, so the start times rise in
    // the order written. Each call builds six new games, later than those of any call before. The
    // expected figures, bars and score points below are worked out from these rows, seconds and
    // scores and must change with them.
    return {game(GameOutcome::Won, 3, 60, 4.0),  game(GameOutcome::GaveUp, 2, 20, 0.5),
            game(GameOutcome::Won, 1, 30, 6.5),  game(GameOutcome::UsedUp, 10, 400, 6.25),
            game(GameOutcome::Won, 2, 45, 11.0), game(GameOutcome::Won, 2, 50, 15.5)};
}

// A game of the day `iso`, won in `rows` rows or, with rows 0, given up.
GameRecord dayPlayed(const char *iso, int rows)
{
    GameRecord played = game(rows > 0 ? GameOutcome::Won : GameOutcome::GaveUp, rows, 40, 1.0);
    // The day is set apart from the start time that game() gave, so the two need not agree. A text
    // that is not an ISO date would leave the day invalid.
    played.day = QDate::fromString(QLatin1String(iso), Qt::ISODate);
    return played;
}

// What a screen reader finds in the window: every visible element, in the window's order.
QList<QAccessibleInterface *> visibleElements(QWidget *window)
{
    // Walks the accessibility tree depth first without recursion. Children go to the front of the
    // pending list, so a window holding A with a child a1, and then B, gives window, A, a1, B. The
    // interfaces belong to Qt and must not be deleted here.
    QList<QAccessibleInterface *> found;
    QList<QAccessibleInterface *> pending{QAccessible::queryAccessibleInterface(window)};
    while (!pending.isEmpty()) {
        QAccessibleInterface *element = pending.takeFirst();
        // An invisible element is dropped before its children are listed, so everything below it
        // is left out too. This keeps the pages that are not shown out of the results.
        if (!element || element->state().invisible)
            continue;
        found.append(element);
        QList<QAccessibleInterface *> children;
        for (int i = 0; i < element->childCount(); ++i)
            children.append(element->child(i));
        pending = children + pending;
    }
    return found;
}

// Gives the accessible names of the static texts in window order. Several tests rely on that
// order: the value of a figure is the text right after its caption.
QStringList visibleTexts(QWidget *window)
{
    QStringList texts;
    for (QAccessibleInterface *element : visibleElements(window)) {
        if (element->role() == QAccessible::StaticText)
            texts.append(element->text(QAccessible::Name));
    }
    return texts;
}

// Finds the first visible element with exactly this role and name. The role matters because a
// chart and the label above it share a name. The result is null when nothing matches, and also
// when the match is not a Widget, so callers check it before use.
template <class Widget>
Widget *visibleElement(QWidget *window, QAccessible::Role role, const QString &name)
{
    for (QAccessibleInterface *element : visibleElements(window)) {
        if (element->role() == role && element->text(QAccessible::Name) == name)
            return qobject_cast<Widget *>(element->object());
    }
    return nullptr;
}

// Hidden files are listed too, so a test that expects an empty folder also notices a file whose
// name starts with a dot. Subfolders are not listed.
QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A file that cannot be opened gives the same empty array as an empty file, so a comparison tells
// them apart from the expected content only when that content is not empty.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A history that reads as it is told, and cannot be set aside.
class ScriptedHistory : public GameHistory
{
public:
    explicit ScriptedHistory(HistoryRead::Status status) : read{status} {}
    bool record(const GameRecord &) override { return false; }
    HistoryRead readAll() override { return read; }
    bool startNew() override
    {
        // The count lets a test tell a refused attempt from one that was never made, since both
        // leave the history as it was.
        ++startNewCalls;
        return false;
    }
    // Tests assign this directly, status and games together or the games alone. The window sees
    // the change at its next read, through refresh() or by being shown again.
    HistoryRead read;
    int startNewCalls = 0;
};

} // namespace

// Qt Test runs the private slots in the order declared, once for each row where a slot of the same
// name with _data supplies rows. Tests about files and recording use the SQLite history in the
// temporary folder; tests that need a chosen status, days or help use a ScriptedHistory instead.
class TestStatisticsWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void emptyHistory();
    void shortHistoryFigures();
    void dayFigures_data();
    void dayFigures();
    void runEndsOnTheClocksDay();
    void unfinishedGamesShown();
    void helpAndHardMode();
    void winsByRowBars();
    void scoreLine();
    void scoreLineOfAThousandGames();
    void readsTheHistoryWhenShown();
    void unreadableHistoryStartedAnew();
    void historyNotShown_data();
    void historyNotShown();
    void startingAnewFails();
    void keyboardAndNames_data();
    void keyboardAndNames();
    void lightUnderADarkPalette();

private:
    QString historyFile() const { return m_dir->filePath(QStringLiteral("history.sqlite")); }
    void recordShortHistory();

    // The members are destroyed in reverse order, so with the fixture the history object goes
    // before the folder that holds its file.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SqliteGameHistory> m_history;
};

// Qt Test calls this before each test and each data row, so every one starts with a new folder.
// Constructing the history creates no file, which emptyHistory() depends on and which lets other
// tests write a broken file to the same path first.
void TestStatisticsWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_history = std::make_unique<SqliteGameHistory>(historyFile());
}

void TestStatisticsWindow::recordShortHistory()
{
    // A failing QVERIFY returns from this helper only. The test that called it runs on, though it
    // is still reported as failed.
    for (const GameRecord &g : shortHistory())
        QVERIFY(m_history->record(g));
}

void TestStatisticsWindow::emptyHistory()
{
    StatisticsWindow window(*m_history);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), kTitle);
    QCOMPARE(window.page(), StatisticsWindow::Page::Empty);
    // Comparing the whole list also proves that no caption or figure of another page is visible.
    QCOMPARE(visibleTexts(&window), QStringList(QStringLiteral("No games yet")));
    // Looking creates no history.
    QCOMPARE(folderEntries(m_dir->path()), QStringList());
}

void TestStatisticsWindow::shortHistoryFigures()
{
    recordShortHistory();
    StatisticsWindow window(*m_history);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.page(), StatisticsWindow::Page::Figures);
    // Worked from the six games: 4 wins of 6 are 66.7%, the winning rows 3, 1, 2 and 2 average
    // 2.0, and the quickest win took 30 seconds. Only the last two wins follow each other, so the
    // current and the longest streak are both 2. No game has a day or hard mode set, hence the
    // zeros. The list has 35 entries, a number lightUnderADarkPalette() counts on.
    QCOMPARE(visibleTexts(&window), QStringList({u"All games"_s,
                                                 u"Games played"_s,
                                                 u"6"_s,
                                                 u"Games won"_s,
                                                 u"4"_s,
                                                 u"Won without help"_s,
                                                 u"4"_s,
                                                 u"Win rate"_s,
                                                 u"66.7%"_s,
                                                 u"Average winning row"_s,
                                                 u"2.0"_s,
                                                 u"Best row without help"_s,
                                                 u"1"_s,
                                                 u"Fastest win without help"_s,
                                                 u"0:00:30"_s,
                                                 u"Current winning streak"_s,
                                                 u"2"_s,
                                                 u"Longest winning streak"_s,
                                                 u"2"_s,
                                                 u"The day's games"_s,
                                                 u"Days played"_s,
                                                 u"0"_s,
                                                 u"Days won"_s,
                                                 u"0"_s,
                                                 u"Current run of days"_s,
                                                 u"0"_s,
                                                 u"Best run of days"_s,
                                                 u"0"_s,
                                                 u"Played in hard mode"_s,
                                                 u"0"_s,
                                                 u"Won in hard mode"_s,
                                                 u"0"_s,
                                                 u"Wins by row"_s,
                                                 u"Days won by row"_s,
                                                 u"Score after each game"_s}));

    auto *bars =
        visibleElement<WinsByRowChart>(&window, QAccessible::Chart, QStringLiteral("Wins by row"));
    auto *line = visibleElement<ScoreChart>(&window, QAccessible::Chart,
                                            QStringLiteral("Score after each game"));
    QVERIFY(bars && line);
    // Only wins are counted: the used-up game took 10 rows, yet row 10 has no wins. Rows without a
    // win are still read out, and one win is worded in the singular.
    QCOMPARE(bars->accessibleDescription(),
             QStringLiteral("Row 1: 1 win.\nRow 2: 2 wins.\nRow 3: 1 win.\nRow 4: no wins.\n"
                            "Row 5: no wins.\nRow 6: no wins.\nRow 7: no wins.\nRow 8: no "
                            "wins.\nRow 9: no wins.\nRow 10: no wins."));
    QCOMPARE(line->accessibleDescription(),
             QStringLiteral("The score after each of 6 games: 4.000 after the first, 15.500 "
                            "after the last, lowest 0.500, highest 15.500."));
}

void TestStatisticsWindow::dayFigures_data()
{
    QTest::addColumn<QList<GameRecord>>("games");
    QTest::addColumn<QStringList>("figures"); // days played, won, current run, best run
    QTest::addColumn<QList<int>>("daysWonByRow");

    // Today is 2026-12-18 throughout; random games stand between the days.
    const GameRecord random = game(GameOutcome::Won, 1, 10, 1.0);
    // The random games have no day, so they count for none of the day's figures. The parentheses
    // matter in QList<int>(10, 0), which makes ten zeros; braces would make a list of the two
    // numbers 10 and 0.
    QTest::newRow("no day's game")
        << QList<GameRecord>{random, random} << QStringList{u"0"_s, u"0"_s, u"0"_s, u"0"_s}
        << QList<int>(10, 0);
    // The 12th to the 14th make a run of 3, the 15th is missed, and the 16th and 17th make a run
    // of 2. Today, the 18th, is not played yet, which does not end the current run. The winning
    // rows 3, 2, 2, 5 and 4 give two wins in row 2 and one each in rows 3, 4 and 5.
    QTest::newRow("a run across a day not played")
        << QList<GameRecord>{dayPlayed("2026-12-12", 3), dayPlayed("2026-12-13", 2),
                             dayPlayed("2026-12-14", 2), random,
                             dayPlayed("2026-12-16", 5), dayPlayed("2026-12-17", 4)}
        << QStringList{u"5"_s, u"5"_s, u"2"_s, u"3"_s} << QList<int>{0, 2, 1, 1, 1, 0, 0, 0, 0, 0};
    // The loss on the 16th parts the win on the 15th from those on the 17th and 18th, so 4 days
    // are played, 3 won, and both runs are 2.
    QTest::newRow("a day lost, today won")
        << QList<GameRecord>{dayPlayed("2026-12-15", 1), dayPlayed("2026-12-16", 0), random,
                             dayPlayed("2026-12-17", 6), dayPlayed("2026-12-18", 6)}
        << QStringList{u"4"_s, u"3"_s, u"2"_s, u"2"_s} << QList<int>{1, 0, 0, 0, 0, 2, 0, 0, 0, 0};
    // Unlike a day not yet played, a loss today ends the run at once: the current run is 0, while
    // yesterday's win keeps the best run at 1.
    QTest::newRow("today lost") << QList<GameRecord>{dayPlayed("2026-12-17", 2),
                                                     dayPlayed("2026-12-18", 0)}
                                << QStringList{u"2"_s, u"1"_s, u"0"_s, u"1"_s}
                                << QList<int>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
}

// The day's games apart: the days played and won, the runs of days won up to the window's
// today, and a chart of the rows the days won took beside that of every win.
void TestStatisticsWindow::dayFigures()
{
    QFETCH(QList<GameRecord>, games);
    QFETCH(QStringList, figures);
    QFETCH(QList<int>, daysWonByRow);
    ScriptedHistory days(HistoryRead::Status::Read);
    days.read.games = games;
    StatisticsWindow window(days);
    // The clock is set before show(), because showing the window reads the history and works out
    // the runs. A fixed day keeps the result independent of the date on which the test runs.
    window.setToday([] { return QDate(2026, 12, 18); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.page(), StatisticsWindow::Page::Figures);

    const QStringList texts = visibleTexts(&window);
    const qsizetype at = texts.indexOf(u"The day's games"_s);
    QVERIFY(at >= 0);
    // The four captions and their values follow the heading directly, which makes eight texts. A
    // figure added among them, or a new order, changes what this slice holds.
    QCOMPARE(texts.mid(at + 1, 8), QStringList({u"Days played"_s, figures[0], u"Days won"_s,
                                                figures[1], u"Current run of days"_s, figures[2],
                                                u"Best run of days"_s, figures[3]}));
    // All games still count every game, the day's among them.
    QCOMPARE(texts.mid(1, 2), QStringList({u"Games played"_s, QString::number(games.size())}));

    auto *chart = visibleElement<WinsByRowChart>(&window, QAccessible::Chart, u"Days won by row"_s);
    QVERIFY(chart);
    QCOMPARE(chart->wins(), daysWonByRow);
    auto *all = visibleElement<WinsByRowChart>(&window, QAccessible::Chart, u"Wins by row"_s);
    QVERIFY(all);
    // Both charts have the same class, so this makes sure that the two names lead to two widgets
    // and not to one.
    QVERIFY(all != chart);
}

// Day's games cut off by a crash stand among the games and the days played, as not finished,
// in full beside their captions; they end a run.
void TestStatisticsWindow::unfinishedGamesShown()
{
    GameRecord cutOff = dayPlayed("2026-12-17", 0);
    // dayPlayed() with 0 rows gives a game given up, so the outcome and the rows are overwritten
    // to make it one that was cut off after a row.
    cutOff.outcome = GameOutcome::Unfinished;
    cutOff.rowsUsed = 1;
    ScriptedHistory days(HistoryRead::Status::Read);
    days.read.games = {dayPlayed("2026-12-16", 3), cutOff, dayPlayed("2026-12-18", 2)};
    StatisticsWindow window(days);
    window.setToday([] { return QDate(2026, 12, 18); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList texts = visibleTexts(&window);
    QCOMPARE(texts.mid(1, 2), QStringList({u"Games played"_s, u"3, 1 not finished"_s}));
    const qsizetype at = texts.indexOf(u"The day's games"_s);
    QVERIFY(at >= 0);
    // The cut-off day counts as played but not as won. It stands between the wins of the 16th and
    // the 18th, so each of those is a run of 1, where three wins would have made a run of 3.
    QCOMPARE(texts.mid(at + 1, 8),
             QStringList({u"Days played"_s, u"3, 1 not finished"_s, u"Days won"_s, u"2"_s,
                          u"Current run of days"_s, u"1"_s, u"Best run of days"_s, u"1"_s}));
    // These two values carry the longer text with the unfinished count. A label narrower than its
    // size hint would cut that text off, which its accessible name would not reveal. The labels
    // are found by object name, so renaming them breaks the search.
    for (const char *name : {"playedValue", "dayPlayedValue"}) {
        const auto *label = window.findChild<QLabel *>(QLatin1String(name));
        QVERIFY(label);
        QVERIFY2(label->width() >= label->sizeHint().width(), name);
    }
}

// The run of days is counted up to the day the window's clock says when the history is read:
// a day later, a day's game not yet played still leaves yesterday's run; two days later, none.
void TestStatisticsWindow::runEndsOnTheClocksDay()
{
    ScriptedHistory days(HistoryRead::Status::Read);
    days.read.games = {dayPlayed("2026-12-16", 3), dayPlayed("2026-12-17", 4)};
    QDate today(2026, 12, 17);
    StatisticsWindow window(days);
    // Captured by reference, so assigning to today moves the window's clock. The figure changes
    // only at the next refresh().
    window.setToday([&today] { return today; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto currentRun = [&window] {
        const QStringList texts = visibleTexts(&window);
        // If the caption were missing, indexOf() would give -1 and this would return the first
        // text of the window, a heading that matches none of the expected numbers.
        return texts.value(texts.indexOf(u"Current run of days"_s) + 1);
    };
    QCOMPARE(currentRun(), u"2"_s);
    today = QDate(2026, 12, 18);
    window.refresh();
    QCOMPARE(currentRun(), u"2"_s);
    today = QDate(2026, 12, 19);
    window.refresh();
    QCOMPARE(currentRun(), u"0"_s);
}

// Wins with help count as wins but never as the best or the fastest; hard mode apart.
void TestStatisticsWindow::helpAndHardMode()
{
    GameRecord quickWithHint = game(GameOutcome::Won, 1, 5, 1.0);
    quickWithHint.help = {{0, HelpKind::Hint}};
    GameRecord hardWin = game(GameOutcome::Won, 4, 300, 2.0);
    hardWin.hardMode = true;
    GameRecord hardLoss = game(GameOutcome::UsedUp, 10, 500, 1.0);
    hardLoss.hardMode = true;
    hardLoss.help = {{3, HelpKind::Count}, {9, HelpKind::List}};
    GameRecord counted = game(GameOutcome::Won, 3, 200, 3.0);
    counted.help = {{1, HelpKind::Count}};
    ScriptedHistory helped(HistoryRead::Status::Read);
    helped.read.games = {quickWithHint, hardWin, hardLoss, counted};
    StatisticsWindow window(helped);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList texts = visibleTexts(&window);
    const auto figure = [&texts](const QString &caption) {
        const qsizetype at = texts.indexOf(caption);
        // A missing caption is returned as a text that names it, so the failed comparison says
        // which figure was not found.
        return at < 0 ? u"(no %1)"_s.arg(caption) : texts.value(at + 1);
    };
    // Three games are won, in rows 1, 4 and 3, which average 2.67 and show as 2.7. Only hardWin
    // had no help, so it alone sets the best row, 4, and the fastest win, 300 seconds or 0:05:00,
    // although the win with a hint was better in both. The two hard mode games are one win and one
    // loss.
    QCOMPARE(figure(u"Games won"_s), u"3"_s);
    QCOMPARE(figure(u"Won without help"_s), u"1"_s);
    QCOMPARE(figure(u"Average winning row"_s), u"2.7"_s);
    QCOMPARE(figure(u"Best row without help"_s), u"4"_s);
    QCOMPARE(figure(u"Fastest win without help"_s), u"0:05:00"_s);
    QCOMPARE(figure(u"Played in hard mode"_s), u"2"_s);
    QCOMPARE(figure(u"Won in hard mode"_s), u"1"_s);

    // Every win with help: no best and no fastest.
    helped.read.games = {quickWithHint, counted};
    window.refresh();
    const QStringList again = visibleTexts(&window);
    QCOMPARE(again.value(again.indexOf(u"Best row without help"_s) + 1), u"none"_s);
    QCOMPARE(again.value(again.indexOf(u"Fastest win without help"_s) + 1), u"none"_s);
    QCOMPARE(again.value(again.indexOf(u"Won without help"_s) + 1), u"0"_s);
}

// One bar per row in its own slot, standing on the axis, as high as its wins against the
// most; painted where it stands and nowhere above it.
void TestStatisticsWindow::winsByRowBars()
{
    recordShortHistory();
    StatisticsWindow window(*m_history);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *chart =
        visibleElement<WinsByRowChart>(&window, QAccessible::Chart, QStringLiteral("Wins by row"));
    QVERIFY(chart);
    const QList<int> wins{1, 2, 1, 0, 0, 0, 0, 0, 0, 0};
    QCOMPARE(chart->wins(), wins);
    const QRectF plot = chart->plotArea();
    // The pixels sampled below need a plot of some size; in a tiny one the points inside and above
    // a bar could fall on its edge.
    QVERIFY(plot.width() > 100 && plot.height() > 50);
    QVERIFY(QRectF(chart->rect()).contains(plot));

    // The points sampled are widget coordinates used directly as image coordinates, which match
    // when the device pixel ratio is 1.
    const QImage image = chart->grab().toImage();
    const double slot = plot.width() / wins.size();
    for (int k = 0; k < wins.size(); ++k) {
        const QRectF bar = chart->barRect(k);
        QVERIFY2(qAbs(bar.center().x() - (plot.left() + (k + 0.5) * slot)) < 0.01,
                 qPrintable(QString::number(k)));
        QVERIFY(bar.width() > 0 && bar.width() < slot);
        QCOMPARE(bar.bottom(), plot.bottom());
        // The divisor 2 is the most wins in any row. One win gives a bar of half the plot's
        // height, two wins the full height, and none a height of zero.
        QVERIFY(qAbs(bar.height() - plot.height() * wins[k] / 2) < 0.01);

        const int x = qRound(bar.center().x());
        const QPoint inside(x, qRound(bar.bottom() - bar.height() / 2));
        // Halfway between the top of the plot and the top of the bar. For a row without wins that
        // is the middle of the empty plot.
        const QPoint above(x, qRound(plot.top() + (bar.top() - plot.top()) / 2));
        // A row without wins has no painted bar to sample, and a bar with 2 wins reaches the top
        // of the plot and leaves no room above it, so each check skips the rows where its point
        // means nothing.
        if (wins[k] > 0)
            QCOMPARE(image.pixelColor(inside), ChartWidget::kData);
        if (wins[k] < 2)
            QCOMPARE(image.pixelColor(above), ChartWidget::kBackground);
    }
}

// A point for each game, evenly spread from the first to the last, the highest score on the
// plot's top edge and the lowest on its bottom; the line is drawn through them.
void TestStatisticsWindow::scoreLine()
{
    recordShortHistory();
    StatisticsWindow window(*m_history);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *chart = visibleElement<ScoreChart>(&window, QAccessible::Chart,
                                             QStringLiteral("Score after each game"));
    QVERIFY(chart);
    const QRectF plot = chart->plotArea();
    const QList<double> scores{4.0, 0.5, 6.5, 6.25, 11.0, 15.5};
    QCOMPARE(chart->scores(), scores);

    const QPolygonF points = chart->linePoints();
    QCOMPARE(points.size(), scores.size());
    const QImage image = chart->grab().toImage();
    for (int i = 0; i < points.size(); ++i) {
        // Six games make five equal steps across, and the scores span 0.5 to 15.5, a range of 15.
        // The third game, i = 2 with score 6.5, therefore lies 2/5 of the way across and 6/15 of
        // the way up. The width is multiplied before the division, which keeps the sum in floating
        // point; i / 5 alone would be an integer division.
        const QPointF expected(plot.left() + plot.width() * i / 5,
                               plot.bottom() - plot.height() * (scores[i] - 0.5) / 15.0);
        QVERIFY2(QLineF(points[i], expected).length() < 0.01,
                 qPrintable(QStringLiteral("point %1").arg(i)));
        QVERIFY(image.pixelColor(points[i].toPoint()) != ChartWidget::kBackground);
    }
    QCOMPARE(points[5].y(), plot.top());
    QCOMPARE(points[1].y(), plot.bottom());
    // Far from the line, the plot stays empty.
    QCOMPARE(image.pixelColor(QPointF(points[1].x(), plot.top() + 2).toPoint()),
             ChartWidget::kBackground);
}

// A thousand games on a plot a few hundred pixels wide: fewer points than games, the line
// still runs from the first game to the last and keeps its highest and lowest score.
void TestStatisticsWindow::scoreLineOfAThousandGames()
{
    QList<double> scores;
    // A wave between -50 and 50 with one high game at 613 and one low game at 71. Each extreme is
    // a single game, so thinning the line by taking every n-th score could lose it.
    for (int i = 0; i < 1000; ++i)
        scores.append(std::sin(i / 37.0) * 50.0 + (i == 613 ? 300.0 : 0.0) -
                      (i == 71 ? 250.0 : 0.0));
    // The chart is never shown; its plot and points follow from the size and the scores given
    // here.
    ScoreChart chart;
    chart.resize(380, 150);
    chart.setScores(scores);
    const QRectF plot = chart.plotArea();
    const QPolygonF points = chart.linePoints();

    QVERIFY(points.size() < scores.size());
    // The limit depends on the plot's width and not on the number of games, so a longer history
    // does not make the line heavier without end.
    QVERIFY(points.size() <= 4 * qCeil(plot.width()));
    QCOMPARE(points.first().x(), plot.left());
    QCOMPARE(points.last().x(), plot.right());
    // Widget y grows downwards. Each search starts from the opposite edge, so the smallest y found
    // is the highest point of the line and the largest y its lowest.
    qreal top = plot.bottom();
    qreal bottom = plot.top();
    for (int i = 0; i < points.size(); ++i) {
        if (i > 0)
            QVERIFY(points[i].x() >= points[i - 1].x());
        top = std::min(top, points[i].y());
        bottom = std::max(bottom, points[i].y());
    }
    QCOMPARE(top, plot.top());
    QCOMPARE(bottom, plot.bottom());
    // The thousands separator depends on the locale, so both forms are accepted.
    QVERIFY(chart.accessibleDescription().contains(QStringLiteral("each of 1,000 games")) ||
            chart.accessibleDescription().contains(QStringLiteral("each of 1000 games")));
}

void TestStatisticsWindow::readsTheHistoryWhenShown()
{
    StatisticsWindow window(*m_history);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.page(), StatisticsWindow::Page::Empty);

    QVERIFY(m_history->record(shortHistory().first()));
    // The window is already visible and is told to read again; the test does not expect a recorded
    // game to appear by itself.
    window.refresh();
    QCOMPARE(window.page(), StatisticsWindow::Page::Figures);
    QCOMPARE(visibleTexts(&window).mid(1, 2),
             QStringList({QStringLiteral("Games played"), QStringLiteral("1")}));

    window.hide();
    QVERIFY(m_history->record(shortHistory().last()));
    // No refresh() here: showing a hidden window must read the history again. The second game
    // comes from a new call of shortHistory(), so it starts later than the first.
    window.show();
    QCOMPARE(visibleTexts(&window).mid(1, 2),
             QStringList({QStringLiteral("Games played"), QStringLiteral("2")}));
}

// The broken history is moved aside, not deleted, and the window starts over empty.
void TestStatisticsWindow::unreadableHistoryStartedAnew()
{
    const QByteArray broken("this is no database, and it never was one");
    {
        // The inner scope closes the file, so the bytes are written out before the window reads
        // it.
        QFile file(historyFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(broken), broken.size());
    }
    StatisticsWindow window(*m_history);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.page(), StatisticsWindow::Page::Unreadable);
    QCOMPARE(visibleTexts(&window),
             QStringList(QStringLiteral("The game history cannot be read.")));
    auto *startNew = visibleElement<QPushButton>(&window, QAccessible::Button,
                                                 QStringLiteral("Start a new history"));
    QVERIFY(startNew);
    QCOMPARE(startNew->text(), QStringLiteral("Start a new history"));

    QTest::mouseClick(startNew, Qt::LeftButton);
    QCOMPARE(window.page(), StatisticsWindow::Page::Empty);
    QCOMPARE(visibleTexts(&window), QStringList(QStringLiteral("No games yet")));
    // One file is left, the old one under its new name. The new history has no file yet, just as
    // looking at an empty history creates none.
    const QStringList files = folderEntries(m_dir->path());
    QCOMPARE(files.size(), 1);
    QVERIFY2(files.first().startsWith(QStringLiteral("history-")), qPrintable(files.first()));
    QCOMPARE(fileBytes(m_dir->filePath(files.first())), broken);
}

void TestStatisticsWindow::historyNotShown_data()
{
    QTest::addColumn<HistoryRead::Status>("status");
    QTest::addColumn<StatisticsWindow::Page>("page");
    QTest::addColumn<QString>("text");
    QTest::newRow("in use") << HistoryRead::Status::InUse << StatisticsWindow::Page::InUse
                            << QStringLiteral("The game history is in use. Try again in a moment.");
    QTest::newRow("a later version's")
        << HistoryRead::Status::Newer << StatisticsWindow::Page::Newer
        << QStringLiteral("The game history was written by a newer version of Quorvane. This "
                          "version leaves it as it is.");
}

// Another process holds the history, or a later version wrote it: the window says so and
// offers nothing that would move the file; once it reads, the history shows as usual.
void TestStatisticsWindow::historyNotShown()
{
    QFETCH(HistoryRead::Status, status);
    QFETCH(StatisticsWindow::Page, page);
    QFETCH(QString, text);
    ScriptedHistory busy(status);
    StatisticsWindow window(busy);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.page(), page);
    QCOMPARE(visibleTexts(&window), QStringList(text));
    // visibleElement() passes over hidden widgets, so the button may exist in the window as long
    // as it is not shown on this page.
    QCOMPARE(visibleElement<QPushButton>(&window, QAccessible::Button,
                                         QStringLiteral("Start a new history")),
             nullptr);

    // Replaces status and games together, as if the other process had let go of the history. The
    // same window must recover on refresh() without being built again.
    busy.read = {HistoryRead::Status::Read, shortHistory()};
    window.refresh();
    QCOMPARE(window.page(), StatisticsWindow::Page::Figures);
    QCOMPARE(visibleTexts(&window).mid(1, 2),
             QStringList({QStringLiteral("Games played"), QStringLiteral("6")}));
    QCOMPARE(busy.startNewCalls, 0);
}

void TestStatisticsWindow::startingAnewFails()
{
    ScriptedHistory stuck(HistoryRead::Status::Unreadable);
    StatisticsWindow window(stuck);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *startNew = visibleElement<QPushButton>(&window, QAccessible::Button,
                                                 QStringLiteral("Start a new history"));
    QVERIFY(startNew);
    QTest::mouseClick(startNew, Qt::LeftButton);
    QCOMPARE(stuck.startNewCalls, 1);
    // startNew() returned false, so the window must stay on the same page with the button still
    // there for another try, and must not show an empty history.
    QCOMPARE(window.page(), StatisticsWindow::Page::Unreadable);
    QVERIFY(startNew->isVisible());
}

void TestStatisticsWindow::keyboardAndNames_data()
{
    // "short", "empty", "in use" or the content of a broken file
    QTest::addColumn<QByteArray>("history");
    // The names in Tab order, beginning with the control that has the focus when the window opens.
    // The unreadable page begins with its button, the others with Close.
    QTest::addColumn<QStringList>("focusNames");

    QTest::newRow("figures") << QByteArray("short")
                             << QStringList({QStringLiteral("Close"), QStringLiteral("Wins by row"),
                                             QStringLiteral("Days won by row"),
                                             QStringLiteral("Score after each game")});
    QTest::newRow("no games") << QByteArray("empty") << QStringList(QStringLiteral("Close"));
    QTest::newRow("in use") << QByteArray("in use") << QStringList(QStringLiteral("Close"));
    QTest::newRow("unreadable") << QByteArray("not a database")
                                << QStringList({QStringLiteral("Start a new history"),
                                                QStringLiteral("Close")});
}

// Tab reaches every control of the page shown, each named for a screen reader, starting with
// the one that has the focus; Escape closes the window.
void TestStatisticsWindow::keyboardAndNames()
{
    QFETCH(QByteArray, history);
    QFETCH(QStringList, focusNames);
    // Declared before the window, as the window goes on using the history it was given and must be
    // destroyed first.
    ScriptedHistory busy(HistoryRead::Status::InUse);
    GameHistory *shown = m_history.get();
    if (history == "short") {
        recordShortHistory();
    } else if (history == "in use") {
        shown = &busy;
    } else if (history != "empty") {
        // Any other text is itself the content of the broken file, so a new kind of broken history
        // needs only a new data row.
        QFile file(historyFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(history), history.size());
    }
    StatisticsWindow window(*shown);
    window.show();
    // Waits for the window to be active and not merely exposed, because the application has no
    // focus widget until one of its windows is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QStringList reached;
    // Tab wraps around, so the walk ends at the first name met again. This needs the names on a
    // page to differ, since two controls with the same name would end it early. The limit of ten
    // stops a walk that never comes round.
    for (int press = 0; press < 10; ++press) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        const QString name = QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name);
        if (reached.contains(name))
            break;
        reached.append(name);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(reached, focusNames);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!window.isVisible());
}

// A dark desktop palette leaves the window light with black text, and the charts white.
void TestStatisticsWindow::lightUnderADarkPalette()
{
    const QPalette before = QApplication::palette();
    // The palette belongs to the whole application. The guard puts it back even when a failed
    // check returns early; otherwise the tests that follow would run under the dark one.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
    dark.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
    dark.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
    // Set before the window is built, so the window has to hold its own colours against it from
    // the start.
    QApplication::setPalette(dark);

    recordShortHistory();
    StatisticsWindow window(*m_history);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.grab().toImage();
    int labels = 0;
    for (QAccessibleInterface *element : visibleElements(&window)) {
        auto *widget = qobject_cast<QWidget *>(element->object());
        if (element->role() == QAccessible::StaticText && widget) {
            QCOMPARE(widget->palette().color(QPalette::WindowText), QColor(Qt::black));
            QCOMPARE(widget->palette().color(QPalette::Window), QColor(0xef, 0xef, 0xef));
            ++labels;
        }
    }
    // The same 35 texts that shortHistoryFigures() lists. The count makes sure that the loop above
    // really checked the labels and did not pass by finding none. A new caption with its value
    // raises it by two.
    QCOMPARE(labels, 35);
    QCOMPARE(image.pixelColor(2, 2), QColor(0xef, 0xef, 0xef));
    auto *chart = visibleElement<ScoreChart>(&window, QAccessible::Chart,
                                             QStringLiteral("Score after each game"));
    QVERIFY(chart);
    QCOMPARE(chart->grab().toImage().pixelColor(1, 1), ChartWidget::kBackground);
}

// The test class with its Q_OBJECT is defined in this source file and not in a header, so the
// output of moc has to be included after it.
QUORVANE_TEST_MAIN(TestStatisticsWindow)
#include "tst_statisticswindow.moc"
