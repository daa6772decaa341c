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

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

namespace quorvane {

namespace {

// The tray's outer frame stands 2400 twips below the main window's top edge.
constexpr int kDrop = pixels(2400);
// The selection frame stands 45 twips out from the chosen square.
constexpr int kFrameMargin = pixels(45);

// A note's stroke: dark ink in a light halo, so that it reads over the pictures' pale grounds
// and over their dark digits alike, whatever the desktop's colours. The two notes differ in
// shape first; the ink tells them apart a second time.
constexpr qreal kInkWidth = 2;
constexpr qreal kHaloWidth = 4;
constexpr QColor kHalo(255, 255, 255);
constexpr QColor kRuledOutInk(0xb0, 0x00, 0x00);
constexpr QColor kInSecretInk(0x00, 0x3c, 0xb4);

} // namespace

// A digit's note drawn over its picture: two diagonal strokes for "ruled out", a ring inside
// the square's edge for "in the secret". Hidden while the digit has none; the square under it
// keeps the mouse, the focus and the tooltip.
class NoteMark : public QWidget
{
public:
    explicit NoteMark(PictureBox *square) : QWidget(square)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(square->contentsRect());
        hide();
    }

    void showNote(TrayNote note)
    {
        if (note == m_note)
            return;
        m_note = note;
        setVisible(note != TrayNote::None);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_note == TrayNote::None)
            return;
        // Inset by half the halo, so that the whole stroke stays inside the square.
        const qreal inset = kHaloWidth / 2 + 0.5;
        const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        QPainterPath path;
        if (m_note == TrayNote::RuledOut) {
            path.moveTo(area.topLeft());
            path.lineTo(area.bottomRight());
            path.moveTo(area.topRight());
            path.lineTo(area.bottomLeft());
        } else {
            path.addEllipse(area);
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor ink = m_note == TrayNote::RuledOut ? kRuledOutInk : kInSecretInk;
        painter.strokePath(path, QPen(kHalo, kHaloWidth, Qt::SolidLine, Qt::RoundCap));
        painter.strokePath(path, QPen(ink, kInkWidth, Qt::SolidLine, Qt::RoundCap));
    }

private:
    TrayNote m_note = TrayNote::None;
};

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
        m_marks[i] = new NoteMark(square);
        square->setAccessibleName(tr("Digit %1").arg(i + 1));
        // Right presses and context-menu requests, which the box itself leaves alone.
        square->installEventFilter(this);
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
    for (int i = 0; i < kSquares; ++i) {
        if (watched == m_squares[i])
            return squareEvent(i, event) || QWidget::eventFilter(watched, event);
    }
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
// window's top. Where that would put it off the screen, it stands right of the main window
// instead, or as near as the work area lets it.
QPoint TrayWindow::besideMain(const QMargins &frame)
{
    const QRect main = m_mainWindow->geometry().marginsAdded(mainFrame());
    return besideOwner(size().grownBy(frame), main, kDrop, workAreaAt(main));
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

// A press of the right button, or the menu key, moves the square's note on. The window system
// sends a context-menu event with it, before it or after it depending on the platform and on
// whether the press is a double click's second; the two are one request and move the note once.
// A context-menu event that comes alone (a platform's own gesture for it, Shift+F10) moves it
// too. Presses go on to the box as they would without notes.
bool TrayWindow::squareEvent(int index, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
            noteRequest(index, NoteRequest::RightPress, NoteRequest::MouseMenu);
        else
            m_lastRequest = NoteRequest::None;
        return false;
    case QEvent::ContextMenu:
        if (static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Mouse)
            noteRequest(index, NoteRequest::MouseMenu, NoteRequest::RightPress);
        else
            noteRequest(index, NoteRequest::KeyboardMenu, NoteRequest::MenuKey);
        event->accept();
        return true;
    default:
        return false;
    }
}

// Moves the square's note on, unless this event is the twin of the one that just did.
void TrayWindow::noteRequest(int index, NoteRequest request, NoteRequest twin)
{
    if (m_lastRequest == twin && m_lastRequestSquare == index) {
        m_lastRequest = NoteRequest::None;
        return;
    }
    m_lastRequest = request;
    m_lastRequestSquare = index;
    select(index);
    cycleNote(index);
}

void TrayWindow::cycleNote(int index)
{
    const TrayNote note = m_notes.cycle(index + 1);
    showNote(index);
    emit noteChanged(index + 1, note);
}

void TrayWindow::clearNotes()
{
    const TrayNotes before = m_notes;
    m_notes.clear();
    for (int i = 0; i < kSquares; ++i) {
        if (before.note(i + 1) != TrayNote::None)
            showNote(i);
    }
}

// The note on the square and in its name, which a screen reader reads with the digit; setting
// the name tells the screen reader that it changed (a NameChanged event).
void TrayWindow::showNote(int index)
{
    const int digit = index + 1;
    const TrayNote note = m_notes.note(digit);
    m_marks[index]->showNote(note);
    PictureBox *square = m_squares[index];
    switch (note) {
    case TrayNote::None:
        square->setAccessibleName(tr("Digit %1").arg(digit));
        break;
    case TrayNote::RuledOut:
        square->setAccessibleName(tr("Digit %1, ruled out").arg(digit));
        break;
    case TrayNote::InSecret:
        square->setAccessibleName(tr("Digit %1, in the secret").arg(digit));
        break;
    }
}

void TrayWindow::focusSelected()
{
    m_squares[m_selected]->setFocus(Qt::OtherFocusReason);
}

// The arrows move the frame over the 3 by 3 squares, stopping at the edges; Enter and Space
// enter the framed digit; N and the menu key move its note on; Escape goes back to the board.
void TrayWindow::squareKey(int index, QKeyEvent *event)
{
    if (event->key() == Qt::Key_Menu) {
        noteRequest(index, NoteRequest::MenuKey, NoteRequest::KeyboardMenu);
        return;
    }
    m_lastRequest = NoteRequest::None;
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
    case Qt::Key_N:
        // Ctrl, Alt and Meta with N are other windows' commands (Alt+N is New Game).
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
            event->ignore();
            return;
        }
        select(index);
        cycleNote(index);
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
