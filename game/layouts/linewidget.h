// linewidget.h: a straight line between two points of its container, given in twips. The
// widget sizes itself to the line.
#pragma once

#include <QColor>
#include <QWidget>

namespace quorvane {

class LineWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int x1 READ x1 WRITE setX1)
    Q_PROPERTY(int y1 READ y1 WRITE setY1)
    Q_PROPERTY(int x2 READ x2 WRITE setX2)
    Q_PROPERTY(int y2 READ y2 WRITE setY2)
    Q_PROPERTY(QColor lineColor READ lineColor WRITE setLineColor)
    Q_PROPERTY(int lineWidth READ lineWidth WRITE setLineWidth)

public:
    explicit LineWidget(QWidget *parent = nullptr);

    int x1() const { return m_x1; }
    int y1() const { return m_y1; }
    int x2() const { return m_x2; }
    int y2() const { return m_y2; }
    void setX1(int twips);
    void setY1(int twips);
    void setX2(int twips);
    void setY2(int twips);

    // Invalid means the desktop's window-text colour.
    QColor lineColor() const { return m_colour; }
    void setLineColor(const QColor &colour);
    int lineWidth() const { return m_width; }
    void setLineWidth(int pixels);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    int m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    QColor m_colour;
    int m_width = 1;
};

} // namespace quorvane
