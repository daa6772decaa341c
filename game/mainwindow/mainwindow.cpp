// mainwindow.cpp: the game's main window.
#include "mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "daily/daily.h"
#include "daily/daycommands.h"
#include "entry/keymap.h"
#include "entry/traywindow.h"
#include "layouts/classiccolours.h"
#include "layouts/layoutfonts.h"
#include "layouts/linewidget.h"
#include "layouts/markerlook.h"
#include "layouts/picturebox.h"
#include "layouts/pictures.h"
#include "layouts/quietlabel.h"
#include "layouts/screen.h"
#include "layouts/shapewidget.h"
#include "layouts/twips.h"
#include "layouts/windowicon.h"
#include "lookback/reviewwindow.h"
#include "lookback/statisticswindow.h"
#include "mainwindow/clock.h"
#include "mainwindow/score.h"
#include "playhelp/playhelpcommands.h"
#include "startup/supportcommands.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QShortcut>
#include <QWindow>

namespace quorvane {

namespace {

const QColor kDesignBackground(255, 192, 192); // &H00C0C0FF&
const QColor kUsedUpBackground(255, 255, 192); // &H00C0FFFF&, light yellow
const QColor kRevealed(255, 255, 255);

// Where New Game asks the maker's server for its picture.
const QString kServerPicturePath =
    QStringLiteral("/cgi-bin/games_telmorans/games_telmorans/numpic/backBingoPic.bmp");

// The focus frame stands this far left of and above the focused cell.
constexpr int kFocusFrameOffset = 40; // twips

QColor toColor(Rgb rgb)
{
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

Rgb fromColor(const QColor &colour)
{
    return quorvane::rgb(colour.red(), colour.green(), colour.blue());
}

// One element of a control array of the layout, by its computed name. The layout is part of
// the program, so a missing element is a broken build, stopped here rather than dereferenced.
template <typename T>
T *arrayElement(const QWidget *root, const QString &name)
{
    T *found = root->findChild<T *>(name);
    if (!found)
        qFatal("The main window's layout has no %s", qPrintable(name));
    return found;
}

} // namespace

MainWindow::MainWindow(const Services &services, QWidget *parent)
    : QMainWindow(parent), m_services(services), ui(std::make_unique<Ui::MainWindow>()),
      m_scoreFile(*services.files, *services.messages, services.paths.scoreFile()),
      m_records(services.history),
      m_playHelp(std::make_unique<PlayHelpCommands>(*services.messages))
{
    ui->setupUi(this);
    applyLayoutFonts(this);
    applyClassicColours(this);
    // The menu follows the desktop, but a dark one would leave its check items' empty boxes
    // all but invisible.
    ui->hlpfld->setPalette(menuPalette(QApplication::palette()));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowIcon(builtInWindowIcon());

    QWidget *root = ui->centralwidget;
    // The window's own colour and the win picture are painted here, under every control.
    root->setAutoFillBackground(false);
    root->installEventFilter(this);
    m_background = root->palette().color(QPalette::Window);

    for (int r = 0; r < kBoardRows; ++r) {
        for (int i = 0; i < kCells; ++i) {
            PictureBox *cell =
                arrayElement<PictureBox>(root, QStringLiteral("gussd_%1_%2").arg(r + 1).arg(i));
            m_cells[r][i] = cell;
            connect(cell, &PictureBox::focusReceived, this, [this, r, i] { cellFocused(r, i); });
            connect(cell, &PictureBox::keyDown, this,
                    [this, r, i](QKeyEvent *e) { cellKey(r, i, e); });
            m_markers[r][i] =
                arrayElement<ShapeWidget>(root, QStringLiteral("gussdRsl_%1_%2").arg(r + 1).arg(i));
            m_markers[r][i]->setAccessibleName(tr("Row %1, marker %2").arg(r + 1).arg(i + 1));
            explainMarkerOrder(m_markers[r][i]);
        }
        m_rowButtons[r] = arrayElement<QPushButton>(root, QStringLiteral("gvtips_1_%1").arg(r));
        m_rowButtons[r]->setAccessibleName(tr("Ok, row %1").arg(r + 1));
        // Whichever button is pressed, the row submitted is the current row.
        connect(m_rowButtons[r], &QPushButton::clicked, this, &MainWindow::submitRow);
    }
    for (int i = 0; i < kCells; ++i)
        m_secretTiles[i] = arrayElement<PictureBox>(root, QStringLiteral("guss_%1").arg(i));
    // The legend says what each colour means, and that the order of the markers means
    // something too.
    for (QWidget *legend :
         std::initializer_list<QWidget *>{ui->gussdRsl_1_4, ui->gussdRsl_1_5, ui->gussdRsl_1_6,
                                          ui->Label3, ui->Label4, ui->Label5})
        explainMarkerOrder(legend);

    connect(ui->strtGm, &QPushButton::clicked, this, &MainWindow::newGame);
    connect(ui->shwrslt, &QPushButton::clicked, this, &MainWindow::giveUp);
    connect(ui->pose, &QPushButton::clicked, this, &MainWindow::pause);
    connect(ui->extgm, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->BThlp, &QAction::triggered, this, [this] { openHelp(this, m_services); });
    connect(ui->chkupdte, &QAction::triggered, this, [this] { checkForUpdates(this, m_services); });
    connect(ui->sttstcs, &QAction::triggered, this, &MainWindow::showStatistics);
    ui->sttstcs->setEnabled(m_services.history != nullptr);
    connect(ui->rvwgm, &QAction::triggered, this, &MainWindow::showReview);
    connect(ui->tdygm, &QAction::triggered, this, &MainWindow::todaysGame);
    connect(ui->cpyrslt, &QAction::triggered, this, &MainWindow::copyResult);
    connect(ui->pssbl, &QAction::triggered, this, &MainWindow::showPossibleSecrets);
    connect(ui->hnt, &QAction::triggered, this, &MainWindow::giveHint);
    m_hardMode = m_services.settings.hardMode;
    ui->hrdmd->setChecked(m_hardMode);
    connect(ui->hrdmd, &QAction::toggled, this, &MainWindow::setHardMode);
    updateReviewItem();
    updateGameItems();

    m_clock =
        m_services.newTicker ? m_services.newTicker(1000) : std::make_unique<TimerTicker>(1000);
    connect(m_clock.get(), &Ticker::tick, this, &MainWindow::clockTick);

    // Keys for the commands that have no access key in their caption: Pause ("II"), the File
    // menu (F10, as on most desktops), and the tray (its menu item, Ctrl+T; Escape there comes
    // back).
    ui->pose->setShortcut(QKeySequence(Qt::ALT | Qt::Key_P));
    // Pause leaves the keys where the player had them: a click on it does not take the focus
    // (Tab still reaches it).
    ui->pose->setFocusPolicy(Qt::TabFocus);
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
            [this] { ui->menubar->setActiveAction(ui->hlpfld->menuAction()); });
    connect(ui->shwtray, &QAction::triggered, this, &MainWindow::goToTray);

    m_markerShapes = m_services.settings.markerShapes;
    ui->shapes->setChecked(m_markerShapes);
    connect(ui->shapes, &QAction::toggled, this, &MainWindow::setMarkerShapes);
    showMarkerShapes();

    // The clock and the score change every second; a screen reader reads them when asked.
    makeQuiet(ui->tmrDsply);
    makeQuiet(ui->ScorLbl);
    for (int r = 0; r < kBoardRows; ++r)
        for (int i = 0; i < kCells; ++i)
            describeCell(r, i, 0);
    for (int i = 0; i < kCells; ++i)
        describeSecretTile(i, 0);
    centreOnScreen(this);
}

MainWindow::~MainWindow()
{
    delete m_tray;
}

TrayWindow *MainWindow::tray() const
{
    return m_tray;
}

void MainWindow::setCompanions(QWidget *welcome, QWidget *markerWindow)
{
    m_welcome = welcome;
    m_markerWindow = markerWindow;
}

// --- Loading, minimising, closing -------------------------------------------------------------

void MainWindow::load()
{
    const std::optional<double> score = m_scoreFile.load();
    if (!score) {
        m_services.messages->ask(
            nullptr, MessageBoxes::Icon::Information, tr("TELMORANS : ERROR"),
            tr("Please Run this program as an administrator.\r\n"
               "Run \"Repair TELM-NVS Module\" from start >All Programs./Installed "
               "files missing. Contact: TELMORANS"));
        return;
    }
    m_state.score = *score;
    levelScoreWithHistory();
    showScore();
    ui->verlbl->setText(tr(" Ver. %1.%2.%3")
                            .arg(QUORVANE_VERSION_MAJOR)
                            .arg(QUORVANE_VERSION_MINOR)
                            .arg(QUORVANE_VERSION_PATCH));
}

// A game goes into the history with the score it leads to before the score file takes that
// score: a program stopped between the two leaves the score file behind the history's last
// game, and the next start brings it level. The history's last game is what Copy result
// offers before a game of this run has ended.
void MainWindow::levelScoreWithHistory()
{
    if (const std::optional<double> level = m_records.readLast(m_state.score)) {
        qInfo("the score file was behind the game history's last game: %s brought level",
              scoreFileText(*level).constData());
        m_state.score = *level;
        saveScore();
    }
    updateGameItems();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ApplicationPaletteChange)
        ui->hlpfld->setPalette(menuPalette(QApplication::palette()));
    if (event->type() == QEvent::WindowStateChange)
        windowStateChanged(static_cast<QWindowStateChangeEvent *>(event)->oldState() &
                           Qt::WindowMinimized);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The first display. A window restored from the taskbar is shown again too, before its
    // state has changed: its state change restores it.
    if (!event->spontaneous()) {
        if (QWindow *handle = windowHandle())
            handle->installEventFilter(this);
        windowStateChanged(false);
    }
}

void MainWindow::windowStateChanged(bool wasMinimized)
{
    if (windowState() & Qt::WindowMinimized) {
        if (m_tray)
            m_tray->setWindowState(m_tray->windowState() | Qt::WindowMinimized);
        m_clock->stop();
        return;
    }
    TrayWindow *tray = ensureTray();
    tray->setWindowState(tray->windowState() & ~Qt::WindowMinimized);
    if (m_state.gameInProgress)
        m_clock->start();
    if (!wasMinimized)
        return;
    // The player restored the window: the keys go to it, to the open row's cell where the
    // player left them (though Pause itself may have had them, reached by Tab).
    const int row = m_state.currentRow;
    const int index = m_state.focusedCell;
    if (m_state.gameInProgress && row >= 0 && row < kBoardRows && index >= 0 && index < kCells)
        focusCell(row, index);
    activate(this);
}

// The toolkit can take the window for minimised while the window manager shows it: when the
// manager restores the window before the program has taken in its own minimising (Pause pressed
// and the window restored while the program still waits for the window system), the toolkit
// hears of neither change. A window that went off the screen and comes back is restored,
// whatever the toolkit says.
void MainWindow::windowExposed(bool exposed)
{
    if (!isMinimized() || !canPlaceWindows()) {
        m_offScreenWhileMinimized = false;
    } else if (!exposed) {
        m_offScreenWhileMinimized = true;
    } else if (m_offScreenWhileMinimized) {
        m_offScreenWhileMinimized = false;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isMinimized())
                    setWindowState(windowState() & ~Qt::WindowMinimized);
            },
            Qt::QueuedConnection);
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (m_closing)
        return;
    m_closing = true;
    m_clock->stop();
    closeTray();
    if (m_welcome)
        m_welcome->close();
    if (m_markerWindow)
        m_markerWindow->close();
    if (m_statistics)
        m_statistics->close();
    if (m_review)
        m_review->close();
    showRound(m_round.quit());
}

TrayWindow *MainWindow::ensureTray()
{
    if (!m_tray) {
        m_tray = new TrayWindow(m_services.paths, this);
        connect(m_tray, &TrayWindow::digitChosen, this, &MainWindow::trayDigit);
        connect(m_tray, &TrayWindow::backToBoard, this, [this] { activate(this); });
    }
    return m_tray;
}

void MainWindow::closeTray()
{
    if (!m_tray)
        return;
    TrayWindow *tray = m_tray;
    m_tray = nullptr;
    tray->close();
    tray->deleteLater();
}

// --- New Game --------------------------------------------------------------------------------

void MainWindow::newGame()
{
    startGame(std::nullopt);
}

// Today's game starts like New Game, on the day's secret, unless that day's game was played.
void MainWindow::todaysGame()
{
    if (m_state.gameInProgress)
        return;
    if (const std::optional<QDate> day =
            dayGameToStart(this, m_services, m_records.endedThisRun(), m_markerShapes))
        startGame(*day);
}

// The last game: the last one ended in this run, else the last one the history holds, as the
// review's Copy result offers it.
void MainWindow::copyResult()
{
    if (m_state.gameInProgress)
        return;
    if (const std::optional<GameRecord> last = m_records.lastGame())
        quorvane::copyResult(m_services, *last, m_markerShapes);
}

// New Game, on a secret drawn at random or, for Today's game, the day's.
void MainWindow::startGame(const std::optional<QDate> &day)
{
    try {
        const QDateTime startedUtc =
            (m_services.now ? m_services.now() : QDateTime::currentDateTime()).toUTC();
        if (day) {
            // The day's game is played once: it starts only once the history keeps it, and
            // nothing of the board changes before.
            const Round::Kind kind{*day, m_hardMode};
            if (!keepDayStart(this, m_services,
                              m_round.recordOfStart(daySecret(*day), startedUtc, kind)))
                return;
            m_round.start(daySecret(*day), startedUtc, kind);
        } else {
            std::unique_ptr<UniformSource> random =
                m_services.newRandom
                    ? m_services.newRandom()
                    : std::make_unique<SeededUniform>(SeededUniform::seedFromClock());
            m_round.start(*random, startedUtc, m_hardMode);
        }
        // A review never stands beside a game that runs.
        updateReviewItem();
        updateGameItems();
        ui->dylbl->setText(day ? dayCaption(*day) : QString());
        if (m_review)
            m_review->close();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        setBackground(kDesignBackground);
        resetBoard();
        const QPixmap hidden = pictureOrThrow(m_services.paths.hiddenTile());
        for (int i = 0; i < kCells; ++i) {
            m_secretTiles[i]->setPicture(hidden);
            describeSecretTile(i, 0); // never the digit of an earlier game
        }
        for (PictureBox *cell : m_cells[0])
            cell->setEnabled(true);
        m_rowButtons[0]->setEnabled(true);
        // Which game it is goes with the cell that takes the focus, so that it is heard.
        m_cells[0][0]->setAccessibleDescription(day ? dayCaption(*day) : QString());
        focusCell(0, 0);
        ui->strtGm->setEnabled(false);
        const QPixmap one = pictureOrThrow(m_services.paths.digitPicture(1));
        for (int i = 0; i < kCells; ++i) {
            m_cells[0][i]->setPicture(one);
            describeCell(0, i, 1);
        }
        TrayWindow *tray = ensureTray();
        tray->clearNotes(); // the player's notes were of the game before
        tray->show();
        requestServerPicture();
        m_clock->start();
        QApplication::restoreOverrideCursor();
    } catch (const MissingFile &) {
        // The pointer goes back to the arrow before the box, so that the player can answer it.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        m_services.messages->ask(this, MessageBoxes::Icon::Critical, tr("TELMORANS: Files missing"),
                                 tr("Installed Files missing"));
        close();
    }
}

// Every row back to its empty state, the clock stopped and its line collapsed. The row-1
// markers are painted empty here too, before New Game opens the row.
void MainWindow::resetBoard()
{
    for (int i = 0; i < kCells; ++i) {
        for (int r = 0; r < kBoardRows; ++r) {
            m_cells[r][i]->clearPicture();
            describeCell(r, i, 0);
            m_cells[r][i]->setAccessibleDescription(QString());
            paintMarker(r, i, Marker::Unchanged);
        }
    }
    for (const auto &row : m_cells)
        for (PictureBox *cell : row)
            cell->setEnabled(false);
    for (QPushButton *button : m_rowButtons)
        button->setEnabled(false);
    m_clock->stop();
    ui->tmeLine->setX2(kTimeLineStartX2);
}

void MainWindow::requestServerPicture()
{
    const QUrl url = serverUrl(m_services.settings.server, kServerPicturePath);
    if (!url.isValid() || !m_services.http)
        return;
    const QString target = m_services.paths.picture(QStringLiteral("backBingoPic.bmp"));
    if (!QFileInfo(QFileInfo(target).path()).isWritable())
        return;
    HttpFetcher::Limits limits;
    limits.timeout = std::chrono::seconds(5);
    limits.maxBytes = 4 * 1024 * 1024;
    // Nothing reads the picture; whatever the server answers changes nothing.
    m_services.http->fetchToFile(url, target, limits);
}

// --- Guess cells and the tray ----------------------------------------------------------------

void MainWindow::cellFocused(int row, int index)
{
    const QPoint cell = m_cells[row][index]->pos();
    // Positions are kept in pixels; the offset is designed in twips.
    ui->scltnsqr->move(qRound(cell.x() - pixelsF(kFocusFrameOffset)),
                       qRound(cell.y() - pixelsF(kFocusFrameOffset)));
    m_state.focusedCell = qint16(index);
}

void MainWindow::focusCell(int row, int index)
{
    PictureBox *cell = m_cells[row][index];
    if (!cell->isEnabled())
        return;
    cell->setFocus(Qt::OtherFocusReason);
    // An inactive window gets the focus event only when it is activated; the frame and the
    // focused cell follow at once all the same.
    cellFocused(row, index);
}

void MainWindow::cellKey(int row, int index, QKeyEvent *event)
{
    const CellKey key = quorvane::cellKey(event->key(), event->modifiers(), event->nativeScanCode(),
                                          event->nativeVirtualKey());
    switch (key.kind) {
    case CellKey::Digit:
        if (enterDigit(row, index, key.digit))
            m_state.currentGuess[index] = qint16(key.digit);
        break;
    case CellKey::Left:
        if (index >= 1)
            focusCell(row, index - 1);
        break;
    case CellKey::Right:
        if (index <= 2)
            focusCell(row, index + 1);
        break;
    case CellKey::Ignore:
        event->ignore();
        break;
    }
}

// Shows the digit's picture in a cell. A picture that cannot be loaded changes nothing, so the
// cell and the current guess never disagree.
bool MainWindow::enterDigit(int row, int index, int digit)
{
    const auto pixmap = picture(m_services.paths.digitPicture(digit));
    if (!pixmap)
        return false;
    m_cells[row][index]->setPicture(*pixmap);
    describeCell(row, index, digit);
    return true;
}

void MainWindow::trayDigit(int digit)
{
    const int row = m_state.currentRow;
    const int index = m_state.focusedCell;
    if (row < 0 || row >= kBoardRows || index < 0 || index >= kCells)
        return;
    if (enterDigit(row, index, digit))
        m_state.currentGuess[index] = qint16(digit);
}

// --- Submitting a row, and what the round answers --------------------------------------------

void MainWindow::submitRow()
{
    // Hard mode turns away a guess that cannot be the secret, repeated digits and all, before
    // anything is asked or evaluated: the row stays as it is.
    if (m_state.gameInProgress && m_round.kind().hardMode &&
        m_playHelp->refusesInHardMode(this, m_round.rows(), m_state.currentGuess))
        return;
    if (hasRepeatedDigits(m_state.currentGuess)) {
        QApplication::beep();
        const auto answer = m_services.messages->ask(
            this, MessageBoxes::Icon::Question, QStringLiteral("TELMORANS"),
            tr("You have selected identical numbers. Resulting tips may be partially "
               "true. Wish to continue?"),
            MessageBoxes::Buttons::YesNo);
        if (answer != MessageBoxes::Answer::Yes)
            return;
    }
    showRound(m_round.submit());
}

// Everything the round answered, shown: a row's markers and the next row, the score, and the
// end of the game. A quit shows nothing: the window is going away; its score is stored.
void MainWindow::showRound(const RoundUpdate &update)
{
    // The history first, with the score the game leads to, then the score file.
    const bool recorded = recordGame();
    if (update.ended == GameOutcome::Quit) {
        // Whether or not the score could be written, the window goes.
        saveScore();
    } else {
        // What a screen reader says when the focus lands after this: the row's result, and
        // the end of the game.
        const QString spoken = m_round.spokenResult(update);
        if (update.row)
            showRow(*update.row, spoken);
        if (update.ended)
            endGame(*update.ended, update, spoken);
        else if (update.scoreChanged)
            showScore();
        if (!recorded)
            tellNotRecorded();
        else if (update.row)
            m_records.keepInPlay(m_round);
    }
}

// The game that just ended goes into the history, before the score file takes its score (a
// start brings a score file left behind level). A history that cannot be written touches
// neither the score nor the end of the game. False when a game ended and was not recorded.
bool MainWindow::recordGame()
{
    const std::optional<GameRecord> &game = m_round.endedGame();
    if (!game)
        return true;
    const bool recorded = m_records.record(*game);
    updateGameItems();
    updateReviewItem();
    if (m_statistics && m_statistics->isVisible())
        m_statistics->refresh();
    if (m_review && m_review->isVisible())
        m_review->refresh();
    return recorded;
}

void MainWindow::tellNotRecorded()
{
    m_services.messages->inform(this, tr("TELMORANS : Game history"), m_records.notRecordedText());
}

void MainWindow::showRow(const RowOutcome &row, const QString &spoken)
{
    for (int k = 0; k < kCells; ++k)
        if (row.markers[k] != Marker::Unchanged)
            paintMarker(row.row, k, row.markers[k]);

    m_rowButtons[row.row]->setEnabled(false);
    for (PictureBox *cell : m_cells[row.row])
        cell->setEnabled(false);
    if (row.nextRow < 0)
        return;
    m_rowButtons[row.nextRow]->setEnabled(true);
    const auto one = picture(m_services.paths.digitPicture(1));
    for (int i = 0; i < kCells; ++i) {
        m_cells[row.nextRow][i]->setEnabled(true);
        if (one) {
            m_cells[row.nextRow][i]->setPicture(*one);
            describeCell(row.nextRow, i, 1);
        }
    }
    // The result goes with the cell that takes the focus, so that it is heard at once.
    m_cells[row.nextRow][0]->setAccessibleDescription(spoken);
    focusCell(row.nextRow, 0);
}

// The end of a game, however it came: the board locked, the secret shown, the score shown
// and stored, New Game back, the tray closed and the clock stopped. A used-up board turns the
// window light yellow; a win shows the win picture.
void MainWindow::endGame(GameOutcome outcome, const RoundUpdate &update, const QString &spoken)
{
    if (outcome == GameOutcome::UsedUp)
        setBackground(kUsedUpBackground);
    for (QPushButton *button : m_rowButtons)
        button->setEnabled(false);
    shwSecret();
    if (update.saveScore)
        saveScore(); // a score that cannot be stored does not hold up the end of the game
    if (update.scoreChanged)
        showScore();
    ui->strtGm->setEnabled(true);
    // With no row opened to take the focus, New Game takes it, and with it what is to be said.
    if (!update.row || update.row->nextRow < 0) {
        ui->strtGm->setAccessibleDescription(spoken);
        ui->strtGm->setFocus(Qt::OtherFocusReason);
    }
    closeTray();
    if (outcome == GameOutcome::Won) {
        // The words of the win are drawn into the picture in the player's language.
        const auto win = picture(m_services.paths.winPicture());
        setBackground(m_background,
                      win ? withWinWords(*win, tr("YOU FOUND IT!"), kWinWordsStrip,
                                         withLanguageFace(QFont(QStringLiteral("Arial"))))
                          : QPixmap());
    }
    m_clock->stop();
}

void MainWindow::shwSecret()
{
    for (int i = 0; i < kCells; ++i) {
        const int digit = m_state.secretDigits[i];
        if (digit < 1 || digit > 9)
            continue;
        const auto pixmap = picture(m_services.paths.digitPicture(digit));
        if (!pixmap)
            return; // the later slots and the box keep their look
        m_secretTiles[i]->setPicture(*pixmap);
        describeSecretTile(i, digit);
    }
    ui->guspicbox->setBackColor(kRevealed);
}

// --- Clock, Pause, score, Give up ------------------------------------------------------------

void MainWindow::clockTick()
{
    const RoundUpdate update = m_round.tick();
    ui->tmrDsply->setText(clockLabelText(m_state));
    showRound(update);
    ui->guspicbox->setBackColor(toColor(nextBlinkColour(fromColor(ui->guspicbox->backColor()))));
    ui->tmeLine->setX2(nextTimeLineX2(ui->tmeLine->x2()));
}

void MainWindow::pause()
{
    showMinimized();
}

void MainWindow::showScore()
{
    ui->ScorLbl->setText(scoreLabelText(m_state.score));
}

WriteResult MainWindow::saveScore()
{
    return m_scoreFile.save(m_state.score, this);
}

void MainWindow::reportSettingNotStored(const WriteResult &result)
{
    if (result)
        return;
    m_services.messages->ask(this, MessageBoxes::Icon::Critical, tr("TELMORANS : ERROR"),
                             tr("Your choice could not be kept for the next start.") +
                                 QLatin1Char('\n') + ScoreFile::faultText(result));
}

void MainWindow::giveUp()
{
    showRound(m_round.giveUp());
}

void MainWindow::showStatistics()
{
    if (!m_services.history)
        return;
    if (!m_statistics) {
        m_statistics = new StatisticsWindow(*m_services.history, this);
        m_statistics->setToday([this] { return localToday(m_services); });
        new KeyboardReturn(m_statistics, this);
    }
    m_statistics->show();
    m_statistics->raise();
    activate(m_statistics);
}

// Reviews look back at ended games only: never while one runs, and not before one was recorded.
void MainWindow::updateReviewItem()
{
    ui->rvwgm->setEnabled(!m_state.gameInProgress && m_services.history &&
                          m_services.history->mayHoldGames());
}

// The File menu's items that depend on whether a game runs.
void MainWindow::updateGameItems()
{
    const bool running = m_state.gameInProgress;
    ui->tdygm->setEnabled(!running && m_services.history);
    const bool lastGame = m_records.hasLastGame();
    ui->cpyrslt->setEnabled(!running && m_services.clipboard && lastGame);
    ui->shwtray->setEnabled(running);
    ui->pssbl->setEnabled(running);
    ui->hnt->setEnabled(running);
}

// --- Help while playing: it never changes the score; the game's record keeps it -------------

void MainWindow::showPossibleSecrets()
{
    if (!m_state.gameInProgress)
        return;
    bool noted = false;
    for (HelpKind kind : m_playHelp->showPossibleSecrets(this, m_round.rows()))
        noted |= m_round.noteHelp(kind);
    if (noted)
        m_records.keepInPlay(m_round);
}

// The coach's guess goes into the open row as if typed; the player still presses Ok.
void MainWindow::giveHint()
{
    const int row = m_state.currentRow;
    if (!m_state.gameInProgress || row < 0 || row >= kBoardRows)
        return;
    const std::optional<Digits> guess = m_playHelp->hint(m_round.rows(), m_round.kind().hardMode);
    if (!guess)
        return;
    for (int i = 0; i < kCells; ++i)
        if (enterDigit(row, i, (*guess)[i]))
            m_state.currentGuess[i] = (*guess)[i];
    if (m_round.noteHelp(HelpKind::Hint))
        m_records.keepInPlay(m_round);
}

// Takes effect at the next game: the game that runs keeps the mode it started in.
void MainWindow::setHardMode(bool on)
{
    if (on == m_hardMode)
        return;
    m_hardMode = on;
    reportSettingNotStored(GameSettings::storeHardMode(on));
}

void MainWindow::showReview()
{
    if (!m_services.history || m_state.gameInProgress)
        return;
    if (!m_review) {
        m_review = new ReviewWindow(*m_services.history, this);
        m_review->setClipboard(m_services.clipboard);
        new KeyboardReturn(m_review, this);
    }
    m_review->setMarkerShapes(m_markerShapes);
    m_review->show();
    m_review->raise();
    activate(m_review);
}

// --- Helpers ---------------------------------------------------------------------------------

std::optional<QPixmap> MainWindow::picture(const QString &path) const
{
    return loadPicture(path, devicePixelRatioF());
}

QPixmap MainWindow::pictureOrThrow(const QString &path) const
{
    if (auto pixmap = picture(path))
        return *pixmap;
    throw MissingFile{};
}

void MainWindow::setBackground(QColor colour, const QPixmap &pixmap)
{
    m_background = colour;
    m_backgroundPicture = pixmap;
    ui->centralwidget->update();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose)
        windowExposed(windowHandle()->isExposed());
    if (watched == ui->centralwidget && event->type() == QEvent::Paint) {
        QPainter painter(ui->centralwidget);
        painter.fillRect(ui->centralwidget->rect(), m_background);
        if (!m_backgroundPicture.isNull())
            painter.drawPixmap(0, 0, m_backgroundPicture);
    }
    return QMainWindow::eventFilter(watched, event);
}

// A secret tile's name: its digit once shown, "hidden" until then.
void MainWindow::describeSecretTile(int index, int digit)
{
    m_secretTiles[index]->setAccessibleName(
        digit ? tr("Secret digit %1: %2").arg(index + 1).arg(digit)
              : tr("Secret digit %1: hidden").arg(index + 1));
}

void MainWindow::describeCell(int row, int index, int digit)
{
    m_cells[row][index]->setAccessibleName(
        digit ? tr("Row %1, cell %2: %3").arg(row + 1).arg(index + 1).arg(digit)
              : tr("Row %1, cell %2: empty").arg(row + 1).arg(index + 1));
}

void MainWindow::setMarkerShapes(bool on)
{
    if (on == m_markerShapes)
        return;
    m_markerShapes = on;
    reportSettingNotStored(GameSettings::storeMarkerShapes(on));
    showMarkerShapes();
    if (m_review)
        m_review->setMarkerShapes(on);
}

void MainWindow::showMarkerShapes()
{
    for (int r = 0; r < kBoardRows; ++r)
        for (int i = 0; i < kCells; ++i)
            m_markers[r][i]->setPattern(markerPattern(m_markerKinds[r][i], m_markerShapes));
    ui->gussdRsl_1_4->setPattern(markerPattern(Marker::Unchanged, m_markerShapes));
    ui->gussdRsl_1_5->setPattern(markerPattern(Marker::InPlace, m_markerShapes));
    ui->gussdRsl_1_6->setPattern(markerPattern(Marker::OutOfPlace, m_markerShapes));
}

// The tray takes the keys; closed by the player during a game, it comes back first, where it
// stood.
void MainWindow::goToTray()
{
    if (!m_state.gameInProgress)
        return;
    TrayWindow *tray = ensureTray();
    if (!tray->isVisible()) {
        if (isMinimized())
            return; // it comes back with the main window
        tray->show();
    }
    activate(m_tray);
    m_tray->focusSelected();
}

// A marker in the look of its kind; Marker::Unchanged paints the empty marker of a fresh row.
void MainWindow::paintMarker(int row, int index, Marker kind)
{
    ShapeWidget *marker = m_markers[row][index];
    m_markerKinds[row][index] = kind;
    showMarker(marker, kind, m_markerShapes);
    marker->setAccessibleName(
        tr("Row %1, marker %2: %3").arg(row + 1).arg(index + 1).arg(markerMeaning(kind)));
}

} // namespace quorvane
