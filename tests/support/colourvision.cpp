// colourvision.cpp: colour-vision simulation and grey distance.
#include "colourvision.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvane::test {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1.0.
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
// Each row makes one output channel from linear red, green and blue. It sums to about 1, so greys
// stay grey: 0.367322 + 0.860646 - 0.227968 = 1.
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};

// Undoes the sRGB curve, taking 0..255 to 0..1. The straight piece near black covers values up to
// 10 (10 / 255 = 0.039), and the power curve starts at 11 (0.043).
double toLinear(int v)
{
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int fromLinear(double c)
{
    // The matrices can leave 0..1: pure red under kDeuteranopia gives blue -0.01182. Unclamped,
    // that would become -39, which qRgb() masks to a bright 217.
    c = std::clamp(c, 0.0, 1.0);
    const double v = c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return int(std::lround(v * 255.0));
}

} // namespace

QImage simulateVision(const QImage &image, Vision vision)
{
    if (vision == Vision::Full)
        return image;
    // Full has already returned, so what is left for the last branch is Tritanopia.
    const Matrix &m = vision == Vision::Protanopia     ? kProtanopia
                      : vision == Vision::Deuteranopia ? kDeuteranopia
                                                       : kTritanopia;
    // The cast to QRgb below needs 32-bit pixels. The work is done on this converted image, so the
    // caller's picture stays unchanged, but its transparency is lost.
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const std::array<double, 3> in{toLinear(qRed(line[x])), toLinear(qGreen(line[x])),
                                           toLinear(qBlue(line[x]))};
            // Kept apart from the input, because each output channel needs all three original
            // ones.
            std::array<int, 3> seen{};
            for (int c = 0; c < 3; ++c)
                seen[c] = fromLinear(m[c][0] * in[0] + m[c][1] * in[1] + m[c][2] * in[2]);
            line[x] = qRgb(seen[0], seen[1], seen[2]);
        }
    }
    return out;
}

double meanGreyDistance(const QImage &a, const QImage &b)
{
    // Checked in debug builds only. The pictures must also hold at least one pixel, as the mean
    // divides by their number.
    Q_ASSERT(a.size() == b.size());
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            total += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return total / double(a.width() * a.height());
}

double luminance(const QColor &colour)
{
    // The same curve as toLinear(), but on channels that are already fractions from 0 to 1.
    const auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Black and
    // white give 1.05 / 0.05 = 21, two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette darkPalette()
{
    // The arguments are, in order, window text, button, light, dark, mid, text, bright text, base
    // and window. They apply to all colour groups, so the disabled greys must be set afterwards.
    QPalette p(QColor(0xee, 0xee, 0xec), QColor(0x35, 0x35, 0x35), QColor(0x48, 0x48, 0x48),
               QColor(0x20, 0x20, 0x20), QColor(0x2a, 0x2a, 0x2a), QColor(0xee, 0xee, 0xec),
               Qt::white, QColor(0x2d, 0x2d, 0x2d), QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x7f, 0x7f, 0x7f));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x7f, 0x7f, 0x7f));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x7f, 0x7f, 0x7f));
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    return p;
}

} // namespace quorvane::test
