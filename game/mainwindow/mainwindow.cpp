// mainwindow.cpp: the game's main window.
#include "mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include "entry/keymap.h"
#include "entry/traywindow.h"
#include "evaluation/rowresult.h"
#include "layouts/classiccolours.h"
#include "layouts/layoutfonts.h"
#include "layouts/linewidget.h"
#include "layouts/picturebox.h"
#include "layouts/shapewidget.h"
#include "layouts/windowicon.h"
#include "mainwindow/clock.h"
#include "mainwindow/pictures.h"
#include "mainwindow/score.h"
#include "platform/screen.h"
#include "startup/supportcommands.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPushButton>

namespace quorvane {

namespace {

const QColor kDesignBackground(255, 192, 192); // &H00C0C0FF&
const QColor kUsedUpBackground(255, 255, 192); // &H00C0FFFF&, light yellow
const QColor kInPlace(0, 192, 0);              // &H0000C000&
const QColor kOutOfPlace(255, 0, 0);           // &H000000FF&
const QColor kRevealed(255, 255, 255);
constexpr int kTwips = LineWidget::kTwipsPerPixel;

const QString kInPlaceMeaning = QStringLiteral("right digit, right place");
const QString kOutOfPlaceMeaning = QStringLiteral("right digit, wrong place");
const QString kNoMeaning = QStringLiteral("none");

QColor toColor(Rgb rgb)
{
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

Rgb fromColor(const QColor &colour)
{
    return quorvane::rgb(colour.red(), colour.green(), colour.blue());
}

template <typename T>
T *control(QWidget *root, const QString &name)
{
    T *found = root->findChild<T *>(name);
    Q_ASSERT_X(found, "MainWindow", qPrintable(name));
    return found;
}

} // namespace

MainWindow::MainWindow(const Services &services, QWidget *parent)
    : QMainWindow(parent), m_services(services), ui(std::make_unique<Ui::MainWindow>())
{
    ui->setupUi(this);
    applyLayoutFonts(this);
    applyClassicColours(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowIcon(builtInWindowIcon());

    QWidget *root = centralWidget();
    // The window's own colour and the win picture are painted here, under every control.
    root->setAutoFillBackground(false);
    root->installEventFilter(this);
    m_background = root->palette().color(QPalette::Window);

    for (int r = 0; r < kRows; ++r) {
        for (int i = 0; i < kCells; ++i) {
            PictureBox *cell =
                control<PictureBox>(root, QStringLiteral("gussd_%1_%2").arg(r + 1).arg(i));
            m_cells[r][i] = cell;
            connect(cell, &PictureBox::focusReceived, this, [this, r, i] { cellFocused(r, i); });
            connect(cell, &PictureBox::keyDown, this,
                    [this, r, i](QKeyEvent *e) { cellKey(r, i, e); });
            m_markers[r][i] =
                control<ShapeWidget>(root, QStringLiteral("gussdRsl_%1_%2").arg(r + 1).arg(i));
        }
        m_rowButtons[r] = control<QPushButton>(root, QStringLiteral("gvtips_1_%1").arg(r));
        connect(m_rowButtons[r], &QPushButton::clicked, this, [this, r] { submitRow(r); });
    }
    for (int i = 0; i < kCells; ++i)
        m_secretTiles[i] = control<PictureBox>(root, QStringLiteral("guss_%1").arg(i));
    m_secretBox = control<PictureBox>(root, QStringLiteral("guspicbox"));
    m_focusFrame = control<ShapeWidget>(root, QStringLiteral("scltnsqr"));
    m_timeLine = control<LineWidget>(root, QStringLiteral("tmeLine"));
    m_scoreLabel = control<QLabel>(root, QStringLiteral("ScorLbl"));
    m_timeLabel = control<QLabel>(root, QStringLiteral("tmrDsply"));
    m_versionLabel = control<QLabel>(root, QStringLiteral("verlbl"));
    m_newGame = control<QPushButton>(root, QStringLiteral("strtGm"));

    connect(m_newGame, &QPushButton::clicked, this, &MainWindow::newGame);
    connect(control<QPushButton>(root, QStringLiteral("shwrslt")), &QPushButton::clicked, this,
            &MainWindow::giveUp);
    connect(control<QPushButton>(root, QStringLiteral("pose")), &QPushButton::clicked, this,
            &MainWindow::pause);
    connect(control<QPushButton>(root, QStringLiteral("extgm")), &QPushButton::clicked, this,
            &QWidget::close);
    connect(findChild<QAction *>(QStringLiteral("BThlp")), &QAction::triggered, this,
            [this] { openHelp(this, m_services); });
    connect(findChild<QAction *>(QStringLiteral("chkupdte")), &QAction::triggered, this,
            [this] { checkForUpdates(this, m_services); });

    m_clock =
        m_services.newTicker ? m_services.newTicker(1000) : std::make_unique<TimerTicker>(1000);
    connect(m_clock.get(), &Ticker::tick, this, &MainWindow::clockTick);

    for (int r = 0; r < kRows; ++r)
        for (int i = 0; i < kCells; ++i)
            describeCell(r, i, 0);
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
    const auto line = m_services.files->readFirstLine(m_services.paths.scoreFile());
    const auto score = line ? parseScoreText(*line) : std::nullopt;
    if (!score) {
        m_services.messages->ask(
            nullptr, MessageBoxes::Icon::Information, QStringLiteral("TELMORANS : ERROR"),
            QStringLiteral("Please Run this program as an administrator.\r\n"
                           "Run \"Repair TELM-NVS Module\" from start >All Programs./Installed "
                           "files missing. Contact: TELMORANS"));
        return;
    }
    m_state.score = *score;
    showScore();
    m_versionLabel->setText(QStringLiteral(" Ver. %1.%2.%3")
                                .arg(QUORVANE_VERSION_MAJOR)
                                .arg(QUORVANE_VERSION_MINOR)
                                .arg(QUORVANE_VERSION_PATCH));
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        windowStateChanged();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    windowStateChanged();
}

void MainWindow::windowStateChanged()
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
    if (m_state.gameInProgress) {
        m_state.score -= kQuitPenalty;
        // The window is going away whether or not the score could be written.
        saveScore();
    }
}

TrayWindow *MainWindow::ensureTray()
{
    if (!m_tray) {
        m_tray = new TrayWindow(m_services.paths, this);
        connect(m_tray, &TrayWindow::digitChosen, this, &MainWindow::trayDigit);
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
    try {
        m_state.currentRow = 0;
        m_state.gameInProgress = true;
        m_state.startBonusGiven = 0;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        setBackground(kDesignBackground);
        resetBoard();
        std::unique_ptr<UniformSource> random =
            m_services.newRandom ? m_services.newRandom()
                                 : std::make_unique<SeededUniform>(SeededUniform::seedFromClock());
        m_state.secretDigits = drawSecret(*random);
        const QPixmap hidden = pictureOrThrow(m_services.paths.hiddenTile());
        for (PictureBox *tile : m_secretTiles)
            tile->setPicture(hidden);
        for (int i = 0; i < kCells; ++i) {
            m_cells[0][i]->setEnabled(true);
            m_state.currentGuess[i] = 1;
        }
        m_rowButtons[0]->setEnabled(true);
        focusCell(0, 0);
        m_newGame->setEnabled(false);
        const QPixmap one = pictureOrThrow(m_services.paths.digitPicture(1));
        for (int i = 0; i < kCells; ++i) {
            m_cells[0][i]->setPicture(one);
            describeCell(0, i, 1);
        }
        for (int i = 0; i < kCells; ++i)
            paintMarker(0, i, QColor(), kNoMeaning);
        ensureTray()->show();
        requestServerPicture();
        m_clock->start();
        QApplication::restoreOverrideCursor();
    } catch (const MissingFile &) {
        // The pointer goes back to the arrow before the box, so that the player can answer it.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        m_services.messages->ask(this, MessageBoxes::Icon::Critical,
                                 QStringLiteral("TELMORANS: Files missing"),
                                 QStringLiteral("Installed Files missing"));
        close();
    }
}

void MainWindow::resetBoard()
{
    for (int i = 0; i < kCells; ++i) {
        for (int r = 0; r < kRows; ++r) {
            m_cells[r][i]->clearPicture();
            describeCell(r, i, 0);
            paintMarker(r, i, QColor(), kNoMeaning);
        }
    }
    for (const auto &row : m_cells)
        for (PictureBox *cell : row)
            cell->setEnabled(false);
    for (QPushButton *button : m_rowButtons)
        button->setEnabled(false);
    m_clock->stop();
    m_state.clockSeconds = 0;
    m_state.clockMinutes = 0;
    m_state.clockHours = 0;
    m_timeLine->setX2(kTimeLineStartX2);
}

void MainWindow::requestServerPicture()
{
    const QUrl url = serverUrl(
        m_services.settings.server,
        QStringLiteral("/cgi-bin/games_telmorans/games_telmorans/numpic/backBingoPic.bmp"));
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
    // The frame stands 40 twips left of and above the cell; positions are kept in pixels.
    m_focusFrame->move(qRound((cell.x() * kTwips - 40) / double(kTwips)),
                       qRound((cell.y() * kTwips - 40) / double(kTwips)));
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
    if (row < 0 || row >= kRows || index < 0 || index >= kCells)
        return;
    if (enterDigit(row, index, digit))
        m_state.currentGuess[index] = qint16(digit);
}

// --- Submitting and evaluating a row ---------------------------------------------------------

void MainWindow::submitRow(int)
{
    const int r = m_state.currentRow;
    if (hasRepeatedDigits(m_state.currentGuess)) {
        QApplication::beep();
        const auto answer = m_services.messages->ask(
            this, MessageBoxes::Icon::Question, QStringLiteral("TELMORANS"),
            QStringLiteral("You have selected identical numbers. Resulting tips may be partially "
                           "true. Wish to continue?"),
            MessageBoxes::Buttons::YesNo);
        if (answer != MessageBoxes::Answer::Yes)
            return;
    }
    rowRslt(r);

    if (r < kRows - 1) {
        m_rowButtons[r]->setEnabled(false);
        m_rowButtons[r + 1]->setEnabled(true);
        const auto one = picture(m_services.paths.digitPicture(1));
        for (int i = 0; i < kCells; ++i) {
            m_cells[r][i]->setEnabled(false);
            m_cells[r + 1][i]->setEnabled(true);
            if (one) {
                m_cells[r + 1][i]->setPicture(*one);
                describeCell(r + 1, i, 1);
            }
        }
        focusCell(r + 1, 0);
        m_state.currentRow = qint16(r + 1);
    } else {
        m_rowButtons[r]->setEnabled(false);
        for (PictureBox *cell : m_cells[r])
            cell->setEnabled(false);
    }

    if (isWin(m_state.secretDigits, m_state.currentGuess))
        endWonGame();
    else
        m_state.currentGuess = {1, 1, 1, 1};
}

void MainWindow::rowRslt(int row)
{
    const RowMarkers markers = evaluateRow(m_state.secretDigits, m_state.currentGuess);
    for (int k = 0; k < kCells; ++k) {
        if (markers[k] == Marker::InPlace)
            paintMarker(row, k, kInPlace, kInPlaceMeaning);
        else if (markers[k] == Marker::OutOfPlace)
            paintMarker(row, k, kOutOfPlace, kOutOfPlaceMeaning);
    }

    if (isWin(m_state.secretDigits, m_state.currentGuess)) {
        m_state.score += winScoreChange(row + 1);
        showScore();
        // A score that cannot be stored does not hold up the end of the game.
        saveScore();
        for (QPushButton *button : m_rowButtons)
            button->setEnabled(false);
        shwSecret();
        m_newGame->setEnabled(true);
        closeTray();
    } else if (row == kRows - 1) {
        setBackground(kUsedUpBackground);
        for (QPushButton *button : m_rowButtons)
            button->setEnabled(false);
        shwSecret();
        m_newGame->setEnabled(true);
        closeTray();
        m_state.gameInProgress = false;
        m_clock->stop();
    }
}

void MainWindow::endWonGame()
{
    for (QPushButton *button : m_rowButtons)
        button->setEnabled(false);
    m_state.gameInProgress = false;
    m_newGame->setEnabled(true);
    const auto win = picture(m_services.paths.winPicture());
    setBackground(m_background, win.value_or(QPixmap()));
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
        m_secretTiles[i]->setAccessibleName(
            QStringLiteral("Secret digit %1: %2").arg(i + 1).arg(digit));
    }
    m_secretBox->setBackColor(kRevealed);
}

// --- Clock, Pause, score, Give up ------------------------------------------------------------

void MainWindow::clockTick()
{
    advanceClock(m_state);
    m_timeLabel->setText(clockLabelText(m_state));
    showScore();
    m_secretBox->setBackColor(toColor(nextBlinkColour(fromColor(m_secretBox->backColor()))));
    m_timeLine->setX2(nextTimeLineX2(m_timeLine->x2()));
}

void MainWindow::pause()
{
    showMinimized();
}

void MainWindow::showScore()
{
    m_scoreLabel->setText(scoreLabelText(m_state.score));
    m_scoreLabel->setAccessibleName(m_scoreLabel->text().trimmed());
}

bool MainWindow::saveScore()
{
    return m_services.files->replace(m_services.paths.scoreFile(), scoreFileText(m_state.score));
}

void MainWindow::giveUp()
{
    for (QPushButton *button : m_rowButtons)
        button->setEnabled(false);
    shwSecret();
    if (m_state.gameInProgress) {
        m_state.score -= kQuitPenalty;
        m_state.gameInProgress = false;
    }
    // A score that cannot be written leaves the rest of the steps to run; the game goes on.
    saveScore();
    showScore();
    m_newGame->setEnabled(true);
    closeTray();
    m_clock->stop();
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
    centralWidget()->update();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == centralWidget() && event->type() == QEvent::Paint) {
        QPainter painter(centralWidget());
        painter.fillRect(centralWidget()->rect(), m_background);
        if (!m_backgroundPicture.isNull())
            painter.drawPixmap(0, 0, m_backgroundPicture);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::describeCell(int row, int index, int digit)
{
    m_cells[row][index]->setAccessibleName(
        digit ? QStringLiteral("Row %1, cell %2: %3").arg(row + 1).arg(index + 1).arg(digit)
              : QStringLiteral("Row %1, cell %2: empty").arg(row + 1).arg(index + 1));
}

void MainWindow::paintMarker(int row, int index, QColor colour, const QString &meaning)
{
    ShapeWidget *marker = m_markers[row][index];
    marker->setBackColor(colour);
    marker->setToolTip(meaning);
    marker->setAccessibleName(
        QStringLiteral("Row %1, marker %2: %3").arg(row + 1).arg(index + 1).arg(meaning));
}

} // namespace quorvane
