// gamewindows.h: every window of the two programs, built over a game fixture with a little of
// everything to show: a score, a few games in the history, a kept review.
#pragma once

#include "entry/traywindow.h"
#include "evaluation/rowresult.h"
#include "fakes.h"
#include "gamefixture.h"
#include "lookback/reviewwindow.h"
#include "lookback/statisticswindow.h"
#include "mainwindow/mainwindow.h"
#include "repairwindow.h"
#include "startup/noticewindow.h"
#include "startup/welcomewindow.h"

#include <memory>

namespace quorvane::test {

// The windows by name, as the tables name them.
inline const char *const kGameWindows[] = {"main",   "tray",       "welcome", "notice",
                                           "repair", "statistics", "review"};

// The window named which, built but not shown.
inline std::unique_ptr<QWidget> buildWindow(const QString &which, GameFixture &fixture,
                                            FakeLauncher &launcher)
{
    std::unique_ptr<QWidget> window;
    if (which == QLatin1String("main")) {
        GameFixture::writeFile(fixture.services.paths.scoreFile(), "12.5");
        auto main = std::make_unique<MainWindow>(fixture.services);
        main->load();
        window = std::move(main);
    } else if (which == QLatin1String("tray")) {
        window = std::make_unique<TrayWindow>(fixture.services.paths, nullptr);
    } else if (which == QLatin1String("welcome")) {
        window = std::make_unique<WelcomeWindow>(QStringLiteral("maker@quorvane.example"),
                                                 std::make_unique<ManualTicker>());
    } else if (which == QLatin1String("notice")) {
        auto notice = std::make_unique<NoticeWindow>();
        notice->setAttribute(Qt::WA_DeleteOnClose, false);
        window = std::move(notice);
    } else if (which == QLatin1String("repair")) {
        window = std::make_unique<RepairWindow>(fixture.files, launcher, fixture.services.paths);
    } else if (which == QLatin1String("statistics")) {
        GameRecord won;
        won.started = QDateTime::currentDateTimeUtc();
        won.outcome = GameOutcome::Won;
        won.rowsUsed = 4;
        won.seconds = 95;
        won.scoreChange = 2.9;
        won.scoreAfter = 12.9;
        GameRecord lost = won;
        lost.outcome = GameOutcome::GaveUp;
        lost.scoreChange = -4.1;
        lost.scoreAfter = 8.8;
        // The day's games of the last two days, one of them in hard mode, and a win with help.
        GameRecord yesterday = won;
        yesterday.day = QDate::currentDate().addDays(-1);
        yesterday.hardMode = true;
        GameRecord today = won;
        today.day = QDate::currentDate();
        GameRecord helped = won;
        helped.help = {{0, HelpKind::Count}, {1, HelpKind::Hint}};
        fixture.history.games = {won, lost, yesterday, helped, today};
        window = std::make_unique<StatisticsWindow>(fixture.history);
    } else if (which == QLatin1String("review")) {
        // The day's game in hard mode, given up in its third row after a hint there, a count
        // asked in the first.
        GameRecord given;
        given.started = QDateTime::currentDateTimeUtc();
        given.outcome = GameOutcome::GaveUp;
        given.rowsUsed = 2;
        given.rowsKept = true;
        given.secret = {5, 3, 8, 4};
        for (const Digits &guess : {Digits{1, 2, 3, 4}, Digits{3, 5, 6, 4}})
            given.rows << PlayedGuess{guess, evaluateRow(given.secret, guess)};
        given.day = QDate::currentDate();
        given.hardMode = true;
        given.help = {{0, HelpKind::Count}, {2, HelpKind::Hint}};
        fixture.history.games = {given};
        auto review = std::make_unique<ReviewWindow>(fixture.history);
        review->setClipboard(&fixture.clipboard);
        window = std::move(review);
    }
    return window;
}

// The window named which, shown; none when it does not show. The review once its coach's
// figures are in, which widen its columns and may grow it: a window measured while the coach
// is still at work would show other texts on a busy machine than on an idle one.
inline std::unique_ptr<QWidget> openWindow(const QString &which, GameFixture &fixture,
                                           FakeLauncher &launcher)
{
    std::unique_ptr<QWidget> window = buildWindow(which, fixture, launcher);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    if (auto *review = qobject_cast<ReviewWindow *>(window.get());
        review && !QTest::qWaitFor([review] { return review->figuresReady(); }, 60000))
        return nullptr;
    return window;
}

} // namespace quorvane::test
