// random.h: the uniform random source the secret is drawn from.
#pragma once

#include <QRandomGenerator>

namespace quorvane {

// A uniform generator of values r with 0 <= r < 1. The game seeds a fresh one from the clock
// at every New Game; tests pass a fixed sequence.
class UniformSource
{
public:
    virtual ~UniformSource() = default;
    virtual float next() = 0;
};

// QRandomGenerator behind the interface.
class SeededUniform : public UniformSource
{
public:
    explicit SeededUniform(quint64 seed);
    float next() override;

    // A seed from the clock and the system's randomness, different at every New Game.
    static quint64 seedFromClock();

private:
    QRandomGenerator m_generator;
};

} // namespace quorvane
