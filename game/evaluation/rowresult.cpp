// rowresult.cpp: scoring a guess against the secret.
#include "evaluation/rowresult.h"

namespace quorvane {

// Scores a guess by looking up each secret digit in it, and tallies the resulting markers; a win
// is decided by comparing the digits themselves, not from the markers.
RowMarkers evaluateRow(const Digits &secret, const Digits &guess)
{
    RowMarkers markers{};
    markers.fill(Marker::Unchanged);
    std::size_t next = 0;
    for (std::size_t i = 0; i < secret.size(); ++i) {
        for (std::size_t j = 0; j < guess.size(); ++j) {
            if (guess[j] == secret[i]) {
                // next moves only on a find, so a missing digit leaves no gap: the slots left over
                // at the end stay Unchanged.
                markers[next++] = (j == i) ? Marker::InPlace : Marker::OutOfPlace;
                break;
            }
        }
    }
    return markers;
}

MarkerCounts countMarkers(const RowMarkers &markers)
{
    MarkerCounts counts;
    for (Marker m : markers) {
        if (m == Marker::InPlace)
            ++counts.inPlace;
        else if (m == Marker::OutOfPlace)
            ++counts.outOfPlace;
    }
    return counts;
}

bool isWin(const Digits &secret, const Digits &guess)
{
    return secret == guess;
}

} // namespace quorvane
