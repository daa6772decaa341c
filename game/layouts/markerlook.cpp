// markerlook.cpp: how a row's markers look.
#include "layouts/markerlook.h"

#include <QCoreApplication>

namespace quorvane {

QColor markerColour(Marker kind)
{
    switch (kind) {
    case Marker::InPlace:
        // The hex notes hold red in the lowest byte, then green, then blue: C000 is green 0xC0 =
        // 192, FF is red 255.
        return QColor(0, 192, 0); // &H0000C000&
    case Marker::OutOfPlace:
        return QColor(255, 0, 0); // &H000000FF&
    case Marker::Unchanged:
        break;
    }
    return {};
}

ShapeWidget::Pattern markerPattern(Marker kind, bool shapes)
{
    // Past this test the code below takes whatever is not InPlace for a ring, so a kind added to
    // Marker would get one too.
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

QString markerOrderNote()
{
    // Secret 123, guess 325: 2 is in place and 3 misplaced, so green comes before red, though the
    // guess has its 3 first.
    return QCoreApplication::translate(
        "Markers",
        "The markers' order counts: one marker for each digit of the secret that the guess "
        "holds, in the order of the secret's digits from the left, packed to the left; the "
        "order of the guess's digits does not set it.");
}

void explainMarkerOrder(QWidget *widget)
{
    widget->setToolTip(markerOrderNote());
    widget->setAccessibleDescription(markerOrderNote());
}

void showMarker(ShapeWidget *marker, Marker kind, bool shapes)
{
    // All three are set for Unchanged too, so a marker used again keeps nothing from its last
    // kind.
    marker->setBackColor(markerColour(kind));
    marker->setPattern(markerPattern(kind, shapes));
    marker->setToolTip(markerMeaning(kind) + QStringLiteral("\n") + markerOrderNote());
}

} // namespace quorvane
