// shapewidget.h: a rectangle or circle shape, drawn behind the controls of its container and
// transparent to the mouse. A circle is round whatever the proportions of the widget: its
// diameter is the shorter side, centred.
#pragma once

#include <QColor>
#include <QWidget>

namespace quorvane {

class ShapeWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Shape shape READ shape WRITE setShape)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    // How a layout file says "the desktop's inactive-caption colour": it cannot write an
    // invalid colour.
    Q_PROPERTY(bool systemBorderColor READ hasSystemBorderColor WRITE setSystemBorderColor)
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(bool opaque READ isOpaque WRITE setOpaque)
    Q_PROPERTY(QColor backColor READ backColor WRITE setBackColor)
    Q_PROPERTY(Pattern pattern READ pattern WRITE setPattern)

public:
    enum class Shape { Rectangle, Circle };
    Q_ENUM(Shape)

    // What an opaque circle shows besides its colour, so that circles of different colours
    // differ by shape too: plain, a ring (its middle in the window background), or a disc
    // with a black centre. Rectangles are always plain.
    enum class Pattern { Plain, Ring, Bullseye };
    Q_ENUM(Pattern)

    // The ring's hole and the bull's-eye's centre, as fractions of the radius inside the
    // border: sizes at which the kinds stay apart in grey and to colour-blind eyes.
    static constexpr qreal kRingHole = 0.58;
    static constexpr qreal kBullseye = 0.6;

    explicit ShapeWidget(QWidget *parent = nullptr);

    Shape shape() const { return m_shape; }
    void setShape(Shape shape);

    // An invalid colour stands for the desktop's own: the inactive-caption colour for the
    // border (palette Mid), the window background for the fill (palette Base).
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor &colour);
    bool hasSystemBorderColor() const { return !m_borderColor.isValid(); }
    void setSystemBorderColor(bool system);
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int pixels);
    bool isOpaque() const { return m_opaque; }
    void setOpaque(bool opaque);
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor &colour);
    Pattern pattern() const { return m_pattern; }
    void setPattern(Pattern pattern);

    // The colours as painted, with the desktop's colours resolved.
    QColor effectiveBorderColor() const;
    QColor effectiveBackColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Shape m_shape = Shape::Rectangle;
    QColor m_borderColor = Qt::black;
    int m_borderWidth = 1;
    bool m_opaque = false;
    QColor m_backColor;
    Pattern m_pattern = Pattern::Plain;
};

} // namespace quorvane
