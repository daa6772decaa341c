// linewidget.cpp: a straight line given in twips.
#include "layouts/linewidget.h"

#include "layouts/twips.h"

#include <QPainter>

#include <algorithm>

namespace quorvane {

LineWidget::LineWidget(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineWidget::setX1(int twips)
{
    m_x1 = twips;
    place();
}
void LineWidget::setY1(int twips)
{
    m_y1 = twips;
    place();
}
void LineWidget::setX2(int twips)
{
    m_x2 = twips;
    place();
}
void LineWidget::setY2(int twips)
{
    m_y2 = twips;
    place();
}

void LineWidget::setLineColor(const QColor &colour)
{
    m_colour = colour;
    update();
}

void LineWidget::setLineWidth(int pixels)
{
    m_width = std::max(1, pixels);
    place();
}

// The widget covers the line's bounding box, grown by the pen on every side; moving an end
// point therefore repaints only the strip that changed.
void LineWidget::place()
{
    const int half = m_width / 2;
    const int left = std::min(m_x1, m_x2) / kTwipsPerPixel - half;
    const int top = std::min(m_y1, m_y2) / kTwipsPerPixel - half;
    const int right = (std::max(m_x1, m_x2) + kTwipsPerPixel - 1) / kTwipsPerPixel + half;
    const int bottom = (std::max(m_y1, m_y2) + kTwipsPerPixel - 1) / kTwipsPerPixel + half;
    setGeometry(left, top, right - left + 1, bottom - top + 1);
}

void LineWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPen pen(m_colour.isValid() ? m_colour : palette().color(QPalette::WindowText), m_width);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    const QPointF origin = geometry().topLeft();
    const QPointF a(m_x1 / double(kTwipsPerPixel), m_y1 / double(kTwipsPerPixel));
    const QPointF b(m_x2 / double(kTwipsPerPixel), m_y2 / double(kTwipsPerPixel));
    // Centre the pen on the pixel row, so that a 1-pixel line is one crisp row.
    const QPointF offset = m_width % 2 ? QPointF(0.5, 0.5) : QPointF(0, 0);
    painter.drawLine(a - origin + offset, b - origin + offset);
}

} // namespace quorvane
