// rowresult.h: scoring a guess against the secret, as pure rules.
#pragma once

#include "state/gamestate.h"
#include "state/markers.h"

namespace quorvane {

// One marker per secret digit found in the guess, packed from the left in the order of the
// secret's positions. Only the first occurrence of a digit in the guess counts.
RowMarkers evaluateRow(const Digits &secret, const Digits &guess);

// How many markers of each kind a row shows.
MarkerCounts countMarkers(const RowMarkers &markers);

bool isWin(const Digits &secret, const Digits &guess);

} // namespace quorvane
