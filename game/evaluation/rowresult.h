// rowresult.h: scoring a guess against the secret, as pure rules.
#pragma once

#include "state/gamestate.h"

namespace quorvane {

enum class Marker : quint8 {
    Unchanged,  // not coloured by this evaluation; keeps whatever colour it had
    InPlace,    // a secret digit the guess holds in the same position (green)
    OutOfPlace, // a secret digit whose first occurrence in the guess is elsewhere (red)
};

using RowMarkers = std::array<Marker, 4>;

// One marker per secret digit found in the guess, packed from the left in the order of the
// secret's positions. Only the first occurrence of a digit in the guess counts.
RowMarkers evaluateRow(const Digits &secret, const Digits &guess);

// How many markers of each kind a row shows.
struct MarkerCounts
{
    int inPlace = 0;
    int outOfPlace = 0;
};
MarkerCounts countMarkers(const RowMarkers &markers);

bool isWin(const Digits &secret, const Digits &guess);

// True when some digit of the guess stands in it more than once.
bool hasRepeatedDigits(const Digits &guess);

} // namespace quorvane
