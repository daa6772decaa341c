// colourvision.h: pictures as players with a colour-vision deficiency, or a grey screenshot,
// see them, how far apart two pictures are in grey, contrast as the accessibility guidelines
// measure it, and the dark desktop the window tests put the game on.
#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>

namespace quorvane::test {

enum class Vision { Full, Protanopia, Deuteranopia, Tritanopia };

// The picture as seen with the deficiency at full severity (Machado, Oliveira and Fernandes
// 2009, applied in linear light); Full leaves it as it is.
QImage simulateVision(const QImage &image, Vision vision);

// The mean over all pixels of the difference of their grey levels (0 to 255), as a grey
// screenshot shows them. Both pictures have the same size.
double meanGreyDistance(const QImage &a, const QImage &b);

// Relative luminance and contrast ratio as the accessibility guidelines (WCAG 2) define them.
double luminance(const QColor &colour);
double contrast(const QColor &a, const QColor &b);

// A dark desktop as a dark Fusion or dark Adwaita theme gives it.
QPalette darkPalette();

} // namespace quorvane::test
