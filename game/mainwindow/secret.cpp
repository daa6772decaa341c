// secret.cpp: drawing the secret.
#include "mainwindow/secret.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace quorvane {

SeededUniform::SeededUniform(quint64 seed) : m_generator(quint32(seed ^ (seed >> 32)))
{}

float SeededUniform::next()
{
    // 24 random bits give every float in [0, 1) on the single-precision grid.
    return float(m_generator.generate() >> 8) / float(1u << 24);
}

quint64 SeededUniform::seedFromClock()
{
    return quint64(QDateTime::currentMSecsSinceEpoch()) ^
           quint64(QRandomGenerator::system()->generate64());
}

qint16 digitFromUniform(float r)
{
    const double d = std::floor(double(r) * 9.0 + 1.0);
    return qint16(std::clamp(d, 1.0, 9.0));
}

Digits drawSecret(UniformSource &random)
{
    Digits s{};
    for (auto &d : s)
        d = digitFromUniform(random.next());
    while (s[1] == s[0])
        s[1] = digitFromUniform(random.next());
    while (s[2] == s[1] || s[2] == s[0])
        s[2] = digitFromUniform(random.next());
    while (s[3] == s[2] || s[3] == s[1] || s[3] == s[0])
        s[3] = digitFromUniform(random.next());
    return s;
}

} // namespace quorvane
