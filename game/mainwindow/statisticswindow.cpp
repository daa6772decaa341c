// statisticswindow.cpp: the statistics window.
#include "mainwindow/statisticswindow.h"

#include "ui_statisticswindow.h"

#include "layouts/layoutfonts.h"
#include "layouts/windowicon.h"
#include "mainwindow/statistics.h"
#include "platform/history.h"

#include <QKeyEvent>
#include <QShowEvent>

namespace quorvane {

namespace {

// The light colours the window was drawn for, whatever the desktop's palette: on a dark
// palette its labels would otherwise take a light text on this light window.
QPalette lightPalette(QPalette palette)
{
    // One row per palette role, with the colour for enabled widgets and the one for disabled
    // widgets. Roles not listed keep what the palette passed in had.
    const struct
    {
        QPalette::ColorRole role;
        QRgb normal;
        QRgb disabled;
    } roles[] = {
        {QPalette::Window, 0xffefefef, 0xffefefef},
        {QPalette::WindowText, 0xff000000, 0xff666666},
        {QPalette::Button, 0xffefefef, 0xffefefef},
        {QPalette::ButtonText, 0xff000000, 0xff666666},
        {QPalette::Base, 0xffffffff, 0xffefefef},
        {QPalette::Text, 0xff000000, 0xff666666},
        {QPalette::Light, 0xffffffff, 0xffffffff},
        {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
        {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
        {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
        {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
        {QPalette::Highlight, 0xff308cc6, 0xff919191},
        {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    };
    for (const auto &r : roles) {
        palette.setColor(QPalette::Active, r.role, QColor::fromRgba(r.normal));
        // Inactive takes the same colours as Active, so the window looks the same when it loses
        // the focus.
        palette.setColor(QPalette::Inactive, r.role, QColor::fromRgba(r.normal));
        palette.setColor(QPalette::Disabled, r.role, QColor::fromRgba(r.disabled));
    }
    return palette;
}

} // namespace

// Qt::Window makes this a window of its own even with a parent, which still owns and deletes it.
// The history is used by every later refresh(), so it must outlive the window.
StatisticsWindow::StatisticsWindow(GameHistory &history, QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::StatisticsWindow>()), m_history(history)
{
    ui->setupUi(this);
    applyLayoutFonts(this);
    setPalette(lightPalette(palette()));
    setAutoFillBackground(true);
    setWindowIcon(builtInWindowIcon());
    ui->closeButton->setDefault(true);
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->startNewButton, &QPushButton::clicked, this, &StatisticsWindow::startNewHistory);
}

// Defined here because deleting the form through its unique_ptr needs the complete
// Ui::StatisticsWindow, which the generated header included above provides.
StatisticsWindow::~StatisticsWindow() = default;

// Read back from the page widget on show, so there is no second state to keep in step with
// refresh(). Anything other than the error or empty page counts as Figures.
StatisticsWindow::Page StatisticsWindow::page() const
{
    const QWidget *current = ui->pages->currentWidget();
    if (current == ui->errorPage)
        return Page::Unreadable;
    return current == ui->emptyPage ? Page::Empty : Page::Figures;
}

// Reads the whole history again and picks one of three pages. No value from readAll() means it
// could not be read, which is kept apart from an empty list, meaning no games yet.
void StatisticsWindow::refresh()
{
    const std::optional<QList<GameRecord>> games = m_history.readAll();
    if (!games) {
        ui->pages->setCurrentWidget(ui->errorPage);
        // On this page the focus goes to the button that starts a new history, on the other two to
        // Close.
        ui->startNewButton->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (games->isEmpty()) {
        ui->pages->setCurrentWidget(ui->emptyPage);
        ui->closeButton->setFocus(Qt::OtherFocusReason);
        return;
    }
    const Statistics figures = computeStatistics(*games);
    const StatisticsTexts texts = statisticsTexts(figures);
    ui->playedValue->setText(texts.played);
    ui->wonValue->setText(texts.won);
    ui->winRateValue->setText(texts.winRate);
    ui->averageRowValue->setText(texts.averageRow);
    ui->bestRowValue->setText(texts.bestRow);
    ui->fastestWinValue->setText(texts.fastestWin);
    ui->currentStreakValue->setText(texts.currentStreak);
    ui->longestStreakValue->setText(texts.longestStreak);
    ui->winsByRowChart->setWins(QList<int>(figures.winsByRow.cbegin(), figures.winsByRow.cend()));
    ui->scoreChart->setScores(figures.scoreAfterEachGame);
    // The page is switched only after every label and chart has its new value, so old figures are
    // not brought up first.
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
    // Spontaneous show events come from the window system, such as when a minimised window is
    // restored. Only a show made by the program reads the history again.
    if (!event->spontaneous())
        refresh();
}

void StatisticsWindow::keyPressEvent(QKeyEvent *event)
{
    // A plain QWidget does not close on Escape as a QDialog does, so it is handled here. Escape
    // with a modifier and all other keys go on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quorvane
