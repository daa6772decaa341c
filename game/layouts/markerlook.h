// markerlook.h: how a row's markers look, on the board and wherever a row is shown again.
#pragma once

#include "evaluation/rowresult.h"
#include "layouts/shapewidget.h"

#include <QColor>

namespace quorvane {

// A marker's fill: green in place, red not in place; for no report an invalid colour, the
// desktop's window background as the layouts draw it.
QColor markerColour(Marker kind);

// With shapes, a tip in place is a disc with a black centre, one not in place a ring, and no
// report the plain circle; without, all are plain.
ShapeWidget::Pattern markerPattern(Marker kind, bool shapes);

// What a marker means, as a screen reader says it: "right digit, right place" ...
QString markerMeaning(Marker kind);

// That the markers' order tells something too, for the legend's and the markers' tooltips and
// accessible descriptions: they follow the secret's digits, not the guess's.
QString markerOrderNote();

// Gives a marker or a part of the legend the order note as its tooltip and its accessible
// description.
void explainMarkerOrder(QWidget *widget);

// A marker shown in the look of its kind, its tooltip its meaning and the order note.
void showMarker(ShapeWidget *marker, Marker kind, bool shapes);

} // namespace quorvane
