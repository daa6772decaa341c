// picturebox.cpp: a picture box.
#include "layouts/picturebox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

namespace quorvane {

// Paints a back colour, an unscaled picture and then the frame, and turns focus, key and
// left-button events into signals. The setters only store state and ask for a repaint of the area
// they affect.
PictureBox::PictureBox(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::setBackColor(const QColor &colour)
{
    if (colour == m_backColor)
        return;
    m_backColor = colour;
    // Picture boxes inside paint their own colour; the blinking secret box leaves them be.
    QRegion uncovered(rect());
    for (const PictureBox *child : findChildren<PictureBox *>(Qt::FindDirectChildrenOnly)) {
        // A hidden child covers nothing, so the area under it is repainted.
        if (child->isVisible())
            uncovered -= child->geometry();
    }
    update(uncovered);
}

void PictureBox::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update(contentsRect());
}

void PictureBox::clearPicture()
{
    if (m_picture.isNull())
        return;
    m_picture = QPixmap();
    update(contentsRect());
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before QFrame opens its own on the same widget.
        QPainter painter(this);
        painter.fillRect(contentsRect(), m_backColor);
        if (!m_picture.isNull()) {
            painter.setClipRect(contentsRect());
            painter.drawPixmap(contentsRect().topLeft(), m_picture);
        }
    }
    QFrame::paintEvent(event);
}

void PictureBox::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    emit focusReceived();
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    // The base class is not called, so the key stays accepted unless a slot ignores it. The event
    // lives only during the call: slots must be connected directly.
    emit keyDown(event);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    QFrame::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base handler calls mousePressEvent, so clicked is emitted again before doubleClicked.
    QFrame::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

} // namespace quorvane
