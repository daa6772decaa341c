// reviewwindow.cpp: the review window.
#include "lookback/reviewwindow.h"

#include "ui_reviewwindow.h"

#include "coach/coach.h"
#include "daily/daily.h"
#include "layouts/classiccolours.h"
#include "layouts/layoutfonts.h"
#include "layouts/markerlook.h"
#include "layouts/screen.h"
#include "layouts/windowicon.h"
#include "lookback/review.h"
#include "platform/history.h"
#include "platform/shell.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QShowEvent>
#include <QStyle>

namespace quorvane {

namespace {

enum Column {
    RowColumn,
    GuessColumn,
    TipsColumn,
    HelpColumn,
    BeforeColumn,
    AfterColumn,
    CouldBeColumn,
    PlayerLeavesColumn,
    PlayerRowsColumn,
    CoachGuessColumn,
    CoachRowsColumn,
    CostColumn,
};

// The columns the coach fills in once it has worked them out.
constexpr Column kVerdictColumns[] = {PlayerRowsColumn, CoachGuessColumn, CoachRowsColumn,
                                      CostColumn};

// The board's markers: 22 by 23 pixels, 32 apart, with a border of 2 in the desktop's
// inactive-caption colour.
constexpr QSize kMarkerSize(22, 23);
constexpr int kMarkerPitch = 32;
constexpr int kMarkerMargin = 4;

// Room the review's table has beyond its contents, each way.
constexpr int kTableSlack = 4;

// A row's four markers, drawn as the board draws them.
class RowMarkersWidget : public QWidget
{
public:
    RowMarkersWidget(const RowMarkers &markers, bool shapes)
    {
        // The mouse goes through to the table, so the cell underneath, which holds the tool tip,
        // still gets it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Three pitches and one last marker between the margins: 4 * 2 + 32 * 3 + 22 = 126 pixels
        // wide, 4 * 2 + 23 = 31 high. The markers start at x = 4, 36, 68 and 100.
        setFixedSize(kMarkerMargin * 2 + kMarkerPitch * 3 + kMarkerSize.width(),
                     kMarkerMargin * 2 + kMarkerSize.height());
        for (int k = 0; k < 4; ++k) {
            auto *marker = new ShapeWidget(this);
            marker->setShape(ShapeWidget::Shape::Circle);
            marker->setSystemBorderColor(true);
            marker->setBorderWidth(2);
            marker->setOpaque(true);
            marker->setGeometry(
                QRect(QPoint(kMarkerMargin + k * kMarkerPitch, kMarkerMargin), kMarkerSize));
            showMarker(marker, markers[std::size_t(k)], shapes);
        }
    }
};

// The item belongs to the caller until setItem hands it to the table.
QTableWidgetItem *textItem(const QString &text, Qt::Alignment alignment = Qt::AlignCenter)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    return item;
}

} // namespace

ReviewWindow::ReviewWindow(GameHistory &history, QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::ReviewWindow>()), m_history(history),
      m_budgetMs(ReviewAnalysis::kBudgetMs)
{
    ui->setupUi(this);
    applyLayoutFonts(this);
    // Light with black text whatever the desktop's palette, like the game's other windows.
    applyClassicColours(this);
    setAutoFillBackground(true);
    setWindowIcon(builtInWindowIcon());
    ui->rowsTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->rowsTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->rowsTable->horizontalHeader()->setStretchLastSection(true);
    ui->closeButton->setDefault(true);
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->olderButton, &QPushButton::clicked, this, &ReviewWindow::showOlder);
    connect(ui->newerButton, &QPushButton::clicked, this, &ReviewWindow::showNewer);
    connect(ui->copyButton, &QPushButton::clicked, this, &ReviewWindow::copyResult);
    ui->copyButton->setVisible(false);
    ui->copiedLabel->setVisible(false);
    ui->helpElsewhereLabel->setVisible(false);
    // Centred over the main window, inside the work area.
    m_placement = new OwnerPlacement(this, parent);
}

void ReviewWindow::setVisible(bool visible)
{
    if (visible && !isVisible())
        m_placement->place();
    QWidget::setVisible(visible);
}

ReviewWindow::~ReviewWindow() = default;

ReviewWindow::Page ReviewWindow::page() const
{
    return ui->pages->currentWidget() == ui->rowsPage ? Page::Rows : Page::Message;
}

// m_games runs oldest first while the result counts from the newest: of 5 games, index 4 gives 0
// and index 1 gives 3.
int ReviewWindow::shownGame() const
{
    return m_shown < 0 ? -1 : int(m_games.size()) - 1 - m_shown;
}

// The analysis counts too, as it builds a strategy and an analyst of its own, apart from m_coach.
bool ReviewWindow::holdsCoach() const
{
    return m_coach != nullptr || m_analysis != nullptr;
}

// Without an analysis, as on a message page, nothing is pending. The finished flag is set by a
// call queued behind those of the rows, so the cells are filled by the time it is true.
bool ReviewWindow::figuresReady() const
{
    return !m_analysis || m_analysis->isFinished();
}

void ReviewWindow::setMarkerShapes(bool shapes)
{
    if (shapes == m_markerShapes)
        return;
    m_markerShapes = shapes;
    // While the window is hidden only the flag changes; the next game shown picks it up.
    if (isVisible())
        showGame();
}

void ReviewWindow::setClipboard(Clipboard *clipboard)
{
    m_clipboard = clipboard;
    ui->copyButton->setVisible(clipboard != nullptr);
    ui->copiedLabel->setVisible(clipboard != nullptr);
}

// A game recorded before the history kept its rows has none to share.
void ReviewWindow::updateCopyButton()
{
    ui->copyButton->setEnabled(m_shown >= 0 && m_shown < m_games.size() &&
                               m_games[m_shown].rowsKept);
    ui->copiedLabel->clear();
}

void ReviewWindow::copyResult()
{
    if (!m_clipboard || !ui->copyButton->isEnabled())
        return;
    m_clipboard->setText(
        shareText(m_games[m_shown], m_markerShapes ? ShareSymbols::Shapes : ShareSymbols::Colours));
    const QString copied = tr("Copied.");
    ui->copiedLabel->setText(copied);
    ui->copiedLabel->setAccessibleName(copied);
}

void ReviewWindow::refresh()
{
    HistoryRead read = m_history.readAll();
    m_games = std::move(read.games);
    m_shown = int(m_games.size()) - 1;
    switch (read.status) {
    case HistoryRead::Status::Read:
        showGame();
        break;
    case HistoryRead::Status::InUse:
        showMessage(QString(), QString(), tr("The game history is in use. Try again in a moment."));
        break;
    case HistoryRead::Status::Newer:
        showMessage(QString(), QString(),
                    tr("The game history was written by a newer version of Quorvane. This "
                       "version leaves it as it is."));
        break;
    case HistoryRead::Status::Unreadable:
        showMessage(QString(), QString(), tr("The game history cannot be read."));
        break;
    }
}

void ReviewWindow::showOlder()
{
    // Index 0 is the oldest game; there, or with no game at all, the call does nothing.
    if (m_shown > 0) {
        --m_shown;
        showGame();
    }
}

void ReviewWindow::showNewer()
{
    if (m_shown >= 0 && m_shown + 1 < m_games.size()) {
        ++m_shown;
        showGame();
    }
}

void ReviewWindow::showGame()
{
    ui->olderButton->setEnabled(m_shown > 0);
    ui->newerButton->setEnabled(m_shown >= 0 && m_shown + 1 < m_games.size());
    if (m_shown < 0) {
        showMessage(QString(), QString(), tr("No games yet"));
        return;
    }
    m_analysis.reset();
    if (!m_coach)
        m_coach = std::make_unique<Coach>();
    const ReviewedGame game = reviewGame(m_games[m_shown], *m_coach);
    updateCopyButton();
    if (game.kind != ReviewedGame::Kind::Rows) {
        showMessage(game.outcome, game.date, game.message);
        ui->whichGameLabel->setText(game.whichGame);
        showHelpElsewhere(game.helpElsewhere);
        return;
    }
    ui->outcomeLabel->setText(game.outcome);
    ui->dateLabel->setText(game.date);
    ui->whichGameLabel->setText(game.whichGame);
    showHelpElsewhere(game.helpElsewhere);
    QTableWidget *table = ui->rowsTable;
    table->clearContents();
    table->setRowCount(int(game.rows.size()));
    for (int r = 0; r < game.rows.size(); ++r) {
        const ReviewedRow &row = game.rows[r];
        table->setItem(r, RowColumn, textItem(row.row));
        table->setItem(r, GuessColumn, textItem(row.guessText));
        // The markers are drawn over an empty cell; a screen reader reads the cell's text.
        auto *tips = textItem(QString());
        tips->setData(Qt::AccessibleTextRole, row.tips);
        tips->setToolTip(row.tips);
        table->setItem(r, TipsColumn, tips);
        table->setCellWidget(r, TipsColumn, new RowMarkersWidget(row.markers, m_markerShapes));
        table->setItem(r, HelpColumn, textItem(row.help));
        table->setItem(r, BeforeColumn, textItem(row.before, Qt::AlignRight | Qt::AlignVCenter));
        table->setItem(r, AfterColumn, textItem(row.after, Qt::AlignRight | Qt::AlignVCenter));
        table->setItem(r, CouldBeColumn, textItem(row.couldBeSecret));
        table->setItem(r, PlayerLeavesColumn,
                       textItem(row.playerLeaves, Qt::AlignRight | Qt::AlignVCenter));
        // Empty until the coach has worked them out; a screen reader hears that it is at it.
        for (Column column : kVerdictColumns) {
            auto *pending = textItem(QString());
            pending->setData(Qt::AccessibleTextRole, tr("Being worked out"));
            table->setItem(r, column, pending);
        }
    }
    // The keyboard starts at the first row; nothing is selected, as nothing is to be done.
    table->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
    ui->summaryLabel->setText(game.summary);
    ui->summaryLabel->setAccessibleName(game.summary);
    showProgress(tr("The coach is working out the rows to expect..."));
    ui->pages->setCurrentWidget(ui->rowsPage);
    fitTable();

    m_analysis = std::make_unique<ReviewAnalysis>(m_games[m_shown], m_budgetMs);
    connect(m_analysis.get(), &ReviewAnalysis::rowReady, this, &ReviewWindow::showVerdict);
    connect(m_analysis.get(), &ReviewAnalysis::finished, this, [this] {
        showProgress(tr("The coach's figures are complete."));
        fitTable();
    });
}

void ReviewWindow::showVerdict(int row, const ReviewedVerdict &verdict)
{
    QTableWidget *table = ui->rowsTable;
    if (row < 0 || row >= table->rowCount())
        return;
    const auto number = Qt::AlignRight | Qt::AlignVCenter;
    const auto fill = [&](Column column, const QString &text, Qt::Alignment alignment) {
        QTableWidgetItem *item = table->item(row, column);
        item->setText(text);
        item->setData(Qt::AccessibleTextRole, QVariant());
        item->setTextAlignment(alignment);
    };
    fill(PlayerRowsColumn, verdict.playerRows, number);
    fill(CoachGuessColumn, verdict.coachGuess, Qt::AlignCenter);
    fill(CoachRowsColumn, verdict.coachRows, number);
    fill(CostColumn, verdict.cost, number);
    fitTable();
}

// The window grows until the table shows every column and every row in full, as far as the
// work area lets it; it never shrinks while it is open, so that it does not jump as the
// coach's figures come in. It stays centred where it stood.
void ReviewWindow::fitTable()
{
    QTableWidget *table = ui->rowsTable;
    QHeaderView *columns = table->horizontalHeader();
    QHeaderView *rows = table->verticalHeader();
    // Every column and row at the size of its contents, as the headers size them; the last
    // column, stretched to the table's width otherwise, at its own.
    columns->setStretchLastSection(false);
    columns->resizeSections(QHeaderView::ResizeToContents);
    rows->resizeSections(QHeaderView::ResizeToContents);
    const int width = columns->length();
    columns->setStretchLastSection(true);
    // A few pixels to spare: the last column, stretched to the table's width, may ask for a
    // pixel or two more than its contents once it is its own size again.
    const int frame = 2 * table->frameWidth() + kTableSlack;
    const QSize content(width + frame, columns->sizeHint().height() + rows->length() + frame);
    // What the window needs with the whole table in view: as much more or less than it has as
    // the table needs more or less than it has.
    layout()->activate();
    QSize wanted = size() + (content - table->size());
    QWidget *owner = parentWidget();
    const QRect area =
        workAreaAt(owner && owner->isVisible() ? owner->frameGeometry() : frameGeometry());
    QMargins margins = frameOf(this);
    if (margins.isNull() && owner)
        margins = frameOf(owner); // not framed yet: the window manager's frame is the owner's
    const QSize room = roomInWorkArea(this, owner);
    if (m_fitted)
        wanted = wanted.expandedTo(m_fittedSize);
    else
        wanted = wanted.expandedTo(minimumSize());
    // Where the table cannot be whole, a scroll bar takes room of its own.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
    if (wanted.height() > room.height())
        wanted.rwidth() += bar;
    if (wanted.width() > room.width())
        wanted.rheight() += bar;
    wanted = wanted.boundedTo(room);
    m_fitted = true;
    m_fittedSize = wanted;
    if (wanted == size())
        return;
    const QPoint centre = frameGeometry().center();
    resize(wanted);
    if (isVisible() && !area.isEmpty()) {
        QRect outer(QPoint(), wanted.grownBy(margins));
        outer.moveCenter(centre);
        move(insideWorkArea(outer, area));
    }
}

void ReviewWindow::showProgress(const QString &text)
{
    ui->progressLabel->setText(text);
    ui->progressLabel->setAccessibleName(text);
}

void ReviewWindow::showHelpElsewhere(const QString &text)
{
    ui->helpElsewhereLabel->setText(text);
    ui->helpElsewhereLabel->setAccessibleName(text);
    ui->helpElsewhereLabel->setVisible(!text.isEmpty());
}

void ReviewWindow::showMessage(const QString &outcome, const QString &date, const QString &message)
{
    m_analysis.reset();
    ui->outcomeLabel->setText(outcome);
    ui->dateLabel->setText(date);
    ui->whichGameLabel->clear();
    showHelpElsewhere(QString());
    ui->messageText->setText(message);
    ui->messageText->setAccessibleName(message);
    ui->pages->setCurrentWidget(ui->messagePage);
    if (m_shown < 0) {
        ui->olderButton->setEnabled(false);
        ui->newerButton->setEnabled(false);
        updateCopyButton();
    }
}

void ReviewWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window is restored.
    // Reading again then would throw the user back to the newest game.
    if (!event->spontaneous())
        refresh();
}

// A closed review gives back the coach's tables and the games it read.
void ReviewWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    m_fitted = false;
    m_analysis.reset();
    m_coach.reset();
    m_games.clear();
    m_games.squeeze();
    m_shown = -1;
    ui->rowsTable->setRowCount(0);
}

void ReviewWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape with a modifier held goes on to QWidget like the other keys.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quorvane
