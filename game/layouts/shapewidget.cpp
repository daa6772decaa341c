// shapewidget.cpp: a rectangle or circle shape.
#include "layouts/shapewidget.h"

#include <QPainter>

#include <algorithm>

namespace quorvane {

ShapeWidget::ShapeWidget(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ShapeWidget::setShape(Shape shape)
{
    m_shape = shape;
    update();
}

void ShapeWidget::setBorderColor(const QColor &colour)
{
    m_borderColor = colour;
    update();
}

void ShapeWidget::setSystemBorderColor(bool system)
{
    if (system == hasSystemBorderColor())
        return;
    setBorderColor(system ? QColor() : QColor(Qt::black));
}

void ShapeWidget::setBorderWidth(int pixels)
{
    m_borderWidth = pixels;
    update();
}

void ShapeWidget::setOpaque(bool opaque)
{
    m_opaque = opaque;
    update();
}

void ShapeWidget::setBackColor(const QColor &colour)
{
    if (colour == m_backColor)
        return;
    m_backColor = colour;
    update();
}

void ShapeWidget::setPattern(Pattern pattern)
{
    if (pattern == m_pattern)
        return;
    m_pattern = pattern;
    update();
}

QColor ShapeWidget::effectiveBorderColor() const
{
    return m_borderColor.isValid() ? m_borderColor : palette().color(QPalette::Mid);
}

QColor ShapeWidget::effectiveBackColor() const
{
    return m_backColor.isValid() ? m_backColor : palette().color(QPalette::Base);
}

void ShapeWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor border = effectiveBorderColor();
    const int w = std::max(m_borderWidth, 0);
    if (m_shape == Shape::Rectangle && border.alpha() == 255 && width() > 2 * w &&
        height() > 2 * w) {
        // The same pixels as the pen below would draw, as filled bands: stroking a mitred
        // rectangle takes angle arithmetic (and the maths library's tables) for four corners.
        if (m_opaque)
            painter.fillRect(rect(), effectiveBackColor());
        if (w > 0) {
            painter.fillRect(0, 0, width(), w, border);
            painter.fillRect(0, height() - w, width(), w, border);
            painter.fillRect(0, w, w, height() - 2 * w, border);
            painter.fillRect(width() - w, w, w, height() - 2 * w, border);
        }
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, m_shape == Shape::Circle);
    // The border lies inside the shape's rectangle.
    const qreal inset = m_borderWidth / 2.0;
    QRect square = rect();
    if (m_shape == Shape::Circle) {
        // Whole pixels, so that the edge is as crisp at the top as at the bottom.
        const int side = std::min(width(), height());
        square = QRect((width() - side) / 2, (height() - side) / 2, side, side);
    }
    const QRectF area = QRectF(square).adjusted(inset, inset, -inset, -inset);
    QPen pen(border, m_borderWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(m_borderWidth > 0 ? pen : QPen(Qt::NoPen));
    painter.setBrush(m_opaque ? QBrush(effectiveBackColor()) : QBrush(Qt::NoBrush));
    if (m_shape == Shape::Circle)
        painter.drawEllipse(area);
    else
        painter.drawRect(area);

    if (m_shape != Shape::Circle || !m_opaque || m_pattern == Pattern::Plain)
        return;
    // The middle, inside the border: a hole in the window background, or a black centre.
    const qreal radius = square.width() / 2.0 - m_borderWidth;
    const qreal inner = radius * (m_pattern == Pattern::Ring ? kRingHole : kBullseye);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_pattern == Pattern::Ring ? palette().color(QPalette::Base)
                                                : QColor(Qt::black));
    painter.drawEllipse(QRectF(square).center(), inner, inner);
}

} // namespace quorvane
