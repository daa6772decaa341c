// tst_quietwindow.cpp: the main window does no needless work: a clock tick repaints only the
// controls whose look it changed, and a window with no game running, or paused, runs no timer.
#include "entry/traywindow.h"
#include "layouts/linewidget.h"
#include "mainwindow/mainwindow.h"
#include "testhome.h"
#include "windowfixture.h"

#include <QAbstractEventDispatcher>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QPaintEvent>
#include <QTimer>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// Paints now what is waiting to be painted, as the window's next frame would.
void paintPending(QWidget *window)
{
    if (!window)
        return;
    QCoreApplication::sendPostedEvents();
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window, &request);
}

QString describe(const QObject *object)
{
    const QString name = object->objectName();
    return QLatin1String(object->metaObject()->className()) +
           (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
}

QList<QObject *> objectsOf(QObject *root)
{
    QList<QObject *> objects{root};
    if (root)
        objects += root->findChildren<QObject *>();
    return objects;
}

// Counts the paint events of every widget of the given windows, with the region each painted
// in its window's coordinates.
class PaintSpy : public QObject
{
public:
    struct Painted
    {
        int count = 0;
        QRegion region;
    };

    explicit PaintSpy(const QList<QWidget *> &windows)
    {
        for (QWidget *window : windows) {
            if (!window)
                continue;
            window->installEventFilter(this);
            for (QWidget *widget : window->findChildren<QWidget *>())
                widget->installEventFilter(this);
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *widget = static_cast<QWidget *>(watched);
            Painted &painted = paints[widget];
            ++painted.count;
            painted.region += static_cast<QPaintEvent *>(event)->region().translated(
                widget->mapTo(widget->window(), QPoint()));
        }
        return false;
    }

    QHash<QWidget *, Painted> paints;
};

// Every timer event of the application, and every paint event, by receiver.
class EventLog : public QObject
{
public:
    EventLog() { QCoreApplication::instance()->installEventFilter(this); }
    ~EventLog() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer)
            timers << describe(watched);
        else if (event->type() == QEvent::Paint)
            paints << describe(watched);
        return false;
    }

    QStringList timers;
    QStringList paints;
};

// Lets the windows finish what showing them and changing their state began (window-system
// events, focus, deferred deletes, frames) until 100 ms pass without a paint, at most 5 s.
bool settle(const QList<QWidget *> &windows)
{
    EventLog log;
    const QDeadlineTimer deadline(5000);
    QElapsedTimer quiet;
    quiet.start();
    qsizetype seen = 0;
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget *window : windows)
            paintPending(window);
        if (log.paints.size() != seen) {
            seen = log.paints.size();
            quiet.restart();
        } else if (quiet.elapsed() >= 100) {
            return true;
        }
        QTest::qWait(10);
    }
    return false;
}

} // namespace

class TestQuietWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameFixture> game;
    std::unique_ptr<MainWindow> window;

    void open()
    {
        window = openMainWindow(*game);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    template <typename T>
    T *control(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        Q_ASSERT(found);
        return found;
    }

private slots:
    void init() { game = std::make_unique<GameFixture>(); }
    void cleanup()
    {
        window.reset();
        game.reset();
    }

    // --- One clock tick -----------------------------------------------------------------------

    void clockTickRepaintsOnlyWhatChanged_data()
    {
        QTest::addColumn<int>("secondsBefore");
        QTest::addColumn<int>("lineX2Before"); // -1: as New Game left it
        QTest::addColumn<bool>("lineMoves");   // the line's widget changes its extent

        QTest::newRow("first tick of a game") << 0 << -1 << true;
        QTest::newRow("ordinary tick") << 41 << 1005 << true;
        QTest::newRow("line end stays in its pixel") << 42 << 1010 << false;
        QTest::newRow("minute rolls over") << 59 << 2005 << true;
        QTest::newRow("line snaps back") << 12 << 6155 << true;
    }
    void clockTickRepaintsOnlyWhatChanged()
    {
        QFETCH(int, secondsBefore);
        QFETCH(int, lineX2Before);
        QFETCH(bool, lineMoves);

        open();
        window->newGame();
        auto *timeLabel = control<QLabel>("tmrDsply");
        auto *scoreLabel = control<QLabel>("ScorLbl");
        auto *secretBox = control<QWidget>("guspicbox");
        auto *timeLine = control<LineWidget>("tmeLine");
        if (secondsBefore > 0) {
            window->state().clockSeconds = qint16(secondsBefore);
            window->state().startBonusGiven = 1;
        }
        if (lineX2Before >= 0)
            timeLine->setX2(lineX2Before);
        QVERIFY(settle({window.get(), window->tray()}));

        const QRect lineBefore = timeLine->geometry();
        PaintSpy spy({window.get(), window->tray()});
        window->clockTick();
        QCOMPARE(timeLine->geometry() != lineBefore, lineMoves);

        // The window's own frame paints what the tick left dirty; whatever is still pending
        // after it is painted at once, so that a late repaint cannot go unseen.
        QTRY_VERIFY(spy.paints.contains(timeLabel));
        paintPending(window.get());
        paintPending(window->tray());

        QList<QWidget *> changed{timeLabel, scoreLabel, secretBox};
        if (lineMoves)
            changed << timeLine;
        QRegion changedArea(
            lineBefore.translated(timeLine->parentWidget()->mapTo(window.get(), QPoint())));
        for (QWidget *widget : std::as_const(changed)) {
            QVERIFY2(spy.paints.value(widget).count == 1,
                     qPrintable(QStringLiteral("%1 painted %2 times")
                                    .arg(widget->objectName())
                                    .arg(spy.paints.value(widget).count)));
            changedArea += QRect(widget->mapTo(window.get(), QPoint()), widget->size());
        }

        // What lies under a control that does not paint all of its area (its parents, a label
        // under the clock's) paints that part again; it may paint there and nowhere else.
        QStringList needless;
        for (auto it = spy.paints.cbegin(); it != spy.paints.cend(); ++it) {
            if (changed.contains(it.key()))
                continue;
            if (it.key()->window() == window.get() && (it->region - changedArea).isEmpty())
                continue;
            const QRect box = it->region.boundingRect();
            needless << QStringLiteral("%1 (%2 times, %3x%4 at %5,%6)")
                            .arg(describe(it.key()))
                            .arg(it->count)
                            .arg(box.width())
                            .arg(box.height())
                            .arg(box.x())
                            .arg(box.y());
        }
        QVERIFY2(needless.isEmpty(), qPrintable(QStringLiteral("repainted though unchanged: ") +
                                                needless.join(QStringLiteral("; "))));
    }

    // --- No game, or paused -------------------------------------------------------------------

    void idleWindowRunsNoTimer_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("clockRuns");

        QTest::newRow("before the first game") << QStringLiteral("loaded") << false;
        QTest::newRow("paused before the first game") << QStringLiteral("paused idle") << false;
        QTest::newRow("paused during a game") << QStringLiteral("paused") << false;
        QTest::newRow("after giving up") << QStringLiteral("given up") << false;
        QTest::newRow("after a win") << QStringLiteral("won") << false;
        // The check itself must see a timer when one runs.
        QTest::newRow("game running") << QStringLiteral("running") << true;
    }
    void idleWindowRunsNoTimer()
    {
        QFETCH(QString, state);
        QFETCH(bool, clockRuns);

        // The real one-second clock, not the hand-driven one.
        game->services.newTicker = nullptr;
        open();
        if (state != QLatin1String("loaded") && state != QLatin1String("paused idle"))
            window->newGame();
        if (state.startsWith(QLatin1String("paused"))) {
            window->pause();
            QTRY_VERIFY(window->isMinimized());
        } else if (state == QLatin1String("given up")) {
            window->giveUp();
        } else if (state == QLatin1String("won")) {
            window->state().currentGuess = window->state().secretDigits;
            window->submitRow();
            QVERIFY(!window->state().gameInProgress);
        }
        // What the change of state left to paint and to delete is done before the count.
        QVERIFY(settle({window.get(), window->tray()}));

        QCOMPARE(window->clock().isActive(), clockRuns);
        if (clockRuns)
            QVERIFY(window->state().gameInProgress);

        QList<QObject *> objects = objectsOf(window.get());
        objects += objectsOf(window->tray());
        objects << &window->clock();
        QStringList registered;
        for (QObject *object : std::as_const(objects)) {
            if (!object)
                continue;
            if (auto *timer = qobject_cast<QTimer *>(object); timer && timer->isActive())
                registered << describe(object);
            else if (!QAbstractEventDispatcher::instance()->registeredTimers(object).isEmpty())
                registered << describe(object);
        }
        QVERIFY2(registered.isEmpty(), qPrintable(registered.join(QStringLiteral(", "))));

        // Longer than the clock's second, so that a clock left running would tick.
        EventLog log;
        QTest::qWait(1200);
        if (clockRuns) {
            QVERIFY(!log.timers.isEmpty());
        } else {
            QVERIFY2(log.timers.isEmpty(), qPrintable(QStringLiteral("timer events: ") +
                                                      log.timers.join(QStringLiteral(", "))));
            QVERIFY2(log.paints.isEmpty(), qPrintable(QStringLiteral("paint events: ") +
                                                      log.paints.join(QStringLiteral(", "))));
        }
    }
};

QUORVANE_TEST_MAIN(TestQuietWindow)
#include "tst_quietwindow.moc"
