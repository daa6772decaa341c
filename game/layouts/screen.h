// screen.h: placing windows on the screen by their outer frames, and which window the keys go to.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

namespace quorvane {

// Whether this window system lets the program place its top-level windows and bring one to the
// front. A Wayland compositor does both itself and is never asked: the windows stand where it
// puts them. Child widgets move freely everywhere.
bool canPlaceWindows();

// How thick a top-level window's frame is on each side; none before the window manager framed
// it, and none for a window without a frame.
QMargins frameOf(const QWidget *window);

// Puts a top-level window's outer frame where `where` says for a frame of a given thickness.
// The window manager frames a window only when it maps it, so the window is placed first as if
// its frame were as thick as guessed; once it is framed, it is placed again by its own frame
// until that stands where it belongs (the manager may draw another frame than guessed, or
// report where it put the window in more than one step). Belongs to the window.
class FramePlacement : public QObject
{
public:
    using Where = std::function<QPoint(const QMargins &frame)>;

    FramePlacement(QWidget *window, Where where);

    // Before the window is first shown. Nothing is placed where canPlaceWindows() is false.
    void place(const QMargins &guess = {});
    // Before the window is first shown: placed only once it is framed, where the window system
    // put it until then.
    void placeOnceFramed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    Where m_where;
    int m_placements = 0;
};

// Where a window's outer frame stands once it is inside a work area (a screen less its task
// bars and docks): moved in as far as it falls outside. Along a side where the frame is larger
// than the work area, it starts where the work area starts: the title bar and the top left
// stay on the screen.
QPoint insideWorkArea(const QRect &frame, const QRect &workArea);

// Where a window's outer frame of the given size stands centred over its owner's outer frame,
// moved into the work area as insideWorkArea() moves it.
QPoint centredOver(const QSize &frame, const QRect &ownerFrame, const QRect &workArea);

// Where a window's outer frame of the given size stands beside its owner's, `drop` below its
// top: left of it where the work area has the room, else right of it, else as far left as the
// work area lets it; and down only as far as the work area lets it.
QPoint besideOwner(const QSize &frame, const QRect &ownerFrame, int drop, const QRect &workArea);

// The work area of the screen a frame stands on: the screen under its centre, else the primary
// screen. Empty when there is no screen.
QRect workAreaAt(const QRect &frame);

// Centres a top-level window on the primary screen's work area by its outer frame, as a
// centred window stands on every desktop, and inside it where the window is the larger. Call
// it before the window is first shown.
void centreOnScreen(QWidget *window);

// The most of the work area a window's client area may take, by the screen its owner stands
// on (else its own), less its frame (the owner's, before it is framed itself).
QSize roomInWorkArea(const QWidget *window, const QWidget *owner);

// Places a window each time it opens centred over its owner, by their outer frames, inside the
// work area of the owner's screen; once framed it is placed again by its own frame and its size
// then (a window may size itself to what it shows as it opens). Call place() before every show,
// as a window's setVisible(true) does. Without an owner the window stays where the window
// system puts it, but inside the work area. Belongs to the window.
class OwnerPlacement : public QObject
{
public:
    OwnerPlacement(QWidget *window, QWidget *owner);

    void place();

private:
    QWidget *m_window;
    QPointer<QWidget> m_owner;
    FramePlacement *m_placement;
};

// Makes a window the active window, where the window system lets the program choose: the keys
// go to the control that last had the focus in it.
void activate(QWidget *window);

// When `window`, one that `owner` opened, closes while it is the active window, the keys go
// back to `owner`, to the control that had the focus there, whichever window the window
// manager would have chosen next. `owner` is asked by the close event, before `window` goes,
// so that the keys are never anywhere else meanwhile. Belongs to `window`.
class KeyboardReturn : public QObject
{
public:
    KeyboardReturn(QWidget *window, QWidget *owner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    QPointer<QWidget> m_owner;
};

} // namespace quorvane
