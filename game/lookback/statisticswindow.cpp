// statisticswindow.cpp: the statistics window.
#include "lookback/statisticswindow.h"

#include "ui_statisticswindow.h"

#include "daily/daily.h"
#include "layouts/classiccolours.h"
#include "layouts/layoutfonts.h"
#include "layouts/screen.h"
#include "layouts/windowicon.h"
#include "lookback/statistics.h"
#include "platform/history.h"

#include <QKeyEvent>
#include <QLayout>
#include <QShowEvent>

namespace quorvane {

// Turns one full read of the game history into one of five stacked pages: the figures, or a notice
// that the history is empty, in use, newer or unreadable. Showing the window first fits and places
// it; the show event that follows runs refresh(), which does the reading. What was found is
// recorded only by the stack's current page, from which page() derives its answer. On the
// unreadable page, the start-new button asks for a fresh history and refreshes if that succeeds.
StatisticsWindow::StatisticsWindow(GameHistory &history, QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::StatisticsWindow>()), m_history(history),
      m_today([] { return QDate::currentDate(); })
{
    ui->setupUi(this);
    applyLayoutFonts(this);
    // Light with black text whatever the desktop's palette, like the game's other windows.
    applyClassicColours(this);
    setAutoFillBackground(true);
    setWindowIcon(builtInWindowIcon());
    ui->closeButton->setDefault(true);
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->startNewButton, &QPushButton::clicked, this, &StatisticsWindow::startNewHistory);
    // Centred over the main window, inside the work area.
    m_placement = new OwnerPlacement(this, parent);
}

void StatisticsWindow::setVisible(bool visible)
{
    // Only a window about to appear is fitted and placed, so showing one already open leaves it
    // where the player moved it. This comes before the base call, which delivers the show event.
    if (visible && !isVisible()) {
        // No larger than the work area lets it, where its layout can give way.
        if (QLayout *grid = layout())
            grid->activate();
        const QSize room = roomInWorkArea(this, parentWidget());
        // The minimum size hint is applied last and wins over the room: 900x700, with room for
        // 800x600 and a hint of 500x650, becomes 800x650.
        if (width() > room.width() || height() > room.height())
            resize(size().boundedTo(room).expandedTo(minimumSizeHint()));
        m_placement->place();
    }
    QWidget::setVisible(visible);
}

// Defaulted here because unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::setToday(std::function<QDate()> today)
{
    m_today = std::move(today);
}

StatisticsWindow::Page StatisticsWindow::page() const
{
    const QWidget *current = ui->pages->currentWidget();
    if (current == ui->errorPage)
        return Page::Unreadable;
    if (current == ui->inUsePage)
        return Page::InUse;
    if (current == ui->newerPage)
        return Page::Newer;
    // Figures is the fallback: a page added to the stack without its own test would be reported as
    // Figures.
    return current == ui->emptyPage ? Page::Empty : Page::Figures;
}

void StatisticsWindow::refresh()
{
    const HistoryRead read = m_history.readAll();
    switch (read.status) {
    case HistoryRead::Status::Read:
        break;
    case HistoryRead::Status::InUse:
        // Nothing is wrong with the file: nothing here may move it.
        ui->pages->setCurrentWidget(ui->inUsePage);
        ui->closeButton->setFocus(Qt::OtherFocusReason);
        return;
    case HistoryRead::Status::Newer:
        // Another version's file: this one neither reads nor moves it.
        ui->pages->setCurrentWidget(ui->newerPage);
        ui->closeButton->setFocus(Qt::OtherFocusReason);
        return;
    case HistoryRead::Status::Unreadable:
        ui->pages->setCurrentWidget(ui->errorPage);
        ui->startNewButton->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (read.games.isEmpty()) {
        ui->pages->setCurrentWidget(ui->emptyPage);
        ui->closeButton->setFocus(Qt::OtherFocusReason);
        return;
    }
    const Statistics figures = computeStatistics(read.games);
    const StatisticsTexts texts = statisticsTexts(figures);
    ui->playedValue->setText(texts.played);
    ui->wonValue->setText(texts.won);
    ui->wonWithoutHelpValue->setText(texts.wonWithoutHelp);
    ui->winRateValue->setText(texts.winRate);
    ui->averageRowValue->setText(texts.averageRow);
    ui->bestRowValue->setText(texts.bestRow);
    ui->fastestWinValue->setText(texts.fastestWin);
    ui->currentStreakValue->setText(texts.currentStreak);
    ui->longestStreakValue->setText(texts.longestStreak);
    ui->hardPlayedValue->setText(texts.hardModePlayed);
    ui->hardWonValue->setText(texts.hardModeWon);
    ui->winsByRowChart->setWins(QList<int>(figures.winsByRow.cbegin(), figures.winsByRow.cend()));

    // The date is asked for at each refresh, so a window left open past midnight moves to the new
    // day at the next one.
    const DayFigures days = computeDayFigures(read.games, m_today());
    const DayStatisticsTexts dayTexts = dayStatisticsTexts(days);
    ui->dayPlayedValue->setText(dayTexts.played);
    ui->dayWonValue->setText(dayTexts.won);
    ui->currentRunValue->setText(dayTexts.currentRun);
    ui->bestRunValue->setText(dayTexts.bestRun);
    ui->dayWinsByRowChart->setWins(QList<int>(days.winsByRow.cbegin(), days.winsByRow.cend()));
    ui->scoreChart->setScores(figures.scoreAfterEachGame);
    // Switched to last, once the labels and charts are filled. The early returns above leave older
    // values in them, hidden behind another page.
    ui->pages->setCurrentWidget(ui->figuresPage);
    ui->closeButton->setFocus(Qt::OtherFocusReason);
}

void StatisticsWindow::startNewHistory()
{
    // The history that cannot be read is kept under another name; should even that fail, the
    // window stays as it is and the button can be tried again.
    if (m_history.startNew())
        refresh();
}

void StatisticsWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored,
    // and do not read the history again.
    if (!event->spontaneous())
        refresh();
}

void StatisticsWindow::keyPressEvent(QKeyEvent *event)
{
    // A plain QWidget, unlike QDialog, does not close on Escape by itself.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quorvane
