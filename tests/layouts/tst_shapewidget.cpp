// tst_shapewidget.cpp: rectangle shapes look exactly as a mitred pen of their border width
// draws them, at every size, width and fill.
#include "testhome.h"

#include "layouts/shapewidget.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

using quorvane::ShapeWidget;

// Renders a ShapeWidget into an image and compares it pixel by pixel with a reference that
// penDrawing() paints through QPainter. Both images start out filled with kUnder, so a pixel that
// either side leaves unpainted shows up as well. The reference takes its colours from the widget's
// effective colours, which lets a row pass an invalid border colour and still have something to
// compare with.
class ShapeWidgetTest : public QObject
{
    Q_OBJECT

    static constexpr QRgb kUnder = qRgb(255, 128, 128); // the window below the shape

    // What a pen of the border's width draws inside the rectangle, fill below it.
    static QImage penDrawing(QSize size, int borderWidth, const QColor &border, const QColor &fill)
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(kUnder);
        QPainter painter(&image);
        QPen pen(border, borderWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        // A QPen of width 0 would still draw a one-pixel line, so no border needs NoPen.
        painter.setPen(borderWidth > 0 ? pen : QPen(Qt::NoPen));
        painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
        // A pen straddles its outline, so half its width is taken off each side: width 3 on 13x8
        // gives a rectangle from (1.5, 1.5) to (11.5, 6.5), and the stroke covers the outer 3
        // pixels.
        const qreal inset = borderWidth / 2.0;
        painter.drawRect(QRectF(QRect(QPoint(), size)).adjusted(inset, inset, -inset, -inset));
        return image;
    }

private slots:
    void rectangleIsTheMitredPensDrawing_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("borderWidth");
        QTest::addColumn<bool>("opaque");
        QTest::addColumn<QColor>("border");
        // The smallest sizes leave no room for a fill: two borders of 3 need 6 pixels, more than 5
        // or 4.
        for (const QSize size : {QSize(42, 39), QSize(13, 8), QSize(5, 5), QSize(4, 4)})
            for (int width : {0, 1, 2, 3})
                for (bool opaque : {false, true})
                    QTest::addRow("%dx%d, border %d%s", size.width(), size.height(), width,
                                  opaque ? ", filled" : "")
                        << size << width << opaque << QColor(Qt::black);
        QTest::newRow("system border colour") << QSize(20, 10) << 2 << true << QColor();
        // Half transparent, so a corner painted twice or a fill reaching too far under the border
        // changes the blended colour.
        QTest::newRow("see-through border") << QSize(20, 10) << 2 << true << QColor(0, 0, 255, 128);
    }
    void rectangleIsTheMitredPensDrawing()
    {
        QFETCH(QSize, size);
        QFETCH(int, borderWidth);
        QFETCH(bool, opaque);
        QFETCH(QColor, border);
        ShapeWidget shape;
        shape.resize(size);
        shape.setShape(ShapeWidget::Shape::Rectangle);
        shape.setBorderWidth(borderWidth);
        shape.setBorderColor(border);
        shape.setOpaque(opaque);
        shape.setBackColor(QColor(0, 255, 0));

        QImage drawn(size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(kUnder);
        // Without DrawWindowBackground the widget's background is not painted over kUnder.
        shape.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        const QImage expected = penDrawing(size, borderWidth, shape.effectiveBorderColor(),
                                           opaque ? shape.effectiveBackColor() : QColor());
        QCOMPARE(drawn, expected);
    }
};

QUORVANE_TEST_MAIN(ShapeWidgetTest)
#include "tst_shapewidget.moc"
