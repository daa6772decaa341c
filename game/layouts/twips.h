// twips.h: the layouts' unit. Positions and sizes are designed in twips, 1440 to the inch:
// 15 twips to a pixel at 96 dots per inch.
#pragma once

namespace quorvane {

inline constexpr int kTwipsPerPixel = 15;

// Whole pixels, rounded to the nearest.
constexpr int pixels(int twips)
{
    return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// Fractions of a pixel, for what moves in small steps.
constexpr double pixelsF(double twips)
{
    return twips / kTwipsPerPixel;
}

} // namespace quorvane
