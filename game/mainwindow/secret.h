// secret.h: drawing the secret of four distinct digits 1..9.
#pragma once

#include "state/gamestate.h"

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

// QRandomGenerator behind the interface; the game seeds it from the clock at each New Game.
class SeededUniform : public UniformSource
{
public:
    explicit SeededUniform(quint64 seed);
    float next() override;

    static quint64 seedFromClock();

private:
    QRandomGenerator m_generator;
};

// Draws the four digits in turn and redraws each one that repeats an earlier digit, so every
// ordered arrangement of four distinct digits is equally likely.
Digits drawSecret(UniformSource &random);

// The digit floor(r * 9 + 1) for one draw, clamped to 1..9 against rounding at the top end.
qint16 digitFromUniform(float r);

} // namespace quorvane
