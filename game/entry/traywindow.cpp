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
// How often the tray is placed again, at most, while the window manager frames it.
constexpr int kMaxPlacements = 6;

// How thick a window's frame is on each side; none before the window manager framed it.
QMargins frameOf(const QWidget *window)
{
    const QRect outer = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom()};
}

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

    for (int i = 0; i < kSquares; ++i) {
        auto *square = findChild<PictureBox *>(QStringLiteral("tray_%1").arg(i));
        // The layout is part of the program: a missing square is a broken build.
        if (!square)
            qFatal("The tray's layout has no tray_%d", i);
        m_squares[i] = square;
        // A picture that cannot be loaded leaves its square white; the digit still works.
        if (auto picture = loadPicture(paths.digitPicture(i + 1), devicePixelRatioF()))
            square->setPicture(*picture);
        square->setAccessibleName(QStringLiteral("Digit %1").arg(i + 1));
        connect(square, &PictureBox::clicked, this, [this, i] { select(i); });
        connect(square, &PictureBox::focusReceived, this, [this, i] { select(i); });
        connect(square, &PictureBox::doubleClicked, this, [this, i] { emit digitChosen(i + 1); });
        connect(square, &PictureBox::keyDown, this,
                [this, i](QKeyEvent *event) { squareKey(i, event); });
    }

    m_mainWindow = mainWindow;
}

TrayWindow::~TrayWindow() = default;

ShapeWidget *TrayWindow::selectionFrame() const
{
    return ui->scltnsqr;
}

void TrayWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A Wayland compositor places every window itself.
    if (m_placed || !m_mainWindow || !canPlaceWindows())
        return;
    m_placed = true;
    // The window manager frames the tray only when it maps it, and may report where it put it
    // in more than one step: until its frame stands where it belongs, each step is answered.
    m_placements = 0;
    if (!place())
        if (QWindow *window = windowHandle())
            window->installEventFilter(this);
}

bool TrayWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() &&
        (event->type() == QEvent::Expose || event->type() == QEvent::Move)) {
        if (place() || ++m_placements >= kMaxPlacements)
            watched->removeEventFilter(this);
    }
    return QWidget::eventFilter(watched, event);
}

// The outer frame goes to the main window's left, its right edge on the main window's left
// edge, its top 2400 twips below the main window's top. Not clamped to the screen: near the
// left edge the tray stands partly off it. True when the framed tray stands there already.
bool TrayWindow::place()
{
    const QRect main = m_mainWindow->frameGeometry();
    // Before the window manager has framed the tray, its frame is taken to be the main
    // window's, and move() places the client area; once framed, move() places the frame.
    const bool framed = frameGeometry() != geometry();
    const QMargins frame = frameOf(framed ? static_cast<const QWidget *>(this) : m_mainWindow);
    const QPoint outer(main.left() - (frame.left() + width() + frame.right()), main.top() + kDrop);
    if (framed && frameGeometry().topLeft() == outer)
        return true;
    move(framed ? outer : outer + QPoint(frame.left(), frame.top()));
    return false;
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
