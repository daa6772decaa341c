// colourvision.h: pictures as players with a colour-vision deficiency, or a grey screenshot,
// see them, and how far apart two pictures are in grey.
#pragma once

#include <QImage>

namespace quorvane::test {

enum class Vision { Full, Protanopia, Deuteranopia, Tritanopia };

// The picture as seen with the deficiency at full severity (Machado, Oliveira and Fernandes
// 2009, applied in linear light); Full leaves it as it is.
QImage simulateVision(const QImage &image, Vision vision);

// The mean over all pixels of the difference of their grey levels (0 to 255), as a grey
// screenshot shows them. Both pictures have the same size.
double meanGreyDistance(const QImage &a, const QImage &b);

} // namespace quorvane::test
