// random.cpp: the uniform random source the secret is drawn from.
#include "platform/random.h"

#include <QDateTime>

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

} // namespace quorvane
