// screen.cpp: placing windows by their frames, and which window the keys go to.
#include "layouts/screen.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace quorvane {

namespace {

// How often a window is placed again, at most, while the window manager frames it.
constexpr int kMaxPlacements = 6;

} // namespace

bool canPlaceWindows()
{
    return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

QMargins frameOf(const QWidget *window)
{
    const QRect outer = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - outer.left(), client.top() - outer.top(),
            outer.right() - client.right(), outer.bottom() - client.bottom()};
}

// --- FramePlacement ------------------------------------------------------------------------

FramePlacement::FramePlacement(QWidget *window, Where where)
    : QObject(window), m_window(window), m_where(std::move(where))
{}

void FramePlacement::place(const QMargins &guess)
{
    if (!canPlaceWindows())
        return;
    // Before the window exists, the position given is its frame's top left corner, and before
    // it is framed, the window's own.
    m_window->move(m_where(guess));
    placeOnceFramed();
}

void FramePlacement::placeOnceFramed()
{
    if (!canPlaceWindows())
        return;
    m_placements = 0;
    // The frame is known once the window manager has shown it: from then on its window
    // reports every step, the window itself only its moves.
    m_window->installEventFilter(this);
}

bool FramePlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Show) {
        m_window->removeEventFilter(this);
        if (QWindow *handle = m_window->windowHandle())
            handle->installEventFilter(this);
    } else if (watched == m_window->windowHandle() &&
               (event->type() == QEvent::Expose || event->type() == QEvent::Move) &&
               m_window->frameGeometry() != m_window->geometry()) {
        const QPoint outer = m_where(frameOf(m_window));
        if (m_window->frameGeometry().topLeft() == outer || ++m_placements > kMaxPlacements)
            watched->removeEventFilter(this);
        else
            m_window->move(outer); // framed, the position is the frame's
    }
    return QObject::eventFilter(watched, event);
}

namespace {

// One side of insideWorkArea(): where a frame from `start`, `length` long, begins.
int inside(int start, int length, int areaStart, int areaLength)
{
    if (length >= areaLength)
        return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

} // namespace

QPoint insideWorkArea(const QRect &frame, const QRect &workArea)
{
    if (workArea.isEmpty())
        return frame.topLeft();
    return {inside(frame.left(), frame.width(), workArea.left(), workArea.width()),
            inside(frame.top(), frame.height(), workArea.top(), workArea.height())};
}

QPoint centredOver(const QSize &frame, const QRect &ownerFrame, const QRect &workArea)
{
    QRect outer(QPoint(), frame);
    outer.moveCenter(ownerFrame.center());
    return insideWorkArea(outer, workArea);
}

QPoint besideOwner(const QSize &frame, const QRect &ownerFrame, int drop, const QRect &workArea)
{
    QRect outer(QPoint(ownerFrame.left() - frame.width(), ownerFrame.top() + drop), frame);
    if (!workArea.isEmpty() && outer.left() < workArea.left() &&
        ownerFrame.right() + frame.width() <= workArea.right())
        outer.moveLeft(ownerFrame.right() + 1);
    return insideWorkArea(outer, workArea);
}

QRect workAreaAt(const QRect &frame)
{
    const QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void centreOnScreen(QWidget *window)
{
    // The size the window will be shown at: a fixed-size layout sets it when activated.
    if (QLayout *layout = window->layout())
        layout->activate();
    auto *placement = new FramePlacement(window, [window](const QMargins &frame) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        QRect outer(QPoint(), window->size().grownBy(frame));
        if (!screen)
            return outer.topLeft();
        const QRect workArea = screen->availableGeometry();
        outer.moveCenter(workArea.center());
        return insideWorkArea(outer, workArea);
    });
    placement->place();
}

QSize roomInWorkArea(const QWidget *window, const QWidget *owner)
{
    const bool byOwner = owner && owner->isVisible();
    const QRect area = workAreaAt(byOwner ? owner->frameGeometry() : window->frameGeometry());
    if (area.isEmpty())
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QMargins margins = frameOf(window);
    if (margins.isNull() && owner)
        margins = frameOf(owner);
    return area.size().shrunkBy(margins);
}

// --- OwnerPlacement ------------------------------------------------------------------------

OwnerPlacement::OwnerPlacement(QWidget *window, QWidget *owner)
    : QObject(window), m_window(window), m_owner(owner)
{
    m_placement = new FramePlacement(window, [this](const QMargins &frame) {
        if (!m_owner || !m_owner->isVisible()) {
            const QRect outer = m_window->frameGeometry();
            return insideWorkArea(outer, workAreaAt(outer));
        }
        const QRect ownerFrame = m_owner->frameGeometry();
        return centredOver(m_window->size().grownBy(frame), ownerFrame, workAreaAt(ownerFrame));
    });
}

void OwnerPlacement::place()
{
    // Until the window is framed, its frame is taken to be as thick as its owner's.
    if (m_owner && m_owner->isVisible())
        m_placement->place(frameOf(m_owner));
    else
        m_placement->placeOnceFramed();
}

// --- Which window the keys go to -----------------------------------------------------------

void activate(QWidget *window)
{
    // Asked even when the toolkit takes the window for active already: it does while a window
    // it opened has the keys, and that one may be on its way out.
    QWindow *handle = window->window()->windowHandle();
    if (handle && canPlaceWindows())
        handle->requestActivate();
}

KeyboardReturn::KeyboardReturn(QWidget *window, QWidget *owner)
    : QObject(window), m_window(window), m_owner(owner)
{
    window->installEventFilter(this);
}

// A window closes through its close event, sent while it is still there: the owner is asked
// then, before the window goes and the window manager chooses another.
bool KeyboardReturn::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Close && m_owner && m_owner->isVisible() &&
        !m_owner->isMinimized() && QApplication::activeWindow() == m_window)
        activate(m_owner);
    return QObject::eventFilter(watched, event);
}

} // namespace quorvane
