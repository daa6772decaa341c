// markerlook.cpp: how a row's markers look.
#include "layouts/markerlook.h"

#include <QCoreApplication>

namespace quorvane {

// Turns a marker's kind into a fill, a pattern and a text by separate look-ups, which showMarker
// applies together to one widget.
QColor markerColour(Marker kind)
{
    switch (kind) {
    case Marker::InPlace:
        // The hex notes run blue, green, red from the left: in 0000C000, C0 is green, 192.
        return QColor(0, 192, 0); // &H0000C000&
    case Marker::OutOfPlace:
        return QColor(255, 0, 0); // &H000000FF&
    case Marker::Unchanged:
        break;
    }
    // ShapeWidget paints an invalid colour as the palette's Base.
    return {};
}

ShapeWidget::Pattern markerPattern(Marker kind, bool shapes)
{
    if (!shapes || kind == Marker::Unchanged)
        return ShapeWidget::Pattern::Plain;
    return kind == Marker::InPlace ? ShapeWidget::Pattern::Bullseye : ShapeWidget::Pattern::Ring;
}

QString markerMeaning(Marker kind)
{
    switch (kind) {
    case Marker::InPlace:
        return QCoreApplication::translate("Markers", "right digit, right place");
    case Marker::OutOfPlace:
        return QCoreApplication::translate("Markers", "right digit, wrong place");
    case Marker::Unchanged:
        break;
    }
    return QCoreApplication::translate("Markers", "none");
}

// The widget must not be null; its pattern shows only while it is an opaque circle.
void showMarker(ShapeWidget *marker, Marker kind, bool shapes)
{
    marker->setBackColor(markerColour(kind));
    marker->setPattern(markerPattern(kind, shapes));
    marker->setToolTip(markerMeaning(kind));
}

} // namespace quorvane
