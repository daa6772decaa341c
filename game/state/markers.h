// markers.h: the markers a row shows, as values.
#pragma once

#include <QtGlobal>

#include <array>

namespace quorvane {

enum class Marker : quint8 {
    Unchanged,  // not coloured by this evaluation; keeps whatever colour it had
    InPlace,    // a secret digit the guess holds in the same position (green)
    OutOfPlace, // a secret digit whose first occurrence in the guess is elsewhere (red)
};

// One marker per secret digit found in the guess, packed from the left in the order of the
// secret's positions (evaluation/rowresult.h).
using RowMarkers = std::array<Marker, 4>;

// How many markers of each kind a row shows.
struct MarkerCounts
{
    int inPlace = 0;
    int outOfPlace = 0;
};

} // namespace quorvane
