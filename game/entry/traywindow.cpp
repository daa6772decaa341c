// traywindow.cpp: the digit tray.
#include "entry/traywindow.h"

#include "ui_traywindow.h"

#include "layouts/classiccolours.h"
#include "layouts/layoutfonts.h"
#include "layouts/picturebox.h"
#include "layouts/pictures.h"
#include "layouts/screen.h"
#include "layouts/shapewidget.h"
#include "layouts/twips.h"

#include <QKeyEvent>
#include <QWindow>

namespace quorvane {

namespace {

// The tray's outer frame stands 2400 twips below the main window's top edge.
constexpr int kDrop = pixels(2400);
// The selection frame stands 45 twips out from the chosen square.
constexpr int kFrameMargin = pixels(45);

} // namespace

TrayWindow::TrayWindow(const GamePaths &paths, QWidget *mainWindow)
    : QWidget(nullptr), ui(std::make_unique<Ui::TrayWindow>())
{
    ui->setupUi(this);
    applyLayoutFonts(this);
    applyClassicColours(this);
    // A small tool window: no taskbar button, no maximise button, fixed size.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setFixedSize(size());
    // Shown by New Game and restored with the main window, the tray leaves the keys where they
    // are: the window manager does not make it the active window when it maps it. A click on
    // it, or Ctrl+T, does.
    setAttribute(Qt::WA_ShowWithoutActivating);

    for (int i = 0; i < kSquares; ++i) {
        auto *square = findChild<PictureBox *>(QStringLiteral("tray_%1").arg(i));
        // The layout is part of the program: a missing square is a broken build.
        if (!square)
            qFatal("The tray's layout has no tray_%d", i);
        m_squares[i] = square;
        // A picture that cannot be loaded leaves its square white; the digit still works.
        if (auto picture = loadPicture(paths.digitPicture(i + 1), devicePixelRatioF()))
            square->setPicture(*picture);
        square->setAccessibleName(tr("Digit %1").arg(i + 1));
        connect(square, &PictureBox::clicked, this, [this, i] { select(i); });
        connect(square, &PictureBox::focusReceived, this, [this, i] { select(i); });
        connect(square, &PictureBox::doubleClicked, this, [this, i] { emit digitChosen(i + 1); });
        connect(square, &PictureBox::keyDown, this,
                [this, i](QKeyEvent *event) { squareKey(i, event); });
    }

    m_mainWindow = mainWindow;
    m_placement =
        new FramePlacement(this, [this](const QMargins &frame) { return besideMain(frame); });
}

TrayWindow::~TrayWindow() = default;

ShapeWidget *TrayWindow::selectionFrame() const
{
    return ui->scltnsqr;
}

void TrayWindow::setVisible(bool visible)
{
    // Its frame is taken to be as thick as the main window's until it is seen.
    if (visible && !m_placed && m_mainWindow) {
        m_placed = true;
        m_placement->place(mainFrame());
    }
    QWidget::setVisible(visible);
}

// A minimised tray comes back without taking the keys, whoever restores it: some window
// managers (openbox) make a minimised window that is mapped again the active window, whatever
// its user time says. So from the moment it is minimised until it is shown again, it tells the
// window manager that it takes no keyboard focus; nothing can be typed into it meanwhile.
void TrayWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    QWindow *handle = windowHandle();
    if (event->type() != QEvent::WindowStateChange || !isMinimized() || !handle || m_refusesFocus)
        return;
    m_refusesFocus = true;
    handle->setFlag(Qt::WindowDoesNotAcceptFocus, true);
    handle->installEventFilter(this);
}

bool TrayWindow::eventFilter(QObject *watched, QEvent *event)
{
    QWindow *handle = windowHandle();
    if (watched == handle && event->type() == QEvent::Expose && m_refusesFocus &&
        handle->isExposed()) {
        m_refusesFocus = false;
        handle->setFlag(Qt::WindowDoesNotAcceptFocus, false);
        handle->removeEventFilter(this);
    }
    return QWidget::eventFilter(watched, event);
}

// Where the tray's outer frame goes, for a frame of the given thickness: left of the main
// window, its right edge on the main window's left edge, its top 2400 twips below the main
// window's top. Not clamped to the screen: near the left edge the tray stands partly off it.
QPoint TrayWindow::besideMain(const QMargins &frame)
{
    const QRect main = m_mainWindow->geometry().marginsAdded(mainFrame());
    return {main.left() - (frame.left() + width() + frame.right()), main.top() + kDrop};
}

// The main window's frame. Qt forgets it for a moment now and then (while the window manager
// redraws a frame on a change of the active window, say): the last one seen stands in, and
// before one was seen the tray's own, drawn by the same window manager.
QMargins TrayWindow::mainFrame()
{
    if (m_mainWindow->frameGeometry() != m_mainWindow->geometry())
        m_mainFrame = frameOf(m_mainWindow);
    else if (m_mainFrame.isNull())
        return frameOf(this);
    return m_mainFrame;
}

void TrayWindow::focusSelected()
{
    m_squares[m_selected]->setFocus(Qt::OtherFocusReason);
}

// The arrows move the frame over the 3 by 3 squares, stopping at the edges; Enter and Space
// enter the framed digit; Escape goes back to the board.
void TrayWindow::squareKey(int index, QKeyEvent *event)
{
    const int row = index / 3;
    const int column = index % 3;
    int next = index;
    switch (event->key()) {
    case Qt::Key_Left:
        next = column > 0 ? index - 1 : index;
        break;
    case Qt::Key_Right:
        next = column < 2 ? index + 1 : index;
        break;
    case Qt::Key_Up:
        next = row > 0 ? index - 3 : index;
        break;
    case Qt::Key_Down:
        next = row < 2 ? index + 3 : index;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        select(index);
        emit digitChosen(index + 1);
        return;
    case Qt::Key_Escape:
        emit backToBoard();
        return;
    default:
        event->ignore();
        return;
    }
    m_squares[next]->setFocus(Qt::OtherFocusReason);
    select(next);
}

void TrayWindow::select(int index)
{
    m_selected = index;
    const QPoint square = m_squares[index]->pos();
    ui->scltnsqr->move(square.x() - kFrameMargin, square.y() - kFrameMargin);
}

} // namespace quorvane
