// shapes.h: a picture described as filled and outlined paths, painted with QPainter or written
// as SVG from the one description.
#pragma once

#include <QBrush>
#include <QByteArray>
#include <QPainterPath>
#include <QPen>
#include <QString>

#include <vector>

class QPainter;

namespace quorvane::artwork {

// One path with its fill and its outline, in the picture's pixels. The fill is a colour, a
// linear gradient in the same coordinates, or none; the outline a solid pen or none. Nothing
// is clipped: SVG renderers differ in what clip paths they know, so a shape is cut to size
// where it is made.
struct Shape
{
    QPainterPath path;
    QBrush fill;
    QPen outline = QPen(Qt::NoPen);
};

using Shapes = std::vector<Shape>;

// Paints the shapes in order, antialiased, in the painter's current coordinates.
void paintShapes(QPainter &painter, const Shapes &shapes);

// An SVG document of size x size units showing the shapes in order, with its title and a
// comment at the top. Empty when a shape has a fill or an outline that SVG would not paint as
// QPainter does (a pattern, a radial gradient, a dashed or cosmetic pen).
QByteArray svgDocument(const Shapes &shapes, int size, const QString &title,
                       const QString &comment);

} // namespace quorvane::artwork
