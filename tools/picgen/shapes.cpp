// shapes.cpp: painting shapes and writing them as SVG.
#include "shapes.h"

#include <QLinearGradient>
#include <QPainter>

namespace quorvane::artwork {
namespace {

// Three decimals are a thousandth of a pixel at the size the document is drawn for: finer than
// any renderer resolves, and short enough to keep the file small.
QByteArray number(qreal value)
{
    // The 'f' format with three decimals writes a decimal point even for whole values, so the
    // trimming below cannot eat zeros of the integer part: 10 becomes "10.000", then "10.", then
    // "10", and 2.5 becomes "2.5".
    QByteArray text = QByteArray::number(value, 'f', 3);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    // A tiny negative value such as -0.0001 rounds to "-0.000" and is trimmed to "-0", which is
    // written as plain zero.
    return text == "-0" ? QByteArray("0") : text;
}

QByteArray point(QPointF p)
{
    return number(p.x()) + ',' + number(p.y());
}

// A subpath that ends where it began is closed for QPainter's pen, so it is closed for SVG's.
QByteArray pathData(const QPainterPath &path)
{
    QByteArray data;
    QPointF start;
    QPointF current;
    // Set once the subpath has a line or curve. Right after a move, current equals start as well,
    // and without this flag a bare move would be closed.
    bool drawn = false;
    const auto close = [&] {
        if (drawn && current == start)
            data += 'Z';
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            // Must run before start is overwritten, since it compares the end of the previous
            // subpath with that subpath's own start.
            close();
            data += 'M' + point(e);
            start = current = e;
            drawn = false;
            break;
        case QPainterPath::LineToElement:
            data += 'L' + point(e);
            current = e;
            drawn = true;
            break;
        case QPainterPath::CurveToElement:
            // QPainterPath stores a cubic as three elements: this one holds the first control
            // point, the next two the second control point and the end point.
            data += 'C' + point(e) + ' ' + point(path.elementAt(i + 1)) + ' ' +
                    point(path.elementAt(i + 2));
            current = path.elementAt(i + 2);
            drawn = true;
            // Together with the loop's own increment this steps past both data elements: a curve
            // at index 1 leaves i at 3, and the loop goes on at 4.
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break; // read with its curve
        }
    }
    // No move follows the last subpath, so it is closed here.
    close();
    return data;
}

QByteArray escaped(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

// `name`="#rrggbb", and its opacity beside it when the colour is not opaque.
QByteArray colour(const char *name, const char *opacityName, const QColor &c)
{
    // The leading space lets callers join attributes without separators. HexRgb drops the alpha,
    // which goes into its own attribute below: alpha 128 gives "0.502".
    QByteArray text = QByteArray(" ") + name + "=\"" + c.name(QColor::HexRgb).toLatin1() + '"';
    if (c.alpha() != 255)
        text += QByteArray(" ") + opacityName + "=\"" + number(c.alphaF()) + '"';
    return text;
}

bool plainTransform(const QBrush &brush)
{
    // The transform is never written out, so callers reject a brush that has one.
    return brush.transform().isIdentity();
}

// The fill attributes; a linear gradient is added to `defs`. Empty when SVG cannot say it.
QByteArray fill(const QBrush &brush, QByteArray &defs, int &gradients)
{
    // An empty result means failure, so even a shape without fill returns text.
    switch (brush.style()) {
    case Qt::NoBrush:
        return " fill=\"none\"";
    case Qt::SolidPattern:
        return plainTransform(brush) ? colour("fill", "fill-opacity", brush.color()) : QByteArray();
    case Qt::LinearGradientPattern: {
        const auto *g = static_cast<const QLinearGradient *>(brush.gradient());
        // The coordinates are written in user space, which matches logical mode only, and padding
        // is what SVG does when no spread method is given.
        if (!plainTransform(brush) || g->coordinateMode() != QGradient::LogicalMode ||
            g->spread() != QGradient::PadSpread)
            return {};
        // The counter belongs to the caller and runs through the whole document, so ids stay
        // unique across shapes: gradient1, gradient2 and so on.
        const QByteArray id = "gradient" + QByteArray::number(++gradients);
        defs += "    <linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" +
                number(g->start().x()) + "\" y1=\"" + number(g->start().y()) + "\" x2=\"" +
                number(g->finalStop().x()) + "\" y2=\"" + number(g->finalStop().y()) + "\">\n";
        for (const QGradientStop &stop : g->stops())
            defs += "      <stop offset=\"" + number(stop.first) + '"' +
                    colour("stop-color", "stop-opacity", stop.second) + "/>\n";
        defs += "    </linearGradient>\n";
        return " fill=\"url(#" + id + ")\"";
    }
    default:
        return {};
    }
}

// The stroke attributes, with the cap and join written out: SVG's defaults are not QPen's.
QByteArray stroke(const QPen &pen)
{
    if (pen.style() == Qt::NoPen)
        return " stroke=\"none\"";
    // An empty result reports failure, as in fill(). QPen draws width 0 as a one-pixel line,
    // whereas SVG draws nothing for it.
    if (pen.style() != Qt::SolidLine || pen.isCosmetic() || pen.widthF() <= 0 ||
        pen.brush().style() != Qt::SolidPattern || !plainTransform(pen.brush()))
        return {};
    QByteArray text = colour("stroke", "stroke-opacity", pen.color()) + " stroke-width=\"" +
                      number(pen.widthF()) + '"';
    switch (pen.capStyle()) {
    case Qt::FlatCap:
        text += " stroke-linecap=\"butt\"";
        break;
    case Qt::RoundCap:
        text += " stroke-linecap=\"round\"";
        break;
    default:
        text += " stroke-linecap=\"square\"";
        break;
    }
    switch (pen.joinStyle()) {
    case Qt::RoundJoin:
        text += " stroke-linejoin=\"round\"";
        break;
    case Qt::MiterJoin:
    case Qt::SvgMiterJoin:
        text += " stroke-linejoin=\"miter\" stroke-miterlimit=\"" + number(pen.miterLimit()) + '"';
        break;
    default:
        text += " stroke-linejoin=\"bevel\"";
        break;
    }
    return text;
}

} // namespace

void paintShapes(QPainter &painter, const Shapes &shapes)
{
    // Pen, brush and render hint are changed below; the matching restore gives the caller its own
    // back.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Later shapes cover earlier ones, and svgDocument() keeps the same order.
    for (const Shape &shape : shapes) {
        painter.setPen(shape.outline);
        painter.setBrush(shape.fill);
        painter.drawPath(shape.path);
    }
    painter.restore();
}

QByteArray svgDocument(const Shapes &shapes, int size, const QString &title, const QString &comment)
{
    // Gradients turn up while the body is being built but are written ahead of it, so the two are
    // collected separately.
    QByteArray defs;
    QByteArray body;
    int gradients = 0;
    for (const Shape &shape : shapes) {
        const QByteArray filled = fill(shape.fill, defs, gradients);
        const QByteArray outlined = stroke(shape.outline);
        // One shape that cannot be expressed discards the whole document, rather than leaving a
        // picture with a part missing.
        if (filled.isEmpty() || outlined.isEmpty())
            return {};
        // SVG fills by the nonzero rule unless told otherwise, while QPainterPath starts out as
        // odd-even, so holes could be filled in without this attribute.
        const QByteArray rule =
            shape.path.fillRule() == Qt::OddEvenFill ? " fill-rule=\"evenodd\"" : "";
        body += "  <path d=\"" + pathData(shape.path) + '"' + filled + rule + outlined + "/>\n";
    }
    const QByteArray side = QByteArray::number(size);
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- " +
                     escaped(comment).replace("--", "- -") + " -->\n" +
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + side +
                     "\" height=\"" + side + "\" viewBox=\"0 0 " + side + ' ' + side + "\">\n" +
                     "  <title>" + escaped(title) + "</title>\n";
    if (!defs.isEmpty())
        svg += "  <defs>\n" + defs + "  </defs>\n";
    return svg + body + "</svg>\n";
}

} // namespace quorvane::artwork
