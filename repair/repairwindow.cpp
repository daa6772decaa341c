// repairwindow.cpp: the repair tool's window: reset the open marker, start the game, go away;
// or, while the game runs, say so and leave it alone.
#include "repairwindow.h"

#include "layouts/classiccolours.h"
#include "layouts/layoutfonts.h"
#include "layouts/screen.h"
#include "layouts/twips.h"
#include "layouts/windowicon.h"
#include "platform/desktop.h"
#include "platform/filelock.h"
#include "startup/openmarker.h"
#include "ui_repairwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

namespace quorvane {

namespace {

// The label's Left at rest and at the far end of its slide.
constexpr double kSlideHome = 390.0;
constexpr double kSlideFar = 3000.0;

MessageBoxes &desktopMessageBoxes()
{
    static QtMessageBoxes boxes;
    return boxes;
}

bool isPlayerInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

} // namespace

RepairWindow::RepairWindow(FileStore &files, ProgramLauncher &launcher, GamePaths paths,
                           std::chrono::milliseconds slideDuration, QWidget *parent)
    : RepairWindow(files, launcher, desktopMessageBoxes(), std::move(paths), slideDuration, parent)
{}

RepairWindow::RepairWindow(FileStore &files, ProgramLauncher &launcher, MessageBoxes &messages,
                           GamePaths paths, std::chrono::milliseconds slideDuration,
                           QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::RepairWindow>()), tmr(this), m_files(files),
      m_launcher(launcher), m_messages(messages), m_paths(std::move(paths)),
      m_slideDuration(slideDuration)
{
    ui->setupUi(this);
    applyLayoutFonts(this);
    applyClassicColours(this);

    // A tool window keeps the tool off the taskbar; the hints leave only the close button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setAttribute(Qt::WA_MacAlwaysShowToolWindow);
    setWindowIcon(builtInWindowIcon());
    centreOnScreen(this);

    tmr.setObjectName(QStringLiteral("tmr"));
    tmr.setInterval(kCloseDelay);
    tmr.setSingleShot(true);
    connect(&tmr, &QTimer::timeout, this, &RepairWindow::closeAfterDelay);
    connect(ui->Command1, &QPushButton::clicked, this, &RepairWindow::startRepair);

    installEventFilter(this);
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

RepairWindow::~RepairWindow() = default;

void RepairWindow::startRepair()
{
    if (m_stage != Stage::Waiting)
        return;
    if (gameIsRunning()) {
        leaveTheRunningGameAlone();
        return;
    }
    m_stage = Stage::Repairing;
    setWindowTitle(tr(" TELMORANS : Repairing The Quorvane"));
    ui->Command1->hide();
    ui->wtlbl->show();
    // Never restored: the program ends with the hourglass.
    QApplication::setOverrideCursor(Qt::WaitCursor);

    // The label travels the same path as a fixed-step loop would, but paced by the animation
    // timer, so that it can be seen moving on any machine and the window keeps repainting.
    auto *slide = new QSequentialAnimationGroup(this);
    const int leg = static_cast<int>(m_slideDuration.count() / 2);
    const auto addLeg = [&](double from, double to) {
        auto *move = new QVariantAnimation(slide);
        move->setStartValue(from);
        move->setEndValue(to);
        move->setDuration(leg);
        connect(move, &QVariantAnimation::valueChanged, this,
                [this](const QVariant &twips) { placeLabel(twips.toDouble()); });
        slide->addAnimation(move);
    };
    addLeg(kSlideHome, kSlideFar);
    addLeg(kSlideFar, kSlideHome);
    connect(slide, &QAbstractAnimation::finished, this, &RepairWindow::finishRepair);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void RepairWindow::placeLabel(double twips)
{
    ui->wtlbl->move(qRound(pixelsF(twips)), ui->wtlbl->y());
}

// A game that runs holds its lock; one that crashed holds none, whatever its marker says.
bool RepairWindow::gameIsRunning() const
{
    return !m_paths.documents.isEmpty() &&
           RunLock(runLockFile(m_paths)).state() == RunLock::State::Busy;
}

// The marker of a running game is right as it is, and a second game beside it would lose
// score: nothing is changed and nothing started.
void RepairWindow::leaveTheRunningGameAlone()
{
    m_stage = Stage::Closing;
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    m_messages.ask(this, MessageBoxes::Icon::Information, QStringLiteral("TELMORANS"),
                   tr("The Quorvane is running, so there is nothing to repair. Nothing was "
                      "changed."));
    close();
}

// Each step may fail on its own; none of them stops the next, and none is reported. The
// running game's lock is held while the marker is reset, so that a game cannot start in
// between; one that started during the slide is left alone.
void RepairWindow::finishRepair()
{
    m_stage = Stage::Closing;
    {
        std::unique_ptr<RunLock> lock;
        if (!m_paths.documents.isEmpty())
            lock = std::make_unique<RunLock>(runLockFile(m_paths));
        if (lock && lock->state() == RunLock::State::Busy) {
            leaveTheRunningGameAlone();
            return;
        }
        if (!m_paths.install.isEmpty())
            QDir::setCurrent(m_paths.install);
        closeMarker(m_files, m_paths);
    }
    const QString game = gameExecutable(m_paths);
    if (!m_paths.install.isEmpty() && m_files.exists(game))
        m_launcher.start(game);
    tmr.start();
    emit repairFinished();
}

void RepairWindow::closeAfterDelay()
{
    tmr.stop();
    close();
}

void RepairWindow::closeEvent(QCloseEvent *event)
{
    // Closing mid-slide would skip the very reset the player asked for.
    if (m_stage == Stage::Repairing) {
        event->ignore();
        return;
    }
    tmr.stop();
    event->accept();
    emit closed();
}

bool RepairWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (m_stage == Stage::Repairing && isPlayerInput(event->type()))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace quorvane
